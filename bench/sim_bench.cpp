// Simulates blocks of 10, 100 and 1,000 instructions to convergence on each machine model of the
// built-in configuration and reports the time per simulated cycle.
//
// The blocks are generated, so the figure is the simulator's alone (no decoding): a fixed-seed mix
// of register adds, loads, load-ops, stores, vector floating point, multiplies, divides, stack
// operations and compare-and-branch pairs, with the registers chosen so that some chains form. The
// run records no trace, as a run without -trace.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "arch/arch.h"
#include "constants/constants.h"
#include "model/model.h"
#include "tolm/setup.h"

namespace {

using namespace tolm;

// A 64-bit linear congruential generator. next returns bits 33 to 63 of the new state, a value
// below 2^31, so one seed always yields the same sequence.
struct Lcg {
  uint64_t s;
  uint32_t next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(s >> 33);
  }
  // n must be positive. The result is the draw modulo n, from 0 to n-1.
  int64_t below(int64_t n) { return static_cast<int64_t>(next() % static_cast<uint32_t>(n)); }
};

// Each register family is picked by adding n to its fixed base; in this file n runs from 0 to 15.
zan::ZanReg gpr(int64_t n) { return zan::MakeReg(74 + n); }
zan::ZanReg ymmReg(int64_t n) { return zan::MakeReg(218 + n); }

// Seeding from n gives each block size its own fixed sequence, so every benchmark iteration
// simulates the same instructions. The result has exactly n of them.
std::vector<inst::Inst> makeBlock(int n, int64_t numOfPorts) {
  Lcg rng{0x5eed0000u + static_cast<uint64_t>(n)};
  inst::InstBuilder b(numOfPorts);
  std::vector<inst::Inst> out;
  auto add = [&](zan::ZanFacts f, int64_t lat, itypes::UopList uops, int64_t utype = 0, int64_t stack = 0,
                 inst::FormFigures fig = {}) {
    itypes::IRec row;
    row.Lat = lat;
    row.Uops = std::move(uops);
    row.Utype = utype;
    row.ExeStack = stack;
    out.push_back(b.CreateInst(zan::Zan(std::move(f)), std::move(row), fig));
  };
  // General registers other than RSP (4) and the stack base RBP (5).
  auto anyGpr = [&] {
    // Draws from 0 to 13 map to 0 to 3 and 6 to 15. For example, 3 stays 3, 4 becomes 6 and 13
    // becomes 15, so 4 and 5 are never returned.
    int64_t r = rng.below(14);
    return r >= 4 ? r + 2 : r;
  };
  while (static_cast<int>(out.size()) < n) {
    // Out of 100 draws: 35 adds, 15 loads, 10 load-ops, 10 stores, 10 vector ops, 6 multiplies, 3
    // divides, 5 push/pop pairs, and the remaining 6 compare-and-branch pairs.
    const int64_t kind = rng.below(100);
    zan::ZanFacts f;
    f.text = "generated";
    if (kind < 35) {
      int64_t d = anyGpr();
      f.srcOps = {gpr(d), gpr(anyGpr())};
      // The destination is also the first source, so repeated picks of a register chain
      // instructions together.
      f.dstOps = {gpr(d)};
      f.macroFusionCandidate = true;
      add(f, 1, {{0, 1, 5, 6}});
    } else if (kind < 50) {
      f.memSrcs = {gpr(5)};
      f.dstOps = {gpr(anyGpr())};
      f.microFusionCandidate = false;
      add(f, 0, {{2, 3}}, 2);
    } else if (kind < 60) {
      int64_t d = anyGpr();
      f.srcOps = {gpr(d)};
      f.dstOps = {gpr(d)};
      f.memSrcs = {gpr(5)};
      add(f, 1, {{2, 3}, {0, 1, 5, 6}}, 2);
    } else if (kind < 70) {
      f.srcOps = {gpr(anyGpr())};
      f.memSrcs = {gpr(5)};
      add(f, 0, {{2, 3, 7}, {4}}, 8);
    } else if (kind < 80) {
      int64_t d = rng.below(16);
      f.srcOps = {ymmReg(rng.below(16)), ymmReg(rng.below(16))};
      f.dstOps = {ymmReg(d)};
      f.vecLength = 256;
      f.region = 3;
      add(f, 4, {{0, 1}}, 0, 2);
    } else if (kind < 86) {
      int64_t d = anyGpr();
      f.srcOps = {gpr(d), gpr(anyGpr())};
      f.dstOps = {gpr(d)};
      add(f, 3, {{1}});
    } else if (kind < 89) {
      int64_t d = rng.below(16);
      f.srcOps = {zan::MakeReg(186 + d), zan::MakeReg(186 + rng.below(16))};
      f.dstOps = {zan::MakeReg(186 + d)};
      f.divUnit = true;
      add(f, 14, {{0}}, 0, 2, {-5, 0, 4});
    } else if (kind < 94 && static_cast<int>(out.size()) + 2 <= n) {
      // Both copies start from f's text before each sets its own stack fields.
      zan::ZanFacts push = f, pop = f;
      push.pushPopCallRet = true;
      push.espOffset = -8;
      push.srcOps = {gpr(3), gpr(4)};
      push.dstOps = {gpr(4)};
      add(push, 2, {{2, 3, 7}, {4}, {0, 1, 5, 6}}, 8);
      pop.pushPopCallRet = true;
      pop.espOffset = 8;
      pop.srcOps = {gpr(4)};
      pop.dstOps = {gpr(3), gpr(4)};
      add(pop, 2, {{2, 3}}, 2);
    } else if (static_cast<int>(out.size()) + 2 <= n) {
      f.srcOps = {gpr(anyGpr()), gpr(anyGpr())};
      f.macroFusionCandidate = true;
      add(f, 1, {{0, 1, 5, 6}});
      // A separate facts record, since f already carries the compare's operands and fusion flag.
      zan::ZanFacts jcc;
      jcc.text = "generated";
      jcc.conditionalBranch = true;
      add(jcc, 1, {{0, 6}});
    }
  }
  return out;
}

