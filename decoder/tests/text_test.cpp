// Bounded text and number utilities: the room convention at its edges, and number printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "zan/text.h"
#include "zan/zan.h"

namespace {

// A buffer with guard bytes behind the room, to catch a write past the room's end.
struct guarded {
  // Size of the whole buffer. The tests use rooms well below it, so the bytes between a room's end
  // and kSize act as guards.
  static constexpr int kSize = 64;
  char buf[kSize];
  // Index one past the initial terminator. expect_within starts its guard scan no earlier than
  // this, because strcpy put that terminator there before any room was named.
  int initial_end;  // the initial text's terminator may stay where it was
  explicit guarded(const char* initial = "") {
    // Filling with '#' first makes every byte past the initial text's terminator a guard, so
    // expect_within can tell written bytes from untouched ones.
    std::memset(buf, '#', sizeof buf);
    std::strcpy(buf, initial);
    // For the default "" this is 1, so only buf[0] is exempt from the guard check.
    initial_end = static_cast<int>(std::strlen(initial)) + 1;
  }
  // Every byte at or beyond `room` bytes from `place` is still a guard, and a terminator lies inside.
  void expect_within(const char* place, int room) const {
    // Rooms are measured from this offset. For example, an append after "xy" passes buf+2, so
    // start is 2.
    const int start = static_cast<int>(place - buf);
    bool terminated = false;
    // The scan also stops at kSize, so a room larger than the buffer reads no further than buf's
    // end.
    for (int i = start; i < start + room && i < kSize; ++i)
      if (buf[i] == '\0') terminated = true;
    // A room of zero or less has no space even for a terminator, so only the guard check applies.
    if (room > 0) {
      EXPECT_TRUE(terminated) << "text not terminated inside room " << room;
    }
    // Guards begin at the room's end but never before the initial terminator. For place buf+2,
    // room 2 and initial "xy", from = max(2 + 2, 3) = 4. A negative room counts as 0.
    const int from = std::max(start + (room > 0 ? room : 0), initial_end);
    for (int i = from; i < kSize; ++i) {
      if (buf[i] != '#') {
        // Only the first written byte is reported, as an offset from place, so one overrun gives
        // one failure.
        ADD_FAILURE() << "byte " << i - start << " beyond room " << room << " written";
        break;
      }
    }
  }
};

// The result is the room minus the text length when the text and its terminator fit, and 0
// otherwise. For example, "abc" in room 5 gives 5 - 3 = 2, and in room 3 gives 0. The terminator's
// byte still counts as room for the next piece.
TEST(TextCopy, RoomEdges) {
  struct {
    const char* text;
    int room;
    int result;
    const char* after;  // nullptr: the buffer is left untouched
  } cases[] = {
      {"abc", 0, 0, nullptr},  {"abc", -5, 0, nullptr}, {"abc", 1, 0, ""},  {"", 1, 1, ""},
      {"abc", 3, 0, ""},       {"abc", 4, 1, "abc"},    {"abc", 5, 2, "abc"},
      {"abcdefgh", 4, 0, ""},  // far too long: nothing at or past the room's end, still terminated
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " room " + std::to_string(c.room));
    guarded g("");
    g.buf[0] = '#';  // no terminator before the call: the copy must make one
    EXPECT_EQ(zan_text_copy(g.buf, c.text, c.room), c.result);
    // Cases with text after the call also need the terminator inside the room. For "abcdefgh" in
    // room 4 the copy fails, yet buf still holds an empty string.
    if (c.after) {
      EXPECT_STREQ(g.buf, c.after);
      g.expect_within(g.buf, c.room);
    } else {
      // Rooms of zero or below write nothing, not even a terminator, so the '#' put at buf[0]
      // survives.
      EXPECT_EQ(g.buf[0], '#');
    }
  }
}

