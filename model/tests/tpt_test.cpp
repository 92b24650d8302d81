#include <gtest/gtest.h>

#include <cmath>

#include "model/tpt/tpt.h"

namespace tolm::tpt {
namespace {

TEST(Tracker, FirstRetirementAloneGivesZero) {
  Tracker t;
  t.RegisterTimedEvent(3, 40);
  EXPECT_EQ(t.GetTpt(), 0);
}

TEST(Tracker, LaterRetirementsInTheSameCycleKeepTheFirstIteration) {
  Tracker t;
  t.RegisterTimedEvent(3, 40);
  t.RegisterTimedEvent(4, 50);
  t.RegisterTimedEvent(5, 50);
  EXPECT_EQ(t.LastIteration(), 4);
  EXPECT_DOUBLE_EQ(t.GetTpt(), 5.0);
}

TEST(Tracker, NothingMeasuredGivesZero) {
  Tracker t;
  EXPECT_EQ(t.GetTpt(), 0);
  EXPECT_EQ(t.LastIteration(), 0);
}

TEST(Tracker, ConvergenceComparesWithThePreviousFigureStrictly) {
  Tracker t;
  t.InitTPT(0.1);
  t.RegisterTimedEvent(1, 0);
  t.RegisterTimedEvent(2, 10);  // 5 per iteration
  EXPECT_FALSE(t.HasConverged());  // previous figure 0: never passes
  t.RegisterTimedEvent(3, 15);  // 15 / 3 = 5
  EXPECT_TRUE(t.HasConverged());
  EXPECT_TRUE(t.HasConverged());
}

TEST(Tracker, ChangeOfExactlyTheAccuracyDoesNotConverge) {
  Tracker t;
  t.InitTPT(0.5);
  t.RegisterTimedEvent(1, 0);
  t.RegisterTimedEvent(2, 4);  // 2
  EXPECT_FALSE(t.HasConverged());
  t.RegisterTimedEvent(3, 9);  // 3: change 1 / 2 = 0.5
  EXPECT_FALSE(t.HasConverged());
}

TEST(Tracker, AccuracyZeroNeverConverges) {
  Tracker t;
  t.InitTPT(0);
  for (int i = 1; i < 20; ++i) {
    t.RegisterTimedEvent(i, 3 * i);
    EXPECT_FALSE(t.HasConverged());
  }
}

}  // namespace
}  // namespace tolm::tpt
