// The legacy 0F system, prefetch and hint-NOP finders, the two-level tables of 0F 1A, 0F 1B, 0F AE
// and 0F C7, and the 3DNow map: whole decodes of byte strings, the stated keys and buckets of the
// two-level tables, the MPX forms behind the MPX mode, LOCK handling and the chips that admit them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/format.h"
#include "zan/tables_init.h"
#include "zan_finders.h"
#include "zan_key_builders.h"

namespace {

using ildtest::kMode16;
using ildtest::kMode32;
using ildtest::kMode64;

// Checks how the decoder resolves the legacy 0F system opcodes, the 0F 1A, 0F 1B, 0F AE and 0F C7
// two-level tables and the 3DNow map, both through full decodes and by probing the key builders
// and finders directly. Full decodes go through Decode, which builds a record with
// ildtest::PreparedRecord, sets the MPX mode and calls zan_decode_bytes. Key and bucket checks
// instead use Prepared, which stops after the length decoder, so the key is built from the record
// the lookup would see. The fixture calls zan_tables_init once per suite, and every decode and
// finder call depends on it.
class Legacy0FSystemDecode : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

// Result of one full decode, copied out so each case can be compared without keeping the record.
struct Decoded {
  zan_error_enum_t err;
  uint32_t index;  // template row found, 0 when the decode stopped before the lookup
  uint32_t length;
};

// The chip and MPX mode default to 0; the MPX mode is written into the operand storage before
// zan_decode_bytes runs, because the decode keeps whatever the caller stored there.
Decoded Decode(const std::vector<uint8_t>& bytes, uint32_t mode, uint32_t chip = 0, uint32_t mpxmode = 0) {
  zan_decoded_inst_s d = ildtest::PreparedRecord(mode, chip);
  zan_storage_set_mpxmode(&d._operands, mpxmode);
  const zan_error_enum_t err = zan_decode_bytes(&d, bytes.data(), bytes.size());
  // The row number is the offset of the found template from the start of zan_template_table, so
  // row 0 and "no template" read the same and the tables treat 0 as the failure value.
  const uint32_t index = d._inst == nullptr ? 0 : static_cast<uint32_t>(d._inst - zan_template_table);
  return {err, index, d._decoded_length};
}

// One full-decode expectation: a label printed on failure, the processor mode, the bytes and the
// expected row.
struct DecodeCase {
  const char* what;
  uint32_t mode;
  std::vector<uint8_t> bytes;
  uint32_t index;  // expected template row; 0: the decode fails with GENERAL_ERROR
};

// Forms the decision tables state, decoded from bytes; 0 expects the no-template failure.
TEST_F(Legacy0FSystemDecode, DecisionRowsOfTheSystemOpcodes) {
  // Mode decides some rows: 0F 05 gives 1520 in 64-bit mode but 1659 in both 32- and 16-bit mode,
  // and 66 0F 07 has a row (249) in 32-bit mode only. Null slots and unlisted ModRM.reg values in
  // 0F 00 must fail rather than fall back to a neighbouring row.
  const std::vector<DecodeCase> cases = {
      {"0F 1F 44 00 00 multi-byte NOP", kMode64, {0x0F, 0x1F, 0x44, 0x00, 0x00}, 1695},
      {"66 0F 1F 44 00 in 16-bit mode", kMode16, {0x66, 0x0F, 0x1F, 0x44, 0x00}, 1695},
      {"0F 1F C0 register NOP", kMode32, {0x0F, 0x1F, 0xC0}, 1696},
      {"0F 00 /6 memory", kMode64, {0x0F, 0x00, 0x30}, 0},
      {"0F 00 /7 register", kMode64, {0x0F, 0x00, 0xF8}, 0},
      {"0F 00 D0 LLDT register", kMode64, {0x0F, 0x00, 0xD0}, 1848},
      {"0F 00 E8 VERW register", kMode32, {0x0F, 0x00, 0xE8}, 668},
      {"0F 02 LAR memory", kMode64, {0x0F, 0x02, 0x00}, 519},
      {"0F 03 LSL register", kMode64, {0x0F, 0x03, 0xC8}, 474},
      {"0F 18 08 PREFETCHT0", kMode64, {0x0F, 0x18, 0x08}, 378},
      {"0F 18 C8 hint NOP /1", kMode64, {0x0F, 0x18, 0xC8}, 1678},
      {"0F 18 38 hint NOP /7 memory", kMode64, {0x0F, 0x18, 0x38}, 1687},
      {"0F 0D C0 register NOP /0", kMode64, {0x0F, 0x0D, 0xC0}, 1699},
      {"0F 0D F9 register NOP /7", kMode32, {0x0F, 0x0D, 0xF9}, 1699},
      {"0F 0D 10 PREFETCHWT1", kMode64, {0x0F, 0x0D, 0x10}, 1788},
      {"0F 0D 18 PREFETCHW /3", kMode64, {0x0F, 0x0D, 0x18}, 682},
      {"0F 0D 38 reserved prefetch /7", kMode64, {0x0F, 0x0D, 0x38}, 1672},
      {"0F 05 in 64-bit mode", kMode64, {0x0F, 0x05}, 1520},
      {"0F 05 in 32-bit mode", kMode32, {0x0F, 0x05}, 1659},
      {"0F 05 in 16-bit mode", kMode16, {0x0F, 0x05}, 1659},
      {"REX.W 0F 07 SYSRET 64-bit", kMode64, {0x48, 0x0F, 0x07}, 1384},
      {"0F 07 SYSRET 32-bit size", kMode64, {0x0F, 0x07}, 1385},
      {"66 0F 07 has no 16-bit SYSRET in 64-bit mode", kMode64, {0x66, 0x0F, 0x07}, 0},
      {"66 0F 07 in 32-bit mode", kMode32, {0x66, 0x0F, 0x07}, 249},
      {"0F 07 in 16-bit mode", kMode16, {0x0F, 0x07}, 249},
      {"0F 20 C0 in 32-bit mode", kMode32, {0x0F, 0x20, 0xC0}, 1287},
      {"0F 20 C0 in 64-bit mode", kMode64, {0x0F, 0x20, 0xC0}, 1288},
      {"0F 20 00 mod field takes no part", kMode64, {0x0F, 0x20, 0x00}, 1288},
      {"0F 23 C1 in 16-bit mode", kMode16, {0x0F, 0x23, 0xC1}, 1091},
      {"F3 66 0F 31 RDTSC with prefixes", kMode64, {0xF3, 0x66, 0x0F, 0x31}, 561},
      {"0F 0B UD2", kMode16, {0x0F, 0x0B}, 629},
      {"0F 37 GETSEC", kMode64, {0x0F, 0x37}, 458},
      {"0F 04 null slot", kMode64, {0x0F, 0x04}, 0},
      {"0F 0A null slot", kMode32, {0x0F, 0x0A}, 0},
      {"0F 0C null slot", kMode64, {0x0F, 0x0C}, 0},
      {"0F 24 null slot", kMode32, {0x0F, 0x24, 0xC0}, 0},
      {"0F 27 null slot", kMode32, {0x0F, 0x27, 0xC0}, 0},
      {"0F 36 null slot", kMode64, {0x0F, 0x36}, 0},
  };
  // Each success must also consume exactly the given bytes, so a case whose expected length is
  // wrong shows up as a length mismatch even when the row matches.
  for (const DecodeCase& c : cases) {
    const Decoded r = Decode(c.bytes, c.mode);
    // A zero row is checked only through the error code, because the index of a failed decode is 0
    // in either case.
    if (c.index == 0) {
      EXPECT_EQ(r.err, ZAN_ERROR_GENERAL_ERROR) << c.what;
    } else {
      EXPECT_EQ(r.err, ZAN_ERROR_NONE) << c.what;
      EXPECT_EQ(r.index, c.index) << c.what;
      EXPECT_EQ(r.length, c.bytes.size()) << c.what;
    }
  }
}

TEST_F(Legacy0FSystemDecode, DecisionRowsOfTheGroupTables) {
  // Fences ignore ModRM.rm and REX.W (0F AE E8 and EF both give 258, and F8 with REX.W gives 763
  // like FF in 16-bit mode), while 66 or F2 on a fence has no row. Compare-exchange keeps row 1774
  // under 66 F2, and the 3DNow rows depend on the trailing operation byte.
  const std::vector<DecodeCase> cases = {
      // 0F AE
      {"0F AE F0 MFENCE", kMode64, {0x0F, 0xAE, 0xF0}, 1486},
      {"0F AE E8 LFENCE 32-bit", kMode32, {0x0F, 0xAE, 0xE8}, 258},
      {"0F AE EF LFENCE, any rm", kMode64, {0x0F, 0xAE, 0xEF}, 258},
      {"0F AE FF SFENCE, any rm", kMode16, {0x0F, 0xAE, 0xFF}, 763},
      {"REX.W 0F AE F8 fences ignore REX.W", kMode64, {0x48, 0x0F, 0xAE, 0xF8}, 763},
      {"66 0F AE F0", kMode64, {0x66, 0x0F, 0xAE, 0xF0}, 0},
      {"66 0F AE 00", kMode64, {0x66, 0x0F, 0xAE, 0x00}, 0},
      {"0F AE 00 FXSAVE", kMode64, {0x0F, 0xAE, 0x00}, 846},
      {"REX.W 0F AE 00 FXSAVE64", kMode64, {0x48, 0x0F, 0xAE, 0x00}, 169},
      {"REX.W 0F AE 10 LDMXCSR ignores REX.W", kMode64, {0x48, 0x0F, 0xAE, 0x10}, 1778},
      {"F3 0F AE C0 RDFSBASE 32-bit", kMode32, {0xF3, 0x0F, 0xAE, 0xC0}, 0},
      {"F3 0F AE C0 RDFSBASE 64-bit", kMode64, {0xF3, 0x0F, 0xAE, 0xC0}, 1246},
      {"F3 66 0F AE C0 RDFSBASE with 66", kMode64, {0xF3, 0x66, 0x0F, 0xAE, 0xC0}, 0},
      {"F3 REX.W 0F AE E8 INCSSPQ", kMode64, {0xF3, 0x48, 0x0F, 0xAE, 0xE8}, 508},
      {"F3 0F AE E8 INCSSPD 16-bit", kMode16, {0xF3, 0x0F, 0xAE, 0xE8}, 1},
      {"66 F3 0F AE E8 INCSSPD with 66", kMode64, {0x66, 0xF3, 0x0F, 0xAE, 0xE8}, 1},
      {"66 0F AE 38 CLFLUSHOPT", kMode64, {0x66, 0x0F, 0xAE, 0x38}, 1471},
      {"66 0F AE 30 CLWB", kMode64, {0x66, 0x0F, 0xAE, 0x30}, 772},
      {"66 F3 0F AE 30 CLRSSBSY with 66", kMode64, {0x66, 0xF3, 0x0F, 0xAE, 0x30}, 230},
      {"66 F3 0F AE 20 PTWRITE not with 66", kMode64, {0x66, 0xF3, 0x0F, 0xAE, 0x20}, 0},
      {"F2 0F AE E8", kMode64, {0xF2, 0x0F, 0xAE, 0xE8}, 0},
      {"F2 0F AE 00", kMode64, {0xF2, 0x0F, 0xAE, 0x00}, 0},
      // 0F C7
      {"0F C7 08 CMPXCHG8B 32-bit", kMode32, {0x0F, 0xC7, 0x08}, 1773},
      {"0F C7 08 CMPXCHG8B 64-bit", kMode64, {0x0F, 0xC7, 0x08}, 1774},
      {"REX.W 0F C7 08 CMPXCHG16B", kMode64, {0x48, 0x0F, 0xC7, 0x08}, 1543},
      {"F0 REX.W 0F C7 08", kMode64, {0xF0, 0x48, 0x0F, 0xC7, 0x08}, 388},
      {"F0 0F C7 08 32-bit", kMode32, {0xF0, 0x0F, 0xC7, 0x08}, 577},
      {"F0 0F C7 08 64-bit", kMode64, {0xF0, 0x0F, 0xC7, 0x08}, 578},
      {"66 F2 0F C7 08 compare-exchange takes any prefix", kMode64, {0x66, 0xF2, 0x0F, 0xC7, 0x08}, 1774},
      {"0F C7 F0 RDRAND", kMode64, {0x0F, 0xC7, 0xF0}, 1209},
      {"66 0F C7 F0 RDRAND", kMode64, {0x66, 0x0F, 0xC7, 0xF0}, 1209},
      {"REX.W 0F C7 F8 RDSEED", kMode64, {0x48, 0x0F, 0xC7, 0xF8}, 1276},
      {"F3 0F C7 F8 has no template", kMode64, {0xF3, 0x0F, 0xC7, 0xF8}, 0},
      {"F2 0F C7 F0", kMode64, {0xF2, 0x0F, 0xC7, 0xF0}, 0},
      {"F3 0F C7 30 VMXON", kMode64, {0xF3, 0x0F, 0xC7, 0x30}, 568},
      {"66 F3 0F C7 30 VMXON with 66", kMode64, {0x66, 0xF3, 0x0F, 0xC7, 0x30}, 568},
      {"66 0F C7 30 VMCLEAR", kMode32, {0x66, 0x0F, 0xC7, 0x30}, 560},
      {"66 0F C7 38 VMPTRST only without 66", kMode64, {0x66, 0x0F, 0xC7, 0x38}, 0},
      {"0F C7 00 REG 0", kMode64, {0x0F, 0xC7, 0x00}, 0},
      {"0F C7 10 REG 2", kMode64, {0x0F, 0xC7, 0x10}, 0},
      {"0F C7 C8 REG 1 register", kMode64, {0x0F, 0xC7, 0xC8}, 0},
      {"0F C7 D8 REG 3 register", kMode64, {0x0F, 0xC7, 0xD8}, 0},
      {"REX.W 0F C7 28 XSAVES64", kMode64, {0x48, 0x0F, 0xC7, 0x28}, 284},
      // 0F 1A and 0F 1B without the MPX mode: the reserved NOPs whatever the prefixes
      {"F3 0F 1A 00", kMode64, {0xF3, 0x0F, 0x1A, 0x00}, 1705},
      {"66 0F 1A C1", kMode64, {0x66, 0x0F, 0x1A, 0xC1}, 1703},
      {"67 F2 0F 1B 00 32-bit", kMode32, {0x67, 0xF2, 0x0F, 0x1B, 0x00}, 1706},
      {"0F 1B C8 16-bit", kMode16, {0x0F, 0x1B, 0xC8}, 1704},
      // 3DNow
      {"0F 0F C1 9E PFADD register", kMode64, {0x0F, 0x0F, 0xC1, 0x9E}, 1455},
      {"0F 0F 00 9E PFADD memory", kMode64, {0x0F, 0x0F, 0x00, 0x9E}, 1454},
      {"0F 0F 44 24 08 0D PI2FD", kMode64, {0x0F, 0x0F, 0x44, 0x24, 0x08, 0x0D}, 19},
      {"66 0F 0F C1 0C PI2FW", kMode64, {0x66, 0x0F, 0x0F, 0xC1, 0x0C}, 1570},
      {"F3 REX.W 0F 0F C1 BF PAVGUSB", kMode64, {0xF3, 0x48, 0x0F, 0x0F, 0xC1, 0xBF}, 1463},
      {"0F 0F C1 0E empty slot", kMode64, {0x0F, 0x0F, 0xC1, 0x0E}, 0},
  };
  // Same checks as the system-opcode test: error code for expected failures, and for successes the
  // row plus the full length.
  for (const DecodeCase& c : cases) {
    const Decoded r = Decode(c.bytes, c.mode);
    if (c.index == 0) {
      EXPECT_EQ(r.err, ZAN_ERROR_GENERAL_ERROR) << c.what;
    } else {
      EXPECT_EQ(r.err, ZAN_ERROR_NONE) << c.what;
      EXPECT_EQ(r.index, c.index) << c.what;
      EXPECT_EQ(r.length, c.bytes.size()) << c.what;
    }
  }
}

// Byte string and the iform name its decode must report in 64-bit mode.
struct IformCase {
  std::vector<uint8_t> bytes;
  const char* iform;
};

// Forms the assembler has no mnemonic for (or lists as something else): the hint NOPs, the reserved
// prefetches and the fences with other rm values.
TEST_F(Legacy0FSystemDecode, HintNopsAndReservedPrefetches) {
  // The iform is compared by its string name, so a renamed enum entry fails here too. REX.B in 41
  // 0F 18 FF only changes the rm register, and the case still expects the r7 register NOP.
  const std::vector<IformCase> cases = {
      {{0x0F, 0x0D, 0x18}, "PREFETCHW_0F0Dr3"},
      {{0x0F, 0x0D, 0x20}, "PREFETCH_RESERVED_0F0Dr4"},
      {{0x0F, 0x0D, 0x28}, "PREFETCH_RESERVED_0F0Dr5"},
      {{0x0F, 0x0D, 0x30}, "PREFETCH_RESERVED_0F0Dr6"},
      {{0x0F, 0x0D, 0x7C, 0x24, 0x08}, "PREFETCH_RESERVED_0F0Dr7"},
      {{0x0F, 0x0D, 0xC8}, "NOP_GPRv_GPRv_0F0D"},
      {{0x0F, 0x18, 0xC0}, "NOP_GPRv_0F18r0"},
      {{0x0F, 0x18, 0xC8}, "NOP_GPRv_0F18r1"},
      {{0x0F, 0x18, 0xD0}, "NOP_GPRv_0F18r2"},
      {{0x0F, 0x18, 0xD8}, "NOP_GPRv_0F18r3"},
      {{0x0F, 0x18, 0x20}, "NOP_MEMv_0F18r4"},
      {{0x0F, 0x18, 0xE0}, "NOP_GPRv_0F18r4"},
      {{0x0F, 0x18, 0x28}, "NOP_MEMv_0F18r5"},
      {{0x0F, 0x18, 0xE8}, "NOP_GPRv_0F18r5"},
      {{0x0F, 0x18, 0x30}, "NOP_MEMv_0F18r6"},
      {{0x0F, 0x18, 0xF0}, "NOP_GPRv_0F18r6"},
      {{0x0F, 0x18, 0xB8, 0x00, 0x01, 0x00, 0x00}, "NOP_MEMv_0F18r7"},
      {{0x41, 0x0F, 0x18, 0xFF}, "NOP_GPRv_0F18r7"},
      {{0x0F, 0x19, 0x00}, "NOP_MEMv_GPRv_0F19"},
      {{0x66, 0x0F, 0x19, 0xC1}, "NOP_GPRv_GPRv_0F19"},
      {{0x0F, 0x1C, 0xC1}, "NOP_GPRv_GPRv_0F1C"},
      {{0x0F, 0x1D, 0x40, 0x08}, "NOP_MEMv_GPRv_0F1D"},
      {{0x48, 0x0F, 0x1D, 0xC1}, "NOP_GPRv_GPRv_0F1D"},
      {{0x0F, 0xAE, 0xEB}, "LFENCE"},
      {{0x0F, 0xAE, 0xF7}, "MFENCE"},
      {{0x0F, 0xAE, 0xF9}, "SFENCE"},
  };
  // ASSERT stops the case when the decode fails, because the iform read below dereferences
  // d._inst, which a failed decode does not set.
  for (const IformCase& c : cases) {
    zan_decoded_inst_s d = ildtest::PreparedRecord(kMode64);
    const std::string what = ildtest::HexText(c.bytes.data(), c.bytes.size());
    ASSERT_EQ(zan_decode_bytes(&d, c.bytes.data(), c.bytes.size()), ZAN_ERROR_NONE) << what;
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform) << what;
    EXPECT_EQ(d._decoded_length, c.bytes.size()) << what;
  }
}

