// EVEX 0F38 map finders, opcodes 00 to 7F.
//
// By pattern key: the stated keys of the design give their templates, their near neighbours
// (another prefix, W, vector length, vvvv, zeroing or broadcast bit) give none, and the two-level
// tables place keys in the stated buckets.
//
// By named inputs, for the compares, packs, scale and exponent forms, variable shifts, leading-zero
// and population counts, approximate reciprocals, the word dot product and the masked blends
// (opcodes 29 to 2C, 37, 40 to 47, 4C to 4F, 53, 55, 64 to 66): the inputs the design names give
// their template or iform, their near neighbours, which break one rule of the opcode, give none, and
// a few assembled encodings show the same through the whole decode.
#include <gtest/gtest.h>

#include "key_layout_util.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/record.h"
#include "zan/tables_init.h"
#include "zan/zan.h"
#include "zan_enums.h"
#include "zan_finders.h"
#include "zan_key_builders.h"
#include "zan_operand_storage.h"

namespace {

// By pattern key.
namespace bykey {

// Key layouts of the builders, inputs from bit 0 upward with their widths.
constexpr const char* kNw = "bcrc:1 map:4 mod3:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kRw = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kRwZ = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kVd = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kVdZ = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kNwVd = "bcrc:1 map:4 mod3:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kMzVdZ =
    "bcrc:1 map:4 maskzero:1 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kRwNoVl = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2";
constexpr const char* kMode = "bcrc:1 map:4 mod3:1 mode:2 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2";

using keytest::ExpectIformCases;
using keytest::ExpectKeyCases;
using keytest::IformCase;
using keytest::KeyCase;
using keytest::RecordForKey;

const zan_finder_fn* EvexMap2() { return zan_finder_arrays[2][2]; }

// The keys the design names with a template index (or none).
const KeyCase kCases[] = {
    {0x00, kNw, 644, 6457}, {0x00, kNw, 645, 0}, {0x00, kNw, 6820, 0}, {0x00, kNw, 164, 0},
    {0x0C, kRw, 9476, 4429}, {0x0C, kRw, 9477, 4429}, {0x0C, kRw, 9509, 0}, {0x0C, kRw, 1380, 0},
    {0x0D, kRw, 1380, 5623}, {0x0D, kRw, 1316, 0},
    {0x10, kVdZ, 142180, 4227}, {0x10, kVdZ, 10532, 0}, {0x10, kVdZ, 76101, 0}, {0x10, kVdZ, 27012, 6016},
    {0x10, kVdZ, 158084, 0}, {0x10, kVdZ, 158116, 6015}, {0x10, kVdZ, 26916, 0}, {0x10, kVdZ, 27556, 0},
    {0x10, kVdZ, 27108, 0}, {0x10, kVdZ, 18916, 0},
    {0x13, kVdZ, 10661, 4608}, {0x13, kVdZ, 240037, 4608}, {0x13, kVdZ, 76196, 4607}, {0x13, kVdZ, 108964, 0},
    {0x13, kVdZ, 76165, 0}, {0x13, kVdZ, 207236, 4609}, {0x13, kVdZ, 10405, 0}, {0x13, kVdZ, 10724, 0},
    {0x13, kVdZ, 190852, 0}, {0x13, kVdZ, 59813, 0}, {0x13, kVdZ, 223652, 4601},
    // Worked lookups of the two-level tables 14 and 15: the same keys, each table its own template.
    {0x14, kVdZ, 10532, 5492}, {0x15, kVdZ, 10532, 4783}, {0x14, kVdZ, 76613, 4384}, {0x15, kVdZ, 76613, 6158},
    {0x14, kVdZ, 27012, 4809}, {0x15, kVdZ, 27012, 6116}, {0x14, kVdZ, 223652, 4806}, {0x15, kVdZ, 223652, 6113},
    {0x14, kVdZ, 158084, 0}, {0x15, kVdZ, 158084, 0}, {0x14, kVdZ, 10533, 0}, {0x15, kVdZ, 10533, 0},
    {0x14, kVdZ, 27108, 0}, {0x15, kVdZ, 27108, 0}, {0x14, kVdZ, 108836, 0}, {0x15, kVdZ, 108836, 0},
    {0x14, kVdZ, 10628, 5493}, {0x14, kVdZ, 10629, 5493}, {0x15, kVdZ, 10628, 4784}, {0x15, kVdZ, 10629, 4784},
    {0x14, kVdZ, 26916, 0}, {0x14, kVdZ, 27556, 0}, {0x14, kVdZ, 18852, 0}, {0x14, kVdZ, 2468, 0},
    {0x16, kRw, 1316, 0}, {0x16, kRw, 5412, 4362}, {0x16, kRw, 9540, 4090}, {0x16, kRw, 9541, 4090},
    {0x16, kRw, 9573, 0},
    {0x18, kVd, 10628, 3734}, {0x18, kVd, 10692, 0}, {0x18, kVd, 10629, 0}, {0x18, kVd, 76196, 3733},
    {0x18, kVd, 75940, 0},
    {0x19, kVd, 10660, 0}, {0x19, kVd, 10724, 0}, {0x19, kVd, 43492, 5345}, {0x19, kVd, 76164, 5773},
    {0x1A, kVd, 43396, 5489}, {0x1A, kVd, 43428, 0}, {0x1A, kVd, 10628, 0}, {0x1A, kVd, 76228, 5035},
    {0x1B, kVd, 76164, 5926}, {0x1B, kVd, 76228, 4192}, {0x1B, kVd, 43396, 0}, {0x1B, kVd, 76229, 0},
    {0x1C, kNwVd, 5348, 5182}, {0x1C, kNwVd, 5604, 0}, {0x1C, kNwVd, 38085, 0},
    {0x1E, kVd, 76165, 3971}, {0x1E, kVd, 76197, 0}, {0x1E, kVd, 10724, 0}, {0x1E, kVd, 27044, 0},
    {0x1F, kVd, 43461, 6385}, {0x1F, kVd, 10660, 0}, {0x1F, kVd, 10724, 6382},
    {0x20, kVdZ, 10660, 5116}, {0x20, kVdZ, 141796, 5116}, {0x20, kVdZ, 10532, 0}, {0x20, kVdZ, 76165, 0},
    {0x20, kVdZ, 92548, 4394}, {0x20, kVdZ, 223620, 0}, {0x20, kVdZ, 223652, 4393}, {0x20, kVdZ, 92644, 0},
    {0x20, kVdZ, 93092, 0},
    {0x21, kVdZ, 76260, 4788},
    {0x24, kVdZ, 10724, 6190}, {0x24, kVdZ, 18852, 0},
    {0x25, kVdZ, 10660, 4325}, {0x25, kVdZ, 10724, 0}, {0x25, kVdZ, 59780, 6076},
    {0x26, kRwZ, 1316, 5576}, {0x26, kRwZ, 17700, 0}, {0x26, kRwZ, 1285, 0}, {0x26, kRwZ, 13604, 0},
    {0x26, kRwZ, 11588, 4557},
    {0x27, kRwZ, 10596, 0}, {0x27, kRwZ, 1284, 4637}, {0x27, kRwZ, 1285, 4637}, {0x27, kRwZ, 1317, 0},
    {0x27, kRwZ, 11620, 5499}, {0x27, kRwZ, 28004, 0}, {0x27, kRwZ, 11589, 5500},
    {0x28, kMzVdZ, 86437, 6309}, {0x28, kMzVdZ, 151620, 0},
};

TEST(Evex0F38Finders, StatedKeysGiveTheirTemplates) {
  zan_tables_init();
  ExpectKeyCases(2, 2, kCases);
}

// Keys the design names with an iform only (their indices are this table's own choice).
const IformCase kIformCases[] = {
    {0x28, kMzVdZ, 283556, "VPMULDQ_XMMi64_MASKmskw_XMMi32_MEMi32_AVX512"},
    {0x28, kMzVdZ, 87748, "VPMULDQ_YMMi64_MASKmskw_YMMi32_YMMi32_AVX512"},
    {0x28, kMzVdZ, 415141, "VPMULDQ_ZMMi64_MASKmskw_ZMMi32_MEMi32_AVX512"},
    {0x28, kMzVdZ, 20708, "VPMULDQ_XMMi64_MASKmskw_XMMi32_XMMi32_AVX512"},
    {0x38, kMzVdZ, 54244, "VPMOVM2Q_XMMu64_MASKmskw_AVX512"},
    {0x39, kMzVdZ, 119652, "VPMOVD2M_MASKmskw_YMMu32_AVX512"},
    {0x39, kMzVdZ, 153477, "VPMINSQ_ZMMi64_MASKmskw_ZMMi64_MEMi64_AVX512"},
    {0x39, kMzVdZ, 348197, "VPMINSD_YMMi32_MASKmskw_YMMi32_MEMi32_AVX512"},
    {0x39, kMzVdZ, 20804, "VPMINSD_XMMi32_MASKmskw_XMMi32_XMMi32_AVX512"},
    {0x39, kMzVdZ, 415237, "VPMINSD_ZMMi32_MASKmskw_ZMMi32_MEMi32_AVX512"},
    {0x39, kMzVdZ, 119653, nullptr},
    {0x7C, kMode, 304676, "VPBROADCASTD_ZMMu32_MASKmskw_GPR32u32_AVX512"},
    {0x7C, kMode, 304804, "VPBROADCASTD_ZMMu32_MASKmskw_GPR32u32_AVX512"},
    {0x7C, kMode, 305060, "VPBROADCASTQ_ZMMu64_MASKmskw_GPR64u64_AVX512"},
    {0x7C, kMode, 304932, nullptr},  // W1 in 16-bit mode does not fall back to VPBROADCASTD
    {0x7C, kMode, 304996, nullptr},  // nor in 32-bit mode
};

TEST(Evex0F38Finders, StatedKeysGiveTheirIforms) {
  zan_tables_init();
  ExpectIformCases(2, 2, kIformCases);
}

// The records the cases build give back their keys under the opcodes' own builders, so the layouts
// above are the builders' (a wrong layout would make the cases above test other keys).
TEST(Evex0F38Finders, CaseRecordsRebuildTheirKeys) {
  const zan_decoded_inst_s a = RecordForKey(kVdZ, 142180);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&a), 142180u);
  const zan_decoded_inst_s b = RecordForKey(kMzVdZ, 153477);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&b),
            153477u);
  const zan_decoded_inst_s c = RecordForKey(kNwVd, 5348);
  EXPECT_EQ(zan_key_bcrc_map_mod3_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl(&c), 5348u);
  const zan_decoded_inst_s e = RecordForKey(kMode, 305060);
  EXPECT_EQ(zan_key_bcrc_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl(&e), 305060u);
  const zan_decoded_inst_s f = RecordForKey(kRwZ, 11620);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexvalid_vex_prefix_vl_zeroing(&f), 11620u);
  const zan_decoded_inst_s g = RecordForKey(kRwNoVl, 1380);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexvalid_vex_prefix(&g), 1380u);
}

