// EVEX 0F3A permutes with an immediate, VPALIGNR, the extracts and inserts through a general
// register, VCVTPS2PH, the byte and word compares, VDBPSADBW and the FP-class tests through the whole
// decode: the finder refusals as the decode reports them, which ModRM field names which register,
// the memory sizes, and which chips admit the forms. (The text and the compressed displacements of
// every assembled form are checked against objdump by objdump_text_test.cpp.)
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "evex_decode_util.h"
#include "ild_test_util.h"
#include "zan/zan.h"

namespace {

using ildtest::FieldWant;
using ildtest::Hex;

using ildtest::Decode;
using ildtest::Decoded;
using ildtest::IformName;
using evextest::EntryCase;
using evextest::ExpectEntryCases;
using evextest::ExpectFieldCases;
using evextest::FieldCase;

// The finders' rules as the decode reports them, one encoding each.
const EntryCase kEntryCases[] = {
    {"vpextrq rcx", "62 f3 fd 08 16 c9 01", ildtest::kMode64, ZAN_ERROR_NONE, "VPEXTRQ_GPR64u64_XMMu64_IMM8_AVX512"},
    {"W1 extract outside 64-bit mode", "62 f3 fd 08 16 c9 01", ildtest::kMode32, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vpextrd ecx in 32-bit mode", "62 f3 7d 08 16 c9 01", ildtest::kMode32, ZAN_ERROR_NONE,
     "VPEXTRD_GPR32u32_XMMu32_IMM8_AVX512"},
    {"W1 insert outside 64-bit mode", "62 f3 ed 08 22 c9 01", ildtest::kMode32, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vpinsrq rcx", "62 f3 ed 08 22 c9 01", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPINSRQ_XMMu64_XMMu64_GPR64u64_IMM8_AVX512"},
    {"byte extract with W1", "62 f3 fd 08 14 c9 01", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPEXTRB_GPR32u8_XMMu8_IMM8_AVX512"},
    {"byte extract under a write mask", "62 f3 7d 09 14 c9 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"byte extract at 256 bits", "62 f3 7d 28 14 c9 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"byte extract naming a vvvv register", "62 f3 75 08 14 c9 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR,
     nullptr},
    {"byte insert with zeroing", "62 f3 6d 88 20 c9 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vinsertps with W1", "62 f3 ed 08 21 cb 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vpermilps with a vvvv register", "62 f3 75 08 04 ca 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vpermilpd needs W1", "62 f3 7d 08 05 ca 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vpalignr with W1", "62 f3 ed 48 0f cb 01", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPALIGNR_ZMMu8_MASKmskw_ZMMu8_ZMMu8_IMM8_AVX512"},
    {"broadcast on vpalignr", "62 f3 6d 58 0f 08 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vcvtps2ph {sae} at L'L 0 is the 512-bit form", "62 f3 7d 19 1d ca 01", ildtest::kMode64, ZAN_ERROR_NONE,
     "VCVTPS2PH_YMMf16_MASKmskw_ZMMf32_IMM8_AVX512"},
    {"zeroing on a vcvtps2ph store", "62 f3 7d c9 1d 08 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"broadcast on a vcvtps2ph store", "62 f3 7d 59 1d 08 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"zeroing on a byte compare", "62 f3 6d c9 3e cb 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"vdbpsadbw with W1", "62 f3 ed 48 42 cb 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"SAE on a packed class test", "62 f3 7d 18 66 d1 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"SAE on a scalar class test", "62 f3 7d 18 67 d1 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"scalar class test at L'L 3", "62 f3 fd 68 67 d1 01", ildtest::kMode64, ZAN_ERROR_NONE,
     "VFPCLASSSD_MASKmskw_MASKmskw_XMMf64_IMM8_AVX512"},
    {"no prefix on an extract", "62 f3 7c 08 16 c9 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"empty opcode 1C", "62 f3 7d 48 1c c9 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
};

TEST(Evex0F3ADecode, FinderRules) {
  ExpectEntryCases(kEntryCases);
}

// VPEXTRW has two register forms of one iform name: 0F3A 15 writes the general register that
// ModRM.rm names and reads the XMM register of ModRM.reg; 0F C5 does the opposite.
TEST(Evex0F3ADecode, WordExtractRegisterRoles) {
  const Decoded a = Decode(Hex("62 f3 7d 08 15 ca 01"));  // reg 1, rm 2
  ASSERT_EQ(a.error, ZAN_ERROR_NONE);
  EXPECT_EQ(IformName(a.record), "VPEXTRW_GPR32u16_XMMu16_IMM8_AVX512");
  EXPECT_EQ(zan_decoded_inst_get_reg(&a.record, ZAN_OPERAND_REG0), ZAN_REG_EDX);
  EXPECT_EQ(zan_decoded_inst_get_reg(&a.record, ZAN_OPERAND_REG1), ZAN_REG_XMM1);
  const Decoded b = Decode(Hex("62 f1 7d 08 c5 ca 01"));
  ASSERT_EQ(b.error, ZAN_ERROR_NONE);
  EXPECT_EQ(IformName(b.record), "VPEXTRW_GPR32u16_XMMu16_IMM8_AVX512");
  EXPECT_EQ(zan_decoded_inst_get_reg(&b.record, ZAN_OPERAND_REG0), ZAN_REG_ECX);
  EXPECT_EQ(zan_decoded_inst_get_reg(&b.record, ZAN_OPERAND_REG1), ZAN_REG_XMM2);
  EXPECT_NE(a.record._inst, b.record._inst);
}

// A disp8 of 1 scaled by the size of the memory operand: the whole vector for VPALIGNR and
// VDBPSADBW, whatever element size their chains count in; half the source for the VCVTPS2PH store;
// one element for the extracts, inserts and scalar class tests; one element under broadcast.
TEST(Evex0F3ADecode, MemorySizesAndSae) {
  const std::vector<FieldCase> cases = {
      {"vpalignr zmm reads 64 bytes", "62 f3 6d 48 0f 48 01 05", "VPALIGNR_ZMMu8_MASKmskw_ZMMu8_MEMu8_IMM8_AVX512",
       {ILD_FIELD(element_size, 64)}, 64},
      {"vpalignr xmm reads 16 bytes", "62 f3 6d 08 0f 48 01 05", "VPALIGNR_XMMu8_MASKmskw_XMMu8_MEMu8_IMM8_AVX512",
       {}, 16},
      {"vdbpsadbw ymm reads 32 bytes", "62 f3 6d 28 42 48 01 05", "VDBPSADBW_YMMu16_MASKmskw_YMMu8_MEMu8_IMM8_AVX512",
       {ILD_FIELD(element_size, 16)}, 32},
      {"vcvtps2ph from zmm writes 32 bytes", "62 f3 7d 48 1d 48 01 05", "VCVTPS2PH_MEMf16_MASKmskw_ZMMf32_IMM8_AVX512",
       {}, 32},
      {"vcvtps2ph from xmm writes 8 bytes", "62 f3 7d 08 1d 48 01 05", "VCVTPS2PH_MEMf16_MASKmskw_XMMf32_IMM8_AVX512",
       {}, 8},
      {"vpextrb writes one byte", "62 f3 7d 08 14 48 01 05", "VPEXTRB_MEMu8_XMMu8_IMM8_AVX512", {}, 1},
      {"vpextrw writes two bytes", "62 f3 7d 08 15 48 01 05", "VPEXTRW_MEMu16_XMMu16_IMM8_AVX512", {}, 2},
      {"vpextrq writes eight bytes", "62 f3 fd 08 16 48 01 05", "VPEXTRQ_MEMu64_XMMu64_IMM8_AVX512", {}, 8},
      {"vextractps writes four bytes", "62 f3 7d 08 17 48 01 05", "VEXTRACTPS_MEMf32_XMMf32_IMM8_AVX512", {}, 4},
      {"vpinsrb reads one byte", "62 f3 6d 08 20 48 01 05", "VPINSRB_XMMu8_XMMu8_MEMu8_IMM8_AVX512", {}, 1},
      {"vinsertps reads four bytes", "62 f3 6d 08 21 48 01 05", "VINSERTPS_XMMf32_XMMf32_MEMf32_IMM8_AVX512", {}, 4},
      {"vpinsrd reads four bytes", "62 f3 6d 08 22 48 01 05", "VPINSRD_XMMu32_XMMu32_MEMu32_IMM8_AVX512", {}, 4},
      {"vpcmpw zmm reads 64 bytes", "62 f3 ed 48 3f 48 01 05", "VPCMPW_MASKmskw_MASKmskw_ZMMi16_MEMi16_IMM8_AVX512",
       {}, 64},
      {"vfpclasspd (rax){1to4}: one quadword", "62 f3 fd 38 66 48 01 05",
       "VFPCLASSPD_MASKmskw_MASKmskw_MEMf64_IMM8_AVX512_VL256", {ILD_FIELD(nelem, 1)}, 8},
      {"vfpclassps ymm reads 32 bytes", "62 f3 7d 28 66 48 01 05",
       "VFPCLASSPS_MASKmskw_MASKmskw_MEMf32_IMM8_AVX512_VL256", {ILD_FIELD(nelem, 8)}, 32},
      {"vfpclassss reads four bytes", "62 f3 7d 08 67 48 01 05", "VFPCLASSSS_MASKmskw_MASKmskw_MEMf32_IMM8_AVX512",
       {}, 4},
      {"vcvtps2ph {sae} at L'L 0 reports 512 bits", "62 f3 7d 18 1d ca 01",
       "VCVTPS2PH_YMMf16_MASKmskw_ZMMf32_IMM8_AVX512", {ILD_FIELD(vl, 2), ILD_FIELD(sae, 1)}},
      {"vcvtps2ph zmm without SAE", "62 f3 7d 48 1d ca 01", "VCVTPS2PH_YMMf16_MASKmskw_ZMMf32_IMM8_AVX512",
       {ILD_FIELD(vl, 2), ILD_FIELD(sae, 0)}},
  };
  ExpectFieldCases(cases);
}

// The server chip has AVX-512 F, BW and DQ; the client chips have no AVX-512 at all.
TEST(Evex0F3ADecode, ChipsAdmittingTheForms) {
  const char* forms[] = {
      "62 f3 7d 08 04 ca 01",  // vpermilps xmm (F)
      "62 f3 6d 48 0f cb 01",  // vpalignr zmm (BW)
      "62 f3 7d 08 15 ca 01",  // vpextrw (BW, 128 bits only)
      "62 f3 fd 08 16 c9 01",  // vpextrq (DQ, 128 bits only)
      "62 f3 7d 08 17 c9 01",  // vextractps (F, 128 bits only)
      "62 f3 7d 48 1d ca 01",  // vcvtps2ph zmm (F)
      "62 f3 6d 48 42 cb 01",  // vdbpsadbw zmm (BW)
      "62 f3 7d 08 67 d1 01",  // vfpclassss (DQ scalar)
      "62 f3 fd 48 66 d1 01",  // vfpclasspd zmm (DQ)
  };
  for (const char* hex : forms) {
    EXPECT_EQ(Decode(Hex(hex), ildtest::kMode64, ZAN_CHIP_ALL).error, ZAN_ERROR_NONE) << hex;
    EXPECT_EQ(Decode(Hex(hex), ildtest::kMode64, ZAN_CHIP_KITE_SERVER).error, ZAN_ERROR_NONE) << hex;
    for (uint32_t chip : {ZAN_CHIP_KITE, ZAN_CHIP_LARK, ZAN_CHIP_WREN}) {
      EXPECT_EQ(Decode(Hex(hex), ildtest::kMode64, chip).error, ZAN_ERROR_INVALID_FOR_CHIP) << hex << " " << chip;
    }
  }
}

}  // namespace
