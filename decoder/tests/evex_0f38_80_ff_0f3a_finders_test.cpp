// EVEX 0F38 (opcodes 80 to C7) and 0F3A finders on single pattern keys: the keys the design names give
// their templates (or their iform where the design names no index), and their near neighbours,
// which break one rule of the opcode, give none.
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
constexpr const char* kRw = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kRwS = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2";
constexpr const char* kRwZ = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kVd = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kVdZ = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kGs = "bcrc:1 easz:2 map:4 mod3:1 rexw:1 rm4:1 v210:1 v3:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kPf =
    "bcrc:1 easz:2 map:4 mod3:1 reg:3 rexw:1 rm4:1 v210:1 v3:1 vexvalid:3 pfx:2 vl:2 zeroing:1";

using keytest::RecordForKey;

struct KeyCase {
  uint8_t map;  // 2 = 0F38, 3 = 0F3A
  uint8_t opcode;
  const char* layout;
  uint64_t key;
  uint32_t expected;  // template index, 0 for none
};

// Keys with a stated template index, or with no template.
const KeyCase kCases[] = {
    // gathers, scatters, prefetches
    {2, 0x90, kGs, 44564, 5059}, {2, 0x90, kGs, 306710, 5058}, {2, 0x91, kGs, 175638, 5867},
    {2, 0x91, kGs, 306710, 5865}, {2, 0x93, kGs, 44820, 5066}, {2, 0xA0, kGs, 306966, 5374},
    {2, 0x90, kGs, 306838, 0}, {2, 0x90, kGs, 306198, 0}, {2, 0x90, kGs, 306706, 0}, {2, 0x90, kGs, 830998, 0},
    {2, 0x90, kGs, 306711, 0}, {2, 0x90, kGs, 437782, 0}, {2, 0x90, kGs, 304662, 0}, {2, 0x90, kGs, 305686, 0},
    {2, 0x90, kGs, 273942, 0},
    {2, 0xC6, kPf, 2453782, 4283}, {2, 0xC7, kPf, 2456852, 5061}, {2, 0xC6, kPf, 2453526, 0},
    {2, 0xC6, kPf, 2454294, 0}, {2, 0xC6, kPf, 1405206, 0}, {2, 0xC7, kPf, 2456980, 0}, {2, 0xC7, kPf, 2454034, 0},
    // fused multiply-adds
    {2, 0x98, kRw, 9572, 4718}, {2, 0x98, kRw, 1381, 4719}, {2, 0x98, kRw, 5381, 4540}, {2, 0x98, kRw, 13604, 0},
    {2, 0x98, kRw, 13605, 4535}, {2, 0x98, kRw, 13573, 0}, {2, 0x98, kRw, 292, 0}, {2, 0x98, kRw, 3364, 0},
    {2, 0x98, kRw, 10500, 0},
    {2, 0x99, kRwS, 1316, 4335}, {2, 0x99, kRwS, 1317, 4336}, {2, 0x99, kRwS, 1349, 0}, {2, 0x99, kRwS, 1348, 6388},
    {2, 0x9A, kRw, 10500, 4787}, {2, 0x9A, kRw, 6404, 0}, {2, 0x9A, kRw, 10564, 0}, {2, 0x9A, kRw, 10501, 0},
    {2, 0x9A, kRw, 10532, 0}, {2, 0x9B, kRwS, 2340, 0}, {2, 0x9B, kRwS, 2308, 4483},
    {2, 0xB4, kRw, 9572, 5032}, {2, 0xB4, kRw, 9508, 0}, {2, 0xB4, kRw, 9573, 0}, {2, 0xB4, kRw, 1349, 5029},
    // multishift, byte/word permutes, expand, compress
    {2, 0x83, kRw, 1380, 4420}, {2, 0x83, kRw, 9541, 4425}, {2, 0x83, kRw, 1316, 0}, {2, 0x83, kRw, 9573, 0},
    {2, 0x83, kRw, 13636, 0}, {2, 0x8D, kRw, 5380, 5665}, {2, 0x8D, kRw, 9572, 4498}, {2, 0x8D, kRw, 5381, 0},
    {2, 0x88, kVd, 76164, 5148}, {2, 0x88, kVd, 10724, 3798}, {2, 0x88, kVd, 10725, 0}, {2, 0x88, kVd, 10596, 0},
    {2, 0x88, kVd, 10468, 0}, {2, 0x88, kVd, 11236, 0}, {2, 0x88, kVd, 109028, 0},
    {2, 0x8A, kVdZ, 76164, 5996}, {2, 0x8A, kVdZ, 207268, 5997}, {2, 0x8A, kVdZ, 207236, 0},
    {2, 0x8B, kVdZ, 43492, 3816}, {2, 0x89, kVd, 43460, 5960},
    // 0F3A
    {3, 0x08, kVd, 108967, 6138}, {3, 0x08, kVd, 108966, 0}, {3, 0x00, kVd, 10726, 0}, {3, 0x00, kVd, 76262, 6366},
    {3, 0x00, kVd, 76198, 0}, {3, 0x19, kVdZ, 207238, 0}, {3, 0x1E, kRwZ, 25894, 0}, {3, 0x03, kRw, 8486, 0},
    {3, 0x03, kRw, 9510, 4558}, {3, 0x0A, kRwS, 1318, 4135}, {3, 0x0A, kRwS, 1319, 4136}, {3, 0x0A, kRwS, 1287, 0},
    {3, 0x0A, kRwS, 1382, 0}, {3, 0x23, kRw, 1318, 0}, {3, 0x25, kRw, 9510, 4038}, {3, 0x26, kVd, 10663, 4571},
    {3, 0x27, kRwS, 1318, 5266}, {3, 0x50, kRw, 5479, 4073}, {3, 0x3B, kVdZ, 207238, 0},
};

