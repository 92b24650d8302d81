// Pattern keys, finder kinds and the template lookup over records filled the way the length decoder
// and the effective-size step leave them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "internal/eff_sizes.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/record.h"
#include "zan_finder_cases.h"
#include "zan_key_builders.h"

namespace {

// The fields a lookup reads, as the length decoder would leave them for one legacy instruction.
struct Fields {
  uint32_t mode = 2;  // 0 16-bit, 1 32-bit, 2 64-bit
  uint32_t opcode = 0;
  int mod = -1;       // -1: no ModRM byte
  uint32_t reg = 0, rm = 0;
  uint32_t osz = 0, asz = 0, rexw = 0, rexb = 0, rex = 0, lock = 0, rep = 0;
  uint32_t map = 0, vexvalid = 0;
  // p4 defaults to 1, which the F3 90 cases rely on: with it the lookup gives 1451, and with p4
  // cleared it gives 1698. modep5 at 0 gives the F3 E0 case 1745 rather than 710.
  uint32_t modep5 = 0, p4 = 1;
};

// Builds a record the way decoding leaves it: zero everything, store the legacy inputs, then run
// the effective-size step. smode is set equal to mode.
zan_decoded_inst_s record(const Fields& f) {
  zan_decoded_inst_s d;
  // Zeroing first means every input that Fields does not carry, such as vex_prefix, vl, mask or
  // zeroing, reads as 0 in the key builders.
  std::memset(&d, 0, sizeof d);
  zan_operand_storage_s* o = &d._operands;
  zan_storage_set_mode(o, f.mode);
  zan_storage_set_smode(o, f.mode);
  zan_storage_set_nominal_opcode(o, f.opcode);
  // srm is the low three bits of the opcode, so 0x93 gives 3 and 0x90 gives 0.
  zan_storage_set_srm(o, f.opcode & 7);
  zan_storage_set_map(o, f.map);
  zan_storage_set_vexvalid(o, f.vexvalid);
  // Without a ModRM byte (mod -1), mod, reg and rm stay 0 from the memset, so to a key such a
  // record looks like mod 0, reg 0, rm 0.
  if (f.mod >= 0) {
    zan_storage_set_mod(o, static_cast<uint32_t>(f.mod));
    zan_storage_set_reg(o, f.reg);
    zan_storage_set_rm(o, f.rm);
  }
  zan_storage_set_osz(o, f.osz);
  zan_storage_set_asz(o, f.asz);
  zan_storage_set_rexw(o, f.rexw);
  zan_storage_set_rexb(o, f.rexb);
  zan_storage_set_rex(o, f.rex);
  zan_storage_set_lock(o, f.lock);
  zan_storage_set_rep(o, f.rep);
  zan_storage_set_modep5(o, f.modep5);
  zan_storage_set_p4(o, f.p4);
  // This runs after every setter, so the effective sizes it computes follow the final mode and
  // prefix values.
  zan_compute_effective_sizes(&d);
  return d;
}

// Each key builder packs its inputs from bit 0 upward in the order of their names, each only as
// wide as its range. mod enters only as mod3, which is 1 when mod is 3.
TEST(KeyBuilders, PackInputsInByteOrderOfTheirNames) {
  zan_decoded_inst_s d = record({});
  zan_operand_storage_s* o = &d._operands;
  // LOCK at bit 0, MOD3 at bit 1
  zan_storage_set_mod(o, 0);
  EXPECT_EQ(zan_key_lock_mod3_vexvalid(&d), 0u);
  zan_storage_set_lock(o, 1);
  EXPECT_EQ(zan_key_lock_mod3_vexvalid(&d), 1u);
  zan_storage_set_mod(o, 3);
  // mod 3 and lock 1 give mod3 at bit 1 plus lock at bit 0, that is 2 + 1 = 3.
  EXPECT_EQ(zan_key_lock_mod3_vexvalid(&d), 3u);
  zan_storage_set_lock(o, 0);
  EXPECT_EQ(zan_key_lock_mod3_vexvalid(&d), 2u);

  // MOD3 sorts before MODE: mod3 at bit 0, mode at bits 1-2, vexvalid at bit 3.
  zan_storage_set_mode(o, 2);
  // mod is still 3 from above, so mod3 gives 1 and mode 2 shifted by 1 gives 4, for a key of 5.
  EXPECT_EQ(zan_key_mod3_mode_vexvalid(&d), 1u + (2u << 1));
  zan_storage_set_vexvalid(o, 1);
  EXPECT_EQ(zan_key_mod3_mode_vexvalid(&d), 1u + (2u << 1) + (1u << 3));

  // VEXVALID sorts before VEX_PREFIX: _map 0-3, mod3 4, vexvalid 5-7, vex_prefix 8-9, vl 10-11.
  zan_storage_set_map(o, 1);
  zan_storage_set_vex_prefix(o, 2);
  zan_storage_set_vl(o, 1);
  // The expected key works out to 1 + 16 + 32 + 512 + 1024 = 1585.
  EXPECT_EQ(zan_key_map_mod3_vexvalid_vex_prefix_vl(&d), 1u + (1u << 4) + (1u << 5) + (2u << 8) + (1u << 10));
}

// Only the mode input differs between the two records below, and the key falls by 9, from 4183 to
// 4174.
TEST(KeyBuilders, StatedKeysOfTheSystemGroupOpcode) {
  // 0F 01 CA (CLAC): mod 3, reg 1, rm 2, no prefixes.
  Fields f;
  f.map = 1;
  f.opcode = 0x01;
  f.mod = 3;
  f.reg = 1;
  f.rm = 2;
  zan_decoded_inst_s d64 = record(f);
  EXPECT_EQ(zan_key_easz_mod3_mode_osz_reg_rep_rm_vexvalid(&d64), 4183u);
  f.mode = 1;
  zan_decoded_inst_s d32 = record(f);
  EXPECT_EQ(zan_key_easz_mod3_mode_osz_reg_rep_rm_vexvalid(&d32), 4174u);
}

// Key builders derive eosz, easz and df64 from osz, asz, rexw and mode rather than reading the
// stored size fields.
TEST(KeyBuilders, SizeInputsComeFromThePrefixesNotTheSizeFields) {
  Fields f;
  f.osz = 1;
  zan_decoded_inst_s d = record(f);
  // A capture chain may change eosz later; the key keeps what the prefixes and mode imply.
  zan_storage_set_eosz(&d._operands, 3);
  // eosz 1 at bits 0-1 plus mode 2 at bits 2-3 gives 9, even though the stored eosz was just set
  // to 3.
  EXPECT_EQ(zan_key_eosz_mode_vexvalid(&d), 1u + (2u << 2));
  // DF64 in 64-bit mode: 3 unless 66 without REX.W
  EXPECT_EQ(zan_key_eosz_df64_mode_vexvalid(&d), 1u + (2u << 2));
  // osz is cleared without rerunning the effective-size step, yet the keys follow it: df64 becomes
  // 3 (key 11) and eosz becomes 2 (key 10).
  zan_storage_set_osz(&d._operands, 0);
  EXPECT_EQ(zan_key_eosz_df64_mode_vexvalid(&d), 3u + (2u << 2));
  EXPECT_EQ(zan_key_eosz_mode_vexvalid(&d), 2u + (2u << 2));
  // EASZ with a 67 prefix in 64-bit mode is 32-bit
  zan_storage_set_asz(&d._operands, 1);
  // easz 2 plus mode 2 shifted by 2 gives 2 + 8 = 10.
  EXPECT_EQ(zan_key_easz_mode_vexvalid(&d), 2u + (2u << 2));
}

TEST(KeyBuilders, WidestKeyAndDerivedOneBitInputs) {
  zan_decoded_inst_s d = record({});
  zan_operand_storage_s* o = &d._operands;
  zan_storage_set_zeroing(o, 1);
  // zeroing is the last input of the widest key, so shifting right by 22 leaves only its bit and
  // drops every input below it.
  EXPECT_EQ(zan_key_bcrc_easz_map_mod3_reg_rexw_rm4_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl_zeroing(&d) >> 22, 1u);
  // mask_zero is 1 without a mask register, 0 for k1-k7
  zan_storage_set_mask(o, 0);
  const uint64_t without = zan_key_bcrc_map_mask_zero_mod3_rexw_vexvalid_vex_prefix_vl_zeroing(&d);
  zan_storage_set_mask(o, 3);
  const uint64_t with = zan_key_bcrc_map_mask_zero_mod3_rexw_vexvalid_vex_prefix_vl_zeroing(&d);
  // mask_zero sits at bit 5 of this key, so its fall from 1 to 0 lowers the key by exactly 32.
  EXPECT_EQ(without - with, 1u << 5);
  // vexdest210_7 and rm4 are equality tests
  zan_storage_set_vexdest210(o, 7);
  zan_storage_set_rm(o, 4);
  // rm4 sits at bit 8 of this key and vexdest210_7 at bit 4 of the next one. Each is 1 only for
  // the value it tests, rm 4 and vexdest210 7.
  EXPECT_EQ(zan_key_easz_map_mod3_rexw_rm4_vexvalid_vex_prefix_vl(&d) >> 8 & 1, 1u);
  EXPECT_EQ(zan_key_map_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl(&d) >> 4 & 1, 1u);
}

TEST(BucketHash, MultiplicativeBucketOfAKey) {
  EXPECT_EQ(zan_bucket_of(4181, 4776), 0u);
  // For each key tried, including 0 and the 32-bit maximum, the bucket stays below the bucket
  // count. With a count of 1, every key lands in bucket 0.
  for (uint64_t key : {0ull, 1ull, 4183ull, 99999ull, 0xFFFFFFFFull}) {
    EXPECT_LT(zan_bucket_of(key, 4776), 4776u);
    EXPECT_LT(zan_bucket_of(key, 1), 1u);
  }
  // only the low 32 bits of the product count
  EXPECT_EQ(zan_bucket_of(1, 9152), static_cast<uint32_t>((0x9E3779B9ull * 9152) >> 32));
}

// what names the case in test output, fields become the record, and expected is the template
// index, where 0 means no template.
struct LookupCase {
  const char* what;
  Fields fields;
  uint32_t expected;
};

// gtest calls this PrintTo overload to show a parameter, so a failing case is reported by its
// description instead of a byte dump.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class OneByteLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(OneByteLookup, GivesTheTemplateOfItsDecisionRow) {
  const LookupCase& c = GetParam();
  zan_decoded_inst_s d = record(c.fields);
  EXPECT_EQ(zan_find_template_index(&d), c.expected) << c.what;
}

