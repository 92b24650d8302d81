// EVEX 0F map finders on single pattern keys: the stated keys of the design give their templates,
// their near neighbours give none, and bucket choices of the two-level tables are the stated ones.
#include <gtest/gtest.h>

#include "key_layout_util.h"

#include <cstdint>
#include <sstream>
#include <string>

#include "internal/template_lookup.h"
#include "zan/record.h"
#include "zan/tables_init.h"
#include "zan_finders.h"
#include "zan_key_builders.h"
#include "zan_operand_storage.h"

namespace {

// Key layouts of the builders, inputs from bit 0 upward with their widths.
constexpr const char* kVd = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kVdZ = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kMzVd =
    "bcrc:1 map:4 maskzero:1 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kRw = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kNwZ = "bcrc:1 map:4 mod3:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kRwZ = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* k2a = "bcrc:1 map:4 maskzero:1 mod3:1 mode:2 rexw:1 vexvalid:3 pfx:2 zeroing:1";
constexpr const char* k2c = "bcrc:1 map:4 maskzero:1 mod3:1 mode:2 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 zeroing:1";
constexpr const char* k2e = "bcrc:1 map:4 maskzero:1 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 zeroing:1";
constexpr const char* k71 = "bcrc:1 map:4 mod3:1 reg:3 vexvalid:3 pfx:2 vl:2";
constexpr const char* k72 = "bcrc:1 map:4 mod3:1 reg:3 rexw:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* k73 = "bcrc:1 map:4 maskzero:1 mod3:1 reg:3 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kNw = "bcrc:1 map:4 mod3:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kC5 = "bcrc:1 map:4 maskzero:1 mod3:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* k78 =
    "bcrc:1 map:4 maskzero:1 mod3:1 mode:2 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";

using keytest::ExpectKeyCases;
using keytest::KeyCase;
using keytest::RecordForKey;

// The keys the design names for each opcode, with the template (or none) each must give.
const KeyCase kCases[] = {
    {0x10, kVd, 2434, 5520}, {0x10, kVd, 2435, 0}, {0x10, kVd, 2498, 0}, {0x10, kVd, 100738, 0},
    {0x10, kVd, 124962, 6345}, {0x10, kVd, 26626, 0},
    {0x11, kVdZ, 51426, 5814}, {0x11, kVdZ, 182498, 5814}, {0x11, kVdZ, 51427, 0},
    {0x11, kVdZ, 2434, 5522}, {0x11, kVdZ, 133506, 0},
    {0x12, kMzVd, 4642, 5651}, {0x12, kMzVd, 70178, 0}, {0x12, kMzVd, 218018, 5013}, {0x12, kMzVd, 217986, 0},
    {0x14, kRw, 8451, 5089}, {0x14, kRw, 8483, 0}, {0x14, kRw, 8482, 5088},
    {0x28, kVd, 2434, 5003}, {0x28, kVd, 2435, 0}, {0x28, kVd, 76258, 6098}, {0x28, kVd, 76194, 0},
    {0x29, kVdZ, 35202, 5009}, {0x29, kVdZ, 166274, 0}, {0x29, kVdZ, 166306, 5008},
    {0x2A, k2a, 26851, 5133}, {0x2A, k2a, 27362, 0}, {0x2A, k2a, 27490, 5135}, {0x2A, k2a, 18786, 4252},
    {0x2A, k2a, 18787, 0}, {0x2A, k2a, 19299, 4255}, {0x2A, k2a, 26914, 5134}, {0x2A, k2a, 26882, 0},
    {0x2A, k2a, 27042, 0},
    {0x2B, kMzVd, 135970, 4017}, {0x2B, kMzVd, 135938, 0}, {0x2B, kMzVd, 136034, 0},
    {0x2C, k2c, 216931, 5657}, {0x2C, k2c, 216802, 0}, {0x2C, k2c, 216098, 5655},
    {0x2D, k2c, 150755, 4409}, {0x2D, k2c, 150691, 0},
    {0x2E, k2e, 4963, 6454}, {0x2E, k2e, 4706, 0},
    {0x2F, k2e, 21410, 4349}, {0x2F, k2e, 21411, 0},
    {0x70, kVd, 76163, 5603},
    {0x71, k71, 5282, 6406},
    {0x72, k72, 76322, 5552},
    {0x73, k73, 152546, 4418}, {0x73, k73, 21763, 6423},
    {0x74, kNwZ, 4770, 3698}, {0x74, kNwZ, 12962, 0},
    {0x76, kRwZ, 1283, 4503},
    {0x78, k78, 544483, 4754}, {0x79, k78, 544483, 4761},
    {0x7A, kVd, 117219, 5357},
    {0x7B, k78, 742498, 4102}, {0x7B, k78, 745315, 4106}, {0x7B, k78, 1396386, 4975}, {0x7B, k78, 85539, 4973},
    {0x7B, k78, 214307, 0}, {0x7B, k78, 83010, 0},
    {0x7E, k78, 85858, 4543}, {0x7E, k78, 85730, 0},
    {0xC5, kC5, 10722, 4352}, {0xC5, kC5, 10722 - 64, 0},
    {0xD4, kRw, 9538, 5595}, {0xD4, kRw, 9539, 5595}, {0xD4, kRw, 9571, 0},
    {0xFC, kNw, 642, 4641}, {0xFC, kNw, 643, 0},
};

const zan_finder_fn* EvexMap1() { return zan_finder_arrays[2][1]; }

TEST(Evex0FFinders, StatedKeysGiveTheirTemplates) {
  zan_tables_init();
  ExpectKeyCases(2, 1, kCases);
}

// The records the cases build give back the stated keys under the opcode's own builder, so the
// layouts above are the builders' (a wrong layout would make the cases above test other keys).
TEST(Evex0FFinders, CaseRecordsRebuildTheirKeys) {
  const zan_decoded_inst_s a = RecordForKey(kVd, 2434);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl(&a), 2434u);
  const zan_decoded_inst_s b = RecordForKey(kMzVd, 218018);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&b),
            218018u);
  const zan_decoded_inst_s c = RecordForKey(k2a, 26851);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_mode_rexw_vexvalid_vex_prefix_zeroing(&c), 26851u);
  const zan_decoded_inst_s e = RecordForKey(k73, 152546);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_reg_rexw_vexvalid_vex_prefix_vl_zeroing(&e), 152546u);
  const zan_decoded_inst_s f = RecordForKey(k78, 544483);
  EXPECT_EQ(
      zan_key_bcrc_map_mask_zero_mod3_mode_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&f),
      544483u);
}

