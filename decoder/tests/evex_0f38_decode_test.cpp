// EVEX 0F38 map instructions (opcodes 00 to 7F) through the whole decode: the finder refusals as the
// decode reports them, the memory sizes of the extensions, down-conversions and broadcasts, and which
// chips admit the AVX-512 families of the map. (The text and the compressed displacements of every
// assembled form are checked against objdump by objdump_text_test.cpp.)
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
    {"down-conversion store", "62 f2 7e 49 30 10", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPMOVWB_MEMu8_MASKmskw_ZMMu16_AVX512"},
    {"zeroing on a down-conversion store", "62 f2 7e c9 30 10", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"zeroing on a down-conversion into a register", "62 f2 7e c9 30 d1", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPMOVWB_YMMu8_MASKmskw_ZMMu16_AVX512"},
    {"down-conversion with W1", "62 f2 fe 49 30 d1", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"zero extension with W1", "62 f2 fd c9 30 ca", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPMOVZXBW_ZMMi16_MASKmskw_YMMi8_AVX512"},
    {"zero extension naming a vvvv register", "62 f2 6d c9 30 ca", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR,
     nullptr},
    {"doubleword broadcast from eax in 32-bit mode", "62 f2 7d 49 7c c8", ildtest::kMode32, ZAN_ERROR_NONE,
     "VPBROADCASTD_ZMMu32_MASKmskw_GPR32u32_AVX512"},
    {"quadword broadcast from rax", "62 f2 fd 49 7c c8", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPBROADCASTQ_ZMMu64_MASKmskw_GPR64u64_AVX512"},
    {"W1 broadcast from a general register outside 64-bit mode", "62 f2 fd 49 7c c8", ildtest::kMode32,
     ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"VPERMD has no 128-bit form", "62 f2 6d 09 36 cb", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"VPERMQ ymm", "62 f2 ed 29 36 cb", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPERMQ_YMMu64_MASKmskw_YMMu64_YMMu64_AVX512"},
    {"mask to vector", "62 f2 7e 48 28 cb", ildtest::kMode64, ZAN_ERROR_NONE, "VPMOVM2B_ZMMu8_MASKmskw_AVX512"},
    {"mask to vector under a write mask", "62 f2 7e 49 28 cb", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"mask to vector naming a vvvv register", "62 f2 6e 48 28 cb", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR,
     nullptr},
    {"broadcast on a byte minimum", "62 f2 6d 59 38 08", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"broadcast on a doubleword minimum", "62 f2 6d 59 39 08", ildtest::kMode64, ZAN_ERROR_NONE,
     "VPMINSD_ZMMi32_MASKmskw_ZMMi32_MEMi32_AVX512"},
    {"b on a register permute", "62 f2 6d 59 36 cb", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"zeroing on a test into a mask", "62 f2 6d c9 26 cb", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"half-precision conversion with suppress-all-exceptions at L'L 0", "62 f2 7d 19 13 ca", ildtest::kMode64,
     ZAN_ERROR_NONE, "VCVTPH2PS_ZMMf32_MASKmskw_YMMf16_AVX512"},
    {"broadcast of 4 doublewords has no 128-bit form", "62 f2 7d 08 5a 00", ildtest::kMode64,
     ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"empty opcode 17", "62 f2 7d 48 17 c1", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
    {"no prefix on a permute", "62 f2 6c 48 36 cb", ildtest::kMode64, ZAN_ERROR_GENERAL_ERROR, nullptr},
};

TEST(Evex0F38Decode, FinderRules) {
  ExpectEntryCases(kEntryCases);
}

// A disp8 of 1 scaled by the size of the memory operand: half, quarter and eighth of the vector for
// the extensions and down-conversions, the tuple for the broadcasts, one element under embedded
// broadcast; and the suppress-all-exceptions and rounding forms' vector length.
TEST(Evex0F38Decode, MemorySizesRoundingAndSae) {
  const std::vector<FieldCase> cases = {
      {"vpmovzxbw zmm reads 32 bytes", "62 f2 7d 48 30 40 01", "VPMOVZXBW_ZMMi16_MASKmskw_MEMi8_AVX512", {}, 32},
      {"vpmovzxbd zmm reads 16 bytes", "62 f2 7d 48 31 40 01", "VPMOVZXBD_ZMMi32_MASKmskw_MEMi8_AVX512", {}, 16},
      {"vpmovzxbq zmm reads 8 bytes", "62 f2 7d 48 32 40 01", "VPMOVZXBQ_ZMMi64_MASKmskw_MEMi8_AVX512", {}, 8},
      {"vpmovsxwd xmm reads 8 bytes", "62 f2 7d 08 23 40 01", "VPMOVSXWD_XMMi32_MASKmskw_MEMi16_AVX512", {}, 8},
      {"vpmovqb zmm writes 8 bytes", "62 f2 7e 48 32 40 01", "VPMOVQB_MEMu8_MASKmskw_ZMMu64_AVX512", {}, 8},
      {"vpmovdw ymm writes 16 bytes", "62 f2 7e 28 33 40 01", "VPMOVDW_MEMu16_MASKmskw_YMMu32_AVX512", {}, 16},
      {"vpbroadcastb reads one byte", "62 f2 7d 48 78 40 01", "VPBROADCASTB_ZMMu8_MASKmskw_MEMu8_AVX512", {}, 1},
      {"vbroadcasti32x4 reads 16 bytes", "62 f2 7d 48 5a 40 01", "VBROADCASTI32X4_ZMMu32_MASKmskw_MEMu32_AVX512",
       {}, 16},
      {"vbroadcasti64x4 reads 32 bytes", "62 f2 fd 48 5b 40 01", "VBROADCASTI64X4_ZMMu64_MASKmskw_MEMu64_AVX512",
       {}, 32},
      {"vbroadcastf32x2 reads 8 bytes", "62 f2 7d 48 19 40 01", "VBROADCASTF32X2_ZMMf32_MASKmskw_MEMf32_AVX512",
       {}, 8},
      {"vpmuldq (rax){1to8}: one quadword", "62 f2 fd 58 28 40 01", "VPMULDQ_ZMMi64_MASKmskw_ZMMi32_MEMi32_AVX512",
       {ILD_FIELD(nelem, 1), ILD_FIELD(element_size, 64)}, 8},
      {"vpermd zmm reads 64 bytes", "62 f2 6d 48 36 40 01", "VPERMD_ZMMu32_MASKmskw_ZMMu32_MEMu32_AVX512", {}, 64},
      {"vcvtph2ps {sae} at L'L 0 reports 512 bits", "62 f2 7d 18 13 ca", "VCVTPH2PS_ZMMf32_MASKmskw_YMMf16_AVX512",
       {ILD_FIELD(vl, 2), ILD_FIELD(sae, 1)}},
      {"vscalefss {rz-sae} keeps 128 bits", "62 f2 6d 78 2d ca", "VSCALEFSS_XMMf32_MASKmskw_XMMf32_XMMf32_AVX512",
       {ILD_FIELD(vl, 0), ILD_FIELD(roundc, 4), ILD_FIELD(sae, 1)}},
  };
  ExpectFieldCases(cases);
}

// The server chip has AVX-512 F, BW, DQ and CD but not VBMI or the population counts; the client
// chips have no AVX-512 at all.
TEST(Evex0F38Decode, ChipsAdmittingTheFamilies) {
  struct ChipCase {
    const char* hex;
    bool server;
  };
  const ChipCase forms[] = {
      {"62 f2 6d 49 36 cb", true},   // vpermd zmm (F)
      {"62 f2 ed 49 75 cb", true},   // vpermi2w zmm (BW)
      {"62 f2 7e 48 28 cb", true},   // vpmovm2b zmm (BW)
      {"62 f2 7d 48 59 c2", true},   // vbroadcasti32x2 zmm (DQ)
      {"62 f2 7e 48 3a c9", true},   // vpbroadcastmw2d zmm (CD)
      {"62 f2 6d 49 75 cb", false},  // vpermi2b zmm (VBMI)
  };
  for (const ChipCase& c : forms) {
    EXPECT_EQ(Decode(Hex(c.hex), ildtest::kMode64, ZAN_CHIP_ALL).error, ZAN_ERROR_NONE) << c.hex;
    EXPECT_EQ(Decode(Hex(c.hex), ildtest::kMode64, ZAN_CHIP_KITE_SERVER).error,
              c.server ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP)
        << c.hex;
    for (uint32_t chip : {ZAN_CHIP_KITE, ZAN_CHIP_LARK, ZAN_CHIP_WREN}) {
      EXPECT_EQ(Decode(Hex(c.hex), ildtest::kMode64, chip).error, ZAN_ERROR_INVALID_FOR_CHIP) << c.hex << " " << chip;
    }
  }
}

}  // namespace