// Room is counted from the existing text's end, and a piece that does not fit whole leaves the
// text as it was. For example, "xy"+"abc" in room 2 stays "xy" with result 0, while room 4 gives
// "xyabc" with 4 - 3 = 1.
TEST(TextAppend, WholePieceOrNothing) {
  struct {
    const char* before;
    const char* text;
    int room;
    int result;
    const char* after;
  } cases[] = {
      {"", "abc", 4, 1, "abc"},  {"", "abc", 3, 0, ""},        {"", "", 0, 0, ""},
      {"", "", 1, 1, ""},        {"xy", "abc", 4, 1, "xyabc"}, {"xy", "abc", 2, 0, "xy"},
      {"xy", "abc", -1, 0, "xy"}, {"", "abc", 1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + "+" + c.text + " room " + std::to_string(c.room));
    guarded g(c.before);
    EXPECT_EQ(zan_text_append(g.buf, c.text, c.room), c.result);
    EXPECT_STREQ(g.buf, c.after);
    // The room check starts at the old text's end, where the append began writing.
    g.expect_within(g.buf + std::strlen(c.before), c.room);
  }
}

// A result of 0 passed back in as the room makes every later append fail. So a chain that misses
// once keeps only the pieces before the miss.
TEST(TextAppend, ChainStopsAfterFirstMiss) {
  char buf[8] = "";
  int room = sizeof buf;
  // Room 8 minus "abc" leaves 8 - 3 = 5, because the terminator's byte stays available to the next
  // piece.
  room = zan_text_append(buf, "abc", room);
  room = zan_text_append(buf, "defgh", room);  // needs 6, 5 left
  EXPECT_EQ(room, 0);
  room = zan_text_append(buf, "d", room);  // would fit, but the chain has stopped
  EXPECT_EQ(room, 0);
  EXPECT_STREQ(buf, "abc");
}

// Unlike zan_text_append, the lowercasing append cuts the piece to fit. Room 3 keeps two letters
// plus the terminator and returns 1.
TEST(TextAppendLower, CutsToFit) {
  guarded g;
  EXPECT_EQ(zan_text_append_lower(g.buf, "RAX", 3), 1);
  EXPECT_STREQ(g.buf, "ra");
  g.expect_within(g.buf, 3);
  EXPECT_EQ(zan_text_append(g.buf, "x", 1), 0);  // a cut leaves room 1: nothing more fits

  // This appends after the existing "a": five letters in room 10 leave 10 - 5 = 5.
  guarded h("a");
  EXPECT_EQ(zan_text_append_lower(h.buf, "Mov_X", 10), 5);
  EXPECT_STREQ(h.buf, "amov_x");
  // Room 0 returns 0 and room 1 returns 1, and neither adds a character, as the check after them
  // shows.
  EXPECT_EQ(zan_text_append_lower(h.buf, "X", 0), 0);
  EXPECT_EQ(zan_text_append_lower(h.buf, "XYZ", 1), 1);
  EXPECT_STREQ(h.buf, "amov_x");
}

// In zan_hex_digit_char, a second argument of 1 gives lowercase and 0 gives uppercase. A value of
// 16 is past the last digit and gives '?'.
TEST(TextMisc, LengthLowerHexDigit) {
  EXPECT_EQ(zan_string_length(""), 0u);
  EXPECT_EQ(zan_string_length("st(0)"), 5u);
  EXPECT_EQ(zan_to_lower_char('A'), 'a');
  EXPECT_EQ(zan_to_lower_char('Z'), 'z');
  // '@' and '[' lie just before 'A' and just after 'Z', so they test the ends of the letter range.
  EXPECT_EQ(zan_to_lower_char('@'), '@');
  EXPECT_EQ(zan_to_lower_char('['), '[');
  EXPECT_EQ(zan_hex_digit_char(9, 0), '9');
  EXPECT_EQ(zan_hex_digit_char(10, 1), 'a');
  EXPECT_EQ(zan_hex_digit_char(15, 0), 'F');
  EXPECT_EQ(zan_hex_digit_char(16, 1), '?');
  char buf[8];
  zan_text_copy_unbounded(buf, "abc");
  EXPECT_STREQ(buf, "abc");
}

