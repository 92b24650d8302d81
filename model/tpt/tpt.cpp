#include "model/tpt/tpt.h"

#include <cmath>

namespace tolm::tpt {

void Tracker::RegisterTimedEvent(int64_t iteration, int64_t cycle) {
  const double c = static_cast<double>(cycle);
  if (firstRetireCycle_ < 0) {
    firstIteration_ = iteration;
    firstRetireCycle_ = c;
  }
  // Only the first retirement of the latest cycle counts: fragments retire oldest first.
  if (c > lastRetireCycle_) {
    lastIteration_ = iteration;
    lastRetireCycle_ = c;
  }
  if (iteration > startIteration_) {
    startIteration_ = iteration;
    if (c > firstRetireCycle_ && anchorCycle_ < 0) {
      anchorCycle_ = c;
      anchorIteration_ = iteration;
    }
    if (c > latestStartCycle_) {
      latestStartCycle_ = c;
      latestStartIteration_ = iteration;
    }
  }
}

double Tracker::GetTpt() const {
  // Both ends are the oldest iteration beginning in its cycle, the same point of the pipeline's
  // rhythm, so the span holds exactly the iterations between them, also when several iterations
  // retire in one cycle. (Counting one iteration more, as if the span ran from the start of the
  // first measured iteration to the end of the latest one, reads every block low by one part in
  // the number of measured iterations.) The first measured cycle is no end: older, warm-up
  // iterations may have begun in it.
  if (anchorCycle_ < 0 || latestStartIteration_ == anchorIteration_) return 0;
  return (latestStartCycle_ - anchorCycle_) / static_cast<double>(latestStartIteration_ - anchorIteration_);
}

bool Tracker::HasConverged() {
  if (converged_) return true;
  const double t = GetTpt();
  // While the previous figure is 0 the quotient is infinite or not a number, and never passes.
  if (std::fabs(t - prevThroughput_) / prevThroughput_ < convergenceAccuracy_) converged_ = true;
  prevThroughput_ = t;
  return converged_;
}

}  // namespace tolm::tpt
