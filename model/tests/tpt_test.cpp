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

// Feeds one retirement per iteration from iteration 11 on, at the given cycles, asking after each
// whether the run has converged; answers the first iteration at which it had (-1: never) and the
// figure at the end.
struct Outcome {
  int64_t convergedAt;
  double tpt;
};
Outcome feed(const std::vector<int64_t>& cycles, int64_t window, double accuracy) {
  Tracker t;
  t.InitTPT(accuracy, window);
  Outcome o{-1, 0};
  for (size_t k = 0; k < cycles.size(); ++k) {
    const int64_t iteration = 11 + static_cast<int64_t>(k);
    t.RegisterTimedEvent(iteration, cycles[k]);
    if (t.HasConverged() && o.convergedAt < 0) o.convergedAt = iteration;
  }
  o.tpt = t.GetTpt();
  return o;
}

// Cycles at which iterations begin to retire: `count` of them, each `gaps` apart in turn.
std::vector<int64_t> rhythm(int64_t from, std::vector<int64_t> gaps, int64_t count) {
  std::vector<int64_t> out{from};
  for (int64_t k = 1; k < count; ++k) out.push_back(out.back() + gaps[static_cast<size_t>(k - 1) % gaps.size()]);
  return out;
}
std::vector<int64_t> then(std::vector<int64_t> a, std::vector<int64_t> gaps, int64_t count) {
  std::vector<int64_t> b = rhythm(a.back(), std::move(gaps), count + 1);
  a.insert(a.end(), b.begin() + 1, b.end());
  return a;
}

// The run converges once the latest `window` + 1 iterations repeat with a period of at most half
// the window, and its figure is then exact; a start-up rhythm that gives way before the window is
// full never passes.
TEST(Tracker, ConvergesOnceTheWindowRepeats) {
  struct Case {
    const char* name;
    std::vector<int64_t> cycles;
    int64_t window;
    double accuracy;
    int64_t convergedAt;
    double tpt;
  } cases[] = {
      {"one iteration every 3 cycles: as soon as the window is full", rhythm(100, {3}, 30), 8, 0.001, 19, 3.0},
      {"period 2 (3 then 1 cycles)", rhythm(100, {3, 1}, 30), 8, 0.001, 19, 2.0},
      // Read over whole periods only: 8 iterations of this rhythm span 30, 32 or 34 cycles.
      {"period 3 within half of a window of 6", rhythm(100, {6, 4, 2}, 30), 6, 0.001, 17, 4.0},
      {"four iterations a cycle", rhythm(100, {0, 0, 0, 1}, 40), 8, 0.001, 19, 0.25},
      // Issue-bound retirement at 3.5 cycles while a port with a head start works it off, then the
      // port's 4 cycles: the first rhythm holds over iterations 11 to 18, one short of a window, and
      // the steady one is first seen over a whole window from iteration 17 to 25.
      {"start-up rhythm shorter than the window", then(rhythm(69, {4, 3}, 8), {4}, 20), 8, 0.001, 25, 4.0},
      {"a period longer than half the window never passes", rhythm(100, {5, 1, 3}, 40), 5, 0.001, -1, 0},
      {"accuracy 0 never converges", rhythm(100, {3}, 40), 8, 0, -1, 0},
      // A big block: iterations of about 5,286 cycles, a few cycles apart.
      {"jitter within the accuracy", rhythm(0, {5287, 5283, 5288, 5286, 5285}, 12), 10, 0.001, 21, 5285.8},
      {"an outlier beyond the accuracy",
       rhythm(0, {5287, 5283, 5288, 5286, 5200, 5285, 5287, 5283, 5288, 5286, 5285}, 12), 10, 0.001, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = feed(c.cycles, c.window, c.accuracy);
    EXPECT_EQ(o.convergedAt, c.convergedAt);
    if (c.convergedAt >= 0) {
      EXPECT_NEAR(o.tpt, c.tpt, 1e-9);
    }
  }
}

// Retirement every 3 cycles, each iteration holding port 5 for `held` cycles: a rhythm faster than
// its busiest port is still the start-up (the port's work was done before the window).
TEST(Tracker, NoSteadyStateIsFasterThanItsBusiestPort) {
  struct Case {
    int64_t held;  // cycles on port 5 per iteration
    double accuracy;
    bool converges;
  } cases[] = {{3, 0.001, true}, {2, 0.001, true}, {4, 0.001, false}, {4, 0.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    Tracker t;
    t.InitTPT(c.accuracy, 4);
    bool converged = false;
    for (int64_t i = 11; i <= 30; ++i) {
      t.RegisterTimedEvent(i, 3 * i);
      t.RegisterPortCycles(i, 1, 1);
      t.RegisterPortCycles(i, 5, c.held - 1);
      t.RegisterPortCycles(i, 5, 1);
      converged = t.HasConverged();
    }
    EXPECT_EQ(converged, c.converges);
  }
}

// Once converged, the figure is the steady state found; the drain of the iterations in flight does
// not move it.
TEST(Tracker, ConvergedFigureStays) {
  Tracker t;
  t.InitTPT(0.001, 4);
  for (int64_t i = 11; i <= 15; ++i) t.RegisterTimedEvent(i, 10 * i);
  ASSERT_TRUE(t.HasConverged());
  t.RegisterTimedEvent(16, 151);
  t.RegisterTimedEvent(17, 152);
  EXPECT_TRUE(t.HasConverged());
  EXPECT_DOUBLE_EQ(t.GetTpt(), 10.0);
  EXPECT_EQ(t.LastIteration(), 17);
}

// Iterations that begin to retire in one cycle with a later one (no event of their own) count as
// beginning in that cycle.
TEST(Tracker, IterationsWithoutTheirOwnRetirementBeginWithTheNext) {
  Tracker t;
  t.InitTPT(0.001, 4);
  for (int64_t i = 11; i <= 19; i += 2) t.RegisterTimedEvent(i, 10 * i);
  EXPECT_TRUE(t.HasConverged());
  EXPECT_DOUBLE_EQ(t.GetTpt(), 10.0);
}

}  // namespace
}  // namespace tolm::tpt