// Each value is printed three times. With room 30 the result is 30 minus the digit count. With
// exactly digits plus terminator the result is 1. With one byte short the result is 0, the text
// stays terminated, and nothing is written past the room.
TEST(PrintDecimal, EdgeValues) {
  struct {
    uint64_t value;
    const char* text;
  } cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {UINT32_MAX, "4294967295"},
               {UINT64_MAX, "18446744073709551615"}};
  for (const auto& c : cases) {
    guarded g;
    const int n = static_cast<int>(std::strlen(c.text));
    EXPECT_EQ(zan_print_decimal(g.buf, c.value, 30), 30 - n);
    EXPECT_STREQ(g.buf, c.text);
    guarded exact;
    EXPECT_EQ(zan_print_decimal(exact.buf, c.value, n + 1), 1);
    EXPECT_STREQ(exact.buf, c.text);
    guarded tight;
    EXPECT_EQ(zan_print_decimal(tight.buf, c.value, n), 0);
    tight.expect_within(tight.buf, n);
  }
}

// INT64_MIN is the value whose magnitude does not fit in int64_t. The minus sign counts among the
// n bytes, so room n still fails by one.
TEST(PrintSignedDecimal, EdgeValues) {
  struct {
    int64_t value;
    const char* text;
  } cases[] = {{0, "0"}, {-1, "-1"}, {1, "1"}, {INT64_MAX, "9223372036854775807"},
               {INT64_MIN, "-9223372036854775808"}};
  for (const auto& c : cases) {
    guarded g;
    const int n = static_cast<int>(std::strlen(c.text));
    EXPECT_EQ(zan_print_signed_decimal(g.buf, c.value, 30), 30 - n) << c.text;
    EXPECT_STREQ(g.buf, c.text);
    guarded tight;
    EXPECT_EQ(zan_print_signed_decimal(tight.buf, c.value, n), 0) << c.text;
    tight.expect_within(tight.buf, n);
  }
  // Fixed-width members take the argument's low bits as a signed number.
  char buf[24];
  zan_print_signed_decimal8(buf, static_cast<int8_t>(0x80), 24);
  EXPECT_STREQ(buf, "-128");
  zan_print_signed_decimal16(buf, -2, 24);
  EXPECT_STREQ(buf, "-2");
  // 0xFF through the unsigned 8-bit member prints 255, not -1.
  zan_print_decimal8(buf, 0xFF, 24);
  EXPECT_STREQ(buf, "255");
  zan_print_decimal32(buf, UINT32_MAX, 24);
  EXPECT_STREQ(buf, "4294967295");
}

// The arguments are value, width in bits, leading-zeros flag, room and lowercase flag. Only the
// low bits of the width are printed. Width 0 prints "0", and widths above 64 keep all 64 bits. For
// example, 0xABC at 11 bits keeps 0x2BC.
TEST(PrintHex, WidthsAndCase) {
  // -16 as uint64_t is all ones except the low four bits, so each width shows how many high digits
  // survive.
  const uint64_t minus16 = static_cast<uint64_t>(-16);
  struct {
    uint64_t value;
    uint32_t bits;
    int lower;
    const char* text;
  } cases[] = {
      {minus16, 32, 1, "fffffff0"},
      {minus16, 8, 1, "f0"},
      {minus16, 64, 0, "FFFFFFFFFFFFFFF0"},
      {minus16, 0, 1, "0"},
      {0x1234, 0, 0, "0"},
      {minus16, 65, 1, "fffffffffffffff0"},  // widths above 64 keep all bits
      {minus16, 200, 1, "fffffffffffffff0"},
      {minus16, 63, 1, "7ffffffffffffff0"},
      {0, 64, 1, "0"},
      {0xABC, 12, 0, "ABC"},
      {0xABC, 11, 1, "2bc"},
      {1, 1, 1, "1"},
  };
  for (const auto& c : cases) {
    guarded g;
    const int n = static_cast<int>(std::strlen(c.text));
    EXPECT_EQ(zan_print_hex(g.buf, c.value, c.bits, 0, 40, c.lower), 40 - n) << c.text;
    EXPECT_STREQ(g.buf, c.text);
    guarded tight;
    // Room n holds the digits but not the terminator, so the print must fail and write nothing
    // past the room.
    EXPECT_EQ(zan_print_hex(tight.buf, c.value, c.bits, 0, n, c.lower), 0) << c.text;
    tight.expect_within(tight.buf, n);
  }
  char buf[24];
  zan_print_hex_lower(buf, 0xDEAD, 64, 0, 24);
  EXPECT_STREQ(buf, "dead");
  zan_print_hex8(buf, 0xAB, 24);
  EXPECT_STREQ(buf, "ab");
  // 0x0F00 prints as "f00", so the fixed-width members add no leading zeros.
  zan_print_hex16(buf, 0x0F00, 24);
  EXPECT_STREQ(buf, "f00");
  zan_print_hex32(buf, 0, 24);
  EXPECT_STREQ(buf, "0");
  zan_print_hex64(buf, UINT64_MAX, 24);
  EXPECT_STREQ(buf, "ffffffffffffffff");
}

