#include "model/tpt/tpt.h"

#include <algorithm>
#include <cstdlib>

namespace tolm::tpt {

void Tracker::InitTPT(double accuracy, int64_t window) {
  convergenceAccuracy_ = accuracy;
  window_ = window;
  began_.assign(static_cast<size_t>(std::max<int64_t>(window, 1)) + 1, 0);
  portCycles_.assign(began_.size(), {});
  starts_.assign(began_.size(), Start{});
}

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
    // An iteration with nothing to retire (none is known) would have begun with the next one.
    int64_t from = firstBegun_ < 0 ? iteration : startIteration_ + 1;
    if (firstBegun_ < 0) firstBegun_ = iteration;
    from = std::max(from, iteration - static_cast<int64_t>(began_.size()) + 1);
    for (int64_t i = from; i <= iteration; ++i) {
      const size_t slot = static_cast<size_t>(i) % began_.size();
      began_[slot] = cycle;
      std::fill(portCycles_[slot].begin(), portCycles_[slot].end(), 0);
    }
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

void Tracker::RegisterIterationStart(int64_t iteration, int64_t issued, int64_t chains) {
  if (iteration != startIteration_) return;
  starts_[static_cast<size_t>(iteration) % starts_.size()] = {issued, chains};
  if (anchorCycle_ >= 0 && iteration == anchorIteration_) anchorStart_ = {issued, chains};
  if (iteration == latestStartIteration_) latestStart_ = {issued, chains};
}

void Tracker::RegisterPortCycles(int64_t iteration, int64_t port, int64_t cycles) {
  // Fragments retire in order: the one just registered belongs to the latest iteration begun.
  if (iteration != startIteration_ || port < 0) return;
  std::vector<int64_t>& ports = portCycles_[static_cast<size_t>(iteration) % portCycles_.size()];
  if (static_cast<size_t>(port) >= ports.size()) ports.resize(static_cast<size_t>(port) + 1, 0);
  ports[static_cast<size_t>(port)] += cycles;
}

double Tracker::GetTpt() const {
  if (converged_) return steadyThroughput_;
  // Both ends are the oldest iteration beginning in its cycle, the same point of the pipeline's
  // rhythm, so the span holds exactly the iterations between them, also when several iterations
  // retire in one cycle. (Counting one iteration more, as if the span ran from the start of the
  // first measured iteration to the end of the latest one, reads every block low by one part in
  // the number of measured iterations.) The first measured cycle is no end: older, warm-up
  // iterations may have begun in it.
  if (anchorCycle_ < 0 || latestStartIteration_ == anchorIteration_) return 0;
  return (latestStartCycle_ - anchorCycle_) / static_cast<double>(latestStartIteration_ - anchorIteration_);
}

Tracker::Span Tracker::Measured() const {
  if (converged_) return steady_;
  if (anchorCycle_ < 0 || latestStartIteration_ == anchorIteration_) return {};
  return spanOf(anchorIteration_, latestStartIteration_, anchorStart_, latestStart_);
}

// A pipeline in its steady state repeats: with some period of P iterations, every iteration begins
// to retire the same number of cycles after the one P before it. While the pipeline fills, the
// retirement can keep a rhythm of its own for dozens of iterations (retiring at the issue width,
// say, while a port it will wait on later still works off a head start), so the rhythm must hold
// over the whole window, at least twice over, to count. The figure is then that number of cycles
// over P, read over the most whole periods the window holds. Nor is a steady state faster than its
// busiest port, which takes a uop a cycle: a rhythm whose iterations held some port longer than the
// rhythm allows (they had it to themselves before the window, while the pipeline filled) is still
// the start-up.
std::pair<double, int64_t> Tracker::steadyThroughput() const {
  const int64_t last = startIteration_;
  if (window_ < 2 || firstBegun_ < 0 || last - firstBegun_ < window_) return {0, -1};
  for (int64_t p = 1; p <= window_ / 2; ++p) {
    const int64_t span = beganToRetire(last) - beganToRetire(last - p);
    if (span <= 0) continue;
    const double tolerance = convergenceAccuracy_ * static_cast<double>(span);
    bool repeats = true;
    for (int64_t i = last - 1; repeats && i - p >= last - window_; --i) {
      repeats = static_cast<double>(std::llabs(beganToRetire(i) - beganToRetire(i - p) - span)) < tolerance;
    }
    if (!repeats) continue;
    const int64_t whole = window_ / p * p;
    const double figure =
        static_cast<double>(beganToRetire(last) - beganToRetire(last - whole)) / static_cast<double>(whole);
    // The iterations from last - whole to last - 1 have retired whole.
    std::vector<int64_t> held;
    for (int64_t i = last - whole; i < last; ++i) {
      const std::vector<int64_t>& ports = portCycles_[static_cast<size_t>(i) % portCycles_.size()];
      if (held.size() < ports.size()) held.resize(ports.size(), 0);
      for (size_t port = 0; port < ports.size(); ++port) held[port] += ports[port];
    }
    const int64_t busiest = held.empty() ? 0 : *std::max_element(held.begin(), held.end());
    if (static_cast<double>(busiest) > figure * static_cast<double>(whole) * (1 + convergenceAccuracy_)) return {0, -1};
    return {figure, last - whole};
  }
  return {0, -1};
}

bool Tracker::HasConverged() {
  if (converged_) return true;
  // Until another iteration begins to retire the answer cannot change.
  if (startIteration_ == testedIteration_) return false;
  testedIteration_ = startIteration_;
  const auto [t, from] = steadyThroughput();
  if (t > 0) {
    converged_ = true;
    steadyThroughput_ = t;
    steady_ = spanOf(from, startIteration_, starts_[static_cast<size_t>(from) % starts_.size()],
                     starts_[static_cast<size_t>(startIteration_) % starts_.size()]);
  }
  return converged_;
}

}  // namespace tolm::tpt