// Bucket choices the design states for the first levels of 14/15 (297 buckets), 28 (294) and 39 (582).
TEST(Evex0F38Finders, FirstLevelBuckets) {
  struct B {
    uint64_t key;
    uint32_t m, bucket;
  };
  const B cases[] = {{10532, 297, 39},   {76613, 297, 130}, {27012, 297, 99},   {223652, 297, 159},
                     {158084, 297, 84},  {10533, 297, 223}, {27108, 297, 197},  {108836, 297, 103},
                     {10628, 297, 138},  {10629, 297, 24},  {86437, 294, 1},    {283556, 294, 72},
                     {87748, 294, 72},   {415141, 294, 72}, {20708, 294, 72},   {119652, 582, 1},
                     {153477, 582, 1},   {348197, 582, 337}, {20804, 582, 337}, {415237, 582, 337}};
  for (const B& b : cases) EXPECT_EQ(zan_bucket_of(b.key, b.m), b.bucket) << b.key;
}

// Opcodes without a form in the map's low half have no finder at all.
TEST(Evex0F38Finders, EmptySlots) {
  zan_tables_init();
  for (uint8_t op : {0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0E, 0x0F, 0x17, 0x2E, 0x2F, 0x41,
                     0x48, 0x49, 0x4A, 0x4B, 0x50, 0x51, 0x54, 0x56, 0x57, 0x5C, 0x63, 0x67, 0x74}) {
    EXPECT_EQ(EvexMap2()[op], nullptr) << std::hex << int(op);
  }
}

}  // namespace bykey