// With the flag set, zeros fill the width's digits. 32 bits give 8 digits, so room 20 leaves 20 -
// 8 = 12. 7 bits round up to 2 digits, so room 20 leaves 18.
TEST(PrintHex, LeadingZerosFillTheWidth) {
  guarded g;
  EXPECT_EQ(zan_print_hex(g.buf, 0xA, 32, 1, 20, 1), 12);
  EXPECT_STREQ(g.buf, "0000000a");
  guarded h;
  EXPECT_EQ(zan_print_hex(h.buf, 0x5, 7, 1, 20, 1), 18);
  EXPECT_STREQ(h.buf, "05");
  // A padded number that does not fit writes nothing past its room and stays terminated.
  guarded tight;
  // Eight digits and a terminator need 9 bytes, so room 5 fails.
  EXPECT_EQ(zan_print_hex(tight.buf, 0xA, 32, 1, 5, 1), 0);
  tight.expect_within(tight.buf, 5);
}

// "7f" at width 4 needs 5 bytes. Room 10 leaves 10 - 4 = 6, room 5 leaves 1, and rooms 0 to 4 give
// 0 with nothing written past them.
TEST(PrintZeroPadded, AllOrNothing) {
  guarded g;
  EXPECT_EQ(zan_print_zero_padded(g.buf, "7f", 10, 4), 6);
  EXPECT_STREQ(g.buf, "007f");
  guarded exact;
  EXPECT_EQ(zan_print_zero_padded(exact.buf, "7f", 5, 4), 1);
  EXPECT_STREQ(exact.buf, "007f");
  guarded wide;  // digits longer than the width: no zeros
  EXPECT_EQ(zan_print_zero_padded(wide.buf, "12345", 10, 2), 5);
  EXPECT_STREQ(wide.buf, "12345");
  for (int room : {0, 1, 3, 4}) {
    guarded tight;
    EXPECT_EQ(zan_print_zero_padded(tight.buf, "7f", room, 4), 0) << room;
    tight.expect_within(tight.buf, room);
  }
}

// The second argument is a bit count: only the low bits are kept, and the top kept bit is the
// sign. Counts of 0, or above 64 (above 32 for the 32-bit member), give 0. For example,
// 0x4000000000000000 at 63 bits has bit 62 set, so it becomes 2^62 - 2^63 = INT64_MIN / 2.
TEST(SignExtension, ByBitCount) {
  EXPECT_EQ(zan_sign_extend64(0x80, 8), -128);
  // At 9 bits, the sign bit of 0x80 is clear, so the value stays 128.
  EXPECT_EQ(zan_sign_extend64(0x80, 9), 128);
  EXPECT_EQ(zan_sign_extend64(0x1FF, 8), -1);
  EXPECT_EQ(zan_sign_extend64(0x8000000000000000ull, 64), INT64_MIN);
  EXPECT_EQ(zan_sign_extend64(0x1234, 64), 0x1234);
  EXPECT_EQ(zan_sign_extend64(0x1234, 65), 0);
  EXPECT_EQ(zan_sign_extend64(0xFFFF, 0), 0);
  EXPECT_EQ(zan_sign_extend64(1, 1), -1);
  EXPECT_EQ(zan_sign_extend64(0xFFFFFFFFFFFFFFFFull, 63), -1);
  EXPECT_EQ(zan_sign_extend64(0x4000000000000000ull, 63), INT64_MIN / 2);
  EXPECT_EQ(zan_sign_extend32(0x80, 8), -128);
  EXPECT_EQ(zan_sign_extend32(0x80000000u, 32), INT32_MIN);
  EXPECT_EQ(zan_sign_extend32(5, 33), 0);
  EXPECT_EQ(zan_sign_extend32(5, 0), 0);
}

