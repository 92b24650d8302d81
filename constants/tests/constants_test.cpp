#include "constants/constants.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tolm::constants {
namespace {

TEST(SetupFromJSON, GlobalsAndModelNames) {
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
  EXPECT_FALSE(ArchSupported("a"));
  EXPECT_FALSE(ArchSupported(""));
}

TEST(SetupFromJSON, ErrorsStartWithTheParseErrorText) {
  for (const char* text : {"{", R"({"Warmup": 1.5})", R"({"Title": 3})", R"({"ArchKnobs": 3})", "[]"}) {
    aux::Error error = SetupFromJSON(text);
    ASSERT_TRUE(error) << text;
    EXPECT_EQ(error.Text().rfind("JSON Parse Error:", 0), 0u) << error.Text();
  }
}

TEST(CheckValues, NeedsAMeasuredIterationAndBoundedLoopCounts) {
  const std::string aboveWarmup = "FATAL: MaxLoopCount must be above Warmup + 1";
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    int64_t warmup, maxLoopCount;
    std::string error;  // empty when accepted
  } cases[] = {{10, 12, ""},
               {10, 11, aboveWarmup},
               {10, 5, aboveWarmup},
               {0, 2, ""},
               {-1, 1, "FATAL: Warmup must not be negative, is -1"},
               // The report divides by the loop count minus Warmup.
               {kMin, 10, "FATAL: Warmup must not be negative, is -9223372036854775808"},
               {kMax, kMax, aboveWarmup},
               {kMax - 2, kMax, "FATAL: MaxLoopCount must be at most 1000000, is 9223372036854775807"},
               {10, 1000000, ""},
               {10, 1000001, "FATAL: MaxLoopCount must be at most 1000000, is 1000001"}};
  configKnobs.ConvergenceWindow = 40;
  for (const Case& c : cases) {
    configKnobs.Warmup = c.warmup;
    configKnobs.MaxLoopCount = c.maxLoopCount;
    aux::Error error = CheckValues();
    EXPECT_EQ(error ? error.Text() : "", c.error) << c.warmup << " " << c.maxLoopCount;
  }
}

TEST(CheckValues, ConvergenceWindowHoldsAPeriodTwiceAndStaysSmall) {
  configKnobs.Warmup = 10;
  configKnobs.MaxLoopCount = 600;
  for (int64_t window : {std::numeric_limits<int64_t>::min(), int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{2},
                         int64_t{40}, int64_t{1000}, int64_t{1001}, std::numeric_limits<int64_t>::max()}) {
    configKnobs.ConvergenceWindow = window;
    aux::Error error = CheckValues();
    EXPECT_EQ(!error, window >= 2 && window <= 1000) << window;
    if (error) {
      EXPECT_EQ(error.Text(), "FATAL: ConvergenceWindow must be from 2 to 1000, is " + std::to_string(window));
    }
  }
}

}  // namespace
}  // namespace tolm::constants