// Shorthand for a 64-bit-mode, map 0, prefix-free instruction. Leaving mod at -1 means no ModRM
// byte.
Fields F(uint32_t opcode, int mod = -1, uint32_t reg = 0, uint32_t rm = 0) {
  Fields f;
  f.opcode = opcode;
  f.mod = mod;
  f.reg = reg;
  f.rm = rm;
  return f;
}

// Takes Fields by value so the edit changes only the copy. The captureless lambdas below convert
// to this function pointer.
Fields with(Fields f, void (*edit)(Fields&)) {
  edit(f);
  return f;
}

// Cases come in pairs that differ in one input, showing which inputs a row consults. LOCK moves 00
// memory from 202 to 1819 but leaves the register form at 203. Mode 1 gives 1E the template 1563
// where 64-bit mode gives 0. 04 keeps 210 whatever osz and rep hold. Expected 0 covers prefix
// bytes, the 0F escape, forms with no template in the mode, vexvalid 1, and maps 4 and 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneByteLookup,
    ::testing::Values(
        LookupCase{"00 memory", F(0x00, 0), 202},
        LookupCase{"F0 00 memory", with(F(0x00, 0), [](Fields& f) { f.lock = 1; }), 1819},
        LookupCase{"00 register", F(0x00, 3), 203},
        LookupCase{"F0 00 register keeps the template without LOCK", with(F(0x00, 3), [](Fields& f) { f.lock = 1; }), 203},
        LookupCase{"F0 38 00 CMP ignores LOCK", with(F(0x38, 0), [](Fields& f) { f.lock = 1; }), 1142},
        LookupCase{"01 C8 ADD", F(0x01, 3, 1, 0), 205},
        LookupCase{"1E PUSH DS in 64-bit mode", F(0x1E), 0},
        LookupCase{"1E PUSH DS in 32-bit mode", with(F(0x1E), [](Fields& f) { f.mode = 1; }), 1563},
        LookupCase{"04 whatever the prefixes", with(F(0x04), [](Fields& f) { f.osz = 1; f.rep = 3; }), 210},
        LookupCase{"26 prefix byte has no finder", F(0x26), 0},
        LookupCase{"0F escape in map 0 has no finder", F(0x0F), 0},
        LookupCase{"40 in 64-bit mode", F(0x40), 0},
        LookupCase{"40 in 32-bit mode", with(F(0x40), [](Fields& f) { f.mode = 1; }), 1353},
        LookupCase{"62 register form", with(F(0x62, 3), [](Fields& f) { f.mode = 1; }), 0},
        LookupCase{"62 BOUND 16-bit mode", with(F(0x62, 0), [](Fields& f) { f.mode = 0; }), 895},
        LookupCase{"63 MOVSXD register in 64-bit mode", F(0x63, 3), 224},
        LookupCase{"63 ARPL in 32-bit mode", with(F(0x63, 3), [](Fields& f) { f.mode = 1; }), 1493},
        LookupCase{"70 JO 64-bit", F(0x70), 1081},
        LookupCase{"70 JO 32-bit", with(F(0x70), [](Fields& f) { f.mode = 1; }), 1082},
        LookupCase{"F3 6C REP INSB", with(F(0x6C), [](Fields& f) { f.rep = 3; }), 366},
        LookupCase{"F2 6C REP INSB", with(F(0x6C), [](Fields& f) { f.rep = 2; }), 367},
        LookupCase{"F2 A6 REPNE CMPSB", with(F(0xA6), [](Fields& f) { f.rep = 2; }), 555},
        LookupCase{"F3 A6 REPE CMPSB", with(F(0xA6), [](Fields& f) { f.rep = 3; }), 656},
        LookupCase{"REX.W A5 MOVSQ", with(F(0xA5), [](Fields& f) { f.rexw = 1; }), 652},
        LookupCase{"REX.W 6D INSD", with(F(0x6D), [](Fields& f) { f.rexw = 1; }), 684},
        LookupCase{"82 in 64-bit mode", F(0x82, 0), 0},
        LookupCase{"82 /0 memory 32-bit", with(F(0x82, 0), [](Fields& f) { f.mode = 1; }), 198},
        LookupCase{"F0 82 /0 memory 32-bit", with(F(0x82, 0), [](Fields& f) { f.mode = 1; f.lock = 1; }), 1817},
        LookupCase{"F0 80 38 LOCK CMP", with(F(0x80, 0, 7), [](Fields& f) { f.lock = 1; }), 1134},
        LookupCase{"F0 80 00 LOCK ADD", with(F(0x80, 0, 0), [](Fields& f) { f.lock = 1; }), 1815},
        LookupCase{"F0 80 C0 register", with(F(0x80, 3, 0), [](Fields& f) { f.lock = 1; }), 195},
        LookupCase{"86 memory with LOCK", with(F(0x86, 0), [](Fields& f) { f.lock = 1; }), 302},
        LookupCase{"86 memory", F(0x86, 0), 303},
        LookupCase{"8D register form", F(0x8D, 3), 0},
        LookupCase{"8D memory", F(0x8D, 0), 1750},
        LookupCase{"8F /1", F(0x8F, 0, 1), 0},
        LookupCase{"90 NOP", F(0x90), 1697},
        LookupCase{"41 90 XCHG R8", with(F(0x90), [](Fields& f) { f.rexb = 1; }), 309},
        LookupCase{"F3 90 PAUSE", with(F(0x90), [](Fields& f) { f.rep = 3; }), 1451},
        LookupCase{"F3 90 without the PAUSE feature", with(F(0x90), [](Fields& f) { f.rep = 3; f.p4 = 0; }), 1698},
        LookupCase{"F3 41 90", with(F(0x90), [](Fields& f) { f.rep = 3; f.rexb = 1; }), 1451},
        LookupCase{"93 XCHG", with(F(0x93), [](Fields& f) { f.rep = 2; f.rexb = 1; }), 308},
        LookupCase{"REX.W 98 CDQE", with(F(0x98), [](Fields& f) { f.rexw = 1; }), 1877},
        LookupCase{"66 98 CBW", with(F(0x98), [](Fields& f) { f.osz = 1; }), 1266},
        LookupCase{"98 CWDE", F(0x98), 748},
        LookupCase{"9C PUSHFQ", F(0x9C), 141},
        LookupCase{"66 9C PUSHF", with(F(0x9C), [](Fields& f) { f.osz = 1; }), 1329},
        LookupCase{"9A in 64-bit mode", F(0x9A), 0},
        LookupCase{"C6 F8 XABORT", F(0xC6, 3, 7, 0), 653},
        LookupCase{"C6 F9", F(0xC6, 3, 7, 1), 0},
        LookupCase{"C6 /7 memory", F(0xC6, 0, 7, 0), 0},
        LookupCase{"C7 F8 XBEGIN", F(0xC7, 3, 7, 0), 247},
        LookupCase{"C7 C0 MOV", F(0xC7, 3, 0, 0), 1936},
        LookupCase{"C4 in 64-bit mode", F(0xC4, 0), 0},
        LookupCase{"C5 LDS 32-bit", with(F(0xC5, 0), [](Fields& f) { f.mode = 1; }), 1500},
        LookupCase{"D0 E0 SHL /4", F(0xD0, 3, 4), 486},
        LookupCase{"D0 F0 SHL /6", F(0xD0, 3, 6), 488},
        LookupCase{"F6 /1 register", F(0xF6, 3, 1), 1591},
        LookupCase{"F0 F6 18 LOCK NEG", with(F(0xF6, 0, 3), [](Fields& f) { f.lock = 1; }), 1201},
        LookupCase{"F0 F6 20 LOCK MUL", with(F(0xF6, 0, 4), [](Fields& f) { f.lock = 1; }), 1465},
        LookupCase{"FE /2", F(0xFE, 0, 2), 0},
        LookupCase{"FF D0 CALL", F(0xFF, 3, 2), 819},
        LookupCase{"FF D8 far CALL register", F(0xFF, 3, 3), 0},
        LookupCase{"FF /7", F(0xFF, 0, 7), 0},
        LookupCase{"REX.W CF IRETQ", with(F(0xCF), [](Fields& f) { f.rexw = 1; }), 822},
        LookupCase{"E3 JRCXZ", F(0xE3), 1399},
        LookupCase{"67 E3 JECXZ 64-bit", with(F(0xE3), [](Fields& f) { f.asz = 1; }), 1617},
        LookupCase{"E3 JECXZ 32-bit", with(F(0xE3), [](Fields& f) { f.mode = 1; }), 1616},
        LookupCase{"67 E3 JCXZ 32-bit", with(F(0xE3), [](Fields& f) { f.mode = 1; f.asz = 1; }), 163},
        LookupCase{"E8 64-bit", F(0xE8), 817},
        LookupCase{"E8 32-bit", with(F(0xE8), [](Fields& f) { f.mode = 1; }), 816},
        LookupCase{"F3 E0 with MODEOSP", with(F(0xE0), [](Fields& f) { f.rep = 3; f.modep5 = 1; }), 710},
        LookupCase{"F2 E1 with MODEOSP", with(F(0xE1), [](Fields& f) { f.rep = 2; f.modep5 = 1; }), 1746},
        LookupCase{"E0 without MODEOSP", with(F(0xE0), [](Fields& f) { f.rep = 3; }), 1745},
        LookupCase{"D9 D0 FNOP", F(0xD9, 3, 2, 0), 808},
        LookupCase{"D9 D1", F(0xD9, 3, 2, 1), 0},
        LookupCase{"D9 /1 memory", F(0xD9, 0, 1), 0},
        LookupCase{"D9 E4 FTST", F(0xD9, 3, 4, 4), 1421},
        LookupCase{"66 D9 /4 FLDENV 14", with(F(0xD9, 0, 4, 5), [](Fields& f) { f.osz = 1; }), 232},
        LookupCase{"D9 /4 FLDENV 28", F(0xD9, 0, 4, 5), 233},
        LookupCase{"DA E9 FUCOMPP", F(0xDA, 3, 5, 1), 771},
        LookupCase{"DA E8", F(0xDA, 3, 5, 0), 0},
        LookupCase{"DB E3 FNINIT", F(0xDB, 3, 4, 3), 1457},
        LookupCase{"DC E0 FSUBR", F(0xDC, 3, 4, 0), 554},
        LookupCase{"DC /4 memory", F(0xDC, 0, 4, 0), 161},
        LookupCase{"DE D9 FCOMPP", F(0xDE, 3, 3, 1), 1913},
        LookupCase{"DF E0 FNSTSW AX", F(0xDF, 3, 4, 0), 1388},
        LookupCase{"DF F8", F(0xDF, 3, 7, 0), 0},
        LookupCase{"VEX space has no one-byte map", with(F(0x01, 3), [](Fields& f) { f.vexvalid = 1; }), 0},
        LookupCase{"map 4 has no array", with(F(0x01, 3), [](Fields& f) { f.map = 4; }), 0},
        LookupCase{"map above 10", with(F(0x01, 3), [](Fields& f) { f.map = 12; }), 0}));

