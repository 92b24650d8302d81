/*
 * Tests settings reading and value checking through the shared global configKnobs. The CheckValues
 * tests assign the fields directly instead of parsing a document. Each one sets every field the
 * check reads to a passing value, except the field under test. This matters because the tests
 * share the global, and a value left by another test could trip a check that runs earlier.
 */
#include "constants/constants.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tolm::constants {
namespace {

TEST(SetupFromJSON, GlobalsAndModelNames) {
  // Every key of ArchKnobs becomes a model name whatever its block holds, null included.
  ASSERT_FALSE(SetupFromJSON(R"({"Title": "t", "Version": 2, "Warmup": 3, "SupportedArchs": ["A"],
                                 "MaxLoopCount": 9, "MinLoopCount": 4, "ConvergenceAccuracy": 0.5, "ConvergenceWindow": 6,
                                 "ArchKnobs": {"default": {}, "A": {"anything": 1}, "b": null}})"));
  EXPECT_EQ(configKnobs.Title, "t");
  EXPECT_EQ(configKnobs.Version, 2.0);
  EXPECT_EQ(configKnobs.Warmup, 3);
  EXPECT_EQ(configKnobs.SupportedArchs, (std::vector<std::string>{"A"}));
  EXPECT_EQ(configKnobs.MaxLoopCount, 9);
  EXPECT_EQ(configKnobs.MinLoopCount, 4);
  EXPECT_EQ(configKnobs.ConvergenceAccuracy, 0.5);
  EXPECT_EQ(configKnobs.ConvergenceWindow, 6);
  EXPECT_TRUE(ArchSupported("A"));
  EXPECT_TRUE(ArchSupported("b"));
  EXPECT_TRUE(ArchSupported("default"));
  // The lookup is case-sensitive, so "a" does not match "A", and the empty string is not a key.
  EXPECT_FALSE(ArchSupported("a"));
  EXPECT_FALSE(ArchSupported(""));
}

TEST(SetupFromJSON, ErrorsStartWithTheParseErrorText) {
  // Each text is expected to fail in its own way: an unterminated object, a fraction for an
  // integer field, a number for a text field, a non-object ArchKnobs refused by the callback, and
  // an array at the top level.
  for (const char* text : {"{", R"({"Warmup": 1.5})", R"({"Title": 3})", R"({"ArchKnobs": 3})", "[]"}) {
    aux::Error error = SetupFromJSON(text);
    ASSERT_TRUE(error) << text;
    // rfind with position 0 only checks for a prefix.
    EXPECT_EQ(error.Text().rfind("JSON Parse Error:", 0), 0u) << error.Text();
  }
}

// A figure needs three measured iterations that begin to retire in three different cycles, and a
// machine W wide can begin W + 1 in one cycle: MaxLoopCount must reach Warmup + 2 W + 4.
TEST(CheckValues, LoopCountLeavesRoomForAFigureAndIsBounded) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  // Builds the exact message CheckValues gives for a count below the least, so both numbers are
  // compared as text.
  auto tooShort = [](int64_t least, int64_t value) {
    return "FATAL: MaxLoopCount must be at least Warmup + 2 * MachineWidth + 4 (" + std::to_string(least) +
           ") for the block to get a figure, is " + std::to_string(value);
  };
  struct Case {
    int64_t warmup, width, maxLoopCount;
    std::string error;  // empty when accepted
  } cases[] = {{10, 4, 22, ""},
               {10, 4, 21, tooShort(22, 21)},
               // Two and three iterations past Warmup ran and reported 0.00 cycles.
               {10, 4, 12, tooShort(22, 12)},
               {10, 4, 13, tooShort(22, 13)},
               {10, 1, 16, ""},
               {10, 1, 15, tooShort(16, 15)},
               {0, 1000, 2004, ""},
               {0, 1000, 2003, tooShort(2004, 2003)},
               {10, 4, 5, tooShort(22, 5)},
               {-1, 4, 100, "FATAL: Warmup must not be negative, is -1"},
               // The report divides by the loop count minus Warmup.
               {kMin, 4, 10, "FATAL: Warmup must not be negative, is -9223372036854775808"},
               {kMax, 4, kMax - 1, tooShort(kMax, kMax - 1)},
               {kMax, 4, kMax, "FATAL: MaxLoopCount must be at most 1000000, is 9223372036854775807"},
               {10, 4, 1000000, ""},
               {10, 4, 1000001, "FATAL: MaxLoopCount must be at most 1000000, is 1000001"}};
  // Set to valid values because the window and accuracy are checked after the loop count, and
  // accepted cases must pass them too.
  configKnobs.ConvergenceWindow = 40;
  configKnobs.ConvergenceAccuracy = 0.001;
  for (const Case& c : cases) {
    configKnobs.Warmup = c.warmup;
    configKnobs.MaxLoopCount = c.maxLoopCount;
    aux::Error error = CheckValues(c.width);
    // Mapping no error to "" lets one comparison cover both accepted and refused cases. With
    // warmup 10 and width 4 the least is 10 + 2·4 + 4 = 22; width 1 gives 16; warmup 0 with width
    // 1000 gives 2004.
    EXPECT_EQ(error ? error.Text() : "", c.error) << c.warmup << " " << c.width << " " << c.maxLoopCount;
  }
}

TEST(CheckValues, ConvergenceWindowHoldsAPeriodTwiceAndStaysSmall) {
  configKnobs.Warmup = 10;
  // 600 is above the least of 22 for width 4 and below the limit, so only the window decides.
  configKnobs.MaxLoopCount = 600;
  configKnobs.ConvergenceAccuracy = 0.001;
  for (int64_t window : {std::numeric_limits<int64_t>::min(), int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{2},
                         int64_t{40}, int64_t{1000}, int64_t{1001}, std::numeric_limits<int64_t>::max()}) {
    configKnobs.ConvergenceWindow = window;
    aux::Error error = CheckValues(4);
    // Accepted exactly from 2 to 1000. The int64 extremes show that the range test compares
    // without arithmetic that could overflow.
    EXPECT_EQ(!error, window >= 2 && window <= 1000) << window;
    if (error) {
      EXPECT_EQ(error.Text(), "FATAL: ConvergenceWindow must be from 2 to 1000, is " + std::to_string(window));
    }
  }
}

// A negative accuracy never converges and a huge one converges at once, on any rhythm; 0 is the
// setting that always runs MaxLoopCount iterations.
TEST(CheckValues, ConvergenceAccuracyFromZeroToOne) {
  configKnobs.Warmup = 10;
  configKnobs.MaxLoopCount = 600;
  configKnobs.ConvergenceWindow = 40;
  struct Case {
    double accuracy;
    std::string error;  // empty when accepted
  } cases[] = {{0, ""},
               {0.001, ""},
               {1, ""},
               {-0.001, "FATAL: ConvergenceAccuracy must be from 0 to 1, is -0.001"},
               {1.5, "FATAL: ConvergenceAccuracy must be from 0 to 1, is 1.5"},
               {1e308, "FATAL: ConvergenceAccuracy must be from 0 to 1, is 1e+308"},
               {std::numeric_limits<double>::quiet_NaN(), "FATAL: ConvergenceAccuracy must be from 0 to 1, is NaN"}};
  // The expected texts fix how TextForm prints: 1e308 as "1e+308" and a quiet NaN as "NaN".
  for (const Case& c : cases) {
    configKnobs.ConvergenceAccuracy = c.accuracy;
    aux::Error error = CheckValues(4);
    EXPECT_EQ(error ? error.Text() : "", c.error) << c.accuracy;
  }
}

}  // namespace
}  // namespace tolm::constants
