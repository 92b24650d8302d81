// Bounded text and number utilities (room convention: see zan/text.h).
#include "zan/text.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Both are set together by zan_register_assert_callback; while the callback is null,
// zan_assert_fail prints to stderr instead.
zan_assert_callback_fn assert_callback = nullptr;
void* assert_context = nullptr;

uint64_t low_bits(uint64_t value, uint32_t bits) {
  if (bits >= 64) return value;
  // The shift is taken only for bits below 64, where 1 << bits is defined; bits 12 gives the mask
  // 0xFFF.
  return value & ((uint64_t{1} << bits) - 1);  // bits 0 keeps nothing
}

// Digits of a number are built backwards at the end of a small local array.
struct digit_text {
  // 24 bytes: up to 20 digits of a 64-bit value plus the terminator, leaving free bytes in front
  // for a minus sign.
  char buf[24];
  char* begin;
};

void decimal_digits(uint64_t value, digit_text& t) {
  char* p = t.buf + sizeof t.buf;
  *--p = '\0';
  // A do-while loop, so a value of 0 still writes the single digit 0. For 305, the loop writes 5,
  // then 0, then 3, moving backwards.
  do {
    *--p = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  t.begin = p;
}

}  // namespace

// A null text counts as length 0.
uint32_t zan_string_length(const char* text) {
  if (text == nullptr) return 0;
  uint32_t n = 0;
  while (text[n] != '\0') ++n;
  return n;
}

