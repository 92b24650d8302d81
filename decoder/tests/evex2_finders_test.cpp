// EVEX 0F38 map finders (opcodes 00 to 7F) on single pattern keys: the stated keys of the design give
// their templates, their near neighbours (another prefix, W, vector length, vvvv, zeroing or
// broadcast bit) give none, and the two-level tables place keys in the stated buckets.
#include <gtest/gtest.h>

#include "key_layout_util.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/record.h"
#include "zan/tables_init.h"
#include "zan_enums.h"
#include "zan_finders.h"
#include "zan_key_builders.h"
#include "zan_operand_storage.h"

namespace {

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

TEST(Evex2Finders, StatedKeysGiveTheirTemplates) {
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

TEST(Evex2Finders, StatedKeysGiveTheirIforms) {
  zan_tables_init();
  ExpectIformCases(2, 2, kIformCases);
}

// The records the cases build give back their keys under the opcodes' own builders, so the layouts
// above are the builders' (a wrong layout would make the cases above test other keys).
TEST(Evex2Finders, CaseRecordsRebuildTheirKeys) {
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
TEST(Evex2Finders, FirstLevelBuckets) {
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
TEST(Evex2Finders, EmptySlots) {
  zan_tables_init();
  for (uint8_t op : {0x01, 0x02, 0x03, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0E, 0x0F, 0x17, 0x2E, 0x2F, 0x41,
                     0x48, 0x49, 0x4A, 0x4B, 0x50, 0x51, 0x54, 0x56, 0x57, 0x5C, 0x63, 0x67, 0x74}) {
    EXPECT_EQ(EvexMap2()[op], nullptr) << std::hex << int(op);
  }
}

}  // namespace