// By named inputs.
namespace byinputs {

// The key inputs of an EVEX 0F38 instruction in 64-bit mode. Defaults: no vvvv register (1111 with V'
// encoded as 1), no write mask, no zeroing, no broadcast or rounding.
struct In {
  uint8_t pfx;  // 1 = 66, 2 = F2, 3 = F3
  uint8_t w;
  uint8_t vl;
  uint8_t mod3;  // 1 register form, 0 memory form
  uint8_t bcrc = 0;
  uint8_t mask = 0;
  uint8_t zeroing = 0;
  uint8_t v3 = 1;
  uint8_t v210 = 7;
  uint8_t v4 = 0;
};

zan_decoded_inst_s Record(const In& in) {
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  zan_operand_storage_s* s = &d._operands;
  zan_storage_set_mode(s, 2);
  zan_storage_set_vexvalid(s, 2);
  zan_storage_set_map(s, 2);
  zan_storage_set_vex_prefix(s, in.pfx);
  zan_storage_set_rexw(s, in.w);
  zan_storage_set_vl(s, in.vl);
  zan_storage_set_mod(s, in.mod3 ? 3 : 1);
  zan_storage_set_bcrc(s, in.bcrc);
  zan_storage_set_mask(s, in.mask);
  zan_storage_set_zeroing(s, in.zeroing);
  zan_storage_set_vexdest3(s, in.v3);
  zan_storage_set_vexdest210(s, in.v210);
  zan_storage_set_vexdest4(s, in.v4);
  return d;
}

uint32_t Find(uint8_t opcode, const In& in) {
  zan_tables_init();
  const zan_finder_fn f = zan_finder_arrays[2][2][opcode];
  if (f == nullptr) {
    ADD_FAILURE() << "no finder in slot " << std::hex << int(opcode);
    return 0;
  }
  const zan_decoded_inst_s d = Record(in);
  return f(&d);
}

std::string IformOf(uint32_t t) {
  return t == 0 ? "none" : zan_iform_enum_t2str(zan_template_table[t]._iform_enum);
}

struct Case {
  uint8_t opcode;
  In in;
  uint32_t index;     // the template, where the design names its index
  const char* iform;  // else its iform; nullptr with index 0: no template
};

// clang-format off
const Case kCases[] = {
    // 29: the quadword compare takes any vvvv and mask but never zeroing; the vector-to-mask moves none
    {0x29, {1, 1, 2, 1, 0, 0, 1}, 0, nullptr},
    {0x29, {1, 1, 2, 0, 1, 3, 0, 0, 2, 1}, 0, "VPCMPEQQ_MASKmskw_MASKmskw_ZMMu64_MEMu64_AVX512"},
    {0x29, {1, 1, 0, 1, 0, 5, 0, 0, 0, 0}, 0, "VPCMPEQQ_MASKmskw_MASKmskw_XMMu64_XMMu64_AVX512"},
    {0x29, {1, 0, 0, 1}, 0, nullptr},
    {0x29, {3, 1, 1, 1}, 0, "VPMOVW2M_MASKmskw_YMMu16_AVX512"},
    {0x29, {3, 0, 2, 1}, 0, "VPMOVB2M_MASKmskw_ZMMu8_AVX512"},
    {0x29, {3, 0, 2, 1, 0, 1}, 0, nullptr},
    {0x29, {3, 0, 2, 1, 0, 0, 1}, 0, nullptr},
    {0x29, {3, 0, 2, 1, 0, 0, 0, 0}, 0, nullptr},
    {0x29, {3, 0, 2, 1, 0, 0, 0, 1, 7, 1}, 0, nullptr},
    {0x29, {3, 0, 2, 0}, 0, nullptr},
    {0x29, {3, 0, 3, 1}, 0, nullptr},
    // 2A: the non-temporal load and the mask broadcast take no write mask
    {0x2A, {1, 0, 2, 0}, 0, "VMOVNTDQA_ZMMu32_MEMu32_AVX512"},
    {0x2A, {1, 0, 2, 0, 0, 1}, 0, nullptr},
    {0x2A, {1, 1, 2, 0}, 0, nullptr},
    {0x2A, {1, 0, 2, 1}, 0, nullptr},
    {0x2A, {1, 0, 0, 0, 1}, 0, nullptr},
    {0x2A, {3, 1, 2, 1}, 0, "VPBROADCASTMB2Q_ZMMu64_MASKu64_AVX512CD"},
    {0x2A, {3, 1, 0, 1}, 0, "VPBROADCASTMB2Q_XMMu64_MASKu64_AVX512"},
    {0x2A, {3, 0, 2, 1}, 0, nullptr},
    // 2B
    {0x2B, {1, 0, 1, 0, 1}, 0, "VPACKUSDW_YMMu16_MASKmskw_YMMu32_MEMu32_AVX512"},
    {0x2B, {1, 1, 1, 0, 1}, 0, nullptr},
    {0x2B, {1, 0, 1, 1, 1}, 0, nullptr},
    // 2C: the embedded-rounding register forms take every vl
    {0x2C, {1, 1, 0, 1, 1}, 4986, nullptr},
    {0x2C, {1, 1, 3, 1, 1}, 4986, nullptr},
    {0x2C, {1, 1, 2, 1, 0}, 4985, nullptr},
    {0x2C, {1, 0, 1, 1, 1}, 4775, nullptr},
    {0x2C, {1, 0, 2, 1, 0}, 4774, nullptr},
    {0x2C, {1, 0, 3, 1, 0}, 0, nullptr},
    {0x2C, {1, 0, 3, 0, 1}, 0, nullptr},
    {0x2C, {1, 0, 0, 0, 1}, 0, "VSCALEFPS_XMMf32_MASKmskw_XMMf32_MEMf32_AVX512"},
    // 37
    {0x37, {1, 1, 0, 1, 0, 0, 0, 0, 3, 1}, 0, "VPCMPGTQ_MASKmskw_MASKmskw_XMMi64_XMMi64_AVX512"},
    {0x37, {1, 1, 0, 1, 0, 0, 1}, 0, nullptr},
    {0x37, {1, 0, 0, 1}, 0, nullptr},
    // 40 and the variable shifts
    {0x40, {1, 1, 0, 0, 1}, 0, "VPMULLQ_XMMu64_MASKmskw_XMMu64_MEMu64_AVX512"},
    {0x40, {1, 1, 3, 0}, 0, nullptr},
    {0x40, {1, 0, 2, 1, 0, 7, 1, 0, 0, 1}, 0, "VPMULLD_ZMMu32_MASKmskw_ZMMu32_ZMMu32_AVX512"},
    {0x45, {1, 1, 1, 1}, 0, "VPSRLVQ_YMMu64_MASKmskw_YMMu64_YMMu64_AVX512"},
    {0x46, {1, 0, 2, 0, 1}, 0, "VPSRAVD_ZMMu32_MASKmskw_ZMMu32_MEMu32_AVX512"},
    {0x47, {1, 1, 0, 1, 1}, 0, nullptr},
    {0x47, {3, 0, 0, 1}, 0, nullptr},
    // 42: suppress-all-exceptions forms take every vl, never a vvvv register
    {0x42, {1, 0, 1, 1, 1}, 5816, nullptr},
    {0x42, {1, 0, 3, 1, 1}, 5816, nullptr},
    {0x42, {1, 0, 2, 1, 0}, 5815, nullptr},
    {0x42, {1, 1, 0, 1, 1}, 3945, nullptr},
    {0x42, {1, 1, 2, 1, 0}, 3944, nullptr},
    {0x42, {1, 0, 1, 1, 1, 0, 0, 0}, 0, nullptr},
    {0x42, {1, 0, 1, 1, 1, 0, 0, 1, 7, 1}, 0, nullptr},
    {0x42, {1, 1, 3, 1, 0}, 0, nullptr},
    {0x42, {1, 1, 2, 0, 1}, 0, "VGETEXPPD_ZMMf64_MASKmskw_MEMf64_AVX512"},
    // 43
    {0x43, {1, 1, 0, 1, 0}, 5154, nullptr},
    {0x43, {1, 0, 2, 1, 1}, 6341, nullptr},
    {0x43, {1, 0, 0, 1, 0}, 6340, nullptr},
    {0x43, {1, 1, 1, 0, 1}, 0, nullptr},
    // 44, 4C to 4F
    {0x44, {1, 1, 2, 0}, 0, "VPLZCNTQ_ZMMu64_MASKmskw_MEMu64_AVX512CD"},
    {0x44, {1, 1, 2, 1, 1}, 0, nullptr},
    {0x44, {1, 0, 0, 1}, 0, "VPLZCNTD_XMMu32_MASKmskw_XMMu32_AVX512"},
    {0x4C, {1, 1, 1, 0, 1}, 0, "VRCP14PD_YMMf64_MASKmskw_MEMf64_AVX512"},
    {0x4C, {1, 0, 0, 1, 0, 0, 0, 0}, 0, nullptr},
    {0x4D, {1, 0, 0, 1, 1}, 0, nullptr},
    {0x4D, {1, 0, 0, 0, 1}, 0, nullptr},
    {0x4E, {1, 0, 2, 1}, 0, "VRSQRT14PS_ZMMf32_MASKmskw_ZMMf32_AVX512"},
    {0x4F, {1, 1, 0, 1, 0, 0, 0, 0, 1, 1}, 0, "VRSQRT14SD_XMMf64_MASKmskw_XMMf64_XMMf64_AVX512"},
    // 53: one key, F2 W0 512-bit memory form
    {0x53, {2, 0, 2, 0}, 0, "VP4DPWSSDS_ZMMi32_MASKmskw_ZMMi16_MEMu32_AVX512"},
    {0x53, {2, 0, 1, 0}, 0, nullptr},
    {0x53, {2, 0, 2, 1}, 0, nullptr},
    {0x53, {1, 0, 2, 0}, 0, nullptr},
    {0x53, {2, 1, 2, 0}, 0, nullptr},
    {0x53, {2, 0, 2, 0, 1}, 0, nullptr},
    // 55: 512-bit only
    {0x55, {1, 0, 2, 1}, 0, "VPOPCNTD_ZMMu32_MASKmskw_ZMMu32_AVX512"},
    {0x55, {1, 0, 1, 1}, 0, nullptr},
    {0x55, {1, 1, 2, 0, 1}, 0, "VPOPCNTQ_ZMMu64_MASKmskw_MEMu64_AVX512"},
    // 64 to 66: the byte and word blends have no broadcast
    {0x64, {1, 0, 2, 0, 1}, 0, "VPBLENDMD_ZMMu32_MASKmskw_ZMMu32_MEMu32_AVX512"},
    {0x64, {1, 1, 2, 1, 1}, 0, nullptr},
    {0x65, {1, 1, 1, 1}, 0, "VBLENDMPD_YMMf64_MASKmskw_YMMf64_YMMf64_AVX512"},
    {0x66, {1, 1, 2, 0}, 0, "VPBLENDMW_ZMMu16_MASKmskw_ZMMu16_MEMu16_AVX512"},
    {0x66, {1, 1, 2, 0, 1}, 0, nullptr},
    {0x66, {1, 0, 0, 1, 0, 2, 1, 0, 5, 1}, 0, "VPBLENDMB_XMMu8_MASKmskw_XMMu8_XMMu8_AVX512"},
};
// clang-format on

TEST(Evex0F38Finders, StatedInputsGiveTheirTemplates) {
  for (const Case& c : kCases) {
    const uint32_t t = Find(c.opcode, c.in);
    SCOPED_TRACE(testing::Message() << "opcode " << std::hex << int(c.opcode) << std::dec << " pfx " << int(c.in.pfx)
                                    << " W" << int(c.in.w) << " vl " << int(c.in.vl) << " mod3 " << int(c.in.mod3)
                                    << " bcrc " << int(c.in.bcrc) << " mask " << int(c.in.mask) << " z "
                                    << int(c.in.zeroing) << " vvvv " << int(c.in.v4) << int(c.in.v3)
                                    << int(c.in.v210));
    if (c.index != 0) {
      EXPECT_EQ(t, c.index) << IformOf(t);
    } else if (c.iform != nullptr) {
      EXPECT_EQ(IformOf(t), c.iform);
    } else {
      EXPECT_EQ(t, 0u) << IformOf(t);
    }
  }
}

// The two templates of one iform differ in the pattern chain only: the rounding or exception
// suppression twin is the other index of the same iform.
TEST(Evex0F38Finders, RoundingAndSaeTwinsShareTheirIform) {
  zan_tables_init();
  const uint32_t pairs[][2] = {{4774, 4775}, {4985, 4986}, {5815, 5816}, {3944, 3945}, {6340, 6341}, {5154, 5155}};
  for (const auto& p : pairs) {
    EXPECT_EQ(zan_template_table[p[0]]._iform_enum, zan_template_table[p[1]]._iform_enum) << p[0];
    EXPECT_NE(zan_pattern_chains[p[0]], zan_pattern_chains[p[1]]) << p[0];
    EXPECT_EQ(zan_operand_chains[p[0]], zan_operand_chains[p[1]]) << p[0];
  }
}

// Scalar finders hold no vector length: every vl, 3 included, gives the same template.
TEST(Evex0F38Finders, ScalarFormsTakeEveryVectorLength) {
  for (uint8_t vl = 0; vl < 4; ++vl) {
    EXPECT_EQ(Find(0x43, {1, 1, vl, 1, 1}), 5155u) << int(vl);
    EXPECT_EQ(IformOf(Find(0x4D, {1, 0, vl, 0})), "VRCP14SS_XMMf32_MASKmskw_XMMf32_MEMf32_AVX512") << int(vl);
    EXPECT_EQ(IformOf(Find(0x4F, {1, 1, vl, 1})), "VRSQRT14SD_XMMf64_MASKmskw_XMMf64_XMMf64_AVX512") << int(vl);
  }
}

// Where the key holds no vvvv, mask or zeroing input every value of them is taken alike; the compare
// of 29 holds them and still takes any vvvv and mask.
TEST(Evex0F38Finders, InputsOutsideTheKeyAreIgnored) {
  for (uint8_t vvvv = 0; vvvv < 32; ++vvvv) {
    In in{1, 0, 2, 1};
    in.v4 = vvvv >> 4;
    in.v3 = (vvvv >> 3) & 1;
    in.v210 = vvvv & 7;
    in.mask = vvvv & 7;
    in.zeroing = vvvv & 1;
    EXPECT_EQ(IformOf(Find(0x40, in)), "VPMULLD_ZMMu32_MASKmskw_ZMMu32_ZMMu32_AVX512") << int(vvvv);
    EXPECT_EQ(Find(0x2C, in), 4774u) << int(vvvv);
    EXPECT_EQ(IformOf(Find(0x65, in)), "VBLENDMPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512") << int(vvvv);
    in.w = 1;
    in.zeroing = 0;
    EXPECT_EQ(IformOf(Find(0x29, in)), "VPCMPEQQ_MASKmskw_MASKmskw_ZMMu64_ZMMu64_AVX512") << int(vvvv);
  }
}

// With these finders every slot of the EVEX 0F38 array that holds instructions has its finder.
TEST(Evex0F38Finders, MapSlots) {
  zan_tables_init();
  const zan_finder_fn* arr = zan_finder_arrays[2][2];
  ASSERT_NE(arr, nullptr);
  int n = 0;
  for (int op = 0; op < 256; ++op) n += arr[op] != nullptr;
  EXPECT_EQ(n, 136);
  for (uint8_t op : {0x29, 0x2A, 0x2B, 0x2C, 0x37, 0x40, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x4C, 0x4D, 0x4E, 0x4F,
                     0x53, 0x55, 0x64, 0x65, 0x66}) {
    EXPECT_NE(arr[op], nullptr) << std::hex << int(op);
  }
  for (uint8_t op : {0x2E, 0x2F, 0x41, 0x48, 0x49, 0x4A, 0x4B, 0x50, 0x51, 0x54, 0x56, 0x57, 0x5C, 0x63, 0x67, 0x74}) {
    EXPECT_EQ(arr[op], nullptr) << std::hex << int(op);
  }
}

// The single-key finders of 52 and 53 answer exactly the key 10500 and nothing near it.
TEST(Evex0F38Finders, DotProductFindersAnswerOneKey) {
  zan_tables_init();
  for (uint8_t op : {0x52, 0x53}) {
    const zan_decoded_inst_s d = Record({2, 0, 2, 0});
    EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexvalid_vex_prefix_vl(&d), 10500u);
    EXPECT_NE(zan_finder_arrays[2][2][op](&d), 0u) << std::hex << int(op);
    for (uint32_t bit = 0; bit < 14; ++bit) {
      if (bit >= 1 && bit <= 4) continue;  // the map is always 2 here
      zan_decoded_inst_s e = Record({2, 0, 2, 0});
      zan_operand_storage_s* s = &e._operands;
      switch (bit) {
        case 0: zan_storage_set_bcrc(s, 1); break;
        case 5: zan_storage_set_mod(s, 3); break;
        case 6: zan_storage_set_rexw(s, 1); break;
        case 7: case 8: case 9: zan_storage_set_vexvalid(s, 2 ^ (1u << (bit - 7))); break;
        case 10: case 11: zan_storage_set_vex_prefix(s, 2 ^ (1u << (bit - 10))); break;
        default: zan_storage_set_vl(s, 2 ^ (1u << (bit - 12))); break;
      }
      EXPECT_EQ(zan_finder_arrays[2][2][op](&e), 0u) << std::hex << int(op) << std::dec << " bit " << bit;
    }
  }
}