void BM_Simulate(benchmark::State& state, std::string model) {
  // Runs once per benchmark, outside the timed loop, and fills the global knobs read below.
  tolm::setup(model);
  const arch::ArchKnobs& k = arch::archKnobs;
  const constants::ConfigKnobs& c = constants::configKnobs;
  const int n = static_cast<int>(state.range(0));
  int64_t cycles = 0, loops = 0, fragments = 0;
  for (auto _ : state) {
    // Block generation is left out of the time, so only model::Run is measured.
    state.PauseTiming();
    auto block = makeBlock(n, k.NumOfPorts);
    state.ResumeTiming();
    model::RunResult r = model::Run(block, c.MaxLoopCount, c.MinLoopCount, c.ConvergenceAccuracy, k, c, nullptr);
    cycles += r.cycles;
    loops += r.loopCount;
    fragments += r.fragments;
    benchmark::DoNotOptimize(r.blockThroughput);
  }
  // kAvgIterations divides each total by the iteration count, giving figures per run.
  state.counters["cycles"] = benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kAvgIterations);
  state.counters["iterations"] = benchmark::Counter(static_cast<double>(loops), benchmark::Counter::kAvgIterations);
  state.counters["fragments"] =
      benchmark::Counter(static_cast<double>(fragments), benchmark::Counter::kAvgIterations);
  // kIsRate divides cycles by the elapsed time, and kInvert turns that into seconds per simulated
  // cycle.
  state.counters["time/cycle"] =
      benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

// Each model runs blocks of 10, 100 and 1,000 instructions, reported in milliseconds.
BENCHMARK_CAPTURE(BM_Simulate, WRN, std::string("WRN"))->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Simulate, LRK, std::string("LRK"))->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Simulate, KTE, std::string("KTE"))->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Simulate, KTX, std::string("KTX"))->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
