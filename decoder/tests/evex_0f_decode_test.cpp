// EVEX 0F map instructions through the whole decode: the EVEX payload checks of the decode entry,
// write-mask and zeroing refusals, vector length 3, embedded rounding and suppress-all-exceptions,
// broadcast, and which chips admit the AVX-512 forms. (The text and the compressed displacements of
// every assembled form of the map are checked against objdump by objdump_text_test.cpp.)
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

// The decode entry's EVEX rules and the finders' refusals, one encoding each.
const EntryCase kEntryCases[] = {
    {"vaddps zmm with k1", "62 f1 74 49 58 c2", ildtest::kMode64, ZAN_ERROR_NONE,
     "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512"},
    {"payload bit 2 (U) clear", "62 f1 70 49 58 c2 00 00 00 00 00 00", ildtest::kMode64, ZAN_ERROR_BAD_EVEX_UBIT,
     nullptr},
    {"V' clear outside 64-bit mode", "62 f1 74 41 58 c2", ildtest::kMode32, ZAN_ERROR_BAD_EVEX_V_PRIME, nullptr},
    {"V' clear in 64-bit mode names zmm17 as vvvv", "62 f1 74 41 58 c2", ildtest::kMode64, ZAN_ERROR_NONE,
     "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512"},
    {"packed register form with L'L 3", "62 f1 74 69 58 c2", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"packed memory form with L'L 3", "62 f1 74 69 58 00", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"zeroing on a store to memory", "62 f1 7c c9 11 00", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"zeroing on a register store", "62 f1 7c c9 11 c1", ildtest::kMode64, ZAN_ERROR_NONE,
     "VMOVUPS_ZMMf32_MASKmskw_ZMMf32_AVX512"},
    {"write mask on VPSADBW", "62 f1 75 49 f6 c2", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"VPSADBW without mask", "62 f1 75 48 f6 c2", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPSADBW_ZMMu16_ZMMu8_ZMMu8_AVX512"},
    {"vvvv on VMOVAPS", "62 f1 74 48 28 c2", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"broadcast on a byte add", "62 f1 75 58 fc 00", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"b on a packed register form without rounding", "62 f1 75 18 fe c2", ildtest::kMode64,
     ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"W1 on VADDPS", "62 f1 f4 48 58 c2", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"64-bit VMOVQ to a register outside 64-bit mode", "62 f1 fd 08 7e c0", ildtest::kMode32,
     ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"32-bit VMOVD to a register in 32-bit mode", "62 f1 7d 08 7e c0", ildtest::kMode32, ZAN_ERROR_NONE,
     "VMOVD_GPR32u32_XMMu32_AVX512"},
    // Scalar forms ignore the vector length in the finders, but the memory forms' element count is
    // refused for L'L 3, as objdump refuses every EVEX encoding with L'L 3 and b clear.
    {"scalar memory form with L'L 1", "62 f1 7e 28 10 40 01", ildtest::kMode64, ZAN_ERROR_NONE,
     "VMOVSS_XMMf32_MASKmskw_MEMf32_AVX512"},
    {"scalar memory form with L'L 3", "62 f1 7e 68 10 40 01", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"scalar compare from memory with L'L 3", "62 f1 7c 68 2f 00", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR,
     nullptr},
    {"scalar register form with L'L 3", "62 f1 7e 68 10 c1", ildtest::kMode64, ZAN_ERROR_NONE,
     "VMOVSS_XMMf32_MASKmskw_XMMf32_XMMf32_AVX512"},
};

TEST(Evex0FDecode, EntryAndFinderRules) {
  ExpectEntryCases(kEntryCases);
}

// Rounding, suppress-all-exceptions and broadcast as the capture chains leave them.
TEST(Evex0FDecode, RoundingSaeAndBroadcastFields) {
  const std::vector<FieldCase> cases = {
      {"vaddps {rz-sae}: L'L 3 is the rounding mode, the length is 512 bits", "62 f1 74 78 58 c2",
       "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512",
       {ILD_FIELD(vl, 2), ILD_FIELD(roundc, 4), ILD_FIELD(sae, 1)}},
      {"vaddss {rd-sae}: scalar rounding keeps 128 bits", "62 f1 76 38 58 c2",
       "VADDSS_XMMf32_MASKmskw_XMMf32_XMMf32_AVX512", {ILD_FIELD(vl, 0), ILD_FIELD(roundc, 2), ILD_FIELD(sae, 1)}},
      {"vminps {sae}", "62 f1 74 18 5d c2", "VMINPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512",
       {ILD_FIELD(vl, 2), ILD_FIELD(roundc, 0), ILD_FIELD(sae, 1)}},
      {"vcvtusi2sd rax, {rz-sae}", "62 f1 f7 78 7b c0", "VCVTUSI2SD_XMMf64_XMMf64_GPR64u64_AVX512",
       {ILD_FIELD(vl, 0), ILD_FIELD(roundc, 4)}},
      {"vaddps (rax){1to16}", "62 f1 74 58 58 40 01", "VADDPS_ZMMf32_MASKmskw_ZMMf32_MEMf32_AVX512",
       {ILD_FIELD(bcast, 1), ILD_FIELD(nelem, 1), ILD_FIELD(element_size, 32)}, 4},
      {"vaddpd (rax){1to2}", "62 f1 f5 18 58 40 01", "VADDPD_XMMf64_MASKmskw_XMMf64_MEMf64_AVX512",
       {ILD_FIELD(bcast, 11), ILD_FIELD(nelem, 1)}, 8},
      {"vcvtps2pd (rax){1to8}: half-width broadcast", "62 f1 7c 58 5a 40 01",
       "VCVTPS2PD_ZMMf64_MASKmskw_MEMf32_AVX512", {ILD_FIELD(bcast, 3)}, 4},
      {"vpaddd 0x40(rax) xmm: 16-byte scale", "62 f1 75 8a fe 40 04", "VPADDD_XMMu32_MASKmskw_XMMu32_MEMu32_AVX512",
       {ILD_FIELD(bcast, 0), ILD_FIELD(nelem, 4), ILD_FIELD(zeroing, 1)}, 64},
      {"vpsrlw count from 128 bits of memory in a zmm form", "62 f1 75 48 d1 40 01",
       "VPSRLW_ZMMu16_MASKmskw_ZMMu16_MEMu16_AVX512", {}, 16},
      {"vmovddup xmm from 8 bytes", "62 f1 ff 08 12 40 01", "VMOVDDUP_XMMf64_MASKmskw_MEMf64_AVX512",
       {}, 8},
      {"vmovlps 8 bytes", "62 f1 74 08 12 40 01", "VMOVLPS_XMMf32_XMMf32_MEMf32_AVX512", {}, 8},
      {"vcvtsi2sd from a 32-bit integer in memory", "62 f1 77 08 2a 40 01",
       "VCVTSI2SD_XMMf64_XMMf64_MEMi32_AVX512", {}, 4},
      {"vpinsrw a word from memory", "62 f1 75 08 c4 40 01 05", "VPINSRW_XMMu16_XMMu16_MEMu16_IMM8_AVX512",
       {ILD_FIELD(uimm0, 5)}, 2},
  };
  ExpectFieldCases(cases, true);
}

// The server chip has AVX-512 F, BW and DQ; the client chips have none of it.
TEST(Evex0FDecode, ChipsAdmittingAvx512) {
  const char* forms[] = {
      "62 f1 74 49 58 c2",     // vaddps zmm (F, 512)
      "62 f1 75 8a fe 40 04",  // vpaddd xmm (F, 128)
      "62 f1 7f 49 6f c1",     // vmovdqu8 zmm (BW)
      "62 f1 74 29 54 c2",     // vandps ymm (DQ)
      "62 a1 76 03 58 c2",     // vaddss (F, scalar)
      "62 f1 6d 49 71 f1 03",  // vpsllw zmm (BW)
  };
  for (const char* h : forms) {
    EXPECT_EQ(Decode(Hex(h), ildtest::kMode64, ZAN_CHIP_KITE_SERVER).error, ZAN_ERROR_NONE) << h;
    EXPECT_EQ(Decode(Hex(h), ildtest::kMode64, ZAN_CHIP_ALL).error, ZAN_ERROR_NONE) << h;
    for (uint32_t chip : {ZAN_CHIP_KITE, ZAN_CHIP_LARK, ZAN_CHIP_WREN}) {
      EXPECT_EQ(Decode(Hex(h), ildtest::kMode64, chip).error, ZAN_ERROR_INVALID_FOR_CHIP) << h << " chip " << chip;
    }
  }
}

}  // namespace