struct Bytes {
  std::vector<uint8_t> bytes;
  uint32_t index;  // expected template, 0 for a failed decode
  uint32_t roundc;
  uint32_t sae;
  uint32_t vl = 2;  // after the pattern chain
};

// Assembled forms (and ones with a single bit changed) through the whole decode: the rounding and
// exception-suppression templates by L'L, their chains fixing the vector length, and the refusals of
// masks, zeroing and broadcast where the form has none.
TEST(Evex0F38Finders, DecodedEncodings) {
  zan_tables_init();
  const Bytes cases[] = {
      {{0x62, 0xf2, 0x6d, 0x18, 0x2c, 0xcb}, 4775, 1, 1},  // vscalefps {rn-sae}, L'L 0
      {{0x62, 0xf2, 0x6d, 0x78, 0x2c, 0xcb}, 4775, 4, 1},  // vscalefps {rz-sae}, L'L 3
      {{0x62, 0xf2, 0xed, 0x38, 0x2c, 0xcb}, 4986, 2, 1},  // vscalefpd {rd-sae}
      {{0x62, 0xf2, 0x6d, 0x48, 0x2c, 0xcb}, 4774, 0, 0},  // vscalefps zmm
      {{0x62, 0xf2, 0x7d, 0x38, 0x42, 0xcb}, 5816, 0, 1},  // vgetexpps {sae} with L'L 1
      {{0x62, 0xf2, 0x7d, 0x48, 0x42, 0xcb}, 5815, 0, 0},
      {{0x62, 0xf2, 0xed, 0x18, 0x43, 0xcb}, 5155, 0, 1, 0},  // vgetexpsd {sae}
      {{0x62, 0xf2, 0x7e, 0x49, 0x29, 0xc9}, 0, 0, 0},     // vpmovb2m with a write mask
      {{0x62, 0xf2, 0x7d, 0x49, 0x2a, 0x08}, 0, 0, 0},     // vmovntdqa with a write mask
      {{0x62, 0xf2, 0x7d, 0x58, 0x2a, 0x08}, 0, 0, 0},     // vmovntdqa with a broadcast
      {{0x62, 0xf2, 0xed, 0xda, 0x29, 0x08}, 0, 0, 0},     // vpcmpeqq with zeroing
      {{0x62, 0xf2, 0x5f, 0x48, 0x53, 0xc8}, 0, 0, 0},     // vp4dpwssds register form
      {{0x62, 0xf2, 0x7d, 0x18, 0x4d, 0xcb}, 0, 0, 0},     // vrcp14ss has no {sae}
  };
  for (const Bytes& c : cases) {
    ildtest::GuardedBytes buf(c.bytes);
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
    const zan_error_enum_t err = zan_decode_bytes(&d, buf.data(), static_cast<uint32_t>(c.bytes.size()));
    SCOPED_TRACE(ildtest::HexText(c.bytes.data(), c.bytes.size()));
    if (c.index == 0) {
      EXPECT_EQ(err, ZAN_ERROR_GENERAL_ERROR);
      continue;
    }
    ASSERT_EQ(err, ZAN_ERROR_NONE);
    EXPECT_EQ(static_cast<uint32_t>(d._inst - zan_template_table), c.index);
    EXPECT_EQ(d._decoded_length, c.bytes.size());
    EXPECT_EQ(zan_storage_get_vl(&d._operands), c.vl);
    EXPECT_EQ(zan_storage_get_roundc(&d._operands), c.roundc);
    EXPECT_EQ(zan_storage_get_sae(&d._operands), c.sae);
  }
}

