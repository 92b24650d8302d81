// Isa-sets per chip and the feature-set operations.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <utility>

#include "internal/tables.h"
#include "zan/zan.h"

namespace {

// Fixture that runs zan_tables_init once, before the first test of the suite, so every test here
// reads the chip tables after the start-up fill.
class ChipFeaturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zan_tables_init(); }
};

// {first, last} ranges of isa-set numbers
std::set<std::uint32_t> isa_sets(std::initializer_list<std::pair<std::uint32_t, std::uint32_t>> ranges) {
    std::set<std::uint32_t> s;
    // Both ends are inclusive, so {4, 6} adds 4, 5 and 6, and {2, 2} adds only 2; overlapping
    // ranges collapse because the set keeps each number once.
    for (auto [lo, hi] : ranges)
        for (std::uint32_t n = lo; n <= hi; ++n)
            s.insert(n);
    return s;
}

// Builds the set a chip really holds by probing every isa-set number from 0 to 255. A stray entry
// anywhere in that range therefore shows up as a difference, even past the last number a case
// lists.
std::set<std::uint32_t> chip_isa_sets(std::uint32_t chip) {
    std::set<std::uint32_t> s;
    for (std::uint32_t n = 0; n < 256; ++n)
        if (zan_isa_set_valid_for_chip(n, chip))
            s.insert(n);
    return s;
}

// One row of the table-driven test: a label for SCOPED_TRACE, the chip under test and the exact
// isa-set numbers it must hold.
struct ChipCase {
    const char* name;
    zan_chip_enum_t chip;
    std::set<std::uint32_t> sets;
};

// Each chip's probed set must equal its list exactly, so a missing isa-set and an extra one both
// fail. ALL must hold every number from 1 to 108, and INVALID none.
TEST_F(ChipFeaturesTest, TheAnalyzersChipsHoldTheirIsaSets) {
    const ChipCase cases[] = {
        {"WREN", ZAN_CHIP_WREN,
         isa_sets({{2, 2}, {4, 6}, {40, 40}, {42, 43}, {46, 46}, {49, 52}, {54, 67}, {69, 72}, {74, 75},
                   {78, 78}, {80, 81}, {83, 85}, {89, 94}, {96, 98}, {101, 103}, {105, 105}, {107, 107}})},
        {"LARK", ZAN_CHIP_LARK,
         isa_sets({{2, 2}, {4, 6}, {40, 43}, {46, 46}, {49, 52}, {54, 67}, {69, 72}, {74, 76}, {78, 78},
                   {80, 85}, {88, 94}, {96, 98}, {101, 103}, {105, 105}, {107, 107}})},
        {"KITE", ZAN_CHIP_KITE,
         isa_sets({{2, 2}, {4, 6}, {40, 43}, {45, 46}, {49, 52}, {54, 72}, {74, 76}, {78, 78}, {80, 86},
                   {88, 94}, {96, 98}, {101, 103}, {105, 108}})},
        {"KITE_SERVER", ZAN_CHIP_KITE_SERVER,
         isa_sets({{2, 2}, {4, 20}, {23, 28}, {40, 43}, {45, 46}, {49, 52}, {54, 76}, {78, 78}, {80, 86},
                   {88, 94}, {96, 98}, {101, 103}, {105, 108}})},
        {"AMD", ZAN_CHIP_AMD,
         isa_sets({{1, 1}, {3, 3}, {48, 48}, {53, 53}, {76, 76}, {78, 78}, {95, 95}, {99, 100}, {104, 104}})},
        {"ALL", ZAN_CHIP_ALL, isa_sets({{1, 108}})},
        {"INVALID", ZAN_CHIP_INVALID, {}},
    };
    for (const ChipCase& c : cases) {
        // Names the case in any failure, since a bare comparison of two sets would not say which
        // chip it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(chip_isa_sets(c.chip), c.sets);
    }
}