char zan_to_lower_char(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char zan_hex_digit_char(uint32_t digit, int lower_case) {
  if (digit < 10) return static_cast<char>('0' + digit);
  // Digits 10 to 15 become a-f or A-F depending on lower_case; anything from 16 up gives '?'.
  if (digit < 16) return static_cast<char>((lower_case ? 'a' : 'A') + digit - 10);
  return '?';
}

// room counts the free bytes at the end of dest, including the terminator. The result is room - n:
// with room 4, appending "abc" returns 1, which leaves exactly the terminator byte. A text that
// does not fit with its terminator is not appended, and the result is 0.
int32_t zan_text_append(char* dest, const char* text, int32_t room) {
  if (room <= 0) return 0;
  const uint32_t n = zan_string_length(text);
  if (int64_t{n} + 1 > room) return 0;
  char* end = dest + zan_string_length(dest);
  for (uint32_t i = 0; i < n; ++i) end[i] = text[i];
  end[n] = '\0';
  return room - static_cast<int32_t>(n);
}

int32_t zan_text_append_lower(char* dest, const char* text, int32_t room) {
  if (room <= 0) return 0;
  uint32_t n = zan_string_length(text);
  // Unlike zan_text_append, this truncates the text to room - 1 characters: room 3 with "ABCD"
  // writes "ab" and returns 1.
  if (int64_t{n} > room - 1) n = static_cast<uint32_t>(room - 1);
  char* end = dest + zan_string_length(dest);
  for (uint32_t i = 0; i < n; ++i) end[i] = zan_to_lower_char(text[i]);
  end[n] = '\0';
  return room - static_cast<int32_t>(n);
}

// A text that does not fit with its terminator is not copied at all: the destination becomes the
// empty text, so it stays terminated inside the room and no cut word or number is left behind.
int32_t zan_text_copy(char* dest, const char* text, int32_t room) {
  if (room <= 0) return 0;
  const uint32_t n = zan_string_length(text);
  // For example, room 3 with "abc" needs 4 bytes, so dest becomes empty and the result is 0.
  if (int64_t{n} + 1 > room) {
    dest[0] = '\0';
    return 0;
  }
  for (uint32_t i = 0; i < n; ++i) dest[i] = text[i];
  dest[n] = '\0';
  return room - static_cast<int32_t>(n);
}

// No bound is applied: dest must hold the text's length plus one byte.
void zan_text_copy_unbounded(char* dest, const char* text) {
  const uint32_t n = zan_string_length(text);
  for (uint32_t i = 0; i < n; ++i) dest[i] = text[i];
  dest[n] = '\0';
}

int32_t zan_print_decimal(char* place, uint64_t value, int32_t room) {
  digit_text t;
  decimal_digits(value, t);
  // The digits are built whole in a local buffer and then copied, so a number too long for room
  // leaves empty text and returns 0.
  return zan_text_copy(place, t.begin, room);
}

int32_t zan_print_signed_decimal(char* place, int64_t value, int32_t room) {
  digit_text t;
  // The magnitude as unsigned: the most negative value keeps its bit pattern, which is its magnitude.
  const uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  decimal_digits(magnitude, t);
  // The minus sign goes into the free byte before the digits; -128 has magnitude 128 and prints as
  // "-128".
  if (value < 0) *--t.begin = '-';
  return zan_text_copy(place, t.begin, room);
}

int32_t zan_print_zero_padded(char* place, const char* digits, int32_t room, uint32_t width) {
  if (room <= 0) return 0;
  const uint32_t n = zan_string_length(digits);
  // A width at or below the digit count adds no zeros and never truncates the digits.
  const uint32_t zeros = width > n ? width - n : 0;
  // For example, digits "1f" with width 4 and room 5: two zeros, and 2 + 2 + 1 = 5 fits, so "001f"
  // is written and the result is 1.
  if (int64_t{zeros} + n + 1 > room) {
    place[0] = '\0';
    return 0;
  }
  for (uint32_t i = 0; i < zeros; ++i) place[i] = '0';
  return zan_text_copy(place + zeros, digits, room - static_cast<int32_t>(zeros));
}

int32_t zan_print_hex(char* place, uint64_t value, uint32_t bit_width, int leading_zeros, int32_t room,
                      int lower_case) {
  // Drops bits above bit_width first; 0x1FF at width 8 prints as ff.
  value = low_bits(value, bit_width);
  // 20 bytes hold up to 16 hex digits plus the terminator.
  char buf[20];
  char* p = buf + sizeof buf;
  *--p = '\0';
  do {
    *--p = zan_hex_digit_char(static_cast<uint32_t>(value & 0xF), lower_case);
    value >>= 4;
  } while (value != 0);
  if (leading_zeros) {
    // The pad width is the nibble count rounded up, so bit_width 12 gives 3 digits and 8 gives 2;
    // widths above 64 are capped at 16 digits.
    const uint32_t bits = bit_width > 64 ? 64 : bit_width;
    return zan_print_zero_padded(place, p, room, (bits + 3) / 4);
  }
  return zan_text_copy(place, p, room);
}

int32_t zan_print_hex_lower(char* place, uint64_t value, uint32_t bit_width, int leading_zeros, int32_t room) {
  return zan_print_hex(place, value, bit_width, leading_zeros, room, 1);
}

int32_t zan_print_hex_unpadded(char* place, uint64_t value, uint32_t bit_width, int32_t room) {
  return zan_print_hex(place, value, bit_width, 0, room, 1);
}

// These forms print lower case with no leading zeros; the width only masks the value.
int32_t zan_print_hex8(char* place, uint8_t value, int32_t room) { return zan_print_hex_unpadded(place, value, 8, room); }
int32_t zan_print_hex16(char* place, uint16_t value, int32_t room) { return zan_print_hex_unpadded(place, value, 16, room); }
int32_t zan_print_hex32(char* place, uint32_t value, int32_t room) { return zan_print_hex_unpadded(place, value, 32, room); }
int32_t zan_print_hex64(char* place, uint64_t value, int32_t room) { return zan_print_hex_unpadded(place, value, 64, room); }
int32_t zan_print_decimal8(char* place, uint8_t value, int32_t room) { return zan_print_decimal(place, value, room); }
int32_t zan_print_decimal16(char* place, uint16_t value, int32_t room) { return zan_print_decimal(place, value, room); }
int32_t zan_print_decimal32(char* place, uint32_t value, int32_t room) { return zan_print_decimal(place, value, room); }
int32_t zan_print_decimal64(char* place, uint64_t value, int32_t room) { return zan_print_decimal(place, value, room); }
// The narrow value is sign-extended into int64 by the parameter conversion, so int8 -5 prints
// "-5".
int32_t zan_print_signed_decimal8(char* place, int8_t value, int32_t room) { return zan_print_signed_decimal(place, value, room); }
int32_t zan_print_signed_decimal16(char* place, int16_t value, int32_t room) { return zan_print_signed_decimal(place, value, room); }
int32_t zan_print_signed_decimal32(char* place, int32_t value, int32_t room) { return zan_print_signed_decimal(place, value, room); }
int32_t zan_print_signed_decimal64(char* place, int64_t value, int32_t room) { return zan_print_signed_decimal(place, value, room); }

int64_t zan_sign_extend64(uint64_t value, uint32_t n) {
  // An n of 0 or above 64 gives 0.
  if (n == 0 || n > 64) return 0;
  if (n == 64) return static_cast<int64_t>(value);
  const uint64_t m = uint64_t{1} << (n - 1);
  // Mask to n bits, flip the sign bit, then subtract it: n 4 and value 0xE give 0xE ^ 8 = 6, and 6
  // - 8 = -2.
  return static_cast<int64_t>(((value & ((uint64_t{1} << n) - 1)) ^ m) - m);
}

int32_t zan_sign_extend32(uint32_t value, uint32_t n) {
  if (n == 0 || n > 32) return 0;
  if (n == 32) return static_cast<int32_t>(value);
  const uint32_t m = uint32_t{1} << (n - 1);
  // Same steps in 32 bits: n 8 and value 0x80 give 0x80 ^ 0x80 = 0, and 0 - 0x80 = -128.
  return static_cast<int32_t>(((value & ((uint32_t{1} << n) - 1)) ^ m) - m);
}

// Truncating to the narrow unsigned type and then casting to the signed one does the extension:
// 0xFF through zan_sext8_to_64 gives -1.
int64_t zan_sext32_to_64(uint64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
int64_t zan_sext16_to_64(uint64_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }
int64_t zan_sext8_to_64(uint64_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value)); }
int32_t zan_sext16_to_32(uint32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }
int32_t zan_sext8_to_32(uint32_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value)); }
int16_t zan_sext8_to_16(uint32_t value) { return static_cast<int8_t>(static_cast<uint8_t>(value)); }
// Zero extension is just truncation to the unsigned narrow type; 0x1234 through zan_zext8_to_64
// gives 0x34.
uint64_t zan_zext32_to_64(uint64_t value) { return static_cast<uint32_t>(value); }
uint64_t zan_zext16_to_64(uint64_t value) { return static_cast<uint16_t>(value); }
uint64_t zan_zext8_to_64(uint64_t value) { return static_cast<uint8_t>(value); }
uint32_t zan_zext16_to_32(uint32_t value) { return static_cast<uint16_t>(value); }
uint32_t zan_zext8_to_32(uint32_t value) { return static_cast<uint8_t>(value); }
uint16_t zan_zext8_to_16(uint32_t value) { return static_cast<uint8_t>(value); }

