// Simulation driver: runs front end, back end and scheduler cycle by cycle until all are done.
#pragma once

#include <cstdint>
#include <vector>

#include "arch/arch.h"
#include "constants/constants.h"
#include "inst/inst.h"
#include "stats/pt/store.h"

namespace tolm::model {

struct RunResult {
  int64_t loopCount = 0;
  double blockThroughput = 0;
  // The front end's cycles per iteration (its issue slots over the width) over the iterations the
  // block throughput is measured over; without such a span, over the whole run per loop count.
  double feThroughput = 0;
  // The cycles per iteration the latency chains alone allow over the same iterations (0 without a span).
  double chainThroughput = 0;
  // The iterations after warm-up the statistics in the instruction records count: all of them ran
  // whole (with convergence, up to the iteration before the one the run stopped at, which may be
  // beyond the loop count while several iterations retire in one cycle).
  int64_t measuredIterations = 0;
  // The back end's allocation-stall flags, read by the report's notes.
  bool RsStall = false;
  bool VecPrfStall = false;
  bool LBArrayStall = false;
  int64_t cycles = 0;     // cycles simulated
  int64_t fragments = 0;  // fragments made by the front end
  int64_t peakFragments = 0;  // the most fragments held at once
};

// The largest block simulated. The run's time grows with the block times the iterations it takes to
// converge (up to MaxLoopCount); the README's Limits section gives the measured time and memory.
constexpr size_t kMaxBlockInstructions = 100000;

// Upper bound on the cycles of a run: far above what any block can legitimately take for
// `maxLoopCount` iterations, so that reaching it means the pipeline stopped making progress.
int64_t CycleLimit(const std::vector<inst::Inst>& insts, const arch::ArchKnobs& knobs, int64_t maxLoopCount);

// Simulates the block; fatal for an empty block, a machine width below 1, or a run that exceeds
// the cycle limit (CycleLimit unless `cycleLimit` is 0 or above). The instruction records receive the
// run's marks and statistics. With a trace store the run is recorded in it; without one nothing is.
RunResult Run(std::vector<inst::Inst>& insts, int64_t MaxLoopCount, int64_t MinLoopCount,
              double ConvergenceAccuracy, const arch::ArchKnobs& knobs, const constants::ConfigKnobs& config,
              pt::TraceStore* trace, int64_t cycleLimit = -1);

}  // namespace tolm::model