// Checks the chips as a chain: each probed set must equal the one before it plus a few named
// numbers. A chip that drops an isa-set of its predecessor fails just as one that gains an
// unexpected one.
TEST_F(ChipFeaturesTest, EachOfTheAnalyzersChipsExtendsTheOneBefore) {
    // Takes the set by value, so the earlier chip's set stays intact and serves unchanged as the
    // base of its own comparison.
    auto with = [](std::set<std::uint32_t> s, std::initializer_list<std::uint32_t> more) {
        s.insert(more);
        return s;
    };
    const auto pipit = chip_isa_sets(ZAN_CHIP_PIPIT);
    const auto wren = chip_isa_sets(ZAN_CHIP_WREN);
    const auto lark = chip_isa_sets(ZAN_CHIP_LARK);
    const auto kite = chip_isa_sets(ZAN_CHIP_KITE);
    EXPECT_EQ(wren, with(pipit, {5, 6, 42, 43, 52, 63, 66, 67, 85, 101}));
    EXPECT_EQ(lark, with(wren, {41, 76, 82, 88}));
    EXPECT_EQ(kite, with(lark, {45, 68, 86, 106, 108}));
    auto server = kite;
    // KITE_SERVER is KITE plus 7 to 20, 23 to 28 and 73; merge fills the copy of KITE, not KITE
    // itself.
    server.merge(isa_sets({{7, 20}, {23, 28}, {73, 73}}));
    EXPECT_EQ(chip_isa_sets(ZAN_CHIP_KITE_SERVER), server);
}

TEST_F(ChipFeaturesTest, TellingCases) {
    // Starts at 1 to skip the invalid chip. Every chip below ZAN_CHIP_LAST holds the base isa-set
    // except AMD.
    for (std::uint32_t chip = 1; chip < ZAN_CHIP_LAST; ++chip) {
        SCOPED_TRACE(chip);
        EXPECT_EQ(zan_isa_set_valid_for_chip(ZAN_ISA_SET_BASE, chip), chip == ZAN_CHIP_AMD ? 0u : 1u);
    }
    for (std::uint32_t n = 0; n < 256; ++n)
        EXPECT_EQ(zan_isa_set_valid_for_chip(n, ZAN_CHIP_INVALID), 0u) << n;
    // Pairs of neighbouring chips that differ in one isa-set: 76 first appears with LARK, and 7
    // appears only on KITE_SERVER, not on KITE.
    EXPECT_EQ(zan_isa_set_valid_for_chip(76, ZAN_CHIP_WREN), 0u);
    EXPECT_EQ(zan_isa_set_valid_for_chip(76, ZAN_CHIP_LARK), 1u);
    EXPECT_EQ(zan_isa_set_valid_for_chip(7, ZAN_CHIP_KITE), 0u);
    EXPECT_EQ(zan_isa_set_valid_for_chip(7, ZAN_CHIP_KITE_SERVER), 1u);
    // isa-set 0 means "none": no chip has it
    EXPECT_EQ(zan_isa_set_valid_for_chip(ZAN_ISA_SET_INVALID, ZAN_CHIP_ALL), 0u);
    // the isa-sets that switch the chip-dependent decoding
    for (zan_isa_set_enum_t s : {ZAN_ISA_SET_TZCNT, ZAN_ISA_SET_LZCNT, ZAN_ISA_SET_PAUSE}) {
        SCOPED_TRACE(s);
        // Each of the three isa-sets must be present on every chip from WREN to KITE_SERVER and
        // absent on AMD.
        for (zan_chip_enum_t chip : {ZAN_CHIP_WREN, ZAN_CHIP_LARK, ZAN_CHIP_KITE, ZAN_CHIP_KITE_SERVER})
            EXPECT_EQ(zan_isa_set_valid_for_chip(s, chip), 1u) << chip;
        EXPECT_EQ(zan_isa_set_valid_for_chip(s, ZAN_CHIP_AMD), 0u);
    }
}

// Four 64-bit words give 256 bits per row. Isa-sets up to 108, the highest that ALL holds, fit in
// words 0 and 1, and every row slot must leave words 2 and 3 at zero.
TEST_F(ChipFeaturesTest, OnlyTheFirstTwoWordsAreEverUsed) {
    for (std::uint32_t chip = 0; chip < zan_chip_row_slots; ++chip) {
        SCOPED_TRACE(chip);
        EXPECT_EQ(zan_chip_isa_masks[chip].f[2], 0u);
        EXPECT_EQ(zan_chip_isa_masks[chip].f[3], 0u);
    }
}

TEST_F(ChipFeaturesTest, ChipsPastTheTableHaveNoIsaSets) {
    // 48 is the chip enumeration's LAST value, as the enum test pins; 49 and the largest 32-bit
    // number also lie past the table.
    for (std::uint32_t n : {48u, 49u, 0xffffffffu}) {
        SCOPED_TRACE(n);
        const std::uint32_t chip = n;
        EXPECT_EQ(zan_isa_set_valid_for_chip(ZAN_ISA_SET_BASE, chip), 0u);
        // Starts with every bit set, so a set that zan_chip_feature_set_of leaves untouched fails;
        // the call must clear all four words.
        zan_chip_features set{{~0ull, ~0ull, ~0ull, ~0ull}};
        zan_chip_feature_set_of(&set, chip);
        for (std::uint64_t w : set.f)
            EXPECT_EQ(w, 0u);
    }
}