// Bucket choices the design states: key -> bucket of the first level.
TEST(Evex0FFinders, FirstLevelBuckets) {
  struct B {
    uint64_t key;
    uint32_t m, bucket;
  };
  const B cases[] = {{51426, 154, 2}, {182498, 154, 148}, {51427, 154, 97}, {2434, 154, 45}, {133506, 154, 37},
                     {4642, 96, 87}, {70178, 96, 37}, {152546, 96, 58}, {21763, 96, 26}};
  for (const B& b : cases) EXPECT_EQ(zan_bucket_of(b.key, b.m), b.bucket) << b.key;
}

// Opcode 16 has no F2 form, while opcode 12 has VMOVDDUP there.
TEST(Evex0FFinders, NoF2FormsInOpcode16) {
  for (uint64_t key = 0; key < (1u << 19); ++key) {
    if (((key >> 1) & 15) != 1 || ((key >> 11) & 7) != 2 || ((key >> 14) & 3) != 2) continue;
    const zan_decoded_inst_s d = RecordForKey(kMzVd, key);
    EXPECT_EQ(EvexMap1()[0x16](&d), 0u) << key;
  }
  // F2, W1, VL 0, register form, no vvvv, masked
  const zan_decoded_inst_s ddup = RecordForKey(kMzVd, 37826);
  EXPECT_EQ(EvexMap1()[0x12](&ddup), 5070u);
}

}  // namespace
