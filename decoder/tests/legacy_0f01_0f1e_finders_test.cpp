// The two-level tables of legacy 0F 01 and 0F 1E: every record the key builders can be given answers
// with the template of its decision row (0 where none), the bucket tables are laid out bucket by
// bucket, a bucket finder refuses the keys of other buckets, and assembled bytes decode to the
// stated templates.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/record.h"
#include "zan/tables_init.h"
#include "zan_finders.h"
#include "zan_key_builders.h"

namespace {

// Each count is both the length of its bucket table and the modulus `zan_bucket_of` takes.
// kBuckets1E equals the 9152 keys with a template that the 0F 1E sweep counts.
constexpr uint32_t kBuckets01 = 4776, kBuckets1E = 9152;

// --- decision rules, written out independently of the generator's rows -------------------------

// 0F 01: template index of a key's inputs, 0 when the table holds no such key.
uint32_t Rule01(uint32_t easz, uint32_t mod3, uint32_t mode, uint32_t osz, uint32_t reg, uint32_t rep, uint32_t rm) {
  // An easz of 0, mode 3 or rep 1 has no row. In the sweeps, Easz yields only 1 to 3 and mode
  // stays below 3, so there only rep 1 reaches this return.
  if (easz == 0 || mode == 3 || rep == 1) return 0;
  // Memory forms ignore osz, and for reg 0 to 4, 6 and 7 also rep. For reg 0 to 3, 64-bit mode
  // (mode 2) takes the longmode row: mode 2 with reg 0 gives 945, and mode 0 with reg 0 gives 946,
  // as the sgdt byte cases expect.
  if (mod3 == 0) {
    static const uint32_t legacy[4] = {946, 1483, 1269, 1787}, longmode[4] = {945, 1484, 1268, 1786};
    if (reg < 4) return mode == 2 ? longmode[reg] : legacy[reg];
    if (reg == 4) return 1325;
    // Only rep 3, which the byte cases reach with an F3 prefix, gives reg 5 a memory form. No
    // prefix, or F2 (rep 2), gives 0.
    if (reg == 5) return rep == 3 ? 1634 : 0;
    // Here reg is 6 or 7; the invlpg byte cases reach 433 with 66 or F2 alike.
    return reg == 6 ? 1918 : 433;
  }
  // Most register-form rows hold only when neither a 66 nor a repeat prefix is present.
  const bool plain = osz == 0 && rep == 0;
  switch (reg) {
    case 0: {
      // For reg 0, rm 0 and rm 5 to 7 hold no row, so they give 0 even without prefixes.
      static const uint32_t t[8] = {0, 256, 255, 1623, 749, 0, 0, 0};
      return plain ? t[rm] : 0;
    }
    case 1:
      // With rm 0, the template follows the effective address size. In 16- and 32-bit modes, easz
      // 1 gives 1278 and easz 2 gives 1277. In 64-bit mode, easz 2 gives 1280 and easz 3 gives
      // 1279. For example, mode 0 with a 67 prefix has asz 1, Easz gives 2, and the result is
      // 1277.
      if (rm == 0) {
        if (!plain) return 0;
        if (mode < 2) return easz == 1 ? 1278 : easz == 2 ? 1277 : 0;
        return easz == 2 ? 1280 : easz == 3 ? 1279 : 0;
      } else {
        static const uint32_t t[8] = {0, 845, 532, 1401, 0, 0, 0, 133};
        return plain ? t[rm] : 0;
      }
    case 2: {
      // Reg 2 rm 2 and rm 3 hold no row.
      static const uint32_t t[8] = {558, 799, 0, 0, 1647, 1615, 628, 440};
      return plain ? t[rm] : 0;
    }
    case 3: {
      // Reg 3 has a row for every rm and ignores osz and rep. Vmrun with F2 66 in 16-bit mode
      // therefore still gives 609.
      static const uint32_t t[8] = {609, 212, 1267, 1192, 1133, 800, 1748, 125};
      return t[rm];
    }
    // Every register form of reg 4 gives one template whatever the prefixes, as the smsw case with
    // 66, F2 and REX expects.
    case 4:
      return 1326;
    case 5:
      // Rm 0 and rm 2 need F3 (rep 3), rm 6 and rm 7 need no prefix, and rm 1, 3, 4 and 5 give
      // nothing.
      if (rm == 0) return rep == 3 ? 227 : 0;
      if (rm == 2) return rep == 3 ? 1096 : 0;
      if (rm == 6) return plain ? 1348 : 0;
      if (rm == 7) return plain ? 1495 : 0;
      return 0;
    case 6:
      return 1919;
    // For reg 7, rm 0 exists only in 64-bit mode (mode 2). Rm 1 and rm 4 exist in every mode with
    // any prefix.
    default:
      if (rm == 0) return mode == 2 ? 1064 : 0;
      if (rm == 1) return 1734;
      if (rm == 4) return 521;
      return 0;
  }
}

// 0F 1E: every form a hint NOP; cet turns F3 /1 into RDSSP and F3 /7 rm 2-3 into ENDBR.
uint32_t Rule1E(uint32_t cet, uint32_t mod3, uint32_t mode, uint32_t osz, uint32_t reg, uint32_t rep, uint32_t rexw,
                uint32_t rm) {
  // Mode 3 and rep 1 hold no 0F 1E row. Every other record gets a template below unless it is a
  // reg 1 form with rexw set outside 64-bit mode, or it lands on rm 2 or rm 3 of the reg 7 table.
  if (mode == 3 || rep == 1) return 0;
  // Every memory form gives 1707, whatever reg, rep, rexw or cet say.
  if (mod3 == 0) return 1707;
  // A register form without a repeat prefix picks by osz alone: 1710 with 66, 1708 without.
  if (rep == 0) return osz ? 1710 : 1708;
  // F2 (rep 2) gives 1709 for any reg and rm.
  if (rep == 2) return 1709;
  // From here on rep is 3 (F3), and reg and rm choose.
  if (reg == 0) return 1711;
  if (reg == 1) {
    // Without rexw, cet switches 1725 to 462. With rexw, the quadword row exists only in 64-bit
    // mode, and there cet switches 1726 to 961.
    if (rexw == 0) return cet ? 462 : 1725;
    if (mode != 2) return 0;
    return cet ? 961 : 1726;
  }
  // Reg 2 to 6 map to consecutive templates: reg 2 gives 1712, as the "F3 /2" byte case expects,
  // and reg 6 gives 1716.
  if (reg < 7) return 1710 + reg;
  // The zeros at rm 2 and rm 3 are never read, because the two returns below answer those rm
  // values first.
  static const uint32_t t[8] = {1717, 1718, 0, 0, 1719, 1720, 1721, 1722};
  // ModRM FA is rm 2 and FB is rm 3. Without cet, both give hint-NOP templates (1723, 1724).
  if (rm == 2) return cet ? 400 : 1723;
  if (rm == 3) return cet ? 1853 : 1724;
  return t[rm];
}

// --- records ---------------------------------------------------------------------------------------

struct Fields {
  // Mode 2 is 64-bit mode. `mod` holds the raw ModRM mod (0 to 3), whereas the keys only ask
  // whether it is 3.
  uint32_t mode = 2, mod = 0, reg = 0, rm = 0, osz = 0, asz = 0, rep = 0, rexw = 0, cet = 0, vexvalid = 0;
};

zan_decoded_inst_s Record(const Fields& f) {
  zan_decoded_inst_s d;
  // The whole record is zeroed so that every input no setter below touches reads as 0.
  std::memset(&d, 0, sizeof d);
  zan_operand_storage_s* o = &d._operands;
  zan_storage_set_mode(o, f.mode);
  // The 0F 01 and 0F 1E finders are reached through map 1, so every record is placed there.
  zan_storage_set_map(o, 1);
  zan_storage_set_mod(o, f.mod);
  zan_storage_set_reg(o, f.reg);
  zan_storage_set_rm(o, f.rm);
  zan_storage_set_osz(o, f.osz);
  zan_storage_set_asz(o, f.asz);
  zan_storage_set_rep(o, f.rep);
  zan_storage_set_rexw(o, f.rexw);
  zan_storage_set_cet(o, f.cet);
  // A nonzero vexvalid puts the record in another encoding space, whose keys the legacy tables
  // never hold.
  zan_storage_set_vexvalid(o, f.vexvalid);
  return d;
}

// The record whose 0F 1E key is `key` (below 2^17): every input of that key is a plain field.
zan_decoded_inst_s Record1E(uint64_t key) {
  // The key bits run as follows: bit 0 cet, bit 1 the mod3 flag, bits 2–3 mode, bit 4 osz, bits
  // 5–7 reg, bits 8–9 rep, bit 10 rexw, bits 11–13 rm and bits 14–16 vexvalid. For example, key
  // 5098 has mod3 1, mode 2, reg 7, rep 3 and rm 2, which is F3 0F 1E FA in 64-bit mode.
  Fields f;
  f.cet = key & 1;
  // The key keeps only whether mod is 3, so a set bit becomes mod 3 and a clear bit becomes mod 0.
  f.mod = (key >> 1 & 1) ? 3 : 0;
  f.mode = key >> 2 & 3;
  f.osz = key >> 4 & 1;
  f.reg = key >> 5 & 7;
  f.rep = key >> 8 & 3;
  f.rexw = key >> 10 & 1;
  f.rm = key >> 11 & 7;
  f.vexvalid = static_cast<uint32_t>(key >> 14 & 7);
  return Record(f);
}

// The table is indexed by the address-size prefix flag, then by mode. Without 67, mode 0, 1 and 2
// give 1, 2 and 3. With 67 they give 2, 1 and 2: in 64-bit mode the prefix drops to 32-bit and
// never to 16-bit. Mode 3 would index past the row.
uint32_t Easz(uint32_t asz, uint32_t mode) {
  static const uint32_t t[2][3] = {{1, 2, 3}, {2, 1, 2}};
  return t[asz][mode];
}

class TwoLevel : public ::testing::Test {
 protected:
  // The tables are built once, before any test of the suite looks anything up. The parameterized
  // fixtures below inherit this by deriving from TwoLevel.
  static void SetUpTestSuite() { zan_tables_init(); }
};

// --- lookups over every record ---------------------------------------------------------------------

TEST_F(TwoLevel, Op01EveryRecordGivesTheTemplateOfItsRow) {
  size_t found = 0;
  // Mode 3 is left out, since Rule01 gives 0 for it. Mod 1 and 2 are swept as well, because the
  // finder must treat them exactly like mod 0.
  for (uint32_t mode = 0; mode < 3; ++mode)
    for (uint32_t asz = 0; asz < 2; ++asz)
      for (uint32_t mod : {0u, 1u, 2u, 3u})
        for (uint32_t reg = 0; reg < 8; ++reg)
          for (uint32_t rm = 0; rm < 8; ++rm)
            for (uint32_t osz = 0; osz < 2; ++osz)
              for (uint32_t rep = 0; rep < 4; ++rep) {
                Fields f;
                f.mode = mode, f.asz = asz, f.mod = mod, f.reg = reg, f.rm = rm, f.osz = osz, f.rep = rep;
                const zan_decoded_inst_s d = Record(f);
                // Easz and `mod == 3` turn the raw fields into the inputs the key actually holds.
                const uint32_t want = Rule01(Easz(asz, mode), mod == 3, mode, osz, reg, rep, rm);
                ASSERT_EQ(zan_find_legacy_0f_op01(&d), want)
                    << "mode " << mode << " asz " << asz << " mod " << mod << " reg " << reg << " rm " << rm
                    << " osz " << osz << " rep " << rep;
                found += want != 0;
                // another encoding space never reaches a stored key
                f.vexvalid = 1;
                const zan_decoded_inst_s v = Record(f);
                ASSERT_EQ(zan_find_legacy_0f_op01(&v), 0u);
              }
  // 2112 memory-form and 1074 register-form keys can arise, each for mod 0, 1 and 2 alike
  EXPECT_EQ(found, 2112u * 3 + 1074u);
}

TEST_F(TwoLevel, Op1EEveryKeyBelow16384GivesTheTemplateOfItsRow) {
  size_t stored = 0;
  // 16384 is 2^14, which covers every combination of bits 0–13 with vexvalid 0.
  for (uint64_t key = 0; key < 16384; ++key) {
    const zan_decoded_inst_s d = Record1E(key);
    // Rebuilding the key from the record must give back the same number. This ties the bit layout
    // of Record1E to the key builder, so that the key numbers used in the checks below mean what
    // they say.
    ASSERT_EQ(zan_key_cet_mod3_mode_osz_reg_rep_rexw_rm_vexvalid(&d), key);
    const uint32_t want = Rule1E(key & 1, key >> 1 & 1, key >> 2 & 3, key >> 4 & 1, key >> 5 & 7, key >> 8 & 3,
                                 key >> 10 & 1, key >> 11 & 7);
    ASSERT_EQ(zan_find_legacy_0f_op1e(&d), want) << "key " << key;
    stored += want != 0;
    // the same inputs in another encoding space
    const zan_decoded_inst_s v = Record1E(key | 1u << 14);
    ASSERT_EQ(zan_find_legacy_0f_op1e(&v), 0u) << "key " << key;
  }
  EXPECT_EQ(stored, 9152u);
}

TEST_F(TwoLevel, BucketFinderRefusesTheKeysOfOtherBuckets) {
  // Each 0F 1E key is offered to the finders of its two neighbouring buckets (both directions, so
  // single-key, two-row and three-row finders are all asked about keys they do not hold).
  for (uint64_t key = 0; key < 16384; ++key) {
    const zan_decoded_inst_s d = Record1E(key);
    // The bucket the key's own lookup goes to. The neighbours below wrap around modulo the bucket
    // count, so bucket 0 is also offered keys of the last bucket.
    const uint32_t b = zan_bucket_of(key, kBuckets1E);
    // The bucket's own finder must agree with the full lookup, including the 0 for keys without a
    // template that still hash into this bucket.
    ASSERT_EQ(zan_legacy_0f_op1e_buckets[b].finder(&d), zan_find_legacy_0f_op1e(&d));
    for (uint32_t other : {(b + 1) % kBuckets1E, (b + kBuckets1E - 1) % kBuckets1E})
      ASSERT_EQ(zan_legacy_0f_op1e_buckets[other].finder(&d), 0u) << "key " << key << " bucket " << other;
  }
  // 0F 01: the stated probes of one bucket with a key of another
  Fields f;  // key 19: SGDT in 64-bit mode without prefixes, bucket 3546
  f.mode = 2;
  const zan_decoded_inst_s d19 = Record(f);
  // This confirms the key number that the two probes below are stated for.
  ASSERT_EQ(zan_key_easz_mod3_mode_osz_reg_rep_rm_vexvalid(&d19), 19u);
  // 945 is the template the "sgdt in 64-bit mode" byte case expects.
  EXPECT_EQ(zan_legacy_0f_op01_buckets[3546].finder(&d19), 945u);
  EXPECT_EQ(zan_legacy_0f_op01_buckets[3357].finder(&d19), 0u);  // row 1 holds 2501
}

// --- bucket tables ---------------------------------------------------------------------------------

struct TableShape {
  // `buckets` is the table length passed to `zan_bucket_of`; `empty` is how many buckets must hold
  // `zan_empty_finder`.
  const char* name;
  const zan_bucket_entry* table;
  uint32_t buckets, empty;
};

// Without this, gtest would print the parameter as raw bytes; with it, a failure names the table.
void PrintTo(const TableShape& t, std::ostream* os) { *os << t.name; }

class BucketTable : public TwoLevel, public ::testing::WithParamInterface<TableShape> {};

TEST_P(BucketTable, OneRecordPerBucketEachWithItsOwnFinder) {
  const TableShape& t = GetParam();
  uint32_t empty = 0;
  std::set<zan_finder_fn> finders;
  for (uint32_t b = 0; b < t.buckets; ++b) {
    const zan_bucket_entry& e = t.table[b];
    // Empty buckets point at `zan_empty_finder`, never at null, so every slot can be called
    // without a check.
    ASSERT_NE(e.finder, nullptr) << b;
    if (e.finder == zan_empty_finder) {
      ++empty;
      EXPECT_EQ(e.key, 0u) << "empty bucket " << b;
      continue;
    }
    // The std::set rejects a second insertion of the same pointer, so two non-empty buckets
    // sharing one finder fail here.
    EXPECT_TRUE(finders.insert(e.finder).second) << "bucket " << b << " shares its finder";
    // the record keeps the bucket's largest key, which lands in this very bucket
    EXPECT_EQ(zan_bucket_of(e.key, t.buckets), b) << "bucket " << b << " key " << e.key;
  }
  // The count covers only buckets holding `zan_empty_finder`, and each of them must also have key
  // 0.
  EXPECT_EQ(empty, t.empty);
  EXPECT_EQ(t.table[t.buckets - 1].finder, zan_empty_finder);  // the last bucket is empty in both
}

// The name generator makes the test names end in op01 and op1e.
INSTANTIATE_TEST_SUITE_P(Legacy0F, BucketTable,
                         ::testing::Values(TableShape{"op01", zan_legacy_0f_op01_buckets, kBuckets01, 1267},
                                           TableShape{"op1e", zan_legacy_0f_op1e_buckets, kBuckets1E, 2205}),
                         [](const ::testing::TestParamInfo<TableShape>& i) { return std::string(i.param.name); });

TEST_F(TwoLevel, StatedBucketRecords) {
  EXPECT_EQ(zan_legacy_0f_op01_buckets[0].key, 4181u);    // single key, a register form never decoded
  EXPECT_EQ(zan_legacy_0f_op01_buckets[2452].finder, zan_empty_finder);
  // Three keys hash to bucket 0, and the record holds the largest of them.
  EXPECT_EQ(zan_legacy_0f_op1e_buckets[0].key, 10946u);   // keys 0, 4181 and 10946
  EXPECT_EQ(zan_legacy_0f_op1e_buckets[6747].key, 5098u);  // F3 0F 1E FA as the analyzer decodes it
  EXPECT_EQ(zan_legacy_0f_op1e_buckets[7659].key, 13033u);
  EXPECT_EQ(zan_legacy_0f_op1e_buckets[2405].finder, zan_empty_finder);
}

// --- assembled bytes -------------------------------------------------------------------------------

struct BytesCase {
  const char* what;
  std::vector<uint8_t> bytes;
  uint32_t mode;
  uint32_t chip;
  // A template index of 0 still points `_inst` at row 0 of the template table, so the index
  // comparison in the test holds for failures too.
  uint32_t template_index;  // 0: the decode fails with GENERAL_ERROR
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.what; }

class DecodedBytes : public TwoLevel, public ::testing::WithParamInterface<BytesCase> {};

constexpr uint32_t k16 = ildtest::kMode16, k32 = ildtest::kMode32, k64 = ildtest::kMode64;
constexpr uint32_t kAll = ZAN_CHIP_ALL, kRook = ZAN_CHIP_ROOK;

// Each case decodes its bytes in its mode and checks which template row the decoder picked.
TEST_P(DecodedBytes, FindTheStatedTemplate) {
  const BytesCase& c = GetParam();
  zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode, c.chip);
  const zan_error_enum_t err = zan_decode_bytes(&d, c.bytes.data(), c.bytes.size());
  // Even a failed decode must leave `_inst` set: the index check below relies on row 0 standing
  // for "no template".
  ASSERT_NE(d._inst, nullptr);
  EXPECT_EQ(static_cast<uint32_t>(d._inst - zan_template_table), c.template_index);
  if (c.template_index == 0) {
    EXPECT_EQ(err, ZAN_ERROR_GENERAL_ERROR);
  } else if (c.chip == kAll) {
    EXPECT_EQ(err, ZAN_ERROR_NONE);
  }
}

