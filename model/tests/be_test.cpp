// Back end: allocation limits, stage timing, retirement, ports, divider and register dependencies.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "infra/platform/expect_fatal.h"
#include "model/be/be.h"
#include "model/fe/fe.h"
#include "model/tests/fixture.h"

namespace tolm::testing_fixture {
namespace {

using frag::Frag;
using frag::UopList;

// Builds a back end over its own trace store, queue, scheduler and tracker without a front end:
// tests push fragments into the queue themselves, step cycles and read the trace store's events to
// see when each fragment changed state.
struct BackEndHarness {
  arch::ArchKnobs k = TestKnobs();
  constants::ConfigKnobs c = TestConfig();
  pt::TraceStore store;
  frag::Frags frags{&store};
  frag::FragQueue idq;
  sched::Scheduler s;
  tpt::Tracker tracker;
  std::deque<inst::Inst> insts;
  std::unique_ptr<be::BackEnd> be;

  // Warm-up -1 makes iteration 0 a measured one, so port and unit statistics count from the first
  // fragment; the warm-up tests set 0 or 1 instead.
  BackEndHarness() { c.Warmup = -1; }
  // Knob and config edits go before start, which builds the back end and hands it the minimum loop
  // count.
  void start() {
    be = std::make_unique<be::BackEnd>(k, c, tracker, frags);
    be->InitBE(&idq, &s, c.MinLoopCount);
  }
  // A deque keeps earlier Inst pointers valid as later ones are added; each instruction's id is
  // its position.
  inst::Inst* inst(I desc) {
    insts.emplace_back(static_cast<int64_t>(insts.size()), zan::Zan(desc.f), desc.row, desc.fig, k.NumOfPorts);
    return &insts.back();
  }
  // Fragments enter the queue in push order, the order in which the back end allocates them;
  // iteration defaults to 0.
  Frag* push(inst::Inst* in, frag::FragType t, const UopList& uops, int64_t lat, int64_t iteration = 0) {
    Frag* f = frags.CreateFrag(t, in, iteration, uops, lat, uops.empty(), false);
    idq.Push(f);
    return f;
  }
  // Same order as Run's loop, without the front end; only the back end's (done, converged) pair is
  // returned.
  std::pair<bool, bool> cycle(int64_t c) {
    auto r = be->RunBE(c, false);
    s.Go(c);
    be->PostRetire(c);
    return r;
  }
  // Cycle at which the fragment entered each state, -1 for states it never entered.
  std::vector<int64_t> timeline(const Frag* f) const {
    // One slot per fragment state; a state recorded twice keeps its last cycle.
    std::vector<int64_t> t(7, -1);
    for (const auto& e : store.Events()) {
      if (e.FragId != f->id) continue;
      for (int st = 0; st < 7; ++st) {
        if (std::string(e.Event) == frag::StateName(st)) t[st] = e.Cycle;
      }
    }
    return t;
  }
  // Notes come back in the order their events were recorded.
  std::vector<std::string> notes(const Frag* f, const char* event) const {
    std::vector<std::string> out;
    for (const auto& e : store.Events()) {
      if (e.FragId == f->id && std::string(e.Event) == event) out.push_back(e.Note);
    }
    return out;
  }
};

// With these four gaps at 1, the stages of a lone fragment follow one cycle apart.
void allGapsOne(arch::ArchKnobs& k) {
  k.MinimalAllocToDispatchTime = 1;
  k.MinimalSreadyToDispatchTime = 1;
  k.MinimalWritebackToRetireTime = 1;
  k.RetirePostRetireDelay = 1;
}

TEST(BackEndStages, LoneFragmentTimeline) {
  BackEndHarness h;
  allGapsOne(h.k);
  h.start();
  Frag* f = h.push(h.inst(Add(RAX, RBX)), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
  // Cycles 0 to 3 run whole; cycle 4 is stepped by hand so each return value can be checked.
  for (int c = 0; c < 4; ++c) h.cycle(c);
  // Retired in cycle 3, the fragment is still in the machine until its post-retirement step.
  EXPECT_FALSE(h.be->PostRetire(3));
  h.be->RunBE(4, false);
  EXPECT_TRUE(h.s.Go(4));
  // Cycle 4 post-retires it, and nothing is left.
  EXPECT_TRUE(h.be->PostRetire(4));
  // State 0 is never recorded; the next two fall in cycle 0 and each later one a cycle after the
  // one before.
  EXPECT_EQ(h.timeline(f), (std::vector<int64_t>{-1, 0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(h.s.Size(), 0u);
  EXPECT_EQ(h.notes(f, "DISPATCHED"), (std::vector<std::string>{"ports: [[0]]"}));
}

TEST(BackEndStages, DependentFragmentReadyAfterTheProducerLatencyPlusOverhead) {
  // The producer dispatches in cycle 1 and finishes in 2; with bypass on the link adds 0 and the
  // reader is ready in 2, with it off the link adds -1 and the reader is ready in 1, as
  // LinkOverheads shows for registers without a class.
  struct {
    bool vecBypass;  // off: every link has overhead -1
    int64_t ready, dispatched;
  } cases[] = {{true, 2, 3}, {false, 1, 2}};
  for (auto c : cases) {
    BackEndHarness h;
    allGapsOne(h.k);
    h.k.VecBypass = c.vecBypass;
    h.start();
    h.push(h.inst(Add(RAX, RBX)), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
    Frag* g = h.push(h.inst(Add(RCX, RAX)), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
    for (int cy = 0; cy < 6; ++cy) h.cycle(cy);
    auto t = h.timeline(g);
    EXPECT_EQ(t[frag::SREADY], c.ready) << c.vecBypass;
    EXPECT_EQ(t[frag::DISPATCHED], c.dispatched) << c.vecBypass;
  }
}

TEST(BackEndAllocation, BudgetGoesNegativeAndIsPaidBack) {
  BackEndHarness h;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  // Width 4: the first three-uop fragment leaves 1, which still admits the second, so both
  // allocate in cycle 0 and the budget ends at 4 - 3 - 3 = -2; cycle 1 adds the width back, giving
  // 2.
  h.push(in, frag::TYPE_OP, {{0}, {1}, {5}}, 1);
  h.push(in, frag::TYPE_OP, {{0}, {1}, {5}}, 1);
  EXPECT_EQ(h.be->RunBE(0, false), (std::pair<bool, bool>{false, false}));
  EXPECT_EQ(h.be->AllocBudget(), -2);
  EXPECT_TRUE(h.idq.IsEmpty());
  h.be->RunBE(1, false);
  EXPECT_EQ(h.be->AllocBudget(), 2);
}

TEST(BackEndAllocation, TenUopFragmentBlocksAllocationForTwoCycles) {
  BackEndHarness h;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  h.push(in, frag::TYPE_OP, UopList(10, {0, 1, 5, 6}), 1);
  h.be->RunBE(0, false);
  EXPECT_EQ(h.be->AllocBudget(), -6);
  // Nothing can be allocated, so the back end does not even look at the (empty) queue.
  EXPECT_EQ(h.be->RunBE(1, false), (std::pair<bool, bool>{false, false}));
  EXPECT_EQ(h.be->AllocBudget(), -2);
  // 4 - 10 = -6, then -2 and 2: cycle 2 is the first in which allocation could resume, and with
  // the queue empty the back end reports done.
  EXPECT_EQ(h.be->RunBE(2, false), (std::pair<bool, bool>{true, false}));
  EXPECT_EQ(h.be->AllocBudget(), 2);
}

TEST(BackEndAllocation, MicroFusedFragmentsAreFreeButNeedABudget) {
  BackEndHarness h;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  h.push(in, frag::TYPE_OP, UopList(4, {0, 1, 5, 6}), 1);
  Frag* fused = h.push(in, frag::TYPE_LOAD, {{2, 3}}, 5);
  fused->MicroFusedSetter(true);
  h.be->RunBE(0, false);
  // The four-uop fragment uses the whole budget; the micro-fused load costs nothing but still
  // waits for cycle 1, when the budget is 4 again, and leaves it at 4.
  EXPECT_EQ(fused->state, frag::PREALLOC);  // budget 0 after the first
  h.be->RunBE(1, false);
  EXPECT_EQ(fused->state, frag::ALLOC);
  EXPECT_EQ(h.be->AllocBudget(), 4);
}

TEST(BackEndAllocation, EliminatedMoveIsChargedThenSkipsExecution) {
  BackEndHarness h;
  h.start();
  I mov("mov rax, rbx", 1, {{0, 1, 5, 6}});
  mov.src({RBX}).dst({RAX});
  mov.f.moveEliminationInstr = true;
  Frag* f = h.push(h.inst(mov), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
  h.cycle(0);
  // Charged one uop at allocation (4 - 1 = 3), after which its uop count is 0 both in the fragment
  // and in its trace record.
  EXPECT_EQ(h.be->AllocBudget(), 3);
  EXPECT_EQ(f->UopCount(), 0);
  EXPECT_EQ(h.store.Frag(f->id)->UopCount, 0);
  for (int c = 1; c < 5; ++c) h.cycle(c);
  auto t = h.timeline(f);
  EXPECT_EQ(t[frag::SREADY], -1);
  EXPECT_EQ(t[frag::DISPATCHED], -1);
  // Never sent to a port, it counts as executed in the cycle it was allocated.
  EXPECT_EQ(t[frag::EXECUTED], 0);
}

// The stack-pointer sync uop in front of a move belongs to the tracking, not to the move: the move's
// own uop is dropped and costs no latency, the sync uop is dispatched and its cycle is what a reader
// of the destination waits for.
TEST(BackEndAllocation, EliminatedMoveKeepsItsSyncUop) {
  const itypes::PortList alu = {0, 1, 5, 6};
  // Without the sync uop the move and the reader cost 2 of the 4; with it, 3. The sync uop
  // dispatches in cycle 1 and executes in 2, so the reader of the move's destination dispatches in
  // 2 instead of 1.
  const struct {
    bool sync;
    int64_t budget;  // after cycle 0: charged with every uop the front end issued
    int64_t uops, lat;
    int64_t dispatched, executed;  // the move's; -1: never
    int64_t readerDispatched;
  } cases[] = {
      {false, 2, 0, 1, -1, 0, 1},
      {true, 1, 1, 1, 1, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sync ? "with a sync uop" : "without");
    BackEndHarness h;
    h.start();
    I mov("mov rbp, rsp", c.sync ? 2 : 1, {alu});
    mov.src({RSP}).dst({RBP});
    mov.f.moveEliminationInstr = true;
    // As the front end makes it: the sync uop in front, the instruction's latency raised by its cycle.
    Frag* m = h.push(h.inst(mov), frag::TYPE_OP, c.sync ? UopList{fe::SyncUop(), alu} : UopList{alu}, c.sync ? 2 : 1);
    // Marks which uop is the sync one; it is the only uop the eliminated move keeps.
    if (c.sync) m->syncUop = h.frags.Pool().Intern({fe::SyncUop()});
    Frag* reader = h.push(h.inst(Add(RCX, RBP)), frag::TYPE_OP, {{0}}, 1);
    h.cycle(0);
    EXPECT_EQ(h.be->AllocBudget(), c.budget);
    EXPECT_EQ(m->UopCount(), c.uops);
    EXPECT_EQ(h.store.Frag(m->id)->UopCount, c.uops);
    if (c.sync) {
      EXPECT_EQ(m->GetUops(), (UopList{fe::SyncUop()}));
      EXPECT_EQ(m->Lat, c.lat);
    }
    for (int cy = 1; cy < 6; ++cy) h.cycle(cy);
    auto t = h.timeline(m);
    EXPECT_EQ(t[frag::DISPATCHED], c.dispatched);
    EXPECT_EQ(t[frag::EXECUTED], c.executed);
    EXPECT_EQ(h.timeline(reader)[frag::DISPATCHED], c.readerDispatched);
  }
}

TEST(BackEndAllocation, VariableBlendWaitsForAFullWidthCycle) {
  BackEndHarness h;
  h.start();
  inst::Inst* plain = h.inst(nopLike());
  I blend("vblendvps", 2, {{0, 1, 5}, {0, 1, 5}});
  blend.f.vblendv = true;
  inst::Inst* bl = h.inst(blend);
  h.push(plain, frag::TYPE_OP, {{0}}, 1);
  Frag* b = h.push(bl, frag::TYPE_OP, {{0, 1, 5}, {0, 1, 5}}, 2);
  // The plain fragment takes a slot in cycle 0, so the variable blend waits and allocates in cycle
  // 1.
  h.be->RunBE(0, false);
  EXPECT_EQ(b->state, frag::PREALLOC);
  h.be->RunBE(1, false);
  EXPECT_EQ(b->state, frag::ALLOC);
}

TEST(BackEndAllocation, ReservationStationLimitComparesOccupancyBeforeTheFragment) {
  BackEndHarness h;
  h.k.RsSize = 5;
  h.k.MachineWidth = 12;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  h.push(in, frag::TYPE_OP, UopList(4, {0}), 1);
  Frag* second = h.push(in, frag::TYPE_OP, UopList(4, {1}), 1);
  Frag* third = h.push(in, frag::TYPE_OP, {{5}}, 1);
  // Occupancy 4 is below the station size 5, so the second fragment still enters and raises it to
  // 8; the third sees 8 and stalls, noted as RsFull. Width 12 keeps the allocation budget from
  // stopping it first.
  h.be->RunBE(0, false);
  EXPECT_EQ(second->state, frag::ALLOC);
  EXPECT_EQ(h.be->RsCount(), 8);
  EXPECT_EQ(third->state, frag::PREALLOC);
  EXPECT_TRUE(h.be->RsStall);
  EXPECT_EQ(h.notes(third, "_"), (std::vector<std::string>{"RsFull"}));
}

TEST(BackEndAllocation, LoadsUseTheMemoryStationOnlyWhenEnabled) {
  for (bool memRs : {false, true}) {
    BackEndHarness h;
    h.k.RsMemEnable = memRs;
    h.k.RsMemSize = 10;
    h.start();
    h.push(h.inst(I("mov", 0, {{2, 3}}, 2)), frag::TYPE_LOAD, {{2, 3}}, 5);
    h.be->RunBE(0, false);
    // With the memory station enabled the load is counted there instead of the main station; the
    // load buffer counts it either way.
    EXPECT_EQ(h.be->RsCount(), memRs ? 0 : 1);
    EXPECT_EQ(h.be->RsMemCount(), memRs ? 1 : 0);
    EXPECT_EQ(h.be->LbCount(), 1);
  }
}

TEST(BackEndAllocation, VectorRegisterFileAndLoadBufferStalls) {
  {
    BackEndHarness h;
    h.k.VecPrfSize = 1;
    h.start();
    I v("vaddps", 4, {{0, 1}});
    v.f.vecLength = 256;
    inst::Inst* in = h.inst(v);
    h.push(in, frag::TYPE_OP, {{0, 1}}, 4);
    Frag* b = h.push(in, frag::TYPE_OP, {{0, 1}}, 4);
    // With one entry, the second 256-bit fragment stalls and the stall is noted on it.
    h.be->RunBE(0, false);
    EXPECT_TRUE(h.be->VecPrfStall);
    EXPECT_EQ(h.notes(b, "_"), (std::vector<std::string>{"VecPRF Full"}));
  }
  {
    BackEndHarness h;
    h.k.LBArraySize = 1;
    h.start();
    inst::Inst* in = h.inst(I("mov", 0, {{2, 3}}, 2));
    h.push(in, frag::TYPE_LOAD, {{2, 3}}, 5);
    Frag* b = h.push(in, frag::TYPE_LOAD, {{2, 3}}, 5);
    // Likewise the second load stalls with a one-entry load buffer.
    h.be->RunBE(0, false);
    EXPECT_TRUE(h.be->LBArrayStall);
    EXPECT_EQ(h.notes(b, "_"), (std::vector<std::string>{"LBArray Full"}));
  }
}

TEST(BackEndRetirement, InOrderAndAtMostTheWidthPerCycle) {
  BackEndHarness h;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  Frag* slow = h.push(in, frag::TYPE_OP, {{0}}, 6);
  std::vector<Frag*> quick;
  for (int i = 0; i < 6; ++i) quick.push_back(h.push(in, frag::TYPE_OP, {{1, 5, 6, 7}}, 1));
  // The slow fragment on port 0 finishes last, yet none of the six quick ones retires before it.
  for (int c = 0; c < 14; ++c) h.cycle(c);
  int64_t slowRetired = h.timeline(slow)[frag::RETIRED];
  for (Frag* q : quick) EXPECT_GE(h.timeline(q)[frag::RETIRED], slowRetired);
  // The width of 4 lets three quick ones retire with the slow one, the other three a cycle later.
  EXPECT_EQ(h.timeline(quick[2])[frag::RETIRED], slowRetired);
  EXPECT_EQ(h.timeline(quick[3])[frag::RETIRED], slowRetired + 1);
}

// The retirement budget is refreshed in every cycle in which some finished fragment tries to retire,
// even one that must wait for an older one: a deficit left by a wide fragment is paid back while a
// younger fragment waits behind a slow one, so both retire as soon as the slow one may.
TEST(BackEndRetirement, DeficitIsPaidBackWhileFinishedFragmentsWait) {
  BackEndHarness h;
  h.start();
  h.push(h.inst(nopLike()), frag::TYPE_OP, UopList(20, {0, 1, 5, 6}), 1);  // leaves a deficit of 16
  Frag* slow = h.push(h.inst(nopLike()), frag::TYPE_OP, {{0, 1, 5, 6}}, 40);
  Frag* quick = h.push(h.inst(nopLike()), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
  for (int c = 0; c < 80; ++c) h.cycle(c);
  const auto s = h.timeline(slow), q = h.timeline(quick);
  // The quick fragment finishes more than 8 cycles ahead, time in which the -16 deficit is paid
  // back, so it retires in the same cycle as the slow one.
  ASSERT_GT(s[frag::EXECUTED], q[frag::EXECUTED] + 8);  // the quick one waits long enough
  EXPECT_EQ(s[frag::RETIRED], s[frag::EXECUTED] + h.k.MinimalWritebackToRetireTime);
  EXPECT_EQ(q[frag::RETIRED], s[frag::RETIRED]);
}

TEST(BackEndRetirement, WarmUpRetirementsAreNotMeasured) {
  BackEndHarness h;
  h.c.Warmup = 1;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  h.push(in, frag::TYPE_OP, {{0}}, 1, 0);
  h.push(in, frag::TYPE_OP, {{1}}, 1, 1);
  h.push(in, frag::TYPE_OP, {{5}}, 1, 2);
  // Warm-up 1 leaves iterations 0 and 1 unmeasured, so the tracker's first and last iterations are
  // both 2.
  for (int c = 0; c < 8; ++c) h.cycle(c);
  EXPECT_EQ(h.tracker.FirstIteration(), 2);
  EXPECT_EQ(h.tracker.LastIteration(), 2);
}

TEST(BackEndAllocation, ConvergenceIsAskedOnlyAtAnIterationAfterMinLoopCount) {
  BackEndHarness h;
  h.c.MinLoopCount = 10;
  h.start();
  // Window 2 over iterations 3, 4 and 5 at cycles 10, 20 and 30 gives a steady 10 cycles per
  // iteration, so the tracker converges the first time it is asked.
  h.tracker.InitTPT(0.001, 2);
  h.tracker.RegisterTimedEvent(3, 10);
  h.tracker.RegisterTimedEvent(4, 20);
  h.tracker.RegisterTimedEvent(5, 30);  // steady: 10 cycles per iteration
  inst::Inst* first = h.inst(nopLike());
  inst::Inst* second = h.inst(nopLike());
  auto occurrence = [&](int64_t it) {
    Frag* f = h.push(first, frag::TYPE_OP, {{0}}, 1, it);
    f->BeginningOfMessage = true;
    Frag* g = h.push(second, frag::TYPE_OP, {{1}}, 1, it);
    g->BeginningOfMessage = true;
    return std::make_pair(f, g);
  };
  auto ten = occurrence(10);  // not above MinLoopCount: not asked
  auto eleven = occurrence(11);  // asked at its first fragment: converged
  h.k.MachineWidth = 100;
  // Iteration 10 is not above MinLoopCount 10, so its fragments allocate without asking; the first
  // fragment of 11 asks, the answer is yes, and neither fragment of 11 allocates.
  EXPECT_EQ(h.be->RunBE(0, false), (std::pair<bool, bool>{true, true}));
  EXPECT_EQ(ten.first->state, frag::ALLOC);
  EXPECT_EQ(ten.second->state, frag::ALLOC);
  EXPECT_EQ(eleven.first->state, frag::PREALLOC);
  EXPECT_EQ(eleven.second->state, frag::PREALLOC);
  EXPECT_TRUE(h.tracker.Converged());
  EXPECT_DOUBLE_EQ(h.tracker.GetTpt(), 10.0);
}

TEST(BackEndRetirement, ConvergedBackEndAllocatesNothing) {
  BackEndHarness h;
  h.start();
  Frag* f = h.push(h.inst(nopLike()), frag::TYPE_OP, {{0}}, 1);
  // Told the run has converged, the back end reports done and converged and leaves the queued
  // fragment in PREALLOC.
  EXPECT_EQ(h.be->RunBE(0, true), (std::pair<bool, bool>{true, true}));
  EXPECT_EQ(f->state, frag::PREALLOC);
}

TEST(BackEndStages, ZeroIdiomWithoutExecutionFreesItsStationAtOnce) {
  BackEndHarness h;
  h.start();
  I x("xor eax, eax", 1, {{0, 1, 5, 6}});
  x.src({EAX, EAX}).dst({EAX});
  x.f.zeroIdiom = true;
  x.f.zeroIdiomExecutes = false;
  Frag* f = h.push(h.inst(x), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
  h.cycle(0);
  // A zero idiom that does not execute leaves the station in its allocation cycle, counts as
  // executed there and puts no load on port 0.
  EXPECT_EQ(h.be->RsCount(), 0);
  EXPECT_EQ(h.timeline(f)[frag::EXECUTED], 0);
  EXPECT_EQ(h.be->Res().ports->at(0).load, 0);
}

TEST(BackEndStagesFatal, IllegalStateIsFatal) {
  BackEndHarness h;
  h.start();
  Frag* f = h.push(h.inst(nopLike()), frag::TYPE_OP, {{0}}, 1);
  h.cycle(0);
  // 9 is outside the seven states the timeline knows; the scheduler's next step is fatal and names
  // the fragment, id 1 being the first one made.
  f->state = static_cast<frag::FragState>(9);
  EXPECT_FATAL(h.s.Go(1), "Illegal state for frag id: 1, TYPE_OP");
}

TEST(BackEndPorts, LeastLoadedPortTiesGoToTheFirstCandidate) {
  be::Ports t(8);
  t[0].load = 3;
  t[1].load = 2;
  t[5].load = 2;
  t[6].load = 4;
  // Loads 3, 2, 2, 4: ports 1 and 5 tie at 2 and the first in candidate order wins, 1 here and 5
  // in the reversed list; no candidates give -1.
  EXPECT_EQ(be::findLeastLoadedPort(t, {0, 1, 5, 6}), 1);
  EXPECT_EQ(be::findLeastLoadedPort(t, {6, 5, 1}), 5);
  EXPECT_EQ(be::findLeastLoadedPort(t, {}), -1);
}

TEST(BackEndPorts, RemovePortDropsUopsLeftWithoutCandidates) {
  UopList in = {{1}, {0, 1, 5}};
  // The uop whose only candidate was port 1 is dropped; the input list is left as it was.
  EXPECT_EQ(be::removePort(in, 1), (UopList{{0, 5}}));
  EXPECT_EQ(in, (UopList{{1}, {0, 1, 5}}));
}

TEST(BackEndPorts, BindingRotatesOverEqualCandidates) {
  BackEndHarness h;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  std::vector<Frag*> fs;
  for (int i = 0; i < 5; ++i) fs.push_back(h.push(in, frag::TYPE_OP, {{0, 1, 5, 6}}, 1));
  h.be->RunBE(0, false);
  // The one-uop fragments spread over two cycles; binding rotates over the equal candidates and
  // wraps back to port 0 for the fifth.
  h.be->RunBE(1, false);
  std::vector<int64_t> ports;
  for (Frag* f : fs) ports.push_back((*f->BindedTo)[0][0]);
  EXPECT_EQ(ports, (std::vector<int64_t>{0, 1, 5, 6, 0}));
}

TEST(BackEndPorts, YoungerFragmentOnABusyPortRecordsAConflictAndWaits) {
  BackEndHarness h;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  Frag* a = h.push(in, frag::TYPE_OP, {{0}}, 1);
  Frag* b = h.push(in, frag::TYPE_OP, {{0}}, 1);
  for (int c = 0; c < 4; ++c) h.cycle(c);
  EXPECT_EQ(h.timeline(a)[frag::DISPATCHED], 1);
  // Both need port 0: the older dispatches in cycle 1, the younger waits to cycle 2 and records a
  // conflict with fragment 1, the older one.
  EXPECT_EQ(h.timeline(b)[frag::DISPATCHED], 2);
  EXPECT_EQ(h.notes(b, "c"), (std::vector<std::string>{"Conflict on port 0 with frag 1"}));
}

TEST(BackEndPorts, GatherLoadsWeighHalfTheirElementsUnderTheStateMachine) {
  for (bool fsm : {false, true}) {
    BackEndHarness h;
    h.k.GatherFSM = fsm;
    h.start();
    I g("vgatherdps", 20, {{2, 3}}, 4);
    g.f.gather = true;
    g.f.vecNumElements = 8;
    inst::Inst* in = h.inst(g);
    Frag* f = h.push(in, frag::TYPE_LOAD, {{2}}, 7);
    for (int c = 0; c < 3; ++c) h.cycle(c);
    // Eight elements weigh 8 / 2 = 4 under the gather state machine, 1 without it; the weight
    // shows in the bind load, in the port's record past the dispatch cycle and in both statistics.
    const int64_t w = fsm ? 4 : 1;
    EXPECT_EQ(h.be->BindPorts()[2].load, w);
    EXPECT_EQ(h.be->Res().ports->at(2).load, h.timeline(f)[frag::DISPATCHED] + w);
    EXPECT_EQ(in->PortStats[2], w);
    EXPECT_EQ(in->LoadUnitStats[0], w);
  }
}

TEST(BackEndPorts, DividerBlocksOnlyUopsOnPortZero) {
  BackEndHarness h;
  h.start();
  I d("divsd", 4, {{0}});
  d.f.divUnit = true;
  d.fig.divBlockedCount = 5;
  inst::Inst* in = h.inst(d);
  h.push(in, frag::TYPE_OP, {{0}}, 4);
  Frag* second = h.push(in, frag::TYPE_OP, {{0}}, 4);
  Frag* third = h.push(in, frag::TYPE_OP, {{0}}, 4);
  Frag* elsewhere = h.push(in, frag::TYPE_OP, {{1}}, 4);
  for (int c = 0; c < 16; ++c) h.cycle(c);
  // Busy-until grows by 5 per divide from 0: the second sees 5 > 2, the third waits for 10.
  EXPECT_EQ(h.timeline(second)[frag::DISPATCHED], 5);
  EXPECT_EQ(h.timeline(third)[frag::DISPATCHED], 10);
  EXPECT_EQ(h.timeline(elsewhere)[frag::DISPATCHED], 1);
  // Three divides of 5 cycles each leave the divider busy to 15 and count 15 in the statistics;
  // the uop on port 1 is not held back.
  EXPECT_EQ(h.be->Res().divUnit, 15);
  EXPECT_EQ(in->DivUnitStats, 15);
}

TEST(BackEndPorts, WarmUpIterationsLoadThePortsButAreNotCounted) {
  BackEndHarness h;
  h.c.Warmup = 0;
  h.start();
  inst::Inst* in = h.inst(nopLike());
  h.push(in, frag::TYPE_OP, {{0, 1}}, 1, 0);
  h.push(in, frag::TYPE_OP, {{0, 1}}, 1, 1);
  for (int c = 0; c < 3; ++c) h.cycle(c);
  // Iteration 0 is warm-up: both fragments load the bind ports, but only iteration 1's uop enters
  // the statistics.
  EXPECT_EQ(h.be->BindPorts()[0].load + h.be->BindPorts()[1].load, 2);
  EXPECT_EQ(in->PortStats[0] + in->PortStats[1], 1);
}

TEST(BackEndPorts, PortSuppressionForWideAndVectorInstructions) {
  // A 128- or 256-bit floating-point uop that runs on port 5 alone (the logic operations of the
  // older chips) keeps it; the other uops of the same instruction still lose port 5.
  struct {
    int64_t vl;
    int64_t stack;
    UopList in;
    UopList out;
  } cases[] = {{512, 0, {{0, 1, 5}}, {{0, 5}}},      {256, 2, {{0, 1, 5}}, {{0, 1}}},
               {128, 2, {{0, 1, 5}}, {{0, 1}}},      {256, 3, {{0, 1, 5}}, {{0, 1, 5}}},
               {0, 2, {{0, 1, 5}}, {{0, 1, 5}}},     {128, 2, {{5}}, {{5}}},
               {256, 2, {{0}, {5}, {1, 5}}, {{0}, {5}, {1}}}, {512, 0, {{1}, {0, 5}}, {{0, 5}}}};
  // For example, a 512-bit uop loses port 1; a 128- or 256-bit uop of stack 2 loses port 5, while
  // stack 3 or no vector length keeps it; a 512-bit uop whose only candidate was port 1 is
  // dropped.
  for (auto c : cases) {
    BackEndHarness h;
    h.start();
    I v("v", 4, c.in);
    v.f.vecLength = c.vl;
    v.row.ExeStack = c.stack;
    Frag* f = h.push(h.inst(v), frag::TYPE_OP, c.in, 4);
    h.be->RunBE(0, false);
    EXPECT_EQ(f->GetUops(), c.out) << c.vl << " " << c.stack;
  }
}

TEST(BackEndPorts, Avx512InTheStationMovesVectorUopsOffPortOne) {
  BackEndHarness h;
  h.start();
  I wide("vaddps zmm", 4, {{0, 5}});
  wide.f.vecLength = 512;
  I narrow("vaddps ymm", 4, {{0, 1, 5}});
  narrow.f.vecLength = 256;
  narrow.row.ExeStack = 2;
  h.push(h.inst(wide), frag::TYPE_OP, {{0, 5}}, 4);
  Frag* n = h.push(h.inst(narrow), frag::TYPE_OP, {{0, 1, 5}}, 4);
  h.be->RunBE(0, false);
  EXPECT_EQ(h.be->Avx512Count(), 1);
  // With a 512-bit fragment in the station, the 256-bit uop of stack 2 loses port 1 and keeps port
  // 5, unlike in the previous test; the count returns to 0 once the wide fragment has left.
  EXPECT_EQ(n->GetUops(), (UopList{{0, 5}}));
  for (int c = 0; c < 12; ++c) h.cycle(c);
  EXPECT_EQ(h.be->Avx512Count(), 0);
}

TEST(BackEndPorts, LinkOverheads) {
  struct {
    const char* name;
    bool vecBypass;
    int64_t reg;
    bool interstack;
    int64_t producerStack, consumerStack;
    int64_t overhead;
  } cases[] = {
      {"gpr into transfer", true, RAX, true, 0, 1, 1},
      {"gpr into transfer, bypass off", false, RAX, true, 0, 1, 1},
      {"vector into transfer", true, xmm(1), true, 2, 1, 7},
      {"no class", true, RAX, false, 0, 0, 0},
      {"no class, bypass off", false, RAX, false, 0, 0, -1},
      {"fp into int", true, xmm(1), false, 2, 3, 7},
  };
  for (auto c : cases) {
    BackEndHarness h;
    h.k.VecBypass = c.vecBypass;
    // Every table entry is 7, so a result of 7 shows the table was used, apart from the fixed
    // values 1, 0 and -1.
    h.k.VecBypassTable.assign(9, std::vector<int64_t>(9, 7));
    h.start();
    I p("p", 1, {{0}});
    p.row.ExeStack = c.producerStack;
    I q("q", 1, {{0}});
    q.row.ExeStack = c.consumerStack;
    q.f.interstack = c.interstack;
    Frag* pf = h.frags.CreateFrag(frag::TYPE_OP, h.inst(p), 0, UopList{{0}}, 1, false, false);
    Frag* qf = h.frags.CreateFrag(frag::TYPE_OP, h.inst(q), 0, UopList{{0}}, 1, false, false);
    // Both fragments are given bound port 0 before the overhead is asked for.
    pf->BindedTo = qf->BindedTo = h.frags.Pool().Intern({{0}});
    EXPECT_EQ(h.be->interstackOverhead(zan::MakeReg(c.reg), *pf, *qf), c.overhead) << c.name;
  }
}

TEST(BackEndPortsFatal, SamePortTwiceInABoundListIsFatal) {
  BackEndHarness h;
  h.start();
  Frag* f = h.frags.CreateFrag(frag::TYPE_OP, h.inst(nopLike()), 0, UopList{{0}}, 1, false, false);
  f->BindedTo = h.frags.Pool().Intern({{0, 0}});
  be::Resources res{const_cast<be::Ports*>(h.be->Res().ports), 0};
  // A bound list naming port 0 twice makes dispatch fatal.
  EXPECT_FATAL(h.be->DispatchOneUop(res, *f, 0), "port appears multiple times in BindedTo");
}

// Register dependencies: which producers a fragment is linked to.
std::vector<Frag*> producers(const Frag* f) {
  // Collects the producer of each link in waitingFor, in stored order.
  std::vector<Frag*> out;
  for (size_t i = 0; i < f->waitingFor.size(); ++i) out.push_back(f->waitingFor[i].f);
  return out;
}

TEST(RegisterDependencies, ZeroIdiomHasNoSourceButBecomesTheWriter) {
  BackEndHarness h;
  h.start();
  Frag* w = h.push(h.inst(Add(RAX, RBX)), frag::TYPE_OP, {{0}}, 1);
  I x("xor eax, eax", 1, {{0, 1, 5, 6}});
  x.src({EAX, EAX}).dst({EAX});
  x.f.zeroIdiom = true;
  x.f.zeroIdiomExecutes = false;
  Frag* z = h.push(h.inst(x), frag::TYPE_OP, {{0}}, 1);
  Frag* r = h.push(h.inst(Add(RCX, RAX)), frag::TYPE_OP, {{0}}, 1);
  h.be->RunBE(0, false);
  // The zero idiom reads EAX twice but links to nothing, yet the later reader of RAX links to it
  // rather than to the earlier add.
  EXPECT_TRUE(producers(z).empty());
  EXPECT_EQ(producers(r), (std::vector<Frag*>{z}));
  (void)w;
}

TEST(RegisterDependencies, LoadFragmentNeverWritesAndReadsTheAddress) {
  BackEndHarness h;
  h.start();
  Frag* base = h.push(h.inst(Add(RSI, RSI)), frag::TYPE_OP, {{0}}, 1);
  I ld("add rax, [rsi]", 1, {{2, 3}, {0, 1, 5, 6}}, 2);
  ld.src({RAX}).dst({RAX}).mem({RSI});
  inst::Inst* in = h.inst(ld);
  Frag* load = h.push(in, frag::TYPE_LOAD, {{2, 3}}, 5);
  Frag* op = h.push(in, frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
  Frag* user = h.push(h.inst(Add(RCX, RAX)), frag::TYPE_OP, {{0}}, 1);
  h.be->RunBE(0, false);
  h.be->RunBE(1, false);
  // The load fragment links to the writer of RSI, its address; the reader of RAX links to the
  // operation fragment, not the load.
  EXPECT_EQ(producers(load), (std::vector<Frag*>{base}));
  EXPECT_EQ(producers(user), (std::vector<Frag*>{op}));
}

TEST(RegisterDependencies, AllWidthsMeetAndFlagsNeverLink) {
  BackEndHarness h;
  h.start();
  I w("mov eax, 1", 1, {{0}});
  w.dst({EAX, RFLAGS});
  Frag* writer = h.push(h.inst(w), frag::TYPE_OP, {{0}}, 1);
  Frag* add = h.push(h.inst(Add(RAX, RBX)), frag::TYPE_OP, {{0}}, 1);
  I br("jne", 1, {{6}});
  br.src({RFLAGS});
  Frag* branch = h.push(h.inst(br), frag::TYPE_OP, {{6}}, 1);
  h.be->RunBE(0, false);
  // A 32-bit write of EAX meets a 64-bit read of RAX; the branch reading the flags has no producer
  // though the same instruction wrote them.
  EXPECT_EQ(producers(add), (std::vector<Frag*>{writer}));
  EXPECT_TRUE(producers(branch).empty());
}

TEST(RegisterDependencies, EliminatedMoveKeepsItsLinks) {
  BackEndHarness h;
  h.start();
  Frag* src = h.push(h.inst(Add(RBX, RBX)), frag::TYPE_OP, {{0}}, 1);
  I mov("mov rax, rbx", 1, {{0, 1, 5, 6}});
  mov.src({RBX}).dst({RAX});
  mov.f.moveEliminationInstr = true;
  Frag* m = h.push(h.inst(mov), frag::TYPE_OP, {{0, 1, 5, 6}}, 1);
  Frag* user = h.push(h.inst(Add(RCX, RAX)), frag::TYPE_OP, {{0}}, 1);
  h.be->RunBE(0, false);
  // Eliminated, the move still links to the writer of RBX and is the producer the reader of RAX
  // links to.
  EXPECT_EQ(producers(m), (std::vector<Frag*>{src}));
  EXPECT_EQ(producers(user), (std::vector<Frag*>{m}));
}

TEST(RegisterDependencies, PushesLinkThroughTheStackPointerOnlyToRealWriters) {
  BackEndHarness h;
  h.start();
  I addRsp("add rsp, 8", 1, {{0}});
  addRsp.src({RSP}).dst({RSP});
  Frag* a = h.push(h.inst(addRsp), frag::TYPE_OP, {{0}}, 1);
  I push("push rbx", 1, {{0}});
  push.src({RBX, RSP}).dst({RSP});
  push.f.pushPopCallRet = true;
  Frag* p1 = h.push(h.inst(push), frag::TYPE_OP, {{0}}, 1);
  Frag* p2 = h.push(h.inst(push), frag::TYPE_OP, {{0}}, 1);
  h.be->RunBE(0, false);
  // Neither push links to the push before it; both link to the add, the last writer of RSP that is
  // not a push.
  EXPECT_EQ(producers(p1), (std::vector<Frag*>{a}));
  EXPECT_EQ(producers(p2), (std::vector<Frag*>{a}));
}

TEST(RegisterDependencies, LeaReadsItsAddressRegisters) {
  BackEndHarness h;
  h.start();
  Frag* b = h.push(h.inst(Add(RBX, RBX)), frag::TYPE_OP, {{0}}, 1);
  Frag* c = h.push(h.inst(Add(RCX, RCX)), frag::TYPE_OP, {{1}}, 1);
  I lea("lea rax, [rbx+rcx]", 1, {{1, 5}});
  lea.dst({RAX}).mem({RBX, RCX});
  lea.f.leaAgen = true;
  Frag* l = h.push(h.inst(lea), frag::TYPE_OP, {{1, 5}}, 1);
  Frag* user = h.push(h.inst(Add(RDX, RAX)), frag::TYPE_OP, {{0}}, 1);
  h.be->RunBE(0, false);
  h.be->RunBE(1, false);
  // Both address registers give a link, in source order, and the lea is the producer of RAX.
  EXPECT_EQ(producers(l), (std::vector<Frag*>{b, c}));
  EXPECT_EQ(producers(user), (std::vector<Frag*>{l}));
}

}  // namespace
}  // namespace tolm::testing_fixture