uint64_t zan_nth_byte(uint64_t value, uint32_t i, uint32_t /*bit_width_unused*/) {
  // Byte indices of 8 or more return 0, because a 64-bit shift by 64 is undefined. Bits above the
  // chosen byte are kept, not masked: i 1 on 0x1122 gives 0x11.
  return i < 8 ? value >> (8 * i) : 0;
}

uint32_t zan_shortest_signed_width(int64_t value, uint32_t mask) {
  // Mask bits 1, 2 and 4 allow widths of 1, 2 and 4 bytes. The smallest allowed width that holds
  // the value wins, otherwise 8: value 200 with mask 7 gives 2, and mask 0 always gives 8.
  if ((mask & 1) && value >= INT8_MIN && value <= INT8_MAX) return 1;
  if ((mask & 2) && value >= INT16_MIN && value <= INT16_MAX) return 2;
  if ((mask & 4) && value >= INT32_MIN && value <= INT32_MAX) return 4;
  return 8;
}

uint32_t zan_shortest_unsigned_width(uint64_t value, uint32_t mask) {
  // Unsigned ranges: 200 with mask 7 gives 1 here, and 70000 gives 4.
  if ((mask & 1) && value <= UINT8_MAX) return 1;
  if ((mask & 2) && value <= UINT16_MAX) return 2;
  if ((mask & 4) && value <= UINT32_MAX) return 4;
  return 8;
}

// Discards every message.
void zan_message_sink(const char* /*message*/) {}

void zan_register_assert_callback(zan_assert_callback_fn callback, void* context) {
  assert_callback = callback;
  assert_context = context;
}

// Reports once, through the registered callback with its context or else on stderr, and then
// always aborts.
void zan_assert_fail(const char* message, const char* file, uint32_t line) {
  if (assert_callback != nullptr) {
    assert_callback(message, file, line, assert_context);
  } else {
    std::fprintf(stderr, "ASSERTION FAILURE %s at %s:%u\n", message, file, static_cast<unsigned>(line));
  }
  std::abort();
}
