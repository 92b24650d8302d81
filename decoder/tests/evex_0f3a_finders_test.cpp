// EVEX 0F3A finders of the permutes with an immediate, VPALIGNR, the extracts and inserts through a
// general register, VCVTPS2PH, the byte and word compares, VDBPSADBW and the FP-class tests, on
// single pattern keys: the keys the design names give their templates (or their iform where it
// names no index), their near neighbours, which break one rule of the opcode, give none; and the
// whole 0F3A array holds finders in exactly its 44 slots.
#include <gtest/gtest.h>

#include "key_layout_util.h"

#include <cstdint>
#include <set>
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

// Key layouts of the builders, inputs from bit 0 upward with their widths ("mz" is mask_zero).
constexpr const char* kRw = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kRwZ = "bcrc:1 map:4 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kNoW = "bcrc:1 map:4 mod3:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kVd = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2";
constexpr const char* kVdZ = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kVdZS = "bcrc:1 map:4 mod3:1 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 zeroing:1";
constexpr const char* kMzVd = "bcrc:1 map:4 mz:1 mod3:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kMzModeVd =
    "bcrc:1 map:4 mz:1 mod3:1 mode:2 rexw:1 v210:1 v3:1 v4:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kMz = "bcrc:1 map:4 mz:1 mod3:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kMzRw = "bcrc:1 map:4 mz:1 mod3:1 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";
constexpr const char* kMzModeRw = "bcrc:1 map:4 mz:1 mod3:1 mode:2 rexw:1 vexvalid:3 pfx:2 vl:2 zeroing:1";

using keytest::ExpectIformCases;
using keytest::ExpectKeyCases;
using keytest::IformCase;
using keytest::KeyCase;
using keytest::RecordForKey;

uint32_t Find(uint8_t opcode, const zan_decoded_inst_s& d) {
  const zan_finder_fn f = zan_finder_arrays[2][3][opcode];
  if (f == nullptr) {
    ADD_FAILURE() << "no finder at " << std::hex << int(opcode);
    return 0;
  }
  return f(&d);
}

std::string IformOf(uint32_t t) { return zan_iform_enum_t2str(zan_template_table[t]._iform_enum); }

// Keys with a stated template index, or with no template.
const KeyCase kCases[] = {
    // permutes with an immediate: vvvv must be 1111 and V' 1
    {0x04, kVd, 10534, 0}, {0x04, kVd, 11174, 0},
    // byte extract under a write mask
    {0x14, kMzVd, 10694, 0},
    // the register form of opcode 15 is the template whose destination is ModRM.rm
    {0x15, kMzVd, 10726, 4350},
    // the quadword extract exists in 64-bit mode only
    {0x16, kMzModeVd, 85734, 0}, {0x16, kMzModeVd, 85862, 5340},
    // VCVTPS2PH: no broadcast on the store; SAE at any L'L, zeroing admitted in the register form
    {0x1D, kVdZ, 76167, 0}, {0x1D, kVdZ, 240039, 6271}, {0x1D, kVdZ, 76198, 6270}, {0x1D, kVdZ, 76199, 6271},
    {0x1D, kVdZ, 10663, 6271}, {0x1D, kVdZ, 207238, 0},
    // VPALIGNR takes no broadcast
    {0x0F, kNoW, 4743, 0},
    // inserts: no write mask, no zeroing, 128 bits only; VINSERTPS W0 only; VPINSRQ in 64-bit mode only
    {0x20, kMz, 1350, 0}, {0x20, kMz, 17766, 0}, {0x20, kMz, 5478, 0},
    {0x21, kMzRw, 2790, 0},
    {0x22, kMzModeRw, 10854, 0}, {0x22, kMzModeRw, 11110, 5188},
    // byte compares take no broadcast; VDBPSADBW is W0 only
    {0x3E, kRwZ, 9479, 0}, {0x42, kRw, 9574, 0},
    // packed FP-class test: broadcast on the memory form only, no zeroing, no vvvv register
    {0x66, kVdZ, 76167, 5676}, {0x66, kVdZ, 76166, 5676}, {0x66, kVdZ, 76199, 0}, {0x66, kVdZ, 207270, 0},
    {0x66, kVdZ, 75942, 0},
    // scalar FP-class test: no SAE
    {0x67, kVdZS, 10663, 0},
};

TEST(Evex0F3AFinders, StatedKeysGiveTheirTemplates) {
  zan_tables_init();
  ExpectKeyCases(2, 3, kCases);
}

