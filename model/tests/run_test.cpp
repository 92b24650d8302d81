// Whole-pipeline runs of hand-built blocks whose throughput follows from first principles on the
// test machine (4 wide; ALUs on ports 0, 1, 5, 6; loads on 2 and 3; store data on 4).
#include <gtest/gtest.h>

#include <cmath>

#include "model/fe/fe.h"
#include "model/tests/fixture.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::testing_fixture {
namespace {

// The figure is measured between the same point of two iterations, so a steady block gives its
// throughput exactly, not one part in the measured iterations low.
void expectThroughput(const model::RunResult& r, double expected) {
  EXPECT_NEAR(r.blockThroughput, expected, 1e-9) << "loop count " << r.loopCount;
}

TEST(FirstPrinciples, DependencyChainOfNAddsTakesNCyclesPerIteration) {
  for (int n : {1, 3, 8}) {
    std::vector<I> block;
    for (int i = 0; i < n; ++i) block.push_back(Add(RAX, RBX));
    auto o = Simulate(block);
    SCOPED_TRACE(n);
    expectThroughput(o.r, n);
    // Issue runs ahead of the chain, so the reservation station fills up.
    EXPECT_TRUE(o.r.RsStall);
  }
}

TEST(FirstPrinciples, IndependentAddsShareTheFourAluPorts) {
  for (int m : {8, 12}) {
    std::vector<I> block;
    for (int i = 0; i < m; ++i) block.push_back(Add(gpr64(i), gpr64(i)));
    auto o = Simulate(block);
    SCOPED_TRACE(m);
    expectThroughput(o.r, m / 4.0);
    // Binding balances the ports exactly.
    int64_t perPort[8] = {};
    for (const auto& in : o.insts) {
      for (int p = 0; p < 8; ++p) perPort[p] += in.PortStats[p];
    }
    EXPECT_EQ(perPort[0], perPort[1]);
    EXPECT_EQ(perPort[0], perPort[5]);
    EXPECT_EQ(perPort[0], perPort[6]);
    EXPECT_EQ(perPort[2] + perPort[3] + perPort[4] + perPort[7], 0);
  }
}

TEST(FirstPrinciples, IssueWidthBoundsUopsPerCycle) {
  // Twelve one-uop instructions that may use any of the eight ports: only the width of 4 binds.
  std::vector<I> block;
  for (int i = 0; i < 12; ++i) block.push_back(I("nop", 1, {{0, 1, 2, 3, 4, 5, 6, 7}}));
  auto o = Simulate(block);
  expectThroughput(o.r, 3);
  EXPECT_NEAR(o.r.feThroughput, 3, 0.1);
}

TEST(FirstPrinciples, LoadsAreLimitedByTheTwoLoadPorts) {
  std::vector<I> block;
  for (int i = 0; i < 8; ++i) block.push_back(I("mov r, [rsi]", 0, {{2, 3}}, 2).mem({RSI}).dst({gpr64(8 + i % 8)}));
  auto o = Simulate(block);
  expectThroughput(o.r, 4);
  // Every measured iteration's eight loads, four on each load unit and its port.
  const int64_t measured = o.r.loopCount - TestConfig().Warmup;
  int64_t perUnit[2] = {}, perPort[8] = {};
  for (const auto& in : o.insts) {
    for (int u = 0; u < 2; ++u) perUnit[u] += in.LoadUnitStats[u];
    for (int p = 0; p < 8; ++p) perPort[p] += in.PortStats[p];
  }
  EXPECT_EQ(perUnit[0], 4 * measured);
  EXPECT_EQ(perUnit[1], 4 * measured);
  EXPECT_EQ(perPort[2], 4 * measured);
  EXPECT_EQ(perPort[3], 4 * measured);
}

TEST(FirstPrinciples, DividerBoundLoop) {
  // Two independent divides, each keeping the divider 6 cycles: 12 cycles per iteration, well above
  // their 4-cycle latency chains.
  auto div = [](int64_t r) {
    I i("divsd", 4, {{0}});
    i.src({r, xmm(8)}).dst({r}).stack(2);
    i.f.divUnit = true;
    i.fig.divBlockedCount = 6;
    return i;
  };
  auto o = Simulate({div(xmm(0)), div(xmm(1))});
  expectThroughput(o.r, 12);
  // Each divide holds the divider its 6 cycles in every measured iteration.
  const int64_t measured = o.r.loopCount - TestConfig().Warmup;
  EXPECT_EQ(o.insts[0].DivUnitStats, 6 * measured);
  EXPECT_EQ(o.insts[1].DivUnitStats, 6 * measured);
}

TEST(FirstPrinciples, StoreBoundLoop) {
  // Four stores: one store-data port, so four cycles per iteration; the address uops are micro-fused.
  std::vector<I> block;
  for (int i = 0; i < 4; ++i) block.push_back(I("mov [rdi], r", 0, {{2, 3, 7}, {4}}, 8).src({gpr64(8 + i)}).mem({RDI}));
  auto o = Simulate(block);
  expectThroughput(o.r, 4);
  EXPECT_TRUE(o.insts[0].MicroFusedFlag);
}

TEST(FirstPrinciples, LatencyOfALoadFeedingAnAddChain) {
  // mov rax, [rax] is a pointer chase: load latency 5 plus the op's 0 per iteration.
  auto o = Simulate({I("mov rax, [rax]", 0, {{2, 3}}, 2).mem({RAX}).dst({RAX})});
  expectThroughput(o.r, 5);
}

TEST(Driver, RunsExactlyMaxLoopCountIterationsWithoutConvergence) {
  auto c = TestConfig();
  c.MaxLoopCount = 37;
  auto o = Simulate({Add(RAX, RBX)}, TestKnobs(), c);
  EXPECT_EQ(o.r.loopCount, 36);  // iterations 0 .. 36, the last measured one
}

TEST(Driver, ConvergenceStopsEarly) {
  auto c = TestConfig();
  c.ConvergenceAccuracy = 0.01;
  c.MaxLoopCount = 10000;
  auto o = Simulate({Add(RAX, RBX), Add(RAX, RBX)}, TestKnobs(), c);
  EXPECT_LT(o.r.loopCount, 100);
  EXPECT_GT(o.r.loopCount, c.MinLoopCount);
  expectThroughput(o.r, 2);
}

TEST(Driver, NoMeasuredIterationGivesZeroFigures) {
  auto c = TestConfig();
  c.MaxLoopCount = 3;  // iterations 0-2 are all warm-up
  auto o = Simulate({Add(RAX, RBX)}, TestKnobs(), c);
  EXPECT_EQ(o.r.loopCount, 0);
  EXPECT_EQ(o.r.blockThroughput, 0);
  EXPECT_TRUE(std::isinf(o.r.feThroughput));
}

// The configuration's least MaxLoopCount leaves every block with uops a figure, however many
// iterations retire in one cycle (a short run once reported 0.00 cycles).
TEST(Driver, TheLeastMaxLoopCountGivesEveryBlockAFigure) {
  const std::vector<I> blocks[] = {
      {nopLike()},
      {Add(RAX, RBX)},
      {Add(RAX, RAX), Add(RBX, RBX), Add(RCX, RCX), Add(RDX, RDX)},
      {I("mov rax, [rax]", 0, {{2, 3}}, 2).mem({RAX}).dst({RAX})},
      {I("mov [rdi], r", 0, {{2, 3, 7}, {4}}, 8).src({RAX}).mem({RDI})},
  };
  for (int64_t width : {1, 2, 4, 8}) {
    auto k = TestKnobs();
    k.MachineWidth = width;
    auto c = TestConfig();
    c.MaxLoopCount = constants::LeastMaxLoopCount(c.Warmup, width);
    for (size_t b = 0; b < std::size(blocks); ++b) {
      SCOPED_TRACE("width " + std::to_string(width) + ", block " + std::to_string(b));
      EXPECT_GT(Simulate(blocks[b], k, c).r.blockThroughput, 0);
    }
  }
}

TEST(Driver, MaxLoopCountZeroEndsAtOnce) {
  auto c = TestConfig();
  c.MaxLoopCount = 0;
  auto o = Simulate({Add(RAX, RBX)}, TestKnobs(), c);
  EXPECT_EQ(o.r.cycles, 1);
  EXPECT_TRUE(std::isnan(o.r.feThroughput));
}

TEST(Driver, UnsupportedInstructionPassesWithoutUops) {
  I unsupported("bad", -1, {}, 1);
  auto o = Simulate({Add(RAX, RBX), unsupported});
  expectThroughput(o.r, 1);
  EXPECT_EQ(o.insts[1].Lat, -1);
}

TEST(Driver, MacroFusedPairKeepsTheBranchUopsInEveryIteration) {
  // cmp + jne: the branch runs on port 6 only. Were its uops lost after the first fusion, port 6
  // would see nothing in the measured iterations.
  I cmp("cmp rax, rbx", 1, {{0, 1, 5, 6}});
  cmp.src({RAX, RBX});
  cmp.f.macroFusionCandidate = true;
  I jne("jne", 1, {{6}});
  jne.f.conditionalBranch = true;
  auto o = Simulate({Add(RCX, RCX), cmp, jne});
  EXPECT_TRUE(o.insts[2].MacroFusedFlag);
  EXPECT_TRUE(o.insts[2].Uops.empty());  // the report counts no uops for the fused branch
  const auto c = TestConfig();
  const int64_t measured = o.r.loopCount - c.Warmup;
  EXPECT_EQ(o.insts[1].PortStats[6], measured);
  EXPECT_EQ(o.insts[1].PortStats[0] + o.insts[1].PortStats[1] + o.insts[1].PortStats[5], 0);
}

// push; X; add rsp, 8: X reads the stack pointer the push moved, so it gets the sync uop (on the
// four ALU ports) every iteration. An eliminated move runs the sync uop alone, another instruction
// runs it besides its own; an eliminated move that does not read the stack pointer runs nothing.
TEST(Driver, SyncUopOfAnEliminatedMoveStillRuns) {
  I push("push rax", 1, {{2, 3, 7}, {4}}, 8);
  push.f.pushPopCallRet = true;
  push.f.espOffset = -8;
  push.src({RAX, RSP}).dst({RSP});
  I addRsp("add rsp, 8", 1, {{0, 1, 5, 6}});
  addRsp.src({RSP}).dst({RSP});
  auto move = [](const char* text, int64_t src) {
    I m(text, 1, {{0, 1, 5, 6}});
    m.src({src}).dst({RBP});
    m.f.moveEliminationInstr = true;
    return m;
  };
  I lea("lea rbp, [rsp]", 1, {{1, 5}});
  lea.mem({RSP}).dst({RBP});
  const struct {
    const char* name;
    I x;
    bool sync;
    int64_t perIteration;  // the uops X dispatches per iteration, all on ALU ports
  } cases[] = {
      {"mov rbp, rsp", move("mov rbp, rsp", RSP), true, 1},
      {"lea rbp, [rsp]", lea, true, 2},
      {"mov rbp, rbx", move("mov rbp, rbx", RBX), false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto o = Simulate({push, c.x, addRsp});
    const inst::Inst& x = o.insts[1];
    EXPECT_EQ(x.EspSyncUopFlag, c.sync);
    int64_t dispatched = 0;
    for (int p : {0, 1, 5, 6}) dispatched += x.PortStats[static_cast<size_t>(p)];
    int64_t all = 0;
    for (int64_t s : x.PortStats) all += s;
    EXPECT_EQ(all, dispatched);
    // The push's store data runs once per iteration on port 4.
    EXPECT_EQ(dispatched, c.perIteration * o.insts[0].PortStats[4]);
    EXPECT_GT(o.insts[0].PortStats[4], 0);
  }
}

// The figures the report decides the bottleneck from, over the iterations the block throughput
// is measured over: the front end's issue slots over the width, and the cycles per iteration the
// latency chains alone would take. A converged run, so iterations run ahead of those retired.
TEST(SteadyLimits, FrontEndAndChainsOverTheMeasuredIterations) {
  auto load = [](int64_t dst) { return I("mov r, [rsi]", 0, {{2, 3}}, 2).mem({RSI}).dst({dst}); };
  auto chase = I("mov rax, [rax]", 0, {{2, 3}}, 2).mem({RAX}).dst({RAX});
  const struct {
    const char* name;
    std::vector<I> block;
    double throughput, frontEnd, chains;
  } cases[] = {
      {"one independent uop", {I("mov eax, 1", 1, {{0, 1, 5, 6}}).dst({RAX})}, 0.25, 0.25, 0},
      {"a chain of three adds", {Add(RAX, RBX), Add(RAX, RBX), Add(RAX, RBX)}, 3, 0.75, 3},
      {"a pointer chase (5-cycle load)", {chase}, 5, 0.25, 5},
      {"eight loads on two ports", {load(R8), load(R9), load(R10), load(R11), load(R12), load(R13), load(R14), load(R15)},
       4, 2, 0},  // each load's 5 cycles start afresh every iteration: no chain grows
  };
  auto c = TestConfig();
  c.ConvergenceAccuracy = 0.001;
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    auto o = Simulate(t.block, TestKnobs(), c);
    EXPECT_LT(o.r.loopCount, c.MaxLoopCount - 1) << "did not converge";
    expectThroughput(o.r, t.throughput);
    EXPECT_DOUBLE_EQ(o.r.feThroughput, t.frontEnd);
    EXPECT_NEAR(o.r.chainThroughput, t.chains, 1e-9);
  }
}

// The statistics count every iteration after warm-up that was allocated, the iterations still
// retiring when the loop count was taken included; the report divides by that count.
TEST(SteadyLimits, StatisticsCountTheMeasuredIterationsWhole) {
  auto c = TestConfig();
  c.ConvergenceAccuracy = 0.001;
  for (int n : {1, 2, 6}) {
    SCOPED_TRACE(n);
    std::vector<I> block;
    for (int i = 0; i < n; ++i) block.push_back(I("mov r, 1", 1, {{0, 1, 5, 6}}).dst({gpr64(8 + i)}));
    auto o = Simulate(block, TestKnobs(), c);
    EXPECT_GE(o.r.measuredIterations, o.r.loopCount - c.Warmup);
    for (const auto& in : o.insts) {
      int64_t uops = 0;
      for (int64_t s : in.PortStats) uops += s;
      EXPECT_EQ(uops, o.r.measuredIterations);
    }
  }
  // Without convergence every issued iteration runs: 0 to MaxLoopCount - 1.
  c.ConvergenceAccuracy = 0;
  auto o = Simulate({I("mov eax, 1", 1, {{0, 1, 5, 6}}).dst({RAX})}, TestKnobs(), c);
  EXPECT_EQ(o.r.measuredIterations, c.MaxLoopCount - 1 - c.Warmup);
}

TEST(DriverFatal, EmptyBlockIsAClearFatalError) {
  EXPECT_FATAL(Simulate({}), "holds no instruction");
}

TEST(DriverFatal, MachineWidthBelowOneIsFatal) {
  auto k = TestKnobs();
  k.MachineWidth = 0;
  EXPECT_FATAL(Simulate({Add(RAX, RBX)}, k), "MachineWidth must be at least 1");
}

TEST(DriverFatal, UopWithoutPortIsFatal) {
  EXPECT_FATAL(Simulate({I("odd", 1, {{}})}), "instruction 0 \\(odd\\): a uop lists no port");
}

TEST(DriverFatal, UopOnAPortOutsideTheModelIsFatal) {
  EXPECT_FATAL(Simulate({Add(RAX, RBX), I("odd", 1, {{0, 9}})}),
               "instruction 1 \\(odd\\): port 9 is outside the model's 8 ports");
}

TEST(DriverFatal, RunPastTheCycleLimitIsFatal) {
  auto insts = Build({I("slow", 50, {{0}}).src({RAX}).dst({RAX})});
  auto k = TestKnobs();
  auto c = TestConfig();
  EXPECT_FATAL(model::Run(insts, 100, 10, 0, k, c, nullptr, 300),
               "fragments were still in flight after 300 cycles");
}

// A loop the back end cannot keep up with (a long chain) runs every iteration; the fragments held
// at once stay those in flight plus the IDQ's lookahead, however many cycles the run takes.
TEST(Driver, FragmentsHeldFollowTheWorkInFlightNotTheRunLength) {
  auto c = TestConfig();
  c.ConvergenceAccuracy = 0;  // never converges: MaxLoopCount iterations
  std::vector<int64_t> peaks;
  for (int64_t iterations : {400, 3000}) {
    c.MaxLoopCount = iterations;
    auto o = Simulate({I("slow", 30, {{0}}).src({RAX}).dst({RAX}), nopLike(), nopLike(), nopLike()}, TestKnobs(), c);
    EXPECT_EQ(o.r.fragments, 4 * iterations);
    EXPECT_GT(o.r.cycles, 30 * iterations);
    // The chain's fragments fill the reservation station (one uop each), the rest wait to retire.
    EXPECT_LT(o.r.peakFragments, static_cast<int64_t>(fe::FrontEnd::kLookahead) + 4 * TestKnobs().RsSize + 64);
    peaks.push_back(o.r.peakFragments);
  }
  EXPECT_EQ(peaks[0], peaks[1]);
}

TEST(Driver, CycleLimitIsFarAboveRealRuns) {
  // A long latency chain with a slow divider and loads: the run ends well inside the limit.
  I slow("slow", 140, {{0}, {2, 3}}, 2);
  slow.src({RAX}).dst({RAX}).mem({RSI});
  slow.f.divUnit = true;
  slow.fig.divBlockedCount = 14;
  auto c = TestConfig();
  c.MaxLoopCount = 30;
  auto insts = Build({slow, slow});
  auto r = model::Run(insts, c.MaxLoopCount, c.MinLoopCount, 0, TestKnobs(), c, nullptr);
  EXPECT_LT(r.cycles * 10, model::CycleLimit(insts, TestKnobs(), c.MaxLoopCount));
}

}  // namespace
}  // namespace tolm::testing_fixture