// A LOCK prefix finds the template it would find without LOCK; only the compare-exchange LOCK
// templates accept it.
TEST_F(Legacy0FSystemDecode, LockPrefixOnlyOnTheCompareExchanges) {
  // F0 0F C7 0F is CMPXCHG8B with a memory operand (ModRM.reg 1, mod 0), so LOCK is accepted; it
  // is checked first so the refusals below are not a blanket refusal of F0.
  EXPECT_EQ(Decode({0xF0, 0x0F, 0xC7, 0x0F}, kMode64).err, ZAN_ERROR_NONE);
  const std::vector<std::vector<uint8_t>> refused = {
      {0xF0, 0x0F, 0xAE, 0xF0},        // MFENCE
      {0xF0, 0x0F, 0xC7, 0x28},        // XSAVES
      {0xF0, 0x0F, 0xC7, 0xF0},        // RDRAND
      {0xF0, 0x0F, 0x0F, 0xC1, 0x9E},  // PFADD
      {0xF0, 0x0F, 0x1F, 0x00},        // NOP
      {0xF0, 0x0F, 0x31},              // RDTSC
  };
  // Each refused form must fail with the LOCK-specific error, not the general no-template error,
  // which shows that the lookup succeeded and a later check rejected the prefix.
  for (const auto& b : refused) {
    const Decoded r = Decode(b, kMode64);
    EXPECT_EQ(r.err, ZAN_ERROR_BAD_LOCK_PREFIX) << ildtest::HexText(b.data(), b.size());
  }
  // F0 0F C7 28 finds XSAVES itself before the check refuses it
  zan_decoded_inst_s d = ildtest::PreparedRecord(kMode64);
  // The return of the decode is ignored here; the record left behind still holds the LOCK field,
  // so the C7 key includes it.
  const uint8_t xsaves[] = {0xF0, 0x0F, 0xC7, 0x28};
  zan_decode_bytes(&d, xsaves, sizeof xsaves);
  // Key 169 is the LOCK XSAVES key stated in the C7 bucket table, and row 1674 is the row found
  // for it there.
  EXPECT_EQ(zan_key_lock_mod3_mode_osz_reg_rep_rexw_vexvalid(&d), 169u);
  EXPECT_EQ(zan_find_legacy_0f_opc7(&d), 1674u);
}