// Each expected index follows Rule01. For example, "monitor with 67 in 64-bit mode" has asz 1 and
// mode 2, Easz gives 2, and the rule yields 1280. With F2 F3, the newer chips let F3 decide (rep
// 3, 1634), while the older chip lets F2 decide (rep 2), which holds no /5 memory row.
INSTANTIATE_TEST_SUITE_P(
    Legacy0F01, DecodedBytes,
    ::testing::Values(
        BytesCase{"lgdt [eax] in 32-bit mode", {0x0F, 0x01, 0x10}, k32, kAll, 1269},
        BytesCase{"sgdt with 67 in 16-bit mode", {0x67, 0x0F, 0x01, 0x00}, k16, kAll, 946},
        BytesCase{"sgdt [bp] disp16 in 16-bit mode", {0x0F, 0x01, 0x06, 0x34, 0x12}, k16, kAll, 946},
        BytesCase{"sgdt in 64-bit mode", {0x0F, 0x01, 0x00}, k64, kAll, 945},
        BytesCase{"sgdt with 67 in 64-bit mode", {0x67, 0x0F, 0x01, 0x00}, k64, kAll, 945},
        BytesCase{"sgdt with 66 in 64-bit mode", {0x66, 0x0F, 0x01, 0x00}, k64, kAll, 945},
        BytesCase{"sgdt rip-relative", {0x0F, 0x01, 0x05, 0, 0, 0, 0}, k64, kAll, 945},
        BytesCase{"sgdt with sib", {0x0F, 0x01, 0x04, 0x24}, k64, kAll, 945},
        BytesCase{"invlpg with 66", {0x66, 0x0F, 0x01, 0x38}, k64, kAll, 433},
        BytesCase{"invlpg with F2", {0xF2, 0x0F, 0x01, 0x38}, k64, kAll, 433},
        BytesCase{"smsw [rax] with F3", {0xF3, 0x0F, 0x01, 0x20}, k64, kAll, 1325},
        BytesCase{"rstorssp", {0xF3, 0x0F, 0x01, 0x28}, k64, kAll, 1634},
        BytesCase{"rstorssp in 16-bit mode", {0xF3, 0x0F, 0x01, 0x28}, k16, kAll, 1634},
        BytesCase{"0F 01 /5 memory without F3", {0x0F, 0x01, 0x28}, k64, kAll, 0},
        BytesCase{"0F 01 /5 memory with F2", {0xF2, 0x0F, 0x01, 0x28}, k64, kAll, 0},
        BytesCase{"0F 01 /5 memory with 67 in 16-bit mode", {0x67, 0x0F, 0x01, 0x28}, k16, kAll, 0},
        BytesCase{"F2 F3: the last prefix counts", {0xF2, 0xF3, 0x0F, 0x01, 0x28}, k64, kAll, 1634},
        BytesCase{"F2 F3: the first prefix counts on old chips", {0xF2, 0xF3, 0x0F, 0x01, 0x28}, k32, kRook, 0},
        BytesCase{"vmcall", {0x0F, 0x01, 0xC1}, k64, kAll, 256},
        BytesCase{"vmcall with 66", {0x66, 0x0F, 0x01, 0xC1}, k64, kAll, 0},
        BytesCase{"vmcall with F3", {0xF3, 0x0F, 0x01, 0xC1}, k64, kAll, 0},
        BytesCase{"monitor in 64-bit mode", {0x0F, 0x01, 0xC8}, k64, kAll, 1279},
        BytesCase{"monitor with 67 in 64-bit mode", {0x67, 0x0F, 0x01, 0xC8}, k64, kAll, 1280},
        BytesCase{"monitor in 32-bit mode", {0x0F, 0x01, 0xC8}, k32, kAll, 1277},
        BytesCase{"monitor with 67 in 32-bit mode", {0x67, 0x0F, 0x01, 0xC8}, k32, kAll, 1278},
        BytesCase{"monitor in 16-bit mode", {0x0F, 0x01, 0xC8}, k16, kAll, 1278},
        BytesCase{"monitor with 67 in 16-bit mode", {0x67, 0x0F, 0x01, 0xC8}, k16, kAll, 1277},
        BytesCase{"monitor with 66", {0x66, 0x0F, 0x01, 0xC8}, k64, kAll, 0},
        BytesCase{"clac", {0x0F, 0x01, 0xCA}, k64, kAll, 532},
        BytesCase{"clac with 67", {0x67, 0x0F, 0x01, 0xCA}, k64, kAll, 532},
        BytesCase{"clac with 66", {0x66, 0x0F, 0x01, 0xCA}, k64, kAll, 0},
        BytesCase{"mwait with F3", {0xF3, 0x0F, 0x01, 0xC9}, k64, kAll, 0},
        BytesCase{"encls", {0x0F, 0x01, 0xCF}, k64, kAll, 133},
        BytesCase{"xgetbv", {0x0F, 0x01, 0xD0}, k64, kAll, 558},
        BytesCase{"xend", {0x0F, 0x01, 0xD5}, k64, kAll, 1615},
        BytesCase{"xtest", {0x0F, 0x01, 0xD6}, k64, kAll, 628},
        BytesCase{"vmrun with F2 66 in 16-bit mode", {0xF2, 0x66, 0x0F, 0x01, 0xD8}, k16, kAll, 609},
        BytesCase{"skinit with F3", {0xF3, 0x0F, 0x01, 0xDE}, k32, kAll, 1748},
        BytesCase{"smsw r13w with 66 F2 and REX", {0x66, 0xF2, 0x41, 0x0F, 0x01, 0xE5}, k64, kAll, 1326},
        BytesCase{"lmsw with F3 in 16-bit mode", {0xF3, 0x0F, 0x01, 0xF3}, k16, kAll, 1919},
        BytesCase{"setssbsy", {0xF3, 0x0F, 0x01, 0xE8}, k64, kAll, 227},
        BytesCase{"setssbsy with 66", {0x66, 0xF3, 0x0F, 0x01, 0xE8}, k64, kAll, 227},
        BytesCase{"0F 01 E8 without F3", {0x0F, 0x01, 0xE8}, k64, kAll, 0},
        BytesCase{"0F 01 E8 with F2", {0xF2, 0x0F, 0x01, 0xE8}, k64, kAll, 0},
        BytesCase{"saveprevssp in 32-bit mode", {0xF3, 0x0F, 0x01, 0xEA}, k32, kAll, 1096},
        BytesCase{"rdpkru", {0x0F, 0x01, 0xEE}, k64, kAll, 1348},
        BytesCase{"rdpkru with 66", {0x66, 0x0F, 0x01, 0xEE}, k64, kAll, 0},
        BytesCase{"rdpkru with F3", {0xF3, 0x0F, 0x01, 0xEE}, k64, kAll, 0},
        BytesCase{"swapgs", {0x0F, 0x01, 0xF8}, k64, kAll, 1064},
        BytesCase{"swapgs with 66 F2", {0x66, 0xF2, 0x0F, 0x01, 0xF8}, k64, kAll, 1064},
        BytesCase{"swapgs in 32-bit mode", {0x0F, 0x01, 0xF8}, k32, kAll, 0},
        BytesCase{"swapgs in 16-bit mode", {0x0F, 0x01, 0xF8}, k16, kAll, 0},
        BytesCase{"rdtscp", {0x0F, 0x01, 0xF9}, k64, kAll, 1734},
        BytesCase{"clzero with 67", {0x67, 0x0F, 0x01, 0xFC}, k64, kAll, 521},
        BytesCase{"0F 01 C0", {0x0F, 0x01, 0xC0}, k64, kAll, 0},
        BytesCase{"0F 01 FD", {0x0F, 0x01, 0xFD}, k64, kAll, 0},
        BytesCase{"0F 01 EC in 16-bit mode", {0x0F, 0x01, 0xEC}, k16, kAll, 0}));

