// The legacy 0F38 and 0F3A maps: which template each prefix, operand kind, REX.W and machine mode
// selects, decoded end to end from raw bytes (length decoder, dispatcher, finder, capture chains).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/tables_init.h"

namespace {

using ildtest::kMode16;
using ildtest::kMode32;
using ildtest::kMode64;

// The outcome of one full decode, plus the record it left, so that tests can read captured
// operands.
struct Decoded {
  zan_error_enum_t err;
  // This is the template row the decode found; it is 0 whenever `_inst` is null.
  uint32_t index;  // template row the decode found; 0 when no template matched
  zan_decoded_inst_s d;
};

// The default chip is passed unchanged to `ildtest::PreparedRecord`; only
// ChipsAdmitTheirInstructionSets names one.
Decoded DecodeIn(uint32_t mode, const std::vector<uint8_t>& bytes, zan_chip_enum_t chip = ZAN_CHIP_INVALID) {
  Decoded r{};
  r.d = ildtest::PreparedRecord(mode, chip);
  r.err = zan_decode_bytes(&r.d, bytes.data(), static_cast<uint32_t>(bytes.size()));
  // A null `_inst` maps to 0, so a failed decode compares equal to an expected 0 row.
  r.index = r.d._inst == nullptr ? 0 : static_cast<uint32_t>(r.d._inst - zan_template_table);
  return r;
}

// The text printed with every failed expectation, so that the offending bytes and mode can be
// seen.
std::string Text(uint32_t mode, const std::vector<uint8_t>& bytes) {
  return "mode " + std::to_string(mode) + ": " + ildtest::HexText(bytes.data(), bytes.size());
}

// One instruction in one mode and the template it must find; 0 means no template (the decode
// fails with GENERAL_ERROR).
struct Case {
  uint32_t mode;
  std::vector<uint8_t> bytes;
  uint32_t index;
};

// A named batch of cases; the name becomes the parameterized test's suffix and what PrintTo shows.
struct Group {
  const char* name;
  std::vector<Case> cases;
};

void PrintTo(const Group& g, std::ostream* os) { *os << g.name; }

// The group name is used as the test name, so names must be unique within an instantiation.
std::string GroupName(const ::testing::TestParamInfo<Group>& info) { return info.param.name; }

class Legacy0F38And0F3ALookup : public ::testing::TestWithParam<Group> {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

// Every case in the group runs, and a failing case still lets the rest be checked.
TEST_P(Legacy0F38And0F3ALookup, FindsTheTemplateOfItsPrefixesAndOperands) {
  for (const Case& c : GetParam().cases) {
    const Decoded r = DecodeIn(c.mode, c.bytes);
    if (c.index == 0) {
      // A case expecting 0 checks only the error, since the decoded length and index of a failed
      // decode are not compared.
      EXPECT_EQ(r.err, ZAN_ERROR_GENERAL_ERROR) << Text(c.mode, c.bytes);
      continue;
    }
    // The ASSERT stops the group at the first unexpected error. Otherwise the index and length
    // checks would report noise from a failed decode.
    ASSERT_EQ(r.err, ZAN_ERROR_NONE) << Text(c.mode, c.bytes);
    EXPECT_EQ(r.index, c.index) << Text(c.mode, c.bytes);
    // The whole byte vector must be consumed. A wrong displacement or immediate length in the
    // length decoder would fail here even when the template is right.
    EXPECT_EQ(r.d._decoded_length, c.bytes.size()) << Text(c.mode, c.bytes);
  }
}

// ModRM C1 is a register form and 01 a memory form through [rcx] without displacement, so each
// pair of cases splits the two forms of one opcode. For example, 0F 38 00 gives 1480 and 1479, and
// with 66 it gives 1482 and 1481.
INSTANTIATE_TEST_SUITE_P(
    Map0F38, Legacy0F38And0F3ALookup,
    ::testing::Values(
        // SSSE3: no 66 the MMX form, 66 the XMM form, F2 and F3 nothing
        Group{"Ssse3MmxAndXmm",
              {{kMode64, {0x0F, 0x38, 0x00, 0xC1}, 1480},
               {kMode64, {0x66, 0x0F, 0x38, 0x00, 0xC1}, 1482},
               {kMode64, {0x0F, 0x38, 0x00, 0x01}, 1479},
               {kMode32, {0x66, 0x0F, 0x38, 0x00, 0x01}, 1481},
               {kMode64, {0xF3, 0x0F, 0x38, 0x00, 0xC1}, 0},
               {kMode64, {0xF2, 0x0F, 0x38, 0x00, 0xC1}, 0},
               {kMode64, {0x66, 0xF2, 0x0F, 0x38, 0x00, 0xC1}, 0},
               {kMode16, {0x0F, 0x38, 0x1E, 0xC1}, 529}}},
        // 66-only forms, MOVNTDQA memory only, SHA without 66
        Group{"Only66NoRepAndSha",
              {{kMode64, {0x0F, 0x38, 0x10, 0xC1}, 0},
               {kMode64, {0x0F, 0x38, 0x10, 0x01}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0x10, 0x01}, 1780},
               {kMode64, {0x66, 0x0F, 0x38, 0xDC, 0xC1}, 361},
               {kMode64, {0x66, 0x0F, 0x38, 0xDC, 0x01}, 362},
               {kMode64, {0x66, 0x0F, 0x38, 0x2A, 0xC1}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0x2A, 0x01}, 1125},
               {kMode64, {0x0F, 0x38, 0x2A, 0x01}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0xC8, 0xC1}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0xC8, 0x01}, 0},
               {kMode64, {0x0F, 0x38, 0xC8, 0xC1}, 1577},
               {kMode64, {0x0F, 0x38, 0xC8, 0x01}, 1578}}},
        // INVEPT, INVVPID, INVPCID: memory and 66 only; the register width follows the mode
        Group{"InvalidationByMode",
              {{kMode16, {0x66, 0x0F, 0x38, 0x80, 0x00}, 0},
               {kMode32, {0x66, 0x0F, 0x38, 0x80, 0x00}, 1313},
               {kMode64, {0x66, 0x0F, 0x38, 0x80, 0x00}, 1312},
               {kMode16, {0x66, 0x0F, 0x38, 0x81, 0x00}, 0},
               {kMode32, {0x66, 0x0F, 0x38, 0x81, 0x00}, 387},
               {kMode64, {0x66, 0x0F, 0x38, 0x81, 0x00}, 386},
               {kMode16, {0x66, 0x0F, 0x38, 0x82, 0x00}, 1132},
               {kMode32, {0x66, 0x0F, 0x38, 0x82, 0x00}, 1132},
               {kMode64, {0x66, 0x0F, 0x38, 0x82, 0x00}, 1131},
               {kMode64, {0x66, 0x0F, 0x38, 0x80, 0xC0}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0x81, 0xC0}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0x82, 0xC0}, 0},
               {kMode64, {0x0F, 0x38, 0x82, 0x00}, 0},
               {kMode64, {0xF3, 0x66, 0x0F, 0x38, 0x82, 0x00}, 0}}},
        // MOVBE without F2 (memory only), CRC32 with F2; 66 changes no template
        Group{"MovbeAndCrc32",
              {{kMode64, {0x0F, 0x38, 0xF0, 0xC0}, 0},
               {kMode64, {0x0F, 0x38, 0xF0, 0x00}, 907},
               {kMode64, {0xF2, 0x0F, 0x38, 0xF0, 0xC0}, 317},
               {kMode64, {0xF2, 0x0F, 0x38, 0xF0, 0x00}, 316},
               {kMode64, {0xF3, 0x0F, 0x38, 0xF0, 0x00}, 0},
               {kMode64, {0x0F, 0x38, 0xF1, 0x00}, 908},
               {kMode64, {0x66, 0x0F, 0x38, 0xF1, 0x00}, 908},
               {kMode64, {0xF2, 0x0F, 0x38, 0xF1, 0x00}, 318},
               {kMode64, {0xF2, 0x48, 0x0F, 0x38, 0xF1, 0xC0}, 319},
               {kMode64, {0x66, 0xF2, 0x0F, 0x38, 0xF1, 0xC0}, 319},
               {kMode16, {0xF2, 0x0F, 0x38, 0xF0, 0xC0}, 317}}},
        // shadow-stack writes, ADCX, ADOX
        Group{"ShadowStackAdcxAdox",
              {{kMode64, {0x66, 0xF3, 0x0F, 0x38, 0xF6, 0xC0}, 503},
               {kMode64, {0xF3, 0x0F, 0x38, 0xF6, 0xC0}, 503},
               {kMode64, {0xF3, 0x48, 0x0F, 0x38, 0xF6, 0x00}, 506},
               {kMode32, {0xF3, 0x0F, 0x38, 0xF6, 0x00}, 504},
               {kMode64, {0xF2, 0x0F, 0x38, 0xF6, 0xC0}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0xF6, 0xC0}, 1027},
               {kMode64, {0x66, 0x0F, 0x38, 0xF6, 0x00}, 1028},
               {kMode64, {0x66, 0x48, 0x0F, 0x38, 0xF6, 0xC0}, 1029},
               {kMode64, {0x66, 0x48, 0x0F, 0x38, 0xF6, 0x00}, 1030},
               {kMode16, {0x66, 0x0F, 0x38, 0xF6, 0xC0}, 1027},
               {kMode64, {0x0F, 0x38, 0xF6, 0xC0}, 0},
               {kMode64, {0x0F, 0x38, 0xF6, 0x00}, 1747},
               {kMode16, {0x0F, 0x38, 0xF6, 0x00}, 1747},
               {kMode64, {0x48, 0x0F, 0x38, 0xF6, 0x00}, 1016},
               {kMode64, {0x0F, 0x38, 0xF5, 0x00}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0xF5, 0x00}, 1854},
               {kMode32, {0x66, 0x0F, 0x38, 0xF5, 0x00}, 1854},
               {kMode64, {0x66, 0x48, 0x0F, 0x38, 0xF5, 0x00}, 18},
               {kMode64, {0x66, 0x0F, 0x38, 0xF5, 0xC0}, 0}}},
        // slots without a finder
        Group{"NullSlots",
              {{kMode64, {0x0F, 0x38, 0x16, 0xC1}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0x36, 0xC1}, 0},
               {kMode64, {0x66, 0x0F, 0x38, 0xCF, 0xC1}, 0}}}),
    GroupName);