// The record as the length decoder leaves it for the lookup (the capture chains that run after the
// lookup may rewrite size fields, e.g. a 66 that only refines the opcode), so that its key can be
// built and its table probed.
zan_decoded_inst_s Prepared(const std::vector<uint8_t>& bytes, uint32_t mode, uint32_t mpxmode = 0) {
  // Only the length decoder runs, so the operand fields keep the values it set, before any
  // post-lookup capture rewrites them.
  ildtest::IldResult r = ildtest::RunIld(bytes, mode);
  // EXPECT rather than ASSERT keeps the helper returning a record when the length check fails, so
  // the key and finder checks of the caller still report.
  EXPECT_EQ(r.length(), bytes.size()) << ildtest::HexText(bytes.data(), bytes.size());
  // The MPX mode is stored after the length decoder has run, so a key built from this record sees
  // it.
  zan_storage_set_mpxmode(&r.record._operands, mpxmode);
  return r.record;
}

// Stated key, its bucket and the row the finder must return; row 0 means the finder finds nothing,
// either because the bucket is empty or because it holds another key.
struct BucketCase {
  const char* what;
  std::vector<uint8_t> bytes;
  uint32_t mode;
  uint64_t key;
  uint32_t bucket;
  uint32_t index;
};

TEST_F(Legacy0FSystemDecode, StatedKeysAndBucketsOfTheAeTable) {
  // Keys differ predictably: 66 adds 8 (MFENCE 101 and 66 MFENCE 109, FXSAVE 4 and 66 FXSAVE 12),
  // REX.W adds 512 (FXSAVE 4, FXSAVE64 516), and 64-bit mode adds 2 over 32-bit (RDFSBASE 387 and
  // 389). 66 FXSAVE lands in bucket 49, MFENCE's bucket, and still finds nothing.
  const std::vector<BucketCase> cases = {
      {"MFENCE 64-bit", {0x0F, 0xAE, 0xF0}, kMode64, 101, 49, 1486},
      {"LFENCE 32-bit", {0x0F, 0xAE, 0xE8}, kMode32, 83, 35, 258},
      {"66 MFENCE: empty bucket", {0x66, 0x0F, 0xAE, 0xF0}, kMode64, 109, 43, 0},
      {"66 FXSAVE: bucket of another key", {0x66, 0x0F, 0xAE, 0x00}, kMode64, 12, 49, 0},
      {"FXSAVE", {0x0F, 0xAE, 0x00}, kMode64, 4, 55, 846},
      {"FXSAVE64", {0x48, 0x0F, 0xAE, 0x00}, kMode64, 516, 106, 169},
      {"RDFSBASE 32-bit", {0xF3, 0x0F, 0xAE, 0xC0}, kMode32, 387, 21, 0},
      {"RDFSBASE 64-bit", {0xF3, 0x0F, 0xAE, 0xC0}, kMode64, 389, 48, 1246},
      {"INCSSPQ", {0xF3, 0x48, 0x0F, 0xAE, 0xE8}, kMode64, 981, 34, 508},
      {"CLFLUSHOPT", {0x66, 0x0F, 0xAE, 0x38}, kMode64, 124, 75, 1471},
      {"F2 LFENCE", {0xF2, 0x0F, 0xAE, 0xE8}, kMode64, 341, 88, 0},
  };
  for (const BucketCase& c : cases) {
    zan_decoded_inst_s d = Prepared(c.bytes, c.mode);
    const uint64_t key = zan_key_mod3_mode_osz_reg_rep_rexw_vexvalid(&d);
    EXPECT_EQ(key, c.key) << c.what;
    // The bucket is checked apart from the finder, so a change in zan_bucket_of is reported even
    // when the finder's answer stays the same.
    EXPECT_EQ(zan_bucket_of(key, 118), c.bucket) << c.what;
    EXPECT_EQ(zan_find_legacy_0f_opae(&d), c.index) << c.what;
  }
}

