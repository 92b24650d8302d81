// The SSE, SSE2, SSE3 and MMX forms of 0F 10-17, 28-2F, 50-5F and 60-6F: which form the mandatory
// prefix (none, 66, F3, F2), MOD, REX.W and the machine mode pick, decoded end to end from bytes, and
// what the decoder makes of the forms that do not exist.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/eff_sizes.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/record.h"
#include "zan/zan.h"

namespace {

using ildtest::Hex;
using ildtest::kMode16;
using ildtest::kMode32;
using ildtest::kMode64;

// Decoded holds the result of one end-to-end decode: the error code, the template's position in
// zan_template_table, the decoded length, and the record itself, which later tests query for
// operands, text and flags.
struct Decoded {
  zan_error_enum_t error;
  uint32_t index;  // template index, 0 when no template was found
  // The length is the record's _decoded_length. The parameterized test compares it with the byte
  // count, so a form that takes too few or too many ModRM, SIB, displacement or immediate bytes
  // fails even when the index matches.
  uint32_t length;
  // This copy of the record is returned by value. Its _byte_array is cleared in Decode because it
  // would still point into the local buffer, which is gone once Decode returns.
  zan_decoded_inst_s record;
};

// Turns hex text into bytes and decodes them as one instruction in the given mode and chip. The
// tables are set up first, so each test works without a suite setup. Only SseChips passes a chip;
// every other caller keeps the default argument.
Decoded Decode(const std::string& hex, uint32_t mode, zan_chip_enum_t chip = ZAN_CHIP_INVALID) {
  zan_tables_init();
  const std::vector<uint8_t> bytes = Hex(hex);
  // buf holds the bytes the decoder reads, and it lives only until Decode returns.
  ildtest::GuardedBytes buf(bytes);
  Decoded r{};
  r.record = ildtest::PreparedRecord(mode, chip);
  // The decode starts at offset 0 and is given exactly the bytes of the case, so no trailing byte
  // is there for the decoder to take.
  r.error = zan_decode_with_offset(&r.record, buf.data(), 0, static_cast<uint32_t>(bytes.size()));
  r.record._byte_array = nullptr;
  // The index is the template pointer's distance from the table start. A null _inst maps to 0,
  // which is why index 0 means "no template" in PrefixCase and in the lock test.
  r.index = r.record._inst == nullptr ? 0 : static_cast<uint32_t>(r.record._inst - zan_template_table);
  r.length = r.record._decoded_length;
  return r;
}

// PrefixCase is one row of the parameterized table: a label for failure output, the hex bytes, the
// machine mode, and the template index expected.
struct PrefixCase {
  const char* what;
  const char* bytes;
  uint32_t mode;
  uint32_t index;  // 0: the form does not exist and the decode fails with GENERAL_ERROR
};

// gtest finds this PrintTo for the parameter type, so a failing case shows its label and bytes
// rather than raw memory.
void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.what << " [" << c.bytes << "]"; }

class MandatoryPrefix : public ::testing::TestWithParam<PrefixCase> {};

// An expected index of 0 requires a GENERAL_ERROR and no template. Any other index requires a
// clean decode that lands on exactly that row and consumes every given byte. For example, "66 0f
// 10 00" must give 889 with length 4.
TEST_P(MandatoryPrefix, PicksTheFormOfItsColumn) {
  const PrefixCase& c = GetParam();
  const Decoded d = Decode(c.bytes, c.mode);
  if (c.index == 0) {
    EXPECT_EQ(d.error, ZAN_ERROR_GENERAL_ERROR);
    EXPECT_EQ(d.index, 0u);
    return;
  }
  // This is an ASSERT because a failed decode leaves the index and length meaningless, so
  // comparing them would only add noise.
  ASSERT_EQ(d.error, ZAN_ERROR_NONE);
  EXPECT_EQ(d.index, c.index);
  EXPECT_EQ(d.length, Hex(c.bytes).size());
}