// Keys whose template the design names by iform only.
const IformCase kIformCases[] = {
    {0x04, kVd, 10662, "VPERMILPS_XMMf32_MASKmskw_XMMf32_IMM8_AVX512"},
    {0x14, kMzVd, 10726, "VPEXTRB_GPR32u8_XMMu8_IMM8_AVX512"},
    {0x20, kMz, 1382, "VPINSRB_XMMu8_XMMu8_GPR32u8_IMM8_AVX512"},
    {0x22, kMzModeRw, 11110, "VPINSRQ_XMMu64_XMMu64_GPR64u64_IMM8_AVX512"},
    {0x66, kVdZ, 76167, "VFPCLASSPS_MASKmskw_MASKmskw_MEMf32_IMM8_AVX512_VL512"},
    {0x67, kVdZS, 10726, "VFPCLASSSD_MASKmskw_MASKmskw_XMMf64_IMM8_AVX512"},
    {0x1D, kVdZ, 76198, "VCVTPS2PH_YMMf16_MASKmskw_ZMMf32_IMM8_AVX512"},
    {0x16, kMzModeVd, 85862, "VPEXTRQ_GPR64u64_XMMu64_IMM8_AVX512"},
    {0x15, kMzVd, 10726, "VPEXTRW_GPR32u16_XMMu16_IMM8_AVX512"},
};

TEST(Evex0F3AFinders, KeysNamedByIformGiveThatIform) {
  zan_tables_init();
  ExpectIformCases(2, 3, kIformCases);
}

// The layouts are the builders' own: a record built for a stated key rebuilds that key.
TEST(Evex0F3AFinders, CaseRecordsRebuildTheirKeys) {
  zan_tables_init();
  const zan_decoded_inst_s a = RecordForKey(kMzModeVd, 85862);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_mode_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&a),
            85862u);
  const zan_decoded_inst_s b = RecordForKey(kMzVd, 10694);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_vl_zeroing(&b), 10694u);
  const zan_decoded_inst_s c = RecordForKey(kMz, 17766);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_vexvalid_vex_prefix_vl_zeroing(&c), 17766u);
  const zan_decoded_inst_s e = RecordForKey(kMzRw, 2790);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_rexw_vexvalid_vex_prefix_vl_zeroing(&e), 2790u);
  const zan_decoded_inst_s f = RecordForKey(kMzModeRw, 10854);
  EXPECT_EQ(zan_key_bcrc_map_mask_zero_mod3_mode_rexw_vexvalid_vex_prefix_vl_zeroing(&f), 10854u);
  const zan_decoded_inst_s g = RecordForKey(kNoW, 4743);
  EXPECT_EQ(zan_key_bcrc_map_mod3_vexvalid_vex_prefix_vl(&g), 4743u);
  const zan_decoded_inst_s h = RecordForKey(kVdZS, 10726);
  EXPECT_EQ(zan_key_bcrc_map_mod3_rexw_vexdest210_7_vexdest3_vexdest4_vexvalid_vex_prefix_zeroing(&h), 10726u);
}

// Inputs that an opcode's key leaves out change nothing: W for VPEXTRB, VPEXTRW, VEXTRACTPS,
// VPALIGNR and VPINSRB; the vector length for the scalar FP-class test; vvvv and V' for the inserts
// and VPALIGNR.
TEST(Evex0F3AFinders, InputsOutsideTheKeyAreIgnored) {
  zan_tables_init();
  struct Free {
    uint8_t opcode;
    const char* layout;
    uint64_t key;
  };
  const Free cases[] = {{0x14, kMzVd, 10726}, {0x15, kMzVd, 10726}, {0x17, kMzVd, 10726}, {0x0F, kNoW, 4742},
                        {0x20, kMz, 1382},    {0x67, kVdZS, 10726}, {0x21, kMzRw, 2662},  {0x22, kMzModeRw, 10598}};
  for (const Free& c : cases) {
    const uint32_t plain = Find(c.opcode, RecordForKey(c.layout, c.key));
    ASSERT_NE(plain, 0u) << std::hex << int(c.opcode);
    for (uint32_t w = 0; w < 2; ++w) {
      for (uint32_t vl = 0; vl < 4; ++vl) {
        for (uint32_t vvvv = 0; vvvv < 16; vvvv += 5) {
          zan_decoded_inst_s d = RecordForKey(c.layout, c.key);
          const std::string layout = c.layout;
          if (layout.find("rexw") == std::string::npos) zan_storage_set_rexw(&d._operands, w);
          if (layout.find("vl:") == std::string::npos) zan_storage_set_vl(&d._operands, vl);
          if (layout.find("v3") == std::string::npos) {
            zan_storage_set_vexdest3(&d._operands, vvvv >> 3);
            zan_storage_set_vexdest210(&d._operands, vvvv & 7);
            zan_storage_set_vexdest4(&d._operands, w);
          }
          EXPECT_EQ(Find(c.opcode, d), plain) << std::hex << int(c.opcode) << std::dec << " w" << w << " vl" << vl
                                              << " vvvv" << vvvv;
        }
      }
    }
  }
}