TEST_F(Legacy0FSystemDecode, StatedKeysAndBucketsOfTheC7Table) {
  // The LOCK field sits in this key, so LOCK CMPXCHG16B is 1064 plus 1 and other fields move up
  // compared with the AE key: 66 adds 16 (RDRAND 202 and 66 RDRAND 218, both row 1209) and 64-bit
  // mode adds 4 (CMPXCHG8B 36 and 40).
  const std::vector<BucketCase> cases = {
      {"CMPXCHG8B 32-bit", {0x0F, 0xC7, 0x08}, kMode32, 36, 53, 1773},
      {"CMPXCHG8B 64-bit", {0x0F, 0xC7, 0x08}, kMode64, 40, 155, 1774},
      {"CMPXCHG16B", {0x48, 0x0F, 0xC7, 0x08}, kMode64, 1064, 127, 1543},
      {"LOCK CMPXCHG16B", {0xF0, 0x48, 0x0F, 0xC7, 0x08}, kMode64, 1065, 44, 388},
      {"RDRAND", {0x0F, 0xC7, 0xF0}, kMode64, 202, 182, 1209},
      {"66 RDRAND", {0x66, 0x0F, 0xC7, 0xF0}, kMode64, 218, 157, 1209},
      {"F3 REG 7 register", {0xF3, 0x0F, 0xC7, 0xF8}, kMode64, 1002, 58, 0},
      {"VMXON", {0xF3, 0x0F, 0xC7, 0x30}, kMode64, 968, 55, 568},
      {"REG 0 memory: empty bucket", {0x0F, 0xC7, 0x00}, kMode64, 8, 203, 0},
      {"REG 1 register: empty bucket", {0x0F, 0xC7, 0xC8}, kMode64, 42, 206, 0},
      {"LOCK XSAVES", {0xF0, 0x0F, 0xC7, 0x28}, kMode64, 169, 96, 1674},
  };
  for (const BucketCase& c : cases) {
    zan_decoded_inst_s d = Prepared(c.bytes, c.mode);
    // The C7 finder builds its key with LOCK included, unlike the AE key above, so the two
    // builders are not interchangeable.
    const uint64_t key = zan_key_lock_mod3_mode_osz_reg_rep_rexw_vexvalid(&d);
    EXPECT_EQ(key, c.key) << c.what;
    EXPECT_EQ(zan_bucket_of(key, 216), c.bucket) << c.what;
    EXPECT_EQ(zan_find_legacy_0f_opc7(&d), c.index) << c.what;
  }
}