struct IformCase {
  uint8_t map;
  uint8_t opcode;
  const char* layout;
  uint64_t key;
  const char* iform;
};

// Keys whose template the design names by iform only.
const IformCase kIformCases[] = {
    {3, 0x08, kVd, 10631, "VRNDSCALEPS_XMMf32_MASKmskw_MEMf32_IMM8_AVX512"},
    {3, 0x19, kVdZ, 207270, "VEXTRACTF32X4_XMMf32_MASKmskw_ZMMf32_IMM8_AVX512"},
    {3, 0x3B, kVdZ, 207270, "VEXTRACTI32X8_YMMu32_MASKmskw_ZMMu32_IMM8_AVX512"},
};

TEST(Evex0F38And0F3AFinders, StatedKeysGiveTheirTemplates) {
  zan_tables_init();
  for (const KeyCase& c : kCases) {
    const zan_finder_fn* arr = zan_finder_arrays[2][c.map];
    ASSERT_NE(arr, nullptr);
    const zan_finder_fn f = arr[c.opcode];
    ASSERT_NE(f, nullptr) << "opcode " << std::hex << int(c.opcode);
    const zan_decoded_inst_s d = RecordForKey(c.layout, c.key);
    EXPECT_EQ(f(&d), c.expected) << "map " << int(c.map) << " opcode " << std::hex << int(c.opcode) << std::dec
                                 << " key " << c.key;
  }
}

TEST(Evex0F38And0F3AFinders, KeysNamedByIformGiveThatIform) {
  zan_tables_init();
  for (const IformCase& c : kIformCases) {
    const zan_decoded_inst_s d = RecordForKey(c.layout, c.key);
    const uint32_t t = zan_finder_arrays[2][c.map][c.opcode](&d);
    ASSERT_NE(t, 0u) << c.iform;
    EXPECT_STREQ(zan_iform_enum_t2str(zan_template_table[t]._iform_enum), c.iform);
  }
}