// The table pins prefix precedence with pairs. "66 f2 0f 10 c1" and "f2 66 0f 10 c1" both expect
// 4, the same row as "f2 0f 10 c1". "f3 f2" and "f2 f3" expect the rows of the later repeat
// prefix, 4 and 292. "48 66 0f 6e c0" expects 1220, the row of "66 0f 6e c0", and not 417, the
// REX.W row.
INSTANTIATE_TEST_SUITE_P(
    Columns, MandatoryPrefix,
    ::testing::Values(
        PrefixCase{"0F 10 memory, no prefix: MOVUPS", "0f 10 00", kMode64, 1101},
        PrefixCase{"66 0F 10 memory: MOVUPD", "66 0f 10 00", kMode64, 889},
        PrefixCase{"F3 0F 10 memory: MOVSS", "f3 0f 10 00", kMode64, 291},
        PrefixCase{"F2 0F 10 memory: MOVSD", "f2 0f 10 00", kMode64, 3},
        PrefixCase{"0F 10 register", "0f 10 c1", kMode64, 1102},
        PrefixCase{"66 0F 10 register", "66 0f 10 c1", kMode64, 890},
        PrefixCase{"F3 0F 10 register", "f3 0f 10 c1", kMode64, 292},
        PrefixCase{"F2 0F 10 register", "f2 0f 10 c1", kMode64, 4},
        PrefixCase{"0F 11 register: destination in ModRM.rm", "0f 11 ca", kMode64, 1104},
        PrefixCase{"F2 0F 11 memory store", "f2 0f 11 10", kMode64, 5},
        PrefixCase{"F2 0F 11 register", "f2 0f 11 ca", kMode64, 6},
        // F2 and F3 decide whatever a 66 prefix next to them says, on either side of it
        PrefixCase{"66 F2 0F 10 register", "66 f2 0f 10 c1", kMode64, 4},
        PrefixCase{"F2 66 0F 10 register", "f2 66 0f 10 c1", kMode64, 4},
        PrefixCase{"F3 66 0F 11 memory", "f3 66 0f 11 00", kMode64, 293},
        PrefixCase{"66 F3 0F 11 memory", "66 f3 0f 11 00", kMode64, 293},
        PrefixCase{"66 F3 0F 58 ADDSS", "66 f3 0f 58 c1", kMode64, 1067},
        PrefixCase{"66 F3 0F 6F MOVDQU", "66 f3 0f 6f c1", kMode64, 850},
        // of F2 and F3 together the last one counts
        PrefixCase{"F3 F2 0F 10: F2 last, MOVSD", "f3 f2 0f 10 c1", kMode64, 4},
        PrefixCase{"F2 F3 0F 10: F3 last, MOVSS", "f2 f3 0f 10 c1", kMode64, 292},
        // REX between the mandatory prefix and 0F belongs to the instruction
        PrefixCase{"F3 REX.W 0F 2A register: CVTSI2SS from GPR64", "f3 48 0f 2a c0", kMode64, 651},
        PrefixCase{"F3 0F 2A register: CVTSI2SS from GPR32", "f3 0f 2a c0", kMode64, 649},
        PrefixCase{"F3 REX.W 0F 2A memory", "f3 48 0f 2a 00", kMode64, 650},
        PrefixCase{"F2 REX.W 0F 2A register", "f2 48 0f 2a c0", kMode64, 1206},
        PrefixCase{"F2 0F 2A memory", "f2 0f 2a 00", kMode64, 1203},
        PrefixCase{"F3 REX (no W) 0F 2C: 32-bit destination", "f3 40 0f 2c c0", kMode64, 1045},
        PrefixCase{"F3 REX.W 0F 2C", "f3 48 0f 2c c0", kMode64, 1047},
        PrefixCase{"66 F2 REX.W 0F 2D memory", "66 f2 48 0f 2d 00", kMode64, 1058},
        PrefixCase{"F2 0F 2D register", "f2 0f 2d c0", kMode64, 1057},
        PrefixCase{"F3 0F 2D memory", "f3 0f 2d 00", kMode64, 759},
        PrefixCase{"REX.W 0F 2A: packed conversion ignores REX.W", "48 0f 2a c0", kMode64, 301},
        PrefixCase{"REX.W 0F 2A memory", "48 0f 2a 00", kMode64, 300},
        PrefixCase{"66 REX.W 0F 2A memory: CVTPI2PD", "66 48 0f 2a 00", kMode64, 1023},
        PrefixCase{"66 0F 2C register: CVTTPD2PI", "66 0f 2c c1", kMode64, 1904},
        PrefixCase{"0F 2D memory: CVTPS2PI", "0f 2d 00", kMode64, 1460},
        PrefixCase{"32-bit F3 0F 2A register", "f3 0f 2a c0", kMode32, 649},
        PrefixCase{"32-bit F2 0F 2C memory", "f2 0f 2c 00", kMode32, 675},
        PrefixCase{"16-bit F3 0F 2D register", "f3 0f 2d c1", kMode16, 760},
        // 0F 6E: mode and REX.W pick between the MOVD and MOVQ rows
        PrefixCase{"66 REX.W 0F 6E register: MOVQ xmm, r64", "66 48 0f 6e c0", kMode64, 417},
        PrefixCase{"66 0F 6E register 64-bit: MOVD xmm, r32", "66 0f 6e c0", kMode64, 1220},
        PrefixCase{"66 0F 6E register 32-bit: the rows of 16/32-bit mode", "66 0f 6e c0", kMode32, 1222},
        PrefixCase{"66 0F 6E register 16-bit", "66 0f 6e c0", kMode16, 1222},
        PrefixCase{"REX.W 0F 6E register: MOVQ mm, r64", "48 0f 6e c0", kMode64, 425},
        PrefixCase{"0F 6E register 64-bit", "0f 6e c0", kMode64, 1228},
        PrefixCase{"REX.B 0F 6E register 64-bit", "41 0f 6e c9", kMode64, 1228},
        PrefixCase{"0F 6E memory 64-bit", "0f 6e 00", kMode64, 1227},
        PrefixCase{"0F 6E memory 32-bit", "0f 6e 00", kMode32, 1229},
        PrefixCase{"0F 6E register 32-bit", "0f 6e c0", kMode32, 1230},
        PrefixCase{"66 0F 6E memory 64-bit", "66 0f 6e 00", kMode64, 1219},
        PrefixCase{"66 0F 6E memory 32-bit", "66 0f 6e 00", kMode32, 1221},
        PrefixCase{"66 REX.W 0F 6E memory", "66 48 0f 6e 00", kMode64, 416},
        PrefixCase{"REX.W 0F 6E memory", "48 0f 6e 00", kMode64, 424},
        PrefixCase{"REX.W before 66 is cancelled: MOVD", "48 66 0f 6e c0", kMode64, 1220},
        PrefixCase{"F3 0F 6E", "f3 0f 6e c0", kMode64, 0},
        PrefixCase{"F3 0F 6E 32-bit", "f3 0f 6e 00", kMode32, 0},
        PrefixCase{"F2 66 0F 6E", "f2 66 0f 6e c0", kMode64, 0},
        // forms that exist only with a memory or only with a register operand
        PrefixCase{"0F 12 register: MOVHLPS", "0f 12 c1", kMode64, 52},
        PrefixCase{"0F 12 memory: MOVLPS", "0f 12 00", kMode64, 188},
        PrefixCase{"0F 16 register: MOVLHPS", "0f 16 c1", kMode64, 599},
        PrefixCase{"0F 16 memory: MOVHPS", "0f 16 00", kMode64, 570},
        PrefixCase{"66 0F 12 register", "66 0f 12 c1", kMode64, 0},
        PrefixCase{"66 0F 16 register", "66 0f 16 c1", kMode64, 0},
        PrefixCase{"F2 0F 12 register: MOVDDUP", "f2 0f 12 c1", kMode64, 810},
        PrefixCase{"F3 0F 16 memory: MOVSHDUP", "f3 0f 16 00", kMode64, 605},
        PrefixCase{"F2 0F 16", "f2 0f 16 00", kMode64, 0},
        PrefixCase{"0F 13 register", "0f 13 c0", kMode64, 0},
        PrefixCase{"66 0F 13 register", "66 0f 13 c0", kMode64, 0},
        PrefixCase{"F3 0F 13 memory", "f3 0f 13 00", kMode64, 0},
        PrefixCase{"0F 17 register", "0f 17 c0", kMode64, 0},
        PrefixCase{"F2 0F 17 memory", "f2 0f 17 00", kMode64, 0},
        PrefixCase{"66 0F 17 memory: MOVHPD store", "66 0f 17 00", kMode64, 229},
        PrefixCase{"0F 2B register", "0f 2b c0", kMode64, 0},
        PrefixCase{"F3 0F 2B register", "f3 0f 2b c0", kMode64, 0},
        PrefixCase{"F3 0F 2B memory: MOVNTSS", "f3 0f 2b 00", kMode64, 509},
        PrefixCase{"66 F2 0F 2B memory: MOVNTSD", "66 f2 0f 2b 00", kMode64, 399},
        PrefixCase{"0F 50 memory", "0f 50 00", kMode64, 0},
        PrefixCase{"66 0F 50 memory", "66 0f 50 00", kMode64, 0},
        PrefixCase{"0F 50 register: MOVMSKPS", "0f 50 c1", kMode64, 1241},
        PrefixCase{"REX.W 66 0F 50 register: MOVMSKPD", "66 48 0f 50 c1", kMode64, 1320},
        PrefixCase{"F3 0F 50 register", "f3 0f 50 c1", kMode64, 0},
        PrefixCase{"F2 0F 50 register", "f2 0f 50 c1", kMode64, 0},
        // prefix columns an opcode does not have
        PrefixCase{"F3 0F 14", "f3 0f 14 c1", kMode64, 0},
        PrefixCase{"F2 0F 15 memory", "f2 0f 15 00", kMode64, 0},
        PrefixCase{"F2 0F 28", "f2 0f 28 c1", kMode64, 0},
        PrefixCase{"F3 0F 29 memory", "f3 0f 29 00", kMode64, 0},
        PrefixCase{"F3 0F 2E", "f3 0f 2e c1", kMode64, 0},
        PrefixCase{"F2 0F 2F memory", "f2 0f 2f 00", kMode64, 0},
        PrefixCase{"66 0F 52", "66 0f 52 c1", kMode64, 0},
        PrefixCase{"F2 0F 52", "f2 0f 52 c1", kMode64, 0},
        PrefixCase{"F3 0F 52: RSQRTSS", "f3 0f 52 c1", kMode64, 1405},
        PrefixCase{"66 0F 53 memory", "66 0f 53 00", kMode64, 0},
        PrefixCase{"F2 0F 53", "f2 0f 53 c1", kMode64, 0},
        PrefixCase{"F3 0F 53 memory: RCPSS", "f3 0f 53 00", kMode64, 1079},
        PrefixCase{"F3 0F 57", "f3 0f 57 c1", kMode64, 0},
        PrefixCase{"F2 0F 54 memory", "f2 0f 54 00", kMode64, 0},
        PrefixCase{"0F 57 register: XORPS", "0f 57 c1", kMode64, 931},
        PrefixCase{"66 0F 57 memory: XORPD", "66 0f 57 00", kMode64, 1896},
        PrefixCase{"F2 0F 5B", "f2 0f 5b c1", kMode64, 0},
        PrefixCase{"F3 0F 5B: the truncating CVTTPS2DQ", "f3 0f 5b c1", kMode64, 406},
        PrefixCase{"66 0F 5B memory: the rounding CVTPS2DQ", "66 0f 5b 00", kMode64, 277},
        PrefixCase{"0F 5B memory: CVTDQ2PS", "0f 5b 00", kMode64, 787},
        PrefixCase{"0F 5A memory: CVTPS2PD", "0f 5a 00", kMode64, 643},
        PrefixCase{"66 0F 5A register: CVTPD2PS", "66 0f 5a c1", kMode64, 631},
        PrefixCase{"F3 0F 5A register: CVTSS2SD", "f3 0f 5a c1", kMode64, 965},
        PrefixCase{"F2 0F 5A memory: CVTSD2SS", "f2 0f 5a 00", kMode64, 1123},
        PrefixCase{"F2 0F 51 register: SQRTSD", "f2 0f 51 c1", kMode64, 1846},
        PrefixCase{"F2 0F 5F memory: MAXSD", "f2 0f 5f 00", kMode64, 393},
        PrefixCase{"0F 60 register: MMX", "0f 60 c1", kMode64, 1927},
        PrefixCase{"66 0F 60 register: XMM", "66 0f 60 c1", kMode64, 1929},
        PrefixCase{"F3 0F 60", "f3 0f 60 c1", kMode64, 0},
        PrefixCase{"F2 0F 60", "f2 0f 60 c1", kMode64, 0},
        PrefixCase{"F3 0F 6B memory", "f3 0f 6b 00", kMode64, 0},
        PrefixCase{"0F 6C without 66", "0f 6c c1", kMode64, 0},
        PrefixCase{"0F 6D memory without 66", "0f 6d 00", kMode64, 0},
        PrefixCase{"F3 66 0F 6C", "f3 66 0f 6c c1", kMode64, 0},
        PrefixCase{"66 0F 6C memory: PUNPCKLQDQ", "66 0f 6c 00", kMode64, 865},
        PrefixCase{"66 0F 6D register: PUNPCKHQDQ", "66 0f 6d c1", kMode64, 1303},
        PrefixCase{"0F 6F memory: MMX MOVQ", "0f 6f 00", kMode64, 428},
        PrefixCase{"0F 6F register: MMX MOVQ", "0f 6f c1", kMode64, 429},
        PrefixCase{"66 0F 6F memory: MOVDQA", "66 0f 6f 00", kMode64, 1732},
        PrefixCase{"66 0F 6F register: MOVDQA", "66 0f 6f c1", kMode64, 1733},
        PrefixCase{"F3 0F 6F memory: MOVDQU", "f3 0f 6f 00", kMode64, 849},
        PrefixCase{"F2 0F 6F", "f2 0f 6f c1", kMode64, 0},
        PrefixCase{"32-bit 66 0F 6F", "66 0f 6f c1", kMode32, 1733},
        PrefixCase{"16-bit 0F 28 memory", "0f 28 00", kMode16, 873}));