// Every 0F 3A case ends in one immediate byte. The ModRM C8 with 15 gives 1311 and the memory form
// 08 gives 1310.
INSTANTIATE_TEST_SUITE_P(
    Map0F3A, Legacy0F38And0F3ALookup,
    ::testing::Values(Group{"PrefixSelected",
                            {{kMode64, {0x66, 0x0F, 0x3A, 0x0F, 0xC1, 0x08}, 186},
                             {kMode64, {0x0F, 0x3A, 0x0F, 0xC1, 0x08}, 184},
                             {kMode64, {0x0F, 0x3A, 0x0F, 0x01, 0x08}, 183},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x0F, 0x01, 0x08}, 185},
                             {kMode64, {0x0F, 0x3A, 0x08, 0xC1, 0x00}, 0},
                             {kMode64, {0xF3, 0x66, 0x0F, 0x3A, 0x08, 0xC1, 0x00}, 0},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x08, 0xC1, 0x00}, 782},
               {kMode64, {0x66, 0x0F, 0x3A, 0x15, 0xC8, 0x01}, 1311},
               {kMode64, {0x66, 0x0F, 0x3A, 0x15, 0x08, 0x01}, 1310},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x44, 0xC1, 0x00}, 562},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x44, 0x01, 0x00}, 563},
                             {kMode64, {0x66, 0x0F, 0x3A, 0xCC, 0xC1, 0x00}, 0},
                             {kMode64, {0x0F, 0x3A, 0xCC, 0x00, 0x00}, 704},
                             {kMode64, {0x0F, 0x3A, 0xCC, 0xC1, 0x00}, 703}}},
                      // REX.W picks the quadword extract and insert in 64-bit mode only
                      Group{"ExtractInsertByRexw",
                            {{kMode16, {0x66, 0x0F, 0x3A, 0x16, 0xC0, 0x01}, 1826},
                             {kMode32, {0x66, 0x0F, 0x3A, 0x16, 0xC0, 0x01}, 1826},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x16, 0xC0, 0x01}, 1826},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x16, 0xC0, 0x01}, 686},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x16, 0x00, 0x01}, 685},
                             {kMode32, {0x66, 0x0F, 0x3A, 0x16, 0x00, 0x01}, 1825},
                             {kMode64, {0x0F, 0x3A, 0x16, 0xC0, 0x01}, 0},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x22, 0xC0, 0x01}, 1676},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x22, 0xC0, 0x01}, 464},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x22, 0x00, 0x01}, 463},
                             {kMode16, {0x66, 0x0F, 0x3A, 0x22, 0x00, 0x01}, 1675}}},
                      // string compares: REX.W picks the template with 64-bit implicit registers
                      Group{"StringComparesByRexw",
                            {{kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x61, 0xC1, 0x00}, 836},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x61, 0xC1, 0x00}, 834},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x61, 0x01, 0x00}, 833},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x61, 0x01, 0x00}, 835},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x60, 0x01, 0x00}, 115},
                             {kMode64, {0x66, 0x0F, 0x3A, 0x60, 0xC1, 0x00}, 116},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x60, 0x01, 0x00}, 117},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x60, 0xC1, 0x00}, 118},
                             {kMode32, {0x66, 0x0F, 0x3A, 0x63, 0x01, 0x00}, 1836},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x63, 0xC1, 0x00}, 1839},
                             {kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x62, 0xC1, 0x00}, 1899},
                             {kMode64, {0x0F, 0x3A, 0x61, 0xC1, 0x00}, 0},
                             {kMode64, {0xF2, 0x66, 0x0F, 0x3A, 0x61, 0xC1, 0x00}, 0}}},
                      Group{"NullSlots",
                            {{kMode64, {0x0F, 0x3A, 0x43, 0xC1, 0x00}, 0},
                             {kMode64, {0x66, 0x0F, 0x3A, 0xCE, 0xC1, 0x00}, 0}}}),
    GroupName);

