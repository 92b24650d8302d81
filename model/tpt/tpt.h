// Throughput tracker: measures the block throughput from retirements and decides convergence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tolm::tpt {

class Tracker {
 public:
  // `window`: the measured iterations whose retirement must repeat before the run has converged.
  void InitTPT(double accuracy, int64_t window);
  // A retirement of a fragment of an iteration after warm-up.
  void RegisterTimedEvent(int64_t iteration, int64_t cycle);
  // The cycles a uop of the fragment just registered held `port`.
  void RegisterPortCycles(int64_t iteration, int64_t port, int64_t cycles);
  // Cycles per iteration: the steady figure once converged; before that (and in a run that never
  // converges) the figure between two cycles in which an iteration began to retire.
  double GetTpt() const;
  bool HasConverged();
  // The iterations GetTpt's figure covers, [first, second): the figure is the cycles between the
  // beginnings of their retirement over their count. Empty (first == second) while it is 0.
  std::pair<int64_t, int64_t> Span() const;

  int64_t LastIteration() const { return lastIteration_; }
  int64_t FirstIteration() const { return firstIteration_; }
  bool Converged() const { return converged_; }

 private:
  // The figure of the steady state and the first iteration it covers (0 and -1 for none).
  std::pair<double, int64_t> steadyThroughput() const;
  int64_t beganToRetire(int64_t iteration) const { return began_[static_cast<size_t>(iteration) % began_.size()]; }

  double convergenceAccuracy_ = 0;
  int64_t window_ = 0;
  double firstRetireCycle_ = -1;
  int64_t firstIteration_ = 0;
  double lastRetireCycle_ = -1;
  int64_t lastIteration_ = 0;
  // An iteration begins to retire with its first fragment (fragments retire in order). The figure
  // runs from the first cycle after the first measured retirement in which an iteration began
  // (anchor) to the latest such cycle (latest), each with the oldest iteration that began in it.
  int64_t startIteration_ = -1;  // the latest iteration that has begun to retire
  double anchorCycle_ = -1;
  int64_t anchorIteration_ = 0;
  double latestStartCycle_ = -1;
  int64_t latestStartIteration_ = 0;
  // The cycle in which each of the latest `window_` + 1 iterations began to retire, by iteration
  // modulo its size, from iteration `firstBegun_` on (one slot until InitTPT sizes it).
  std::vector<int64_t> began_ = std::vector<int64_t>(1);
  // The cycles the retired fragments of those iterations held each port, by the same index.
  std::vector<std::vector<int64_t>> portCycles_ = std::vector<std::vector<int64_t>>(1);
  int64_t firstBegun_ = -1;
  int64_t testedIteration_ = -1;  // startIteration_ at the latest convergence test
  double steadyThroughput_ = 0;
  int64_t steadyFrom_ = 0;  // the converged figure covers the iterations from here to steadyTo_
  int64_t steadyTo_ = 0;
  bool converged_ = false;
};

}  // namespace tolm::tpt