// Each expected index follows Rule1E with cet 0: F3 0F 1E FA has reg 7 and rm 2 and yields 1723. A
// REX byte before F3 is not adjacent to the opcode, so rexw stays 0 and the result is 1725 rather
// than 1726.
INSTANTIATE_TEST_SUITE_P(
    Legacy0F1E, DecodedBytes,
    ::testing::Values(
        BytesCase{"endbr64 decodes as a hint NOP", {0xF3, 0x0F, 0x1E, 0xFA}, k64, kAll, 1723},
        BytesCase{"endbr64 bytes in 32-bit mode", {0xF3, 0x0F, 0x1E, 0xFA}, k32, kAll, 1723},
        BytesCase{"endbr64 bytes with 66", {0x66, 0xF3, 0x0F, 0x1E, 0xFA}, k64, kAll, 1723},
        BytesCase{"endbr64 bytes with REX.W", {0xF3, 0x48, 0x0F, 0x1E, 0xFA}, k64, kAll, 1723},
        BytesCase{"endbr32 bytes", {0xF3, 0x0F, 0x1E, 0xFB}, k64, kAll, 1724},
        BytesCase{"rdsspd bytes", {0xF3, 0x0F, 0x1E, 0xC8}, k64, kAll, 1725},
        BytesCase{"rdsspd bytes with 66", {0x66, 0xF3, 0x0F, 0x1E, 0xC8}, k64, kAll, 1725},
        BytesCase{"rdsspq bytes", {0xF3, 0x48, 0x0F, 0x1E, 0xC8}, k64, kAll, 1726},
        BytesCase{"REX before F3 does not count", {0x48, 0xF3, 0x0F, 0x1E, 0xC8}, k64, kAll, 1725},
        BytesCase{"F2 F3: the last prefix counts", {0xF2, 0xF3, 0x0F, 0x1E, 0xC0}, k64, kAll, 1711},
        BytesCase{"F3 F2: the last prefix counts", {0xF3, 0xF2, 0x0F, 0x1E, 0xC0}, k64, kAll, 1709},
        BytesCase{"F2 F3: the first prefix counts on old chips", {0xF2, 0xF3, 0x0F, 0x1E, 0xC0}, k32, kRook, 1709},
        BytesCase{"F2 0F 1E FA", {0xF2, 0x0F, 0x1E, 0xFA}, k64, kAll, 1709},
        BytesCase{"nop eax, eax", {0x0F, 0x1E, 0xC0}, k64, kAll, 1708},
        BytesCase{"nop ax, ax", {0x66, 0x0F, 0x1E, 0xC0}, k64, kAll, 1710},
        BytesCase{"F3 /2", {0xF3, 0x0F, 0x1E, 0xD0}, k64, kAll, 1712},
        BytesCase{"F3 /7 rm 0", {0xF3, 0x0F, 0x1E, 0xF8}, k64, kAll, 1717},
        BytesCase{"F3 /7 rm 7", {0xF3, 0x0F, 0x1E, 0xFF}, k64, kAll, 1722},
        BytesCase{"memory form in 32-bit mode", {0x0F, 0x1E, 0x00}, k32, kAll, 1707},
        BytesCase{"memory form with F3 /1", {0xF3, 0x0F, 0x1E, 0x08}, k64, kAll, 1707},
        BytesCase{"memory form with F3 REX.W /1 rm 5", {0xF3, 0x48, 0x0F, 0x1E, 0x0D, 0, 0, 0, 0}, k64, kAll, 1707},
        BytesCase{"register form with 66 F2 REX.W", {0x66, 0xF2, 0x48, 0x0F, 0x1E, 0xE4}, k64, kAll, 1709}));