struct MpxCase {
  const char* what;
  std::vector<uint8_t> bytes;
  uint32_t mode;
  uint32_t mpxmode;
  uint64_t key;    // stated key, or ~0 when none is stated
  uint32_t b1a;    // stated bucket in 0F 1A, or ~0
  uint32_t b1b;    // stated bucket in 0F 1B, or ~0
  uint32_t idx1a;  // template of the 0F 1A form
  uint32_t idx1b;  // template of the 0F 1B form
};

// The same bytes with opcode 0F 1A and 0F 1B: the key does not see the opcode, so both tables are
// probed with one key.
TEST_F(Legacy0FSystemDecode, BoundRegisterTablesByMpxMode) {
  // Sentinels that skip the key or bucket checks for cases where only the finder rows are stated.
  constexpr uint64_t kNone = ~0ull;
  constexpr uint32_t kNo = ~0u;
  // Turning on the MPX mode adds 64 to the key (F3 memory 803 and MPX F3 memory 867) and moves F3
  // memory in 64-bit mode from the reserved NOP rows 1705 and 1706 to 137 and 108. With the MPX
  // mode, 67 memory in 32-bit mode finds nothing in either table.
  const std::vector<MpxCase> cases = {
      {"memory, MOD 0, 64-bit", {0x0F, 0x1A, 0x00}, kMode64, 0, 35, 257, 261, 1705, 1706},
      {"F3 memory, 64-bit", {0xF3, 0x0F, 0x1A, 0x00}, kMode64, 0, 803, 114, 116, 1705, 1706},
      {"register, 64-bit", {0x0F, 0x1A, 0xC0}, kMode64, 0, 47, 19, 19, 1703, 1704},
      {"MPX: F3 memory, 64-bit", {0xF3, 0x0F, 0x1A, 0x00}, kMode64, 1, 867, 340, 345, 137, 108},
      {"MPX: F3 register, 64-bit", {0xF3, 0x0F, 0x1A, 0xC0}, kMode64, 1, kNone, kNo, kNo, 138, 1702},
      {"MPX: F2 register, 32-bit", {0xF2, 0x0F, 0x1A, 0xC0}, kMode32, 1, kNone, kNo, kNo, 105, 1448},
      {"MPX: 67 memory, 32-bit", {0x67, 0x0F, 0x1A, 0x00}, kMode32, 1, 81, 24, 25, 0, 0},
      {"MPX: memory, 32-bit", {0x0F, 0x1A, 0x00}, kMode32, 1, kNone, kNo, kNo, 687, 940},
      {"MPX: 66 67 memory, 32-bit", {0x66, 0x67, 0x0F, 0x1A, 0x00}, kMode32, 1, kNone, kNo, kNo, 0, 701},
      {"MPX: 66 memory, 16-bit, 67", {0x66, 0x67, 0x0F, 0x1A, 0x00}, kMode16, 1, kNone, kNo, kNo, 696, 700},
      {"MPX: 66 memory, 64-bit", {0x66, 0x0F, 0x1A, 0x00}, kMode64, 1, kNone, kNo, kNo, 698, 702},
      {"MPX: 66 register", {0x66, 0x0F, 0x1A, 0xC1}, kMode64, 1, kNone, kNo, kNo, 695, 699},
      {"MPX: register without prefix", {0x0F, 0x1A, 0xC1}, kMode64, 1, kNone, kNo, kNo, 1700, 1701},
      {"MPX: MOD 1, 64-bit", {0x0F, 0x1A, 0x40, 0x08}, kMode64, 1, kNone, kNo, kNo, 689, 942},
      {"MPX: MOD 2, 64-bit", {0x0F, 0x1A, 0x80, 0, 0, 0, 0}, kMode64, 1, kNone, kNo, kNo, 690, 943},
      {"MPX: 67 MOD 0, 64-bit", {0x67, 0x0F, 0x1A, 0x00}, kMode64, 1, kNone, kNo, kNo, 688, 941},
  };
  for (const MpxCase& c : cases) {
    zan_decoded_inst_s d = Prepared(c.bytes, c.mode, c.mpxmode);
    // The key builder is called once; both finders below must agree with it, and the two bucket
    // counts 408 and 414 give different buckets for the same key (257 and 261).
    const uint64_t key = zan_key_easz_mod_mode_mpxmode_osz_rep_vexvalid(&d);
    if (c.key != kNone) {
      EXPECT_EQ(key, c.key) << c.what;
    }
    if (c.b1a != kNo) {
      EXPECT_EQ(zan_bucket_of(key, 408), c.b1a) << c.what;
    }
    if (c.b1b != kNo) {
      EXPECT_EQ(zan_bucket_of(key, 414), c.b1b) << c.what;
    }
    EXPECT_EQ(zan_find_legacy_0f_op1a(&d), c.idx1a) << c.what;
    EXPECT_EQ(zan_find_legacy_0f_op1b(&d), c.idx1b) << c.what;
  }
}