// Bytes of an opcode of map 2 (0F 38) or 3 (0F 3A) with prefixes and a ModRM byte; the 0F3A map
// also takes its immediate.
std::vector<uint8_t> Insn(std::vector<uint8_t> prefixes, int map, uint8_t opcode, uint8_t modrm) {
  // The prefixes come first, then the escape bytes, the opcode and ModRM. Any map other than 2
  // takes the 0F 3A escape.
  std::vector<uint8_t> b = std::move(prefixes);
  b.insert(b.end(), {0x0F, static_cast<uint8_t>(map == 2 ? 0x38 : 0x3A), opcode, modrm});
  // An imm8 of 0 completes a 0F 3A instruction. The ModRM values used (01, 00, C1, C0) need no SIB
  // or displacement, so the bytes end here.
  if (map == 3) b.push_back(0x00);
  return b;
}

class Legacy0F38And0F3ARules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

// The repeat prefixes are part of the opcode of the vector forms: none of them has an F2 or F3
// version, and a 66 next to F2 or F3 does not bring one back.
TEST_F(Legacy0F38And0F3ARules, RepeatPrefixesSelectNoVectorForm) {
  // The opcodes whose vector forms are checked; for each, ModRM 01 and C1 are tried under F2, F3,
  // 66 F2 and F3 66, all in 64-bit mode.
  const std::vector<uint8_t> ops38 = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                                      0x10, 0x14, 0x15, 0x17, 0x1C, 0x1D, 0x1E, 0x20, 0x21, 0x22, 0x23, 0x24,
                                      0x25, 0x28, 0x29, 0x2A, 0x2B, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x37,
                                      0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0xC8, 0xC9,
                                      0xCA, 0xCB, 0xCC, 0xCD, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF};
  const std::vector<uint8_t> ops3a = {0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x14,
                                      0x15, 0x16, 0x17, 0x20, 0x21, 0x22, 0x40, 0x41, 0x42,
                                      0x44, 0x60, 0x61, 0x62, 0x63, 0xCC, 0xDF};
  // Map 2 walks the 0F 38 list and map 3 the 0F 3A list.
  for (int map : {2, 3}) {
    for (uint8_t op : map == 2 ? ops38 : ops3a) {
      for (std::vector<uint8_t> pre : {std::vector<uint8_t>{0xF2}, {0xF3}, {0x66, 0xF2}, {0xF3, 0x66}}) {
        for (uint8_t modrm : {0x01, 0xC1}) {
          const std::vector<uint8_t> b = Insn(pre, map, op, modrm);
          // Every combination must fail with GENERAL_ERROR, which is the outcome of finding no
          // template.
          EXPECT_EQ(DecodeIn(kMode64, b).err, ZAN_ERROR_GENERAL_ERROR) << Text(kMode64, b);
        }
      }
    }
  }
}