// The control-flow-enforcement rows answer only when a caller sets `cet` itself before the lookup.
TEST_F(TwoLevel, CetRowsAnswerOnlyWithTheInputSet) {
  // `without` and `with` are the iform names expected with cet 0 and with cet 1.
  struct Case {
    std::vector<uint8_t> bytes;
    uint32_t mode;
    const char* without;
    const char* with;
  };
  const Case cases[] = {
      {{0xF3, 0x0F, 0x1E, 0xFA}, k64, "NOP_GPRv_GPRv_0F1E", "ENDBR64"},
      {{0xF3, 0x0F, 0x1E, 0xFA}, k32, "NOP_GPRv_GPRv_0F1E", "ENDBR64"},
      {{0xF3, 0x0F, 0x1E, 0xFB}, k64, "NOP_GPRv_GPRv_0F1E", "ENDBR32"},
      {{0xF3, 0x0F, 0x1E, 0xC8}, k64, "NOP_GPRv_GPRv_0F1E", "RDSSPD_GPR32u32"},
      {{0xF3, 0x48, 0x0F, 0x1E, 0xC8}, k64, "NOP_GPRv_GPRv_0F1E", "RDSSPQ_GPR64u64"},
      {{0xF3, 0x0F, 0x1E, 0x08}, k64, "NOP_MEMv_GPRv_0F1E", "NOP_MEMv_GPRv_0F1E"},
      {{0xF2, 0x0F, 0x1E, 0xFA}, k64, "NOP_GPRv_GPRv_0F1E", "NOP_GPRv_GPRv_0F1E"},
  };
  for (const Case& c : cases) {
    for (uint32_t cet : {0u, 1u}) {
      // Only length decoding runs, so the record holds the decoded fields but not yet a template.
      // The full lookup below then sees exactly the cet set here.
      ildtest::IldResult r = ildtest::RunIld(c.bytes, c.mode, kAll);
      ASSERT_EQ(r.status, 0u);
      // The decode path leaves cet as it is, so each pass sets it explicitly before the lookup.
      zan_storage_set_cet(&r.record._operands, cet);
      // The memory form and the F2 form must give the same iform both times, since cet reaches
      // only F3 register rows.
      const uint32_t t = zan_find_template_index(&r.record);
      ASSERT_NE(t, 0u);
      EXPECT_STREQ(zan_iform_enum_t2str(static_cast<zan_iform_enum_t>(zan_template_table[t]._iform_enum)),
                   cet ? c.with : c.without)
          << ildtest::HexText(c.bytes.data(), c.bytes.size()) << " cet " << cet;
    }
  }
}

}  // namespace
