#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/tpt/tpt.h"

namespace tolm::tpt {
namespace {

TEST(Tracker, FirstRetirementAloneGivesZero) {
  Tracker t;
  t.RegisterTimedEvent(3, 40);
  EXPECT_EQ(t.GetTpt(), 0);
  // Nor does one further cycle: the first measured cycle may hold warm-up iterations too.
  t.RegisterTimedEvent(4, 41);
  EXPECT_EQ(t.GetTpt(), 0);
}

TEST(Tracker, LaterRetirementsInTheSameCycleKeepTheFirstIteration) {
  Tracker t;
  t.RegisterTimedEvent(3, 40);
  t.RegisterTimedEvent(4, 50);
  t.RegisterTimedEvent(5, 50);
  EXPECT_EQ(t.LastIteration(), 4);
  t.RegisterTimedEvent(6, 60);
  t.RegisterTimedEvent(7, 60);
  EXPECT_EQ(t.LastIteration(), 6);
  EXPECT_DOUBLE_EQ(t.GetTpt(), 5.0);  // from iteration 4 (cycle 50) to 6 (cycle 60)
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
  t.RegisterTimedEvent(2, 5);
  t.RegisterTimedEvent(3, 10);  // 5 per iteration
  EXPECT_FALSE(t.HasConverged());  // previous figure 0: never passes
  t.RegisterTimedEvent(4, 15);  // 10 / 2 = 5
  EXPECT_TRUE(t.HasConverged());
  EXPECT_TRUE(t.HasConverged());
}

TEST(Tracker, ChangeOfExactlyTheAccuracyDoesNotConverge) {
  Tracker t;
  t.InitTPT(0.5);
  t.RegisterTimedEvent(1, 0);
  t.RegisterTimedEvent(2, 2);
  t.RegisterTimedEvent(3, 4);  // 2
  EXPECT_FALSE(t.HasConverged());
  t.RegisterTimedEvent(4, 8);  // 6 / 2 = 3: change 1 / 2 = 0.5
  EXPECT_FALSE(t.HasConverged());
}

// The figure is the distance between the first fragments of two iterations over the iterations
// between them, exact for a steady pipeline whatever the iteration's shape: one fragment, several
// fragments retiring over several cycles, several iterations retiring in one cycle.
TEST(Tracker, SteadyRetirementGivesTheExactCyclesPerIteration) {
  struct Case {
    const char* name;
    std::vector<std::pair<int64_t, int64_t>> events;  // (iteration, cycle)
    double expected;
  };
  std::vector<Case> cases;
  Case chain{"one fragment a cycle", {}, 1.0};
  for (int64_t i = 11; i <= 50; ++i) chain.events.push_back({i, 100 + i});
  cases.push_back(chain);
  Case spread{"three fragments over 8 of 10 cycles", {}, 10.0};
  for (int64_t i = 11; i <= 50; ++i) {
    for (int64_t at : {0, 3, 7}) spread.events.push_back({i, 10 * i + at});
  }
  cases.push_back(spread);
  Case quarter{"four iterations a cycle, ends mid-cycle", {}, 0.25};
  for (int64_t i = 13; i <= 51; ++i) quarter.events.push_back({i, i / 4});
  cases.push_back(quarter);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tracker t;
    for (auto [iteration, cycle] : c.events) t.RegisterTimedEvent(iteration, cycle);
    EXPECT_DOUBLE_EQ(t.GetTpt(), c.expected);
  }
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
