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
}

double Tracker::GetTpt() const {
  return (lastRetireCycle_ - firstRetireCycle_) / static_cast<double>(lastIteration_ - firstIteration_ + 1);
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