// A LOCK prefix finds the form and is then refused: none of these templates accepts it.
TEST(SseLock, RefusedAfterTheLookup) {
  // Each sequence puts F0 before a form that decodes without it. The cases cover plain, 66, F3, 66
  // with REX.W, and the F3/F2 0F 2B store.
  for (const char* hex : {"f0 0f 58 00", "f0 66 0f 10 00", "f0 f3 0f 11 00", "f0 0f 60 00", "f0 66 48 0f 6e 00",
                          "f0 0f 2b 00"}) {
    SCOPED_TRACE(hex);
    const Decoded d = Decode(hex, kMode64);
    // BAD_LOCK_PREFIX together with a nonzero index shows the template was found first and the
    // lock check refused it afterwards. A missing template would have given GENERAL_ERROR.
    EXPECT_EQ(d.error, ZAN_ERROR_BAD_LOCK_PREFIX);
    EXPECT_NE(d.index, 0u);
  }
}

// The mandatory 66 prefix is consumed by the form: the effective operand size stays that of an
// instruction without it, and the prefix no longer counts as an operand-size prefix.
TEST(SseOperandSize, MandatoryPrefixIsNotAnOperandSizePrefix) {
  // eosz is expected per case: 1 for the 16-bit mode case, 2 in 32- and 64-bit mode without REX.W,
  // and 3 with REX.W. Each case containing a 66 byte therefore gets the size it would have without
  // one.
  struct {
    const char* bytes;
    uint32_t mode;
    uint32_t eosz;
  } cases[] = {
      {"66 0f 58 c1", kMode64, 2}, {"66 f3 0f 58 c1", kMode64, 2}, {"66 f2 0f 10 00", kMode64, 2},
      {"66 0f 60 c1", kMode32, 2}, {"66 0f 6e c0", kMode16, 1},    {"66 48 0f 6e c0", kMode64, 3},
      {"f3 48 0f 2c c0", kMode64, 3},
  };
  // The cases include 66 alone, 66 beside F3 or F2, and F3 with REX.W. So the check covers a 66
  // that selects the form and a 66 that is overridden by a repeat prefix.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Decoded d = Decode(c.bytes, c.mode);
    ASSERT_EQ(d.error, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_eosz(&d.record._operands), c.eosz);
    // OSZ must read back as 0 even in the cases whose bytes contain 66, because the form consumed
    // that prefix.
    EXPECT_EQ(zan_storage_get_osz(&d.record._operands), 0u);
  }
}