TEST_F(ChipFeaturesTest, FeatureSetOfCopiesTheChipsRow) {
    zan_chip_features set{};
    zan_chip_feature_set_of(&set, ZAN_CHIP_KITE);
    // The copied row must agree bit by bit with zan_isa_set_valid_for_chip for all 256 numbers.
    for (std::uint32_t n = 0; n < 256; ++n)
        EXPECT_EQ(zan_isa_mask_test(&set, n), zan_isa_set_valid_for_chip(n, ZAN_CHIP_KITE)) << n;
    // A null destination must be accepted without a fault; the only check is that the call
    // returns.
    zan_chip_feature_set_of(nullptr, ZAN_CHIP_KITE);  // does nothing
}

TEST_F(ChipFeaturesTest, SetChipFeatureStoresTheLowBitOfTheValue) {
    struct Case { std::uint32_t isa, value, want; };
    // Only the low bit counts: 3 stores 1, 2 stores 0, 5 stores 1. 63 and 64 straddle words 0 and
    // 1, 0 is the first bit and 255 the last.
    const Case cases[] = {{5, 1, 1}, {5, 0, 0}, {5, 3, 1}, {5, 2, 0}, {63, 1, 1}, {64, 1, 1}, {108, 5, 1},
                          {255, 1, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isa);
        zan_chip_features set{};
        // Sets the next bit, or the previous one for 255, so a write that touches a whole word or
        // the wrong bit changes a neighbour and fails below.
        zan_set_chip_feature(&set, c.isa + 1 < 256 ? c.isa + 1 : c.isa - 1, 1);  // a neighbour stays
        const zan_chip_features before = set;
        // The bit is set to 1 first, so a value of 0 must clear a set bit rather than merely leave
        // a zero in place.
        zan_set_chip_feature(&set, c.isa, 1);
        zan_set_chip_feature(&set, c.isa, c.value);
        EXPECT_EQ(zan_isa_mask_test(&set, c.isa), c.want) << "value " << c.value;
        // Apart from the target, every bit must keep its state from before the two writes.
        for (std::uint32_t other = 0; other < 256; ++other) {
            if (other != c.isa) {
                EXPECT_EQ(zan_isa_mask_test(&set, other), zan_isa_mask_test(&before, other)) << other;
            }
        }
    }
}

TEST_F(ChipFeaturesTest, OutOfRangeIsaSetsAndNullSetsAreIgnored) {
    zan_chip_features set{};
    // Both numbers are at or past 256, beyond the four words, so the set must stay all zero.
    zan_set_chip_feature(&set, 256, 1);
    zan_set_chip_feature(&set, 0xffffffffu, 1);
    for (std::uint64_t w : set.f)
        EXPECT_EQ(w, 0u);
    zan_set_chip_feature(nullptr, 5, 1);
    EXPECT_EQ(zan_isa_mask_test(nullptr, 5), 0u);
    // With every bit set, a test at 256 must still give 0, so the index is refused rather than
    // reduced into word 0.
    zan_chip_features all{{~0ull, ~0ull, ~0ull, ~0ull}};
    EXPECT_EQ(zan_isa_mask_test(&all, 256), 0u);
    // If the number were taken modulo 256, it would land on 62, which ALL holds (1 to 108), and
    // the call would return 1.
    EXPECT_EQ(zan_isa_set_valid_for_chip(256 + 62, ZAN_CHIP_ALL), 0u);
}

TEST(WordSetBit, ReplacesOneBitWithTheLowBitOfTheValue) {
    EXPECT_EQ(zan_word_set_bit(0, 0, 1), 1u);
    EXPECT_EQ(zan_word_set_bit(0, 63, 1), 1ull << 63);
    // Clearing bit 63 of all ones leaves the 63 low bits, the same as ~0 shifted right by one.
    EXPECT_EQ(zan_word_set_bit(~0ull, 63, 0), ~0ull >> 1);
    // Value 2 has low bit 0, so bit 4 of 0xf0 is cleared: 0xf0 becomes 0xe0.
    EXPECT_EQ(zan_word_set_bit(0xf0, 4, 2), 0xe0u);
    // Value 3 has low bit 1, so bit 0 is set: 0xf0 becomes 0xf1.
    EXPECT_EQ(zan_word_set_bit(0xf0, 0, 3), 0xf1u);
}

}  // namespace
