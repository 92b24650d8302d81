/*
 * Simulates a block cycle by cycle and reports its throughput. Run builds the fragment store,
 * instruction queue, scheduler, tracker and both pipeline ends over them, then steps each cycle
 * through front end, back end, scheduler and post-retirement in that order. It stops once front
 * end, back end and scheduler report done in the same cycle. CycleLimit bounds that loop with
 * saturating arithmetic, and the tracker, ends and store then fill the RunResult.
 */
#include "model/model.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "infra/sched/sched.h"
#include "infra/platform/log.h"
#include "model/be/be.h"
#include "model/fe/fe.h"
#include "model/frag/frag.h"
#include "model/tpt/tpt.h"

namespace tolm::model {

namespace {
// Caps at a quarter of the int64 maximum instead of wrapping; CycleLimit only passes non-negative
// operands, so a > top - b is the overflow test.
int64_t satAdd(int64_t a, int64_t b) {
  const int64_t top = std::numeric_limits<int64_t>::max() / 4;
  return a > top - b ? top : a + b;
}
// Same cap for products; b == 0 skips the division and gives 0.
int64_t satMul(int64_t a, int64_t b) {
  const int64_t top = std::numeric_limits<int64_t>::max() / 4;
  return (b != 0 && a > top / b) ? top : a * b;
}
}  // namespace

int64_t CycleLimit(const std::vector<inst::Inst>& insts, const arch::ArchKnobs& k, int64_t maxLoopCount) {
  // The longest load or store latency; the trailing 0 keeps it at 0 or above if every knob is
  // negative.
  const int64_t memLatency = std::max({k.UOP_LOAD_LATENCY, k.UOP_LOAD_2_LATENCY, k.UOP_LOAD128_LATENCY,
                                       k.UOP_LOAD256_LATENCY, k.UOP_LOADX87_LATENCY, k.UOP_LOAD512_LATENCY,
                                       k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD, k.UOP_STORE_ADDR_LATENCY,
                                       k.UOP_STORE128_ADDR_LATENCY, k.UOP_STORE256_ADDR_LATENCY,
                                       k.UOP_STORE512_ADDR_LATENCY, k.UOP_LOAD_AND_STORE_ADDR_LATENCY,
                                       k.UOP_STORE_DATA_LATENCY, k.UOP_STORE128_DATA_LATENCY,
                                       k.UOP_STORE256_DATA_LATENCY, k.UOP_STORE512_DATA_LATENCY,
                                       k.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE, int64_t{0}});
  // Absolute values, so a negative gap knob still lengthens the bound.
  const int64_t gaps = std::abs(k.MinimalSreadyToDispatchTime) + std::abs(k.MinimalLoadAllocToDispatchTime) +
                       std::abs(k.MinimalStoreAddressAllocToDispatchTime) + std::abs(k.MinimalAllocToDispatchTime) +
                       std::abs(k.MinimalWritebackToRetireTime) + std::abs(k.RetirePostRetireDelay);
  // Every instruction executed strictly one after another, each uop waiting out the divider and the
  // whole memory latency, with room to spare.
  int64_t perIteration = 1000 + gaps;
  for (const inst::Inst& in : insts) {
    // The +4 gives an instruction without uops a cost too.
    const int64_t uops = static_cast<int64_t>(in.Uops.size()) + 4;
    const int64_t perUop = 2 + std::abs(in.DivUnitBlockedCount()) + std::abs(in.GetVecNumElements());
    perIteration = satAdd(perIteration, 32 + gaps + std::abs(in.Lat) + 3 * memLatency + satMul(uops, perUop));
  }
  // Example: one instruction with Lat 1, one uop, no divider or vector elements, all knobs 0:
  // perIteration = 1000 + 32 + 1 + 5 * 2 = 1043, and MaxLoopCount 10 gives (10 + 2) * 1043 * 4 =
  // 50064 cycles.
  return satMul(satAdd(std::max<int64_t>(maxLoopCount, 0), 2), satMul(perIteration, 4));
}

RunResult Run(std::vector<inst::Inst>& insts, int64_t MaxLoopCount, int64_t MinLoopCount,
              double ConvergenceAccuracy, const arch::ArchKnobs& knobs, const constants::ConfigKnobs& config,
              pt::TraceStore* trace, int64_t cycleLimit) {
  if (insts.empty()) platform::Fatal("the marked block holds no instruction; there is nothing to analyse");
  if (knobs.MachineWidth < 1) {
    platform::Fatal("FATAL: MachineWidth must be at least 1, is " + std::to_string(knobs.MachineWidth));
  }

  if (trace != nullptr) {
    for (const inst::Inst& in : insts) trace->AddInst(in.GetId(), in.zan::Zan::String());
  }
  frag::Frags frags(trace);
  frag::FragQueue idq;
  sched::Scheduler scheduler;
  tpt::Tracker tracker;
  inst::SseAvxState sseAvx(knobs.AvxSsePenaltyByRegStates);
  fe::FrontEnd frontEnd(knobs, frags, sseAvx);
  be::BackEnd backEnd(knobs, config, tracker, frags);

  frontEnd.InitFE(&insts, &idq, MaxLoopCount);
  backEnd.InitBE(&idq, &scheduler, MinLoopCount);
  tracker.InitTPT(ConvergenceAccuracy, config.ConvergenceWindow);

  // A negative cycleLimit, the default, selects the computed bound.
  const int64_t limit = cycleLimit >= 0 ? cycleLimit : CycleLimit(insts, knobs, MaxLoopCount);
  int64_t cycle = 0;
  bool converged = false, feDone = false, beDone = false, scDone = false;
  while (!(feDone && beDone && scDone)) {
    // Checked before the cycle runs, so at most limit + 1 cycles are simulated.
    if (cycle > limit) {
      platform::Fatal("the simulation made no progress: fragments were still in flight after " +
                      std::to_string(limit) + " cycles (iteration " + std::to_string(frontEnd.LoopCount()) +
                      " of " + std::to_string(MaxLoopCount) + ")");
    }
    // The front end sees the convergence flag from the previous cycle.
    frontEnd.RunFE(cycle, converged);
    std::tie(beDone, converged) = backEnd.RunBE(cycle, converged);
    scDone = scheduler.Go(cycle);
    // PostRetire is evaluated first, so it runs every cycle even while the scheduler still holds
    // work.
    scDone = backEnd.PostRetire(cycle) && scDone;
    if (converged) frontEnd.Flush();
    // Asked after the back end: the front end may owe issue until the back end has drawn on it.
    feDone = frontEnd.Done();
    ++cycle;
  }

  RunResult r;
  r.loopCount = tracker.LastIteration();
  r.blockThroughput = tracker.GetTpt();
  const double width = static_cast<double>(knobs.MachineWidth);
  const tpt::Tracker::Span span = tracker.Measured();
  // Example: span 5..15 with 80 uops issued on width 4 gives 80 / 10 / 4 = 2 cycles per iteration.
  if (span.from < span.to) {
    // Issued iterations run ahead of the retired ones: counting the uops issued up to the stop over
    // the loop count would put in-flight iterations on the front end's account.
    const double n = static_cast<double>(span.to - span.from);
    r.feThroughput = static_cast<double>(span.issued) / n / width;
    r.chainThroughput = static_cast<double>(span.chains) / n;
  } else {
    // Without a span, all uops the front end issued are spread over the tracker's last iteration,
    // and chainThroughput stays 0.
    r.feThroughput = static_cast<double>(frontEnd.GetFeUopcount()) / static_cast<double>(r.loopCount) / width;
  }
  // Clamped at 0 when no iteration past warm-up was allocated.
  r.measuredIterations = std::max<int64_t>(backEnd.LastAllocatedIteration() - config.Warmup, 0);
  r.RsStall = backEnd.RsStall;
  r.VecPrfStall = backEnd.VecPrfStall;
  r.LBArrayStall = backEnd.LBArrayStall;
  r.cycles = cycle;
  r.fragments = frags.Count();
  r.peakFragments = frags.PeakLive();
  return r;
}

}  // namespace tolm::model