// The sext and zext members first keep only the low bits of their source width. 0x17F keeps 0x7F,
// which is 127. 0x18000 keeps 0x8000, which becomes -32768.
TEST(SignExtension, FixedWidths) {
  EXPECT_EQ(zan_sext8_to_64(0xF0), -16);
  EXPECT_EQ(zan_sext8_to_64(0x17F), 127);
  EXPECT_EQ(zan_sext16_to_64(0x18000), -32768);
  EXPECT_EQ(zan_sext32_to_64(0x1FFFFFFFEull), -2);
  EXPECT_EQ(zan_sext32_to_64(0x7FFFFFFF), 0x7FFFFFFF);
  EXPECT_EQ(zan_sext16_to_32(0xFFFF), -1);
  EXPECT_EQ(zan_sext8_to_32(0x80), -128);
  EXPECT_EQ(zan_sext8_to_16(0xFF), -1);
  EXPECT_EQ(zan_zext32_to_64(0xFFFFFFFFFFFFFFFFull), 0xFFFFFFFFull);
  EXPECT_EQ(zan_zext16_to_64(0x12345), 0x2345u);
  EXPECT_EQ(zan_zext8_to_64(0x1FF), 0xFFu);
  EXPECT_EQ(zan_zext16_to_32(0xFFFFFFFF), 0xFFFFu);
  EXPECT_EQ(zan_zext8_to_32(0x180), 0x80u);
  EXPECT_EQ(zan_zext8_to_16(0x1FF), 0xFFu);
}

// Bytes count from the least significant end: byte 0 of v is 0x11 and byte 7 is 0x88. Any index of
// 8 or more, up to UINT32_MAX, gives 0.
TEST(NthByte, EveryByteAndBeyond) {
  const uint64_t v = 0x8877665544332211ull;
  for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(zan_nth_byte(v, i, 64) & 0xFF, 0x11u * (i + 1)) << i;
  // With a width argument of 0, byte 7 is still returned.
  EXPECT_EQ(zan_nth_byte(v, 7, 0), 0x88u);
  for (uint32_t i : {8u, 9u, 63u, 64u, UINT32_MAX}) EXPECT_EQ(zan_nth_byte(v, i, 64), 0u) << i;
}

// Mask bits 0, 1 and 2 allow widths of 1, 2 and 4 bytes. The result is the smallest allowed width
// whose range holds the value, and 8 when none does. For example, -129 is below int8's -128, so
// mask 7 gives 2; 200 with only one byte allowed gives 8.
TEST(ShortestWidth, SignedAndUnsigned) {
  struct {
    int64_t value;
    uint32_t mask;
    uint32_t width;
  } signed_cases[] = {{-129, 7, 2}, {-128, 7, 1}, {127, 7, 1}, {128, 7, 2},  {200, 1, 8},
                      {-32769, 7, 4}, {32767, 6, 2}, {INT32_MIN, 7, 4}, {int64_t{INT32_MAX} + 1, 7, 8},
                      {0, 0, 8}, {0, 4, 4}};
  for (const auto& c : signed_cases)
    EXPECT_EQ(zan_shortest_signed_width(c.value, c.mask), c.width) << c.value << " mask " << c.mask;
  struct {
    uint64_t value;
    uint32_t mask;
    uint32_t width;
  } unsigned_cases[] = {{255, 1, 1}, {256, 1, 8}, {256, 3, 2}, {65536, 7, 4}, {UINT32_MAX, 7, 4},
                        {uint64_t{UINT32_MAX} + 1, 7, 8}, {0, 2, 2}};
  // For unsigned values, 255 fits one byte but 256 needs two, and UINT32_MAX + 1 needs eight.
  for (const auto& c : unsigned_cases)
    EXPECT_EQ(zan_shortest_unsigned_width(c.value, c.mask), c.width) << c.value << " mask " << c.mask;
}