// The MPX mode is the caller's: a decode keeps it, so a caller that sets it gets the MPX forms.
TEST_F(Legacy0FSystemDecode, MpxFormsDecodeOnlyUnderTheMpxMode) {
  // Without the MPX mode the same bytes decode to the reserved NOP row 1705, so the difference
  // below comes only from the mode argument.
  EXPECT_EQ(Decode({0xF3, 0x0F, 0x1A, 0x00}, kMode64).index, 1705u);
  const Decoded bndcl = Decode({0xF3, 0x0F, 0x1A, 0x00}, kMode64, 0, 1);
  EXPECT_EQ(bndcl.err, ZAN_ERROR_NONE);
  EXPECT_EQ(bndcl.index, 137u);
  const Decoded bndmov = Decode({0x66, 0x0F, 0x1B, 0x00}, kMode64, 0, 1);
  EXPECT_EQ(bndmov.err, ZAN_ERROR_NONE);
  EXPECT_EQ(bndmov.index, 702u);
}

// A key that is not stored but shares an occupied bucket is refused by the bucket's comparison:
// REP 1, which no decode produces, with MOD 3 in 64-bit mode and 64-bit addressing.
TEST_F(Legacy0FSystemDecode, UnstoredKeyInAnOccupiedBucketFindsNothing) {
  // The 67 prefix and the register form set up the record, then ASZ and REP are overwritten to
  // build a key that no byte string produces.
  zan_decoded_inst_s d = Prepared({0x67, 0x0F, 0x1A, 0xC0}, kMode64);
  zan_storage_set_asz(&d._operands, 0);
  zan_storage_set_rep(&d._operands, 1);
  const uint64_t key = zan_key_easz_mod_mode_mpxmode_osz_rep_vexvalid(&d);
  // Key 303 falls into occupied bucket 107 of the 0F 1A table, so a zero from the finder can only
  // come from the key comparison inside that bucket.
  ASSERT_EQ(key, 303u);
  EXPECT_EQ(zan_bucket_of(key, 408), 107u);
  EXPECT_EQ(zan_find_legacy_0f_op1a(&d), 0u);
}

// Bytes and a label for a form expected to decode on a chip.
struct ChipCase {
  const char* what;
  std::vector<uint8_t> bytes;
};