// Which chips take which form: the isa-sets of the iform rows (MMX, SSE, SSE2, SSE3, SSE4a).
TEST(SseChips, IsaSetsOfTheForms) {
  // Each case has a label, the bytes, the chip handed to PreparedRecord, and whether that chip
  // admits the form.
  struct {
    const char* what;
    const char* bytes;
    zan_chip_enum_t chip;
    bool allowed;
  } cases[] = {
      {"ADDPS on KITE", "0f 58 c1", ZAN_CHIP_KITE, true},
      {"ADDPD on WREN", "66 0f 58 c1", ZAN_CHIP_WREN, true},
      {"MOVDDUP on LARK", "f2 0f 12 c1", ZAN_CHIP_LARK, true},
      {"PUNPCKLBW mm on KITE_SERVER", "0f 60 c1", ZAN_CHIP_KITE_SERVER, true},
      {"MOVQ xmm, r64 on KITE", "66 48 0f 6e c0", ZAN_CHIP_KITE, true},
      {"MOVNTSS (SSE4a) on KITE", "f3 0f 2b 00", ZAN_CHIP_KITE, false},
      {"MOVNTSD (SSE4a) on AMD", "f2 0f 2b 00", ZAN_CHIP_AMD, true},
      {"MOVDDUP (SSE3) on OSPREY4", "f2 0f 12 c1", ZAN_CHIP_OSPREY4, false},
      {"ADDPD (SSE2) on OSPREY4", "66 0f 58 c1", ZAN_CHIP_OSPREY4, true},
      {"ADDPD (SSE2) on OSPREY3", "66 0f 58 c1", ZAN_CHIP_OSPREY3, false},
      {"CVTPI2PS (SSE) on OSPREY3", "0f 2a c1", ZAN_CHIP_OSPREY3, true},
      {"CVTPI2PD (SSE2) on OSPREY3", "66 0f 2a c1", ZAN_CHIP_OSPREY3, false},
      {"PUNPCKLBW xmm (SSE2) on OSPREY3", "66 0f 60 c1", ZAN_CHIP_OSPREY3, false},
      {"PUNPCKLBW mm on OSPREYMMX", "0f 60 c1", ZAN_CHIP_OSPREYMMX, true},
      {"MOVD mm, r32 on OSPREYMMX", "0f 6e c0", ZAN_CHIP_OSPREYMMX, true},
      {"ADDPS on OSPREYMMX", "0f 58 c1", ZAN_CHIP_OSPREYMMX, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case decodes in 64-bit mode. A refused form must fail with INVALID_FOR_CHIP, which is
    // distinct from the GENERAL_ERROR of a form that does not exist.
    const Decoded d = Decode(c.bytes, kMode64, c.chip);
    EXPECT_EQ(d.error, c.allowed ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP);
  }
}

// Register roles and operand widths, seen through the destination-first text the report prints
// (MMX registers under their register-table names, mmx0-mmx7).
TEST(SseText, OperandsInTheirRolesAndWidths) {
  // The expected texts are in destination-first syntax. "0f 10 ca" and "0f 11 ca" swap the ModRM
  // reg and rm roles between load and store. "45 0f 29 c1" shows REX.R and REX.B reaching xmm8 and
  // xmm9. "0f 60 08" reading a dword against "0f 68 08" reading a qword shows that memory width is
  // set per opcode, not per group.
  struct {
    const char* bytes;
    const char* text;
  } cases[] = {
      {"0f 10 ca", "movups xmm1, xmm2"},
      {"0f 11 ca", "movups xmm2, xmm1"},
      {"45 0f 29 c1", "movaps xmm9, xmm8"},
      {"f3 0f 10 00", "movss xmm0, dword ptr [rax]"},
      {"f2 0f 11 10", "movsd qword ptr [rax], xmm2"},
      {"66 0f 10 00", "movupd xmm0, xmmword ptr [rax]"},
      {"66 48 0f 6e c0", "movq xmm0, rax"},
      {"66 0f 6e 08", "movd xmm1, dword ptr [rax]"},
      {"41 0f 6e c9", "movd mmx1, r9d"},
      {"66 48 0f 6e 00", "movq xmm0, qword ptr [rax]"},
      {"48 0f 6e 4c 24 08", "movq mmx1, qword ptr [rsp+0x8]"},
      {"f3 48 0f 2a c8", "cvtsi2ss xmm1, rax"},
      {"f2 0f 2a 08", "cvtsi2sd xmm1, dword ptr [rax]"},
      {"f3 48 0f 2c c1", "cvttss2si rax, xmm1"},
      {"f2 44 0f 2d 00", "cvtsd2si r8d, qword ptr [rax]"},
      {"0f 2a d1", "cvtpi2ps xmm2, mmx1"},
      {"0f 2c d1", "cvttps2pi mmx2, xmm1"},
      {"66 0f 2d 10", "cvtpd2pi mmx2, xmmword ptr [rax]"},
      {"0f 50 c1", "movmskps eax, xmm1"},
      {"0f 60 08", "punpcklbw mmx1, dword ptr [rax]"},
      {"0f 68 08", "punpckhbw mmx1, qword ptr [rax]"},
      {"66 0f 60 08", "punpcklbw xmm1, xmmword ptr [rax]"},
      {"0f 2e 08", "ucomiss xmm1, dword ptr [rax]"},
      {"66 44 0f 2f 4c 24 10", "comisd xmm9, qword ptr [rsp+0x10]"},
      {"0f 13 08", "movlps qword ptr [rax], xmm1"},
      {"f3 0f 2b 08", "movntss dword ptr [rax], xmm1"},
      {"f2 45 0f 58 c8", "addsd xmm9, xmm8"},
      {"0f 16 d1", "movlhps xmm2, xmm1"},
      {"66 0f 6f 05 10 00 00 00", "movdqa xmm0, xmmword ptr [rip+0x10]"},
      {"66 0f 58 c1", "addpd xmm0, xmm1"},
      {"66 f3 0f 58 c1", "addss xmm0, xmm1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Every case decodes in 64-bit mode, so the memory operands print with 64-bit bases such as
    // rax, rsp and rip.
    Decoded d = Decode(c.bytes, kMode64);
    ASSERT_EQ(d.error, ZAN_ERROR_NONE);
    // The 500-byte buffer must take the whole text. The format call has to return 1 before its
    // output is compared.
    char text[500];
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d.record, text, sizeof text, 0, nullptr, nullptr), 1);
    EXPECT_EQ(std::string(text), c.text);
  }
}