// The decoder's diagnostics (here a machine mode it does not know) go to zan_message_sink, which
// drops them: nothing is printed. The record asked for a mode that does not exist is refused by the
// decode rather than decoded in the mode it had before; a valid mode set again gives it back the
// decode a record without the report gets.
TEST(Diagnostics, MessageSinkDropsReportsAndTheDecodeRefusesTheMode) {
  zan_tables_init();
  zan_decoded_inst_s plain;
  zan_decoded_inst_zero(&plain);
  zan_decoded_inst_set_mode(&plain, 2, 4);  // 32-bit
  // reported starts as a byte copy of plain, so any later difference comes from the bad mode call
  // alone.
  zan_decoded_inst_s reported = plain;
  // Both streams are captured, so any text from the bad mode call or the sink calls would show up
  // as non-empty output.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  zan_decoded_inst_set_mode(&reported, 7, 4);  // no such machine mode: reported to the sink
  zan_message_sink("Bad machine mode in zan_operand_values_set_mode() call");
  // A null message passed to the sink must print nothing either.
  zan_message_sink(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  const uint8_t inc_eax[] = {0x40};  // INC EAX in 32-bit mode, a REX prefix in 64-bit mode
  zan_decoded_inst_s refused = reported;
  // refused is copied while reported still holds the bad mode, so this decode sees that mode.
  EXPECT_EQ(zan_decode_bytes(&refused, inc_eax, sizeof inc_eax), ZAN_ERROR_INVALID_MODE);
  // These are the same mode arguments plain was given.
  zan_decoded_inst_set_mode(&reported, 2, 4);
  ASSERT_EQ(zan_decode_bytes(&plain, inc_eax, sizeof inc_eax), ZAN_ERROR_NONE);
  ASSERT_EQ(zan_decode_bytes(&reported, inc_eax, sizeof inc_eax), ZAN_ERROR_NONE);
  EXPECT_EQ(zan_decoded_inst_get_iclass(&reported), ZAN_ICLASS_INC);
  // The whole records must match byte for byte, so the bad mode call must leave nothing behind
  // once a valid mode is set.
  EXPECT_EQ(std::memcmp(&plain, &reported, sizeof plain), 0) << "the decodes differ";
}

TEST(DiagnosticsDeathTest, AssertFailReportsAndAborts) {
  // EXPECT_DEATH checks that the call dies and matches the dying process's stderr against this
  // pattern, including "file:line".
  EXPECT_DEATH(zan_assert_fail("bad thing", "here.cpp", 12), "ASSERTION FAILURE bad thing at here.cpp:12");
}

// All four arguments go to stderr on one line, because the death test can only match the dying
// process's stderr.
void record_and_note(const char* message, const char* file, uint32_t line, void* context) {
  std::fprintf(stderr, "callback %s %s %u %s\n", message, file, line, static_cast<const char*>(context));
}

TEST(DiagnosticsDeathTest, AssertFailUsesTheRegisteredCallback) {
  // Static storage keeps the context pointer valid wherever the callback runs.
  static char note[] = "ctx";
  EXPECT_DEATH(
      {
        zan_register_assert_callback(record_and_note, note);
        zan_assert_fail("m", "f.cpp", 3);
      },
      "callback m f.cpp 3 ctx");
  // This sets a null callback and context, so no later test in this process reaches
  // record_and_note even if the registration took effect here.
  zan_register_assert_callback(nullptr, nullptr);
}

}  // namespace
