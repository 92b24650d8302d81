// Decode entry: chip switches, input limits and the outcomes it decides itself; effective sizes.
#include <gtest/gtest.h>

#include <vector>

#include "ild_test_util.h"
#include "internal/decode_stages.h"
#include "internal/eff_sizes.h"
#include "internal/templates.h"
#include "zan/chip_features.h"
#include "zan/decode.h"
#include "zan/tables_init.h"

namespace {

using namespace ildtest;

class DecodeEntry : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

zan_error_enum_t DecodeGuarded(zan_decoded_inst_s* d, const std::vector<uint8_t>& bytes, size_t length) {
  GuardedBytes buf(bytes);
  const zan_error_enum_t e = zan_decode_bytes(d, buf.data(), length);
  d->_byte_array = nullptr;
  return e;
}

TEST_F(DecodeEntry, EmptyBufferIsTooShort) {
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  EXPECT_EQ(DecodeGuarded(&d, {}, 0), ZAN_ERROR_BUFFER_TOO_SHORT);
  EXPECT_EQ(zan_storage_get_out_of_bytes(&d._operands), 1u);
}

TEST_F(DecodeEntry, PrefixesOnlyBelowFifteenBytesAreTooShort) {
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  EXPECT_EQ(DecodeGuarded(&d, std::vector<uint8_t>(14, 0x66), 14), ZAN_ERROR_BUFFER_TOO_SHORT);
  EXPECT_EQ(zan_storage_get_max_bytes(&d._operands), 14u);
}

TEST_F(DecodeEntry, FifteenPrefixesAreTooLong) {
  std::vector<uint8_t> bytes(15, 0x66);
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  EXPECT_EQ(DecodeGuarded(&d, bytes, 15), ZAN_ERROR_INSTR_TOO_LONG);
  bytes.insert(bytes.end(), {0x90, 0x90, 0x90, 0x90, 0x90});
  d = PreparedRecord(kMode64);
  EXPECT_EQ(DecodeGuarded(&d, bytes, 20), ZAN_ERROR_INSTR_TOO_LONG);
  EXPECT_EQ(zan_storage_get_max_bytes(&d._operands), 15u);
}

// Only the first 15 bytes are ever looked at, so a length above what 32 bits hold must not wrap
// into a short one.
TEST_F(DecodeEntry, HugeLengthIsCappedNotWrapped) {
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  const std::vector<uint8_t> bytes(16, 0x66);
  GuardedBytes buf(bytes);
  const size_t huge = sizeof(size_t) > 4 ? (size_t{1} << 32) + 1 : 16;
  EXPECT_EQ(zan_decode_with_offset(&d, buf.data(), 0, huge), ZAN_ERROR_INSTR_TOO_LONG);
  EXPECT_EQ(zan_storage_get_max_bytes(&d._operands), 15u);
}

TEST_F(DecodeEntry, MissingBufferOrRecord) {
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  EXPECT_EQ(zan_decode_bytes(&d, nullptr, 10), ZAN_ERROR_BUFFER_TOO_SHORT);
  EXPECT_EQ(zan_decode_with_offset(&d, nullptr, 4, 10), ZAN_ERROR_BUFFER_TOO_SHORT);
  const uint8_t nop = 0x90;
  EXPECT_EQ(zan_decode_bytes(nullptr, &nop, 1), ZAN_ERROR_NO_OUTPUT_POINTER);
}

// The length decoder's error comes back as the result and stays in the record.
TEST_F(DecodeEntry, LengthDecoderErrorsAreReturned) {
  struct Case {
    const char* bytes;
    uint32_t mode;
    zan_error_enum_t want;
  } cases[] = {
      {"66 C5 F8 77", kMode64, ZAN_ERROR_BAD_LEGACY_PREFIX},
      {"48 C5 F8 77", kMode64, ZAN_ERROR_BAD_REX_PREFIX},
      {"0F 39 00 C0", kMode64, ZAN_ERROR_BAD_MAP},
      {"62 F1 78 48 58 90", kMode64, ZAN_ERROR_BAD_EVEX_UBIT},
      {"62 F1 7C 40 58 C1", kMode32, ZAN_ERROR_BAD_EVEX_V_PRIME},
      {"0F 04 C0", kMode32, ZAN_ERROR_GENERAL_ERROR},
      {"8B 05 11 22", kMode64, ZAN_ERROR_BUFFER_TOO_SHORT},
  };
  for (const Case& c : cases) {
    zan_decoded_inst_s d = PreparedRecord(c.mode);
    const std::vector<uint8_t> bytes = Hex(c.bytes);
    EXPECT_EQ(DecodeGuarded(&d, bytes, bytes.size()), c.want) << c.bytes;
    EXPECT_EQ(zan_storage_get_error(&d._operands), static_cast<uint32_t>(c.want)) << c.bytes;
  }
}

// XOP map 10 has no opcode 00: the bytes length-decode cleanly and find no template. That outcome
// is returned only; the record's error stays NONE.
TEST_F(DecodeEntry, NoTemplateIsReturnedNotStored) {
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  const std::vector<uint8_t> bytes = Hex("8F EA 78 00 C0 11 22 33 44");
  EXPECT_EQ(DecodeGuarded(&d, bytes, bytes.size()), ZAN_ERROR_GENERAL_ERROR);
  EXPECT_EQ(zan_storage_get_error(&d._operands), static_cast<uint32_t>(ZAN_ERROR_NONE));
  EXPECT_EQ(d._decoded_length, 9u);
  EXPECT_EQ(zan_storage_get_iclass(&d._operands), 0u);
  EXPECT_EQ(d._inst, zan_inst_table_base());
  EXPECT_EQ(zan_storage_get_eosz(&d._operands), 2u);
  EXPECT_EQ(zan_storage_get_easz(&d._operands), 3u);
}

TEST_F(DecodeEntry, OffsetDecodesFromThereAndStaysInside) {
  // Three filler bytes, then a RIP-relative load; the 10 bytes end at a guard page.
  const std::vector<uint8_t> bytes = Hex("CC CC CC 48 8B 05 11 22 33 44");
  GuardedBytes buf(bytes);
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  const zan_error_enum_t e = zan_decode_with_offset(&d, buf.data(), 3, 7);
  EXPECT_NE(e, ZAN_ERROR_BUFFER_TOO_SHORT);
  EXPECT_EQ(zan_storage_get_error(&d._operands), static_cast<uint32_t>(ZAN_ERROR_NONE));
  EXPECT_EQ(d._decoded_length, 7u);
  EXPECT_EQ(zan_storage_get_nominal_opcode(&d._operands), 0x8Bu);
  EXPECT_EQ(zan_storage_get_max_bytes(&d._operands), 7u);
  // One byte fewer than the instruction needs, and the guard page right after them.
  GuardedBytes cut(Hex("CC CC CC 48 8B 05 11 22 33"));
  d = PreparedRecord(kMode64);
  EXPECT_EQ(zan_decode_with_offset(&d, cut.data(), 3, 6), ZAN_ERROR_BUFFER_TOO_SHORT);
}

// ---- outcomes after the template is found ----

struct OutcomeCase {
  const char* bytes;
  uint32_t mode;
  uint32_t chip;
  zan_error_enum_t want;
  uint32_t stored;  // what `error` holds afterwards
};

TEST_F(DecodeEntry, FinalChecksAndChipTest) {
  const OutcomeCase cases[] = {
      {"F0 01 00", kMode64, ZAN_CHIP_INVALID, ZAN_ERROR_NONE, ZAN_ERROR_NONE},             // lock add [rax]
      {"F0 8B 00", kMode64, ZAN_CHIP_INVALID, ZAN_ERROR_BAD_LOCK_PREFIX, ZAN_ERROR_BAD_LOCK_PREFIX},
      {"F0 01 C0", kMode64, ZAN_CHIP_INVALID, ZAN_ERROR_BAD_LOCK_PREFIX, ZAN_ERROR_BAD_LOCK_PREFIX},
      {"C8 10 00 01", kMode32, ZAN_CHIP_INVALID, ZAN_ERROR_NONE, ZAN_ERROR_NONE},  // enter
      {"48 8B 05 11 22 33 44", kMode64, ZAN_CHIP_INVALID, ZAN_ERROR_NONE, ZAN_ERROR_NONE},
  };
  for (const OutcomeCase& c : cases) {
    zan_decoded_inst_s d = PreparedRecord(c.mode, c.chip);
    const std::vector<uint8_t> bytes = Hex(c.bytes);
    EXPECT_EQ(DecodeGuarded(&d, bytes, bytes.size()), c.want) << c.bytes << " chip " << c.chip;
    EXPECT_EQ(zan_storage_get_error(&d._operands), c.stored) << c.bytes << " chip " << c.chip;
    EXPECT_EQ(d._decoded_length, bytes.size()) << c.bytes;
  }
}

// The chip test comes last and is only returned: the same bytes decode with chip 0, and with a
// chip exactly when the chip has the form's isa-set.
TEST_F(DecodeEntry, ChipTestFollowsTheFormsIsaSet) {
  const std::vector<uint8_t> bytes = Hex("C8 10 00 01");
  zan_decoded_inst_s d = PreparedRecord(kMode32);
  ASSERT_EQ(DecodeGuarded(&d, bytes, 4), ZAN_ERROR_NONE);
  const uint32_t isa_set = zan_iform_isa_set(zan_inst_iform_enum(d._inst));
  for (uint32_t chip : {ZAN_CHIP_ROOK, ZAN_CHIP_OSPREY, ZAN_CHIP_KITE, ZAN_CHIP_AMD, ZAN_CHIP_ALL}) {
    d = PreparedRecord(kMode32, chip);
    const zan_error_enum_t want =
        zan_isa_set_valid_for_chip(isa_set, chip) ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP;
    EXPECT_EQ(DecodeGuarded(&d, bytes, 4), want) << "chip " << chip;
    EXPECT_EQ(zan_storage_get_error(&d._operands), static_cast<uint32_t>(ZAN_ERROR_NONE));
  }
}

// A feature set replaces the chip table in the final test.
TEST_F(DecodeEntry, FeatureSetDecidesTheChipTest) {
  const std::vector<uint8_t> bytes = Hex("C8 10 00 01");
  GuardedBytes buf(bytes);
  zan_decoded_inst_s d = PreparedRecord(kMode32);
  ASSERT_EQ(zan_decode_for_chip(&d, buf.data(), 4, nullptr), ZAN_ERROR_NONE);
  const uint32_t isa_set = zan_iform_isa_set(zan_inst_iform_enum(d._inst));

  zan_chip_features set{};
  zan_set_chip_feature(&set, isa_set, 1);
  d = PreparedRecord(kMode32);
  EXPECT_EQ(zan_decode_for_chip(&d, buf.data(), 4, &set), ZAN_ERROR_NONE);
  zan_set_chip_feature(&set, isa_set, 0);
  d = PreparedRecord(kMode32);
  EXPECT_EQ(zan_decode_for_chip(&d, buf.data(), 4, &set), ZAN_ERROR_INVALID_FOR_CHIP);
  EXPECT_EQ(zan_storage_get_error(&d._operands), static_cast<uint32_t>(ZAN_ERROR_NONE));
}

// ---- chip switches ----

struct ChipCase {
  uint32_t chip;
  uint32_t modep5, modep55c, mode_first_prefix, p4, lzcnt, tzcnt;
};

TEST_F(DecodeEntry, ChipSwitches) {
  const ChipCase cases[] = {
      {ZAN_CHIP_INVALID, 0, 0, 0, 1, 1, 1},
      {ZAN_CHIP_ROOK, 0, 0, 1, 0, 0, 0},
      {ZAN_CHIP_EGRET, 0, 0, 1, 0, 0, 0},
      {ZAN_CHIP_OSPREY_REAL, 1, 0, 1, 0, 0, 0},
      {ZAN_CHIP_OSPREY, 1, 0, 1, 0, 0, 0},
      {ZAN_CHIP_TERN, 0, 0, 1, 0, 0, 0},
      {ZAN_CHIP_OSPREYMMX_REAL, 1, 1, 1, 0, 0, 0},
      {ZAN_CHIP_OSPREYMMX, 1, 1, 1, 0, 0, 0},
      {ZAN_CHIP_ALLREAL, 0, 0, 0, 0, 0, 0},
      {ZAN_CHIP_OSPREY4, 0, 0, 0, 1, 0, 0},
      {ZAN_CHIP_WREN, 0, 0, 0, 1, 1, 1},
      {ZAN_CHIP_KITE, 0, 0, 0, 1, 1, 1},
      {ZAN_CHIP_AMD, 0, 0, 0, 0, 0, 0},
      {ZAN_CHIP_ALL, 0, 0, 0, 1, 1, 1},
      {ZAN_CHIP_LAST, 0, 0, 0, 0, 0, 0},
      {200, 0, 0, 0, 0, 0, 0},
  };
  for (const ChipCase& c : cases) {
    zan_decoded_inst_s d = PreparedRecord(kMode64);
    zan_apply_chip_settings(&d, c.chip, nullptr);
    const zan_operand_storage_s* s = &d._operands;
    EXPECT_EQ(zan_storage_get_modep5(s), c.modep5) << "chip " << c.chip;
    EXPECT_EQ(zan_storage_get_modep55c(s), c.modep55c) << "chip " << c.chip;
    EXPECT_EQ(zan_storage_get_mode_first_prefix(s), c.mode_first_prefix) << "chip " << c.chip;
    EXPECT_EQ(zan_storage_get_p4(s), c.p4) << "chip " << c.chip;
    EXPECT_EQ(zan_storage_get_lzcnt(s), c.lzcnt) << "chip " << c.chip;
    EXPECT_EQ(zan_storage_get_tzcnt(s), c.tzcnt) << "chip " << c.chip;
  }
}

// A feature set decides LZCNT and TZCNT instead of the chip; PAUSE still follows the chip.
TEST_F(DecodeEntry, FeatureSetDecidesLzcntTzcnt) {
  zan_chip_features set{};
  zan_set_chip_feature(&set, 66, 1);
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  zan_apply_chip_settings(&d, ZAN_CHIP_KITE, &set);
  EXPECT_EQ(zan_storage_get_lzcnt(&d._operands), 1u);
  EXPECT_EQ(zan_storage_get_tzcnt(&d._operands), 0u);
  EXPECT_EQ(zan_storage_get_p4(&d._operands), 1u);

  d = PreparedRecord(kMode64);
  zan_apply_chip_settings(&d, ZAN_CHIP_INVALID, &set);
  EXPECT_EQ(zan_storage_get_tzcnt(&d._operands), 0u);
  EXPECT_EQ(zan_storage_get_p4(&d._operands), 1u);
}

// The switches already stored are not cleared for chips that do not set them.
TEST_F(DecodeEntry, SwitchesOnlyEverSet) {
  zan_decoded_inst_s d = PreparedRecord(kMode64);
  zan_storage_set_modep5(&d._operands, 1);
  zan_storage_set_mode_first_prefix(&d._operands, 1);
  zan_apply_chip_settings(&d, ZAN_CHIP_KITE, nullptr);
  EXPECT_EQ(zan_storage_get_modep5(&d._operands), 1u);
  EXPECT_EQ(zan_storage_get_mode_first_prefix(&d._operands), 1u);
}

// The decode applies the switches of the record's chip before length decoding: the first of two
// repeat prefixes wins on an Osprey.
TEST_F(DecodeEntry, DecodeAppliesChipBeforeLengthDecoding) {
  zan_decoded_inst_s d = PreparedRecord(kMode32, ZAN_CHIP_OSPREY);
  DecodeGuarded(&d, Hex("F2 F3 90"), 3);
  EXPECT_EQ(zan_storage_get_rep(&d._operands), 2u);
  d = PreparedRecord(kMode32, ZAN_CHIP_INVALID);
  DecodeGuarded(&d, Hex("F2 F3 90"), 3);
  EXPECT_EQ(zan_storage_get_rep(&d._operands), 3u);
  EXPECT_EQ(zan_storage_get_p4(&d._operands), 1u);
}

// ---- effective sizes ----

struct SizeCase {
  uint32_t mode;
  const char* bytes;
  uint32_t eosz, easz;
};

TEST(EffectiveSizes, FromModeAndPrefixes) {
  const SizeCase cases[] = {
      {kMode64, "90", 2, 3},
      {kMode64, "66 90", 1, 3},
      {kMode64, "48 90", 3, 3},
      {kMode64, "66 48 90", 3, 3},
      {kMode64, "48 66 90", 1, 3},  // the REX byte before 66 does not count
      {kMode64, "67 90", 2, 2},
      {kMode64, "66 67 90", 1, 2},
      {kMode32, "90", 2, 2},
      {kMode32, "66 90", 1, 2},
      {kMode32, "67 90", 2, 1},
      {kMode32, "C4 E1 F9 6E C0", 2, 2},  // W of a VEX payload does not widen outside 64-bit mode
      {kMode16, "90", 1, 1},
      {kMode16, "66 90", 2, 1},
      {kMode16, "67 90", 1, 2},
  };
  for (const SizeCase& c : cases) {
    IldResult r = RunIld(Hex(c.bytes), c.mode);
    ASSERT_EQ(r.status, 0u) << c.bytes;
    EXPECT_EQ(zan_compute_effective_sizes(&r.record), static_cast<uint32_t>(ZAN_ERROR_NONE)) << c.bytes;
    EXPECT_EQ(zan_storage_get_eosz(r.ops()), c.eosz) << c.bytes << " mode " << c.mode;
    EXPECT_EQ(zan_storage_get_easz(r.ops()), c.easz) << c.bytes << " mode " << c.mode;
  }
}

// A mode outside 0-2 (a record filled by hand) is refused, and no table is read out of bounds.
TEST(EffectiveSizes, BadModeIsGeneralError) {
  for (uint32_t mode : {3u, 4u, 6u, 255u}) {
    zan_decoded_inst_s d = PreparedRecord(kMode64);
    zan_storage_set_mode(&d._operands, mode);
    EXPECT_EQ(zan_compute_effective_sizes(&d), static_cast<uint32_t>(ZAN_ERROR_GENERAL_ERROR)) << mode;
    EXPECT_EQ(zan_storage_get_eosz(&d._operands), 0u);
    EXPECT_EQ(zan_storage_get_easz(&d._operands), 0u);

    d = PreparedRecord(kMode64);
    zan_storage_set_mode(&d._operands, mode);
    const std::vector<uint8_t> bytes = Hex("66 67 A1 11 22 33 44 55 66 77 88");
    EXPECT_NE(DecodeGuarded(&d, bytes, bytes.size()), ZAN_ERROR_NONE) << mode;
  }
}

TEST(EffectiveSizes, TablesAgreeWithTheirLookups) {
  int differ = 0;
  for (uint32_t osz = 0; osz < 2; ++osz) {
    for (uint32_t rexw = 0; rexw < 2; ++rexw) {
      for (uint32_t mode = 0; mode < 3; ++mode) {
        const uint32_t i = osz * 6 + rexw * 3 + mode;
        EXPECT_EQ(zan_osz_nonterm_lookup(osz, rexw, mode), zan_osz_nonterm[i]);
        EXPECT_EQ(zan_df64_lookup(osz, rexw, mode), zan_df64[i]);
        if (zan_osz_nonterm[i] != zan_df64[i]) {
          ++differ;
          // Only a 64-bit-mode default differs: no 66, no W.
          EXPECT_EQ(osz * 10 + rexw * 5 + mode, 2u);
          EXPECT_EQ(zan_df64[i], 3u);
        }
      }
    }
  }
  EXPECT_EQ(differ, 1);
  EXPECT_EQ(zan_osz_nonterm_lookup(0, 0, 3), 0u);
  EXPECT_EQ(zan_osz_nonterm_lookup(2, 0, 0), 0u);
  EXPECT_EQ(zan_asz_nonterm_lookup(0, 3), 0u);
  EXPECT_EQ(zan_asz_nonterm_lookup(1, 2), 2u);
}

}  // namespace