// The scalar compares write the flags they define: ZF, PF and CF from the comparison, OF, SF and AF
// cleared.
TEST(SseFlags, ScalarComparesWriteTheirFlags) {
  // The four sequences are the register and memory forms of 0F 2E and 0F 2F, with and without 66.
  // Every one of them must yield the same flag text.
  for (const char* hex : {"0f 2e c1", "66 0f 2e 00", "0f 2f 00", "66 0f 2f c1"}) {
    SCOPED_TRACE(hex);
    Decoded d = Decode(hex, kMode64);
    ASSERT_EQ(d.error, ZAN_ERROR_NONE);
    // The flags record must exist for these templates; a null record would make the loop below
    // meaningless.
    const zan_inst_flags* f = zan_decoded_inst_flags_record(&d.record);
    ASSERT_NE(f, nullptr);
    std::string text;
    // The loop joins each flag action's text with single spaces in the record's own order. The
    // expected string therefore fixes the order of the actions as well as the set of flags.
    for (uint32_t i = 0; i < zan_inst_flags_action_count(f); ++i) {
      // The buffer starts empty for each action, so the text of one action never carries over into
      // the next.
      char one[32] = "";
      zan_flag_action_write(zan_inst_flags_action(f, i), one, sizeof one);
      text += (i ? " " : "") + std::string(one);
    }
    EXPECT_EQ(text, "of-0 sf-0 zf-mod af-0 pf-mod cf-mod");
  }
}

}  // namespace