// The forms that the analyzer's chips have in silicon decode on them; 3DNow only on a chip with it.
TEST_F(Legacy0FSystemDecode, ChipsAdmitTheirForms) {
  // Each form here must decode on all four chips in the loop below. VMPTRLD and the hint or
  // reserved NOPs are included so that these chips are shown to admit the system and NOP rows, not
  // only the common forms.
  const std::vector<ChipCase> everywhere = {
      {"LFENCE", {0x0F, 0xAE, 0xE8}},       {"MFENCE", {0x0F, 0xAE, 0xF0}},
      {"SFENCE", {0x0F, 0xAE, 0xF8}},       {"CLFLUSH", {0x0F, 0xAE, 0x38}},
      {"LDMXCSR", {0x0F, 0xAE, 0x10}},      {"FXSAVE", {0x0F, 0xAE, 0x00}},
      {"XSAVE", {0x0F, 0xAE, 0x20}},        {"XSAVEOPT", {0x0F, 0xAE, 0x30}},
      {"RDFSBASE", {0xF3, 0x0F, 0xAE, 0xC0}}, {"CMPXCHG16B", {0x48, 0x0F, 0xC7, 0x08}},
      {"LOCK CMPXCHG8B", {0xF0, 0x0F, 0xC7, 0x08}}, {"RDRAND", {0x0F, 0xC7, 0xF0}},
      {"PREFETCHT0", {0x0F, 0x18, 0x08}},   {"PREFETCHW", {0x0F, 0x0D, 0x08}},
      {"hint NOP 0F 19", {0x0F, 0x19, 0xC0}}, {"reserved NOP 0F 1A", {0x0F, 0x1A, 0x00}},
      {"RDTSC", {0x0F, 0x31}},              {"SYSCALL", {0x0F, 0x05}},
      {"UD2", {0x0F, 0x0B}},                {"LAR", {0x0F, 0x02, 0xC0}},
      {"MOV CR", {0x0F, 0x20, 0xC0}},       {"VMPTRLD", {0x0F, 0xC7, 0x30}},
  };
  // For each chip, the 3DNow PFADD, 0F 0E and 32-bit-mode 0F 05 must fail with the chip error, not
  // a lookup error; the same three bytes then decode on ZAN_CHIP_AMD below.
  for (zan_chip_enum_t chip : {ZAN_CHIP_WREN, ZAN_CHIP_LARK, ZAN_CHIP_KITE, ZAN_CHIP_KITE_SERVER}) {
    for (const ChipCase& c : everywhere) {
      EXPECT_EQ(Decode(c.bytes, kMode64, chip).err, ZAN_ERROR_NONE) << c.what << " on chip " << chip;
    }
    EXPECT_EQ(Decode({0x0F, 0x0F, 0xC1, 0x9E}, kMode64, chip).err, ZAN_ERROR_INVALID_FOR_CHIP);
    EXPECT_EQ(Decode({0x0F, 0x0E}, kMode64, chip).err, ZAN_ERROR_INVALID_FOR_CHIP);
    // 64-bit SYSCALL is long mode; the AMD legacy-mode form needs the AMD feature
    EXPECT_EQ(Decode({0x0F, 0x05}, kMode32, chip).err, ZAN_ERROR_INVALID_FOR_CHIP);
  }
  EXPECT_EQ(Decode({0x0F, 0x0F, 0xC1, 0x9E}, kMode64, ZAN_CHIP_AMD).err, ZAN_ERROR_NONE);
  EXPECT_EQ(Decode({0x0F, 0x0E}, kMode64, ZAN_CHIP_AMD).err, ZAN_ERROR_NONE);
  EXPECT_EQ(Decode({0x0F, 0x05}, kMode32, ZAN_CHIP_AMD).err, ZAN_ERROR_NONE);
}

// Every finder of these maps returns 0 for a key of another encoding space.
TEST_F(Legacy0FSystemDecode, OtherEncodingSpacesFindNothing) {
  // One form from each table or finder covered in this file.
  const std::vector<std::vector<uint8_t>> forms = {
      {0x0F, 0xAE, 0xF0}, {0x0F, 0xC7, 0x08}, {0x0F, 0x1A, 0x00}, {0x0F, 0x1B, 0xC0},
      {0x0F, 0x31},       {0x0F, 0x18, 0x08}, {0x0F, 0x0F, 0xC1, 0x9E}};
  for (const auto& b : forms) {
    zan_decoded_inst_s d = Prepared(b, kMode64);
    // The lookup must succeed first, so the zero after VEXVALID is set comes from the changed
    // encoding space and not from a form that never resolved.
    ASSERT_NE(zan_find_template_index(&d), 0u) << ildtest::HexText(b.data(), b.size());
    // Only the VEXVALID field changes; the opcode, ModRM and mode fields stay as the length
    // decoder set them.
    zan_storage_set_vexvalid(&d._operands, 1);
    EXPECT_EQ(zan_find_template_index(&d), 0u) << ildtest::HexText(b.data(), b.size());
  }
}


// Mode, bytes and the expected destination-first text.
struct TextCase {
  uint32_t mode;
  std::vector<uint8_t> bytes;
  const char* text;
};

