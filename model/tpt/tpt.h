// Throughput tracker: measures the block throughput from retirements and decides convergence.
#pragma once

#include <cstdint>

namespace tolm::tpt {

class Tracker {
 public:
  void InitTPT(double accuracy) { convergenceAccuracy_ = accuracy; }
  // A retirement of a fragment of an iteration after warm-up.
  void RegisterTimedEvent(int64_t iteration, int64_t cycle);
  // Cycles per iteration between the first and the latest measured retirement.
  double GetTpt() const;
  bool HasConverged();

  int64_t LastIteration() const { return lastIteration_; }
  int64_t FirstIteration() const { return firstIteration_; }
  bool Converged() const { return converged_; }

 private:
  double convergenceAccuracy_ = 0;
  double firstRetireCycle_ = -1;
  int64_t firstIteration_ = 0;
  double lastRetireCycle_ = -1;
  int64_t lastIteration_ = 0;
  double prevThroughput_ = 0;
  bool converged_ = false;
};

}  // namespace tolm::tpt