// The doubleword extract and insert exist in every mode, the quadword ones only in 64-bit mode.
TEST(Evex0F3AFinders, QuadwordGeneralRegisterFormsNeedLongMode) {
  zan_tables_init();
  for (uint32_t mode = 0; mode < 3; ++mode) {
    for (uint32_t mod3 = 0; mod3 < 2; ++mod3) {
      zan_decoded_inst_s d = RecordForKey(kMzModeVd, 85862);
      zan_storage_set_mod(&d._operands, mod3 ? 3 : 1);
      zan_storage_set_mode(&d._operands, mode);
      zan_storage_set_rexw(&d._operands, 0);
      EXPECT_EQ(IformOf(Find(0x16, d)), mod3 ? "VPEXTRD_GPR32u32_XMMu32_IMM8_AVX512" : "VPEXTRD_MEMu32_XMMu32_IMM8_AVX512")
          << mode;
      zan_storage_set_rexw(&d._operands, 1);
      const uint32_t q = Find(0x16, d);
      if (mode == 2) {
        EXPECT_EQ(IformOf(q), mod3 ? "VPEXTRQ_GPR64u64_XMMu64_IMM8_AVX512" : "VPEXTRQ_MEMu64_XMMu64_IMM8_AVX512");
      } else {
        EXPECT_EQ(q, 0u) << mode;
      }
      zan_decoded_inst_s i = RecordForKey(kMzModeRw, 11110);
      zan_storage_set_mod(&i._operands, mod3 ? 3 : 1);
      zan_storage_set_mode(&i._operands, mode);
      zan_storage_set_rexw(&i._operands, 0);
      EXPECT_EQ(IformOf(Find(0x22, i)),
                mod3 ? "VPINSRD_XMMu32_XMMu32_GPR32u32_IMM8_AVX512" : "VPINSRD_XMMu32_XMMu32_MEMu32_IMM8_AVX512");
      zan_storage_set_rexw(&i._operands, 1);
      EXPECT_EQ(Find(0x22, i) != 0, mode == 2) << mode;
    }
  }
}

// The FP-class memory forms name their vector length; each length and width finds its own.
TEST(Evex0F3AFinders, PackedClassTestMemoryFormsByLength) {
  zan_tables_init();
  std::set<uint32_t> seen;
  for (uint32_t w = 0; w < 2; ++w) {
    for (uint32_t vl = 0; vl < 3; ++vl) {
      for (uint32_t b = 0; b < 2; ++b) {
        zan_decoded_inst_s d = RecordForKey(kVdZ, 76166);
        zan_storage_set_rexw(&d._operands, w);
        zan_storage_set_vl(&d._operands, vl);
        zan_storage_set_bcrc(&d._operands, b);
        const uint32_t t = Find(0x66, d);
        EXPECT_EQ(IformOf(t), std::string(w ? "VFPCLASSPD_MASKmskw_MASKmskw_MEMf64" : "VFPCLASSPS_MASKmskw_MASKmskw_MEMf32") +
                                  "_IMM8_AVX512_VL" + std::to_string(128 << vl));
        seen.insert(t);
      }
    }
  }
  EXPECT_EQ(seen.size(), 6u);
  zan_decoded_inst_s d = RecordForKey(kVdZ, 76166);
  zan_storage_set_vl(&d._operands, 3);
  EXPECT_EQ(Find(0x66, d), 0u);
}

// Every key of these opcodes with a prefix other than 66 finds nothing.
TEST(Evex0F3AFinders, OnlyThe66PrefixIsStored) {
  zan_tables_init();
  const KeyCase good[] = {{0x04, kVd, 10662, 0},     {0x0F, kNoW, 4742, 0},       {0x14, kMzVd, 10726, 0},
                          {0x16, kMzModeVd, 85862, 0}, {0x1D, kVdZ, 76198, 0},    {0x20, kMz, 1382, 0},
                          {0x21, kMzRw, 2662, 0},    {0x22, kMzModeRw, 11110, 0}, {0x3F, kRwZ, 1318, 0},
                          {0x42, kRw, 9510, 0},      {0x66, kVdZ, 76166, 0},      {0x67, kVdZS, 10726, 0}};
  for (const KeyCase& c : good) {
    zan_decoded_inst_s d = RecordForKey(c.layout, c.key);
    ASSERT_NE(Find(c.opcode, d), 0u) << std::hex << int(c.opcode);
    for (uint32_t pfx : {0u, 2u, 3u}) {
      zan_storage_set_vex_prefix(&d._operands, pfx);
      EXPECT_EQ(Find(c.opcode, d), 0u) << std::hex << int(c.opcode) << " prefix " << pfx;
    }
  }
}

// Exactly the 44 opcodes of the map hold a finder; every other slot is empty.
TEST(Evex0F3AFinders, WholeArrayHoldsFortyFourFinders) {
  zan_tables_init();
  const std::set<int> with = {0x00, 0x01, 0x03, 0x04, 0x05, 0x08, 0x09, 0x0A, 0x0B, 0x0F, 0x14, 0x15, 0x16, 0x17, 0x18,
                              0x19, 0x1A, 0x1B, 0x1D, 0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x25, 0x26, 0x27, 0x38, 0x39,
                              0x3A, 0x3B, 0x3E, 0x3F, 0x42, 0x43, 0x50, 0x51, 0x54, 0x55, 0x56, 0x57, 0x66, 0x67};
  ASSERT_EQ(with.size(), 44u);
  for (int op = 0; op < 256; ++op) {
    EXPECT_EQ(zan_finder_arrays[2][3][op] != nullptr, with.count(op) == 1) << std::hex << op;
  }
}

}  // namespace