// The layouts are the builders' own: a record built for a stated key rebuilds that key.
TEST(Evex0F38And0F3AFinders, CaseRecordsRebuildTheirKeys) {
  zan_tables_init();
  const zan_decoded_inst_s g = RecordForKey(kGs, 306710);
  EXPECT_EQ(zan_key_bcrc_easz_map_mod3_rexw_rm4_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl_zeroing(&g), 306710u);
  const zan_decoded_inst_s h = RecordForKey(kGs, 44564);
  EXPECT_EQ(zan_key_bcrc_easz_map_mod3_rexw_rm4_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl_zeroing(&h), 44564u);
  const zan_decoded_inst_s p = RecordForKey(kPf, 2456852);
  EXPECT_EQ(zan_key_bcrc_easz_map_mod3_reg_rexw_rm4_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl_zeroing(&p),
            2456852u);
  const zan_decoded_inst_s s = RecordForKey(kRwS, 2308);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexvalid_vex_prefix(&s), 2308u);
  const zan_decoded_inst_s v = RecordForKey(kVdZ, 207270);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&v), 207270u);
}

// Neither vvvv, V', the write mask nor zeroing is in the multiply-add keys: every value of them
// gives the template of the plain key.
TEST(Evex0F38And0F3AFinders, MultiplyAddIgnoresVvvvMaskAndZeroing) {
  zan_tables_init();
  for (uint32_t vvvv = 0; vvvv < 16; ++vvvv) {
    for (uint32_t z = 0; z < 2; ++z) {
      zan_decoded_inst_s d = RecordForKey(kRw, 9572);
      zan_storage_set_vexdest3(&d._operands, vvvv >> 3);
      zan_storage_set_vexdest210(&d._operands, vvvv & 7);
      zan_storage_set_vexdest4(&d._operands, vvvv & 1);
      zan_storage_set_zeroing(&d._operands, z);
      zan_storage_set_mask(&d._operands, vvvv & 7);
      EXPECT_EQ(zan_finder_arrays[2][2][0x98](&d), 4718u) << vvvv << " " << z;
    }
  }
}

// Scalar multiply-adds and the scalar 0F3A forms have no vector length in their key.
TEST(Evex0F38And0F3AFinders, ScalarFormsTakeEveryVectorLength) {
  zan_tables_init();
  for (uint32_t vl = 0; vl < 4; ++vl) {
    zan_decoded_inst_s a = RecordForKey(kRwS, 1316);
    zan_storage_set_vl(&a._operands, vl);
    EXPECT_EQ(zan_finder_arrays[2][2][0x99](&a), 4335u) << vl;
    zan_decoded_inst_s b = RecordForKey(kRwS, 1318);
    zan_storage_set_vl(&b._operands, vl);
    EXPECT_EQ(zan_finder_arrays[2][3][0x27](&b), 5266u) << vl;
  }
}

// The empty slots next to the gathers and the multiply-adds hold no finder.
TEST(Evex0F38And0F3AFinders, EmptySlots) {
  zan_tables_init();
  for (uint8_t op : {0x80, 0x81, 0x82, 0x84, 0x85, 0x86, 0x87, 0x8C, 0x8E, 0x8F, 0x94, 0x95, 0xA4, 0xA5, 0xB0, 0xB1,
                     0xB2, 0xB3}) {
    EXPECT_EQ(zan_finder_arrays[2][2][op], nullptr) << std::hex << int(op);
  }
  for (uint8_t op : {0x02, 0x06, 0x07, 0x0C, 0x0D, 0x0E, 0x10, 0x11, 0x12, 0x13, 0x1C, 0x24, 0x28, 0x37, 0x3C, 0x3D,
                     0x40, 0x41, 0x44, 0x4F, 0x52, 0x53, 0x58, 0x65, 0x68, 0xFF}) {
    EXPECT_EQ(zan_finder_arrays[2][3][op], nullptr) << std::hex << int(op);
  }
}

}  // namespace
