/*
 * Tests the cycle scheduler with runners that log their name on each run and return answers from a
 * script. Each test checks both the run order, through the log, and the scheduler's bookkeeping
 * through DueCycle, Size, Contains and Go's result. Runners are registered by pointer, so they
 * must outlive every Go call. Fatal paths are matched against the message text.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "infra/sched/sched.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::sched {
namespace {

// A runner that answers from a script and writes its name into a shared log on every run.
class Scripted : public Runner {
 public:
  Scripted(std::string name, int64_t order, std::deque<int64_t> answers, std::vector<std::string>* log)
      : name_(std::move(name)), order_(order), answers_(std::move(answers)), log_(log) {}
  // Only another Scripted runner is compared; for any other type After answers false. Equal orders
  // answer false both ways, which leaves ties in registration order.
  bool After(const Runner& other) const override {
    auto* o = dynamic_cast<const Scripted*>(&other);
    return o != nullptr && order_ > o->order_;
  }
  int64_t Run(int64_t) override {
    log_->push_back(name_);
    // An exhausted script answers kRemove, so a runner given n answers runs n + 1 times and then
    // leaves.
    if (answers_.empty()) return kRemove;
    int64_t a = answers_.front();
    answers_.pop_front();
    return a;
  }
  std::string String() const override { return name_; }

 private:
  std::string name_;
  int64_t order_;
  std::deque<int64_t> answers_;
  std::vector<std::string>* log_;
};

// A scripted runner that, when it runs, wakes other runners.
class Waker : public Scripted {
 public:
  Waker(std::string name, int64_t order, std::deque<int64_t> answers, std::vector<std::string>* log, Scheduler* s,
        std::vector<Runner*> wakes)
      : Scripted(std::move(name), order, std::move(answers), log), s_(s), wakes_(std::move(wakes)) {}
  // The wakes use the cycle being run and come before this runner's own answer, so each woken
  // runner's new due cycle depends on whether the pass has reached it yet.
  int64_t Run(int64_t cycle) override {
    for (Runner* r : wakes_) s_->Wake(r, cycle);
    return Scripted::Run(cycle);
  }

 private:
  Scheduler* s_;
  std::vector<Runner*> wakes_;
};

// A sleeping runner woken by one before it in the list runs in the same pass; one the pass has
// already gone by runs in the next cycle, as if it had been run and told to wait.
TEST(Scheduler, WakeRunsLaterRunnersNowAndEarlierOnesNextCycle) {
  std::vector<std::string> log;
  const int64_t sleep = 1000;
  // Both sleepers answer 1000 at cycle 0, so only a wake brings them back sooner; their answer of
  // 1 then makes them due in the next cycle.
  Scripted early("early", 1, {sleep, 1}, &log), late("late", 3, {sleep, 1}, &log);
  Scheduler s;
  Waker waker("waker", 2, {1, 1}, &log, &s, {&early, &late});
  s.Add(&early, 0);
  s.Add(&waker, 1);
  s.Add(&late, 0);
  s.Go(0);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "late"}));
  log.clear();
  // The waker runs between them by order: late, which the pass has not reached, becomes due at 1
  // and runs now; early, already passed, becomes due at 2 without running.
  s.Go(1);
  EXPECT_EQ(log, (std::vector<std::string>{"waker", "late"}));
  EXPECT_EQ(s.DueCycle(&early), 2);
  EXPECT_EQ(s.DueCycle(&late), 2);
  log.clear();
  // Early runs first and answers 1, which makes it due at 3, so the waker's wake for cycle 2 finds
  // it due later and already passed and gives 3 again; late is already due, and its used-up script
  // removes it.
  s.Go(2);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "waker", "late"}));
  // A runner already due sooner keeps its cycle.
  s.Wake(&early, 500);
  EXPECT_EQ(s.DueCycle(&early), 3);
}

TEST(Scheduler, EmptyGoAnswersDoneWithoutRunning) {
  Scheduler s;
  EXPECT_TRUE(s.Go(0));
  EXPECT_TRUE(s.Go(7));
}

TEST(Scheduler, RunsInOrderOfAfterWithEqualsInRegistrationOrder) {
  std::vector<std::string> log;
  Scripted a("a", 2, {1}, &log), b("b", 1, {1}, &log), c("c", 2, {1}, &log), d("d", 0, {1}, &log);
  Scheduler s;
  s.Add(&a, 0);
  s.Add(&b, 0);
  s.Add(&c, 0);
  s.Add(&d, 0);
  EXPECT_FALSE(s.Go(0));
  // d (0) and b (1) come first, and a and c, which share order 2, follow in the order they were
  // added; every answer is 1, so Go answers false.
  EXPECT_EQ(log, (std::vector<std::string>{"d", "b", "a", "c"}));
}

TEST(Scheduler, RunnerAddedAtCycleRunsInThatCycle) {
  std::vector<std::string> log;
  Scripted a("a", 1, {}, &log);
  Scheduler s;
  s.Add(&a, 5);
  EXPECT_FALSE(s.Go(4) && !log.empty());
  // Go(4) runs nothing because a is due at 5; at 5 its empty script removes it and Go answers
  // true.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(s.Go(5));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST(Scheduler, RunAgainNowRepeatsBeforeOthersThenReschedules) {
  std::vector<std::string> log;
  // Each -1 reruns a before b is reached, giving four runs of a; its final 1 makes it due at cycle
  // 4.
  Scripted a("a", 1, {-1, -1, -1, 1}, &log), b("b", 2, {1}, &log);
  Scheduler s;
  s.Add(&a, 3);
  s.Add(&b, 3);
  s.Go(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "a", "a", "b"}));
  EXPECT_EQ(s.DueCycle(&a), 4);
}

TEST(Scheduler, ZeroAnswerRunsAgainInASecondPassAfterTheOthers) {
  std::vector<std::string> log;
  Scripted a("a", 1, {0, 1}, &log), b("b", 2, {1, 1}, &log);
  Scheduler s;
  s.Add(&a, 0);
  s.Add(&b, 0);
  s.Go(0);
  // a's 0 sends it behind b for a second pass in cycle 0, where its answer of 1 makes it due at 1,
  // like b.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
  EXPECT_EQ(s.DueCycle(&a), 1);
  EXPECT_EQ(s.DueCycle(&b), 1);
}

TEST(Scheduler, RemoveAnswerDropsTheRunnerAndTheLastOneMakesGoDone) {
  std::vector<std::string> log;
  Scripted a("a", 1, {-2}, &log), b("b", 2, {2, -2}, &log);
  Scheduler s;
  s.Add(&a, 0);
  s.Add(&b, 0);
  EXPECT_FALSE(s.Go(0));
  EXPECT_FALSE(s.Contains(&a));
  EXPECT_EQ(s.Size(), 1u);
  // b answered 2, so cycle 1 runs nothing but answers false while b is still registered.
  EXPECT_FALSE(s.Go(1));
  EXPECT_TRUE(s.Go(2));
  EXPECT_EQ(s.Size(), 0u);
}

TEST(Scheduler, ManyRunnersLeavingOutOfOrderKeepTheRestInOrder) {
  std::vector<std::string> log;
  // A deque keeps the addresses of its earlier elements when emplace_back adds one, so the
  // pointers given to Add stay valid.
  std::deque<Scripted> rs;
  Scheduler s;
  for (int i = 0; i < 3000; ++i) {
    // Odd runners leave at once, even ones a cycle later.
    rs.emplace_back(std::to_string(i), i, i % 2 ? std::deque<int64_t>{-2} : std::deque<int64_t>{1, -2}, &log);
    s.Add(&rs.back(), 0);
  }
  // The odd runners leave from between the even ones; at cycle 1 the even ones must still run as
  // 0, 2, 4, and so on.
  s.Go(0);
  log.clear();
  EXPECT_TRUE(s.Go(1));
  ASSERT_EQ(log.size(), 1500u);
  for (size_t k = 0; k < log.size(); ++k) EXPECT_EQ(log[k], std::to_string(2 * k));
}

// A few runners leaving from the middle leave holes that stay in the list for a while; runners added
// then still take their places by order, also next to and between the holes.
TEST(Scheduler, RunnersAddedAmongHolesKeepTheOrder) {
  std::vector<std::string> log;
  std::deque<Scripted> rs;
  Scheduler s;
  for (int order = 0; order < 40; order += 2) {
    const bool leaves = order == 10 || order == 14 || order == 30;
    rs.emplace_back(std::to_string(order), order, leaves ? std::deque<int64_t>{-2} : std::deque<int64_t>{1, -2}, &log);
    s.Add(&rs.back(), 0);
  }
  s.Go(0);
  // 11, 13 and 15 land beside the holes left by 10 and 14, 29 and 31 around the hole left by 30,
  // 39 at the end and 1 near the front, and a new 10 takes the removed runner's order.
  for (int order : {11, 13, 15, 29, 31, 39, 10, 1}) {
    rs.emplace_back(std::to_string(order), order, std::deque<int64_t>{-2}, &log);
    s.Add(&rs.back(), 1);
  }
  log.clear();
  EXPECT_TRUE(s.Go(1));
  std::vector<std::string> expected;
  for (int order = 0; order < 40; ++order) {
    const bool kept = order % 2 == 0 && order != 10 && order != 14 && order != 30;
    const bool added = order == 11 || order == 13 || order == 15 || order == 29 || order == 31 || order == 39 ||
                       order == 10 || order == 1;
    if (kept || added) expected.push_back(std::to_string(order));
  }
  EXPECT_EQ(log, expected);
}

TEST(SchedulerFatal, AddAtCycleZeroIsAcceptedAndNegativeIsFatal) {
  std::vector<std::string> log;
  Scripted a("a", 1, {}, &log);
  Scheduler s;
  EXPECT_TRUE(s.Add(&a, 0));
  Scripted b("b", 1, {}, &log);
  EXPECT_FATAL(s.Add(&b, -1), "cTime<0, cTime is: -1");
}

TEST(SchedulerFatal, AddingTheSameRunnerTwiceIsFatal) {
  std::vector<std::string> log;
  Scripted a("a", 1, {}, &log);
  Scheduler s;
  s.Add(&a, 0);
  EXPECT_FATAL(s.Add(&a, 3),
               "the same run object was schduled more then once, run object: a");
}

TEST(SchedulerFatal, InvalidAnswerIsFatalWithTheNumberAlone) {
  std::vector<std::string> log;
  Scripted a("a", 1, {-3}, &log);
  Scheduler s;
  s.Add(&a, 0);
  // The pattern needs the message to end with a digit, a space, -3 and a newline.
  EXPECT_FATAL(s.Go(0), "[0-9] -3\n$");
}

TEST(SchedulerFatal, OverdueRunnerIsFatal) {
  std::vector<std::string> log;
  Scripted a("a", 1, {1}, &log);
  Scheduler s;
  s.Add(&a, 2);
  EXPECT_FATAL(s.Go(3),
               "Element a scheduled for cycle 2 which is less than the current cycle 3");
}

TEST(Scheduler, RemovingAnUnknownRunnerLogsAndGoesOn) {
  std::vector<std::string> log;
  Scripted a("a", 1, {}, &log), b("b", 2, {}, &log);
  Scheduler s;
  s.Add(&a, 0);
  testing::internal::CaptureStderr();
  // b was never added, so Remove only logs to stderr and leaves a registered.
  s.Remove(&b);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("ERROR: scheduler trying to delete runObj that is not in the database"), std::string::npos);
  EXPECT_TRUE(s.Contains(&a));
}

}  // namespace
}  // namespace tolm::sched