// The operand lists of the templates as the analyzer's instruction text shows them: explicit
// operands in destination-first order with their register files, widths and size words (the
// prefetch and cache-line forms name a 64-byte line, MMX registers print as mmx0-mmx7; LSL's
// source follows the GPRz width of its iform).
TEST_F(Legacy0FSystemDecode, DestinationFirstTextOfTheTemplates) {
  // Size words come from the template, not the register width: PREFETCHW and CLFLUSHOPT print
  // zmmword, PREFETCHWT1 prints byte and REX.W XSAVE prints a bare ptr. SYSRET with no explicit
  // operand prints its mnemonic followed by a single space.
  const std::vector<TextCase> cases = {
      {kMode64, {0x0F, 0x00, 0x08}, "str word ptr [rax]"},
      {kMode64, {0x48, 0x0F, 0x00, 0xC0}, "sldt rax"},
      {kMode64, {0x0F, 0x00, 0xD2}, "lldt dx"},
      {kMode64, {0x0F, 0x02, 0x08}, "lar ecx, word ptr [rax]"},
      {kMode64, {0x48, 0x0F, 0x03, 0xC1}, "lsl rax, ecx"},
      {kMode64, {0x0F, 0x20, 0xD8}, "mov rax, cr3"},
      {kMode64, {0x44, 0x0F, 0x22, 0xC0}, "mov cr8, rax"},
      {kMode64, {0x0F, 0x21, 0xF8}, "mov rax, dr7"},
      {kMode32, {0x0F, 0x23, 0xC1}, "mov dr0, ecx"},
      {kMode64, {0x0F, 0x18, 0x48, 0x40}, "prefetcht0 zmmword ptr [rax+0x40]"},
      {kMode64, {0x0F, 0x0D, 0x08}, "prefetchw zmmword ptr [rax]"},
      {kMode64, {0x0F, 0x0D, 0x11}, "prefetchwt1 byte ptr [rcx]"},
      {kMode64, {0x0F, 0x18, 0xE0}, "nop eax"},
      {kMode64, {0x0F, 0x1F, 0x44, 0x00, 0x00}, "nop dword ptr [rax+rax*1], eax"},
      {kMode64, {0x0F, 0x0D, 0xC8}, "nop eax, ecx"},
      {kMode64, {0xF3, 0x0F, 0x1A, 0x00}, "nop eax, dword ptr [rax]"},
      {kMode64, {0x0F, 0xAE, 0x10}, "ldmxcsr dword ptr [rax]"},
      {kMode64, {0x0F, 0xAE, 0x5C, 0x24, 0xFC}, "stmxcsr dword ptr [rsp-0x4]"},
      {kMode64, {0x48, 0x0F, 0xAE, 0x27}, "xsave64 ptr [rdi]"},
      {kMode64, {0xF3, 0x48, 0x0F, 0xAE, 0xC3}, "rdfsbase rbx"},
      {kMode64, {0xF3, 0x0F, 0xAE, 0xD9}, "wrgsbase ecx"},
      {kMode64, {0xF3, 0x0F, 0xAE, 0xE9}, "incsspd ecx"},
      {kMode64, {0xF3, 0x48, 0x0F, 0xAE, 0xE9}, "incsspq rcx"},
      {kMode64, {0xF3, 0x48, 0x0F, 0xAE, 0x20}, "ptwrite qword ptr [rax]"},
      {kMode64, {0x66, 0x0F, 0xAE, 0x38}, "clflushopt zmmword ptr [rax]"},
      {kMode64, {0xF3, 0x0F, 0xAE, 0x30}, "clrssbsy qword ptr [rax]"},
      {kMode64, {0xF0, 0x48, 0x0F, 0xC7, 0x0E}, "lock cmpxchg16b xmmword ptr [rsi]"},
      {kMode32, {0x0F, 0xC7, 0x4C, 0x24, 0x04}, "cmpxchg8b qword ptr [esp+0x4]"},
      {kMode64, {0x66, 0x0F, 0xC7, 0xF0}, "rdrand ax"},
      {kMode64, {0x49, 0x0F, 0xC7, 0xFD}, "rdseed r13"},
      {kMode64, {0x0F, 0xC7, 0x31}, "vmptrld qword ptr [rcx]"},
      {kMode64, {0x0F, 0x0F, 0x44, 0x24, 0x08, 0x0D}, "pi2fd mmx0, qword ptr [rsp+0x8]"},
      {kMode64, {0x0F, 0x0F, 0xC1, 0x9E}, "pfadd mmx0, mmx1"},
      {kMode64, {0x0F, 0x0F, 0xCA, 0xBB}, "pswapd mmx1, mmx2"},
      {kMode64, {0x48, 0x0F, 0x07}, "sysret "},
      {kMode64, {0x0F, 0x07}, "sysret "},
  };
  for (const TextCase& c : cases) {
    zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode);
    const std::string what = ildtest::HexText(c.bytes.data(), c.bytes.size());
    ASSERT_EQ(zan_decode_bytes(&d, c.bytes.data(), c.bytes.size()), ZAN_ERROR_NONE) << what;
    // 500 bytes leaves room for the longest text in the list with its terminator.
    char text[500];
    // Return value 1 is taken as success; the zero and null arguments pass no callback and no
    // address for the formatter to use.
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, 0, nullptr, nullptr), 1) << what;
    EXPECT_STREQ(text, c.text) << what;
  }
}


// The operation byte of a 3DNow instruction trails its operand bytes; without it the decode stops in
// the length decoder, before any finder runs.
TEST_F(Legacy0FSystemDecode, ThreeDNowOperationByteMustBePresent) {
  // A register ModRM is followed directly by the operation byte, so three bytes stop one short.
  EXPECT_EQ(Decode({0x0F, 0x0F, 0xC1}, kMode64).err, ZAN_ERROR_BUFFER_TOO_SHORT);
  // The SIB byte and 8-bit displacement are consumed, and the missing operation byte still gives
  // the short-buffer error, not a lookup failure.
  EXPECT_EQ(Decode({0x0F, 0x0F, 0x44, 0x24, 0x08}, kMode64).err, ZAN_ERROR_BUFFER_TOO_SHORT);
  // eleven prefixes, 0F 0F, ModRM with a 32-bit displacement: the operation byte would be the 16th
  std::vector<uint8_t> long_form(11, 0x66);
  // Eleven 66 prefixes, the 0F 0F escape, a ModRM with a 32-bit displacement, the four
  // displacement bytes and the operation byte make 19 bytes before the resize.
  for (uint8_t b : {0x0F, 0x0F, 0x80, 0x00, 0x00, 0x00, 0x00, 0x9E}) long_form.push_back(b);
  // Cutting to 15 bytes leaves the displacement and operation byte partly absent; the case expects
  // the too-long error rather than the short-buffer error returned for the short strings above.
  long_form.resize(15);
  EXPECT_EQ(Decode(long_form, kMode64).err, ZAN_ERROR_INSTR_TOO_LONG);
}

}  // namespace