// No template of these maps takes a LOCK prefix: the lookup finds the form, the lock check refuses it.
TEST_F(Legacy0F38And0F3ARules, LockPrefixIsRefusedAfterTheLookup) {
  for (const std::vector<uint8_t>& b :
       {Insn({0xF0, 0x66}, 2, 0x00, 0x01), Insn({0xF0}, 2, 0xF1, 0x00), Insn({0xF0, 0xF2}, 2, 0xF1, 0xC0),
        Insn({0xF0, 0x66}, 2, 0xF6, 0x00), Insn({0xF0, 0x66}, 3, 0x16, 0x00), Insn({0xF0}, 3, 0xCC, 0x00)}) {
    // Each instruction without the F0 has a template among the lookup cases above.
    const Decoded r = DecodeIn(kMode64, b);
    EXPECT_EQ(r.err, ZAN_ERROR_BAD_LOCK_PREFIX) << Text(kMode64, b);
    // A nonzero index shows that the template was found first and that the lock check then refused
    // the instruction.
    EXPECT_NE(r.index, 0u) << Text(kMode64, b);
  }
}

// Operands the capture chains store: mandatory prefixes do not count as an operand-size prefix, the
// CRC32 source follows 66 and REX.W, and the string compares name their implicit registers.
TEST_F(Legacy0F38And0F3ARules, CaptureChainsStoreTheOperands) {
  {
    // REX 45 sets REX.R and REX.B, so both ModRM fields reach the upper eight XMM registers. The
    // 66 selects the XMM form and does not shrink any operand.
    const Decoded r = DecodeIn(kMode64, {0x66, 0x45, 0x0F, 0x38, 0x00, 0xC1});  // pshufb xmm8, xmm9
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_XMM8);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_XMM9);
  }
  {
    // Without 66 the same opcode takes MMX registers, from reg 1 and rm 2 of ModRM CA.
    const Decoded r = DecodeIn(kMode64, {0x0F, 0x38, 0x00, 0xCA});  // pshufb mm1, mm2
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_MMX1);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_MMX2);
  }
  {
    // F2 selects CRC32. The 66 narrows only the source to CX, while the destination stays EAX.
    const Decoded r = DecodeIn(kMode64, {0x66, 0xF2, 0x0F, 0x38, 0xF1, 0xC1});  // crc32 eax, cx
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_EAX);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_CX);
  }
  {
    // REX.W widens both the destination and the source to 64 bits for opcode F1.
    const Decoded r = DecodeIn(kMode64, {0xF2, 0x48, 0x0F, 0x38, 0xF1, 0xC1});  // crc32 rax, rcx
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_RAX);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_RCX);
  }
  {
    // Opcode F0 keeps a byte source, CL, even with REX.W widening the destination.
    const Decoded r = DecodeIn(kMode64, {0xF2, 0x48, 0x0F, 0x38, 0xF0, 0xC1});  // crc32 rax, cl
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_RAX);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_CL);
  }
  {
    // Without F2 this is MOVBE. The 66 narrows it to a word, with CX from ModRM reg 1 and the base
    // RAX from rm 0.
    const Decoded r = DecodeIn(kMode64, {0x66, 0x0F, 0x38, 0xF1, 0x08});  // movbe word ptr [rax], cx
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_CX);
    EXPECT_EQ(zan_storage_get_base0(&r.d._operands), ZAN_REG_RAX);
  }
  {
    // The mandatory 66 does not count as an operand-size prefix, so REX.W sets eosz, and 3 is
    // expected here.
    const Decoded r = DecodeIn(kMode64, {0x66, 0x48, 0x0F, 0x38, 0xF6, 0xC1});  // adcx rax, rcx
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_RAX);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_RCX);
    EXPECT_EQ(zan_storage_get_eosz(&r.d._operands), 3u);
  }
  {
    // The implicit registers follow the explicit xmm operands in slots 2 to 4 as 32-bit registers,
    // and the immediate 0C is captured as 12.
    const Decoded r = DecodeIn(kMode64, {0x66, 0x0F, 0x3A, 0x61, 0xC1, 0x0C});  // pcmpestri xmm0, xmm1, 12
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg2(&r.d._operands), ZAN_REG_EAX);
    EXPECT_EQ(zan_storage_get_reg3(&r.d._operands), ZAN_REG_EDX);
    EXPECT_EQ(zan_storage_get_reg4(&r.d._operands), ZAN_REG_ECX);
    EXPECT_EQ(zan_storage_get_uimm0(&r.d._operands), 12u);
  }
  {
    // In this memory form with REX.W, the implicit registers are 64-bit and sit at reg1 and reg2,
    // with XMM0 at reg3.
    const Decoded r = DecodeIn(kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x60, 0x00, 0x0C});  // pcmpestrm with REX.W
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_RAX);
    EXPECT_EQ(zan_storage_get_reg2(&r.d._operands), ZAN_REG_RDX);
    EXPECT_EQ(zan_storage_get_reg3(&r.d._operands), ZAN_REG_XMM0);
  }
  {
    // ModRM C8 is mod 3, reg 1 and rm 0, so the general register from rm comes first and XMM1 from
    // reg comes second.
    const Decoded r = DecodeIn(kMode64, {0x66, 0x48, 0x0F, 0x3A, 0x16, 0xC8, 0x01});  // pextrq rax, xmm1, 1
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_RAX);
    EXPECT_EQ(zan_storage_get_reg1(&r.d._operands), ZAN_REG_XMM1);
  }
  {
    // In 32-bit mode the register operand and the base are 32-bit registers: ModRM 0B is reg 1
    // (ECX) with base rm 3 (EBX).
    const Decoded r = DecodeIn(kMode32, {0x66, 0x0F, 0x38, 0x82, 0x0B});  // invpcid ecx, [ebx]
    ASSERT_EQ(r.err, ZAN_ERROR_NONE);
    EXPECT_EQ(zan_storage_get_reg0(&r.d._operands), ZAN_REG_ECX);
    EXPECT_EQ(zan_storage_get_base0(&r.d._operands), ZAN_REG_EBX);
  }
}