// The four-iteration dot products add into their destination, so it is read as well as written.
TEST(Evex0F38Finders, DotProductsAccumulateIntoTheDestination) {
  zan_tables_init();
  const std::vector<uint8_t> cases[] = {
      {0x62, 0xf2, 0x5f, 0x48, 0x52, 0x08},  // vp4dpwssd zmm1, zmm4+3, [rax]
      {0x62, 0xf2, 0x5f, 0x48, 0x53, 0x08},  // vp4dpwssds zmm1, zmm4+3, [rax]
  };
  for (const std::vector<uint8_t>& bytes : cases) {
    ildtest::GuardedBytes buf(bytes);
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
    SCOPED_TRACE(ildtest::HexText(bytes.data(), bytes.size()));
    ASSERT_EQ(zan_decode_bytes(&d, buf.data(), static_cast<uint32_t>(bytes.size())), ZAN_ERROR_NONE);
    EXPECT_EQ(zan_decoded_inst_operand_action(&d, 0), ZAN_OPERAND_ACTION_RW);
  }
}

// The chips: the server chip has the foundation, byte/word, conflict-detection and doubleword/quadword
// families of these forms but neither the population counts nor the four-iteration dot product.
TEST(Evex0F38Finders, ServerChipAdmitsItsFamilies) {
  zan_tables_init();
  const std::vector<std::pair<std::vector<uint8_t>, bool>> cases = {
      {{0x62, 0xf2, 0x6d, 0x48, 0x2c, 0xcb}, true},   // vscalefps (F)
      {{0x62, 0xf2, 0x7e, 0x48, 0x29, 0xc9}, true},   // vpmovb2m (BW)
      {{0x62, 0xf2, 0xfd, 0x48, 0x44, 0xcb}, true},   // vplzcntq (CD)
      {{0x62, 0xf2, 0xed, 0x48, 0x40, 0xcb}, true},   // vpmullq (DQ)
      {{0x62, 0xf2, 0x7d, 0x48, 0x55, 0xcb}, false},  // vpopcntd
      {{0x62, 0xf2, 0x5f, 0x48, 0x53, 0x08}, false},  // vp4dpwssds
  };
  for (const auto& [bytes, ok] : cases) {
    ildtest::GuardedBytes buf(bytes);
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_KITE_SERVER);
    const zan_error_enum_t err = zan_decode_bytes(&d, buf.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_EQ(err, ok ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP) << ildtest::HexText(bytes.data(), bytes.size());
  }
}

}  // namespace byinputs

}  // namespace