// zan_find_inst stores a pointer to the found template and its iclass. For 01 with mod 3, that is
// entry 205 and ADD.
TEST(FindInst, StoresTheTemplateAndItsIclass) {
  zan_decoded_inst_s d = record(F(0x01, 3, 1, 0));
  zan_find_inst(&d);
  ASSERT_EQ(d._inst, &zan_template_table[205]);
  EXPECT_EQ(zan_storage_get_iclass(&d._operands), static_cast<uint32_t>(ZAN_ICLASS_ADD));

  // On a miss, _inst points at entry 0, not null, and both its iform and the stored iclass read 0.
  zan_decoded_inst_s miss = record(F(0x26));
  zan_find_inst(&miss);
  ASSERT_EQ(miss._inst, &zan_template_table[0]);
  EXPECT_EQ(zan_inst_iform_enum(miss._inst), 0u);
  EXPECT_EQ(zan_storage_get_iclass(&miss._operands), 0u);
}

// The empty finder answers 0 even for a record, here 01 register form, that the one-byte lookup
// does map to a template.
TEST(EmptyFinder, AnswersNoTemplate) {
  zan_decoded_inst_s d = record(F(0x01, 3));
  EXPECT_EQ(zan_empty_finder(&d), 0u);
}

}  // namespace

namespace {

// Every stored key the generator placed, reached through a record as the length decoder leaves it:
// the generated row functions and key builders must find exactly the template the key was stored with.
TEST(GeneratedFinders, EveryStoredKeyFindsItsTemplate) {
  // The case list must hold over 2000 entries so the loop below cannot pass on an empty or
  // truncated table.
  ASSERT_GT(sizeof zan_finder_cases / sizeof zan_finder_cases[0], 2000u);
  for (const zan_finder_case& c : zan_finder_cases) {
    // Unlike record(), this sets srm from the case rather than from the opcode and never runs the
    // effective-size step, so eosz and easz stay 0. The key builders tested above take sizes from
    // the prefixes and mode instead.
    zan_decoded_inst_s d;
    std::memset(&d, 0, sizeof d);
    zan_operand_storage_s* o = &d._operands;
    zan_storage_set_mode(o, c.mode);
    zan_storage_set_mod(o, c.mod);
    zan_storage_set_reg(o, c.reg);
    zan_storage_set_rm(o, c.rm);
    zan_storage_set_srm(o, c.srm);
    zan_storage_set_lock(o, c.lock);
    zan_storage_set_rep(o, c.rep);
    zan_storage_set_rexb(o, c.rexb);
    zan_storage_set_rexw(o, c.rexw);
    zan_storage_set_osz(o, c.osz);
    zan_storage_set_asz(o, c.asz);
    zan_storage_set_p4(o, c.p4);
    zan_storage_set_modep5(o, c.modep5);
    zan_storage_set_vexvalid(o, c.vexvalid);
    zan_storage_set_map(o, c.map);
    zan_storage_set_nominal_opcode(o, c.opcode);
    ASSERT_EQ(zan_find_template_index(&d), c.template_index)
        << "map " << int(c.map) << " opcode " << std::hex << int(c.opcode) << std::dec << " mode " << int(c.mode)
        << " mod " << int(c.mod) << " reg " << int(c.reg) << " rm " << int(c.rm) << " rep " << int(c.rep);
    // the finder itself answers nothing for the same fields in another encoding space (the
    // dispatcher would pick that space's own finder, which may well hold the key)
    const zan_finder_fn finder = zan_finder_arrays[c.vexvalid][c.map][c.opcode];
    zan_storage_set_vexvalid(o, c.vexvalid + 1);
    EXPECT_EQ(finder(&d), 0u);
  }
}

}  // namespace