// The chips the analyzer models decode what they have and refuse what they lack.
TEST_F(Legacy0F38And0F3ARules, ChipsAdmitTheirInstructionSets) {
  // `admitted` says whether the chip must decode the bytes (NONE) or refuse them with
  // INVALID_FOR_CHIP.
  struct ChipCase {
    std::vector<uint8_t> bytes;
    zan_chip_enum_t chip;
    bool admitted;
  };
  // The same ADX bytes appear twice, so the refusal depends on the chip alone and not on the
  // encoding.
  const std::vector<ChipCase> cases = {
      {{0x66, 0x0F, 0x38, 0x00, 0xC1}, ZAN_CHIP_WREN, true},        // SSSE3
      {{0x66, 0x0F, 0x38, 0x37, 0xC1}, ZAN_CHIP_WREN, true},        // SSE4.2
      {{0x66, 0x0F, 0x38, 0xDC, 0xC1}, ZAN_CHIP_WREN, true},        // AES
      {{0x66, 0x0F, 0x3A, 0x44, 0xC1, 0x00}, ZAN_CHIP_WREN, true},  // PCLMULQDQ
      {{0x0F, 0x38, 0xF0, 0x00}, ZAN_CHIP_WREN, true},              // MOVBE
      {{0x66, 0x0F, 0x38, 0x82, 0x00}, ZAN_CHIP_WREN, true},        // INVPCID
      {{0x66, 0x0F, 0x38, 0xF6, 0xC1}, ZAN_CHIP_WREN, false},       // ADX came later
      {{0x66, 0x0F, 0x38, 0xF6, 0xC1}, ZAN_CHIP_LARK, true},
      {{0x0F, 0x38, 0xC8, 0xC1}, ZAN_CHIP_KITE_SERVER, false},  // no SHA
      {{0x0F, 0x38, 0xF6, 0x00}, ZAN_CHIP_KITE, false},         // no shadow stack
      {{0x0F, 0x3A, 0x0F, 0xC1, 0x00}, ZAN_CHIP_KITE, true},    // SSSE3 on MMX registers
  };
  for (const ChipCase& c : cases) {
    // Every case runs in 64-bit mode, so only the chip differs between decodes of equal bytes.
    const Decoded r = DecodeIn(kMode64, c.bytes, c.chip);
    EXPECT_EQ(r.err, c.admitted ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP)
        << Text(kMode64, c.bytes) << " for " << zan_chip_enum_t2str(c.chip);
  }
}

}  // namespace
