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
  // The fragment just registered began its iteration; before the iteration the front end had spent
  // `issued` issue slots, and the latency chains alone reached cycle `chains`.
  void RegisterIterationStart(int64_t iteration, int64_t issued, int64_t chains);
  // Cycles per iteration: the steady figure once converged; before that (and in a run that never
  // converges) the figure between two cycles in which an iteration began to retire.
  double GetTpt() const;
  bool HasConverged();
  // What the iterations GetTpt's figure covers, from..to-1 (the figure is the cycles between the
  // beginnings of their retirement over their count), took besides: the front end's issue slots
  // and how far the latency chains alone moved on. Empty (from == to) while the figure is 0.
  struct Span {
    int64_t from = 0, to = 0;
    int64_t issued = 0;
    int64_t chains = 0;
  };
  Span Measured() const;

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
  Span steady_;  // what the converged figure covers
  // RegisterIterationStart's figures of the same iterations as began_, and of the anchor and the
  // latest iterations.
  struct Start {
    int64_t issued = 0;
    int64_t chains = 0;
  };
  static Span spanOf(int64_t from, int64_t to, const Start& a, const Start& b) {
    return {from, to, b.issued - a.issued, b.chains - a.chains};
  }
  std::vector<Start> starts_ = std::vector<Start>(1);
  Start anchorStart_, latestStart_;
  bool converged_ = false;
};

}  // namespace tolm::tpt
