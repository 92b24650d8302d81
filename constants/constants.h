// Global run settings, read from the configuration document.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "infra/auxiliary/auxiliary.h"

namespace tolm::constants {

struct ConfigKnobs {
  std::string Title;  // read, used by nothing
  double Version = 0;  // read, used by nothing
  int64_t Warmup = 0;
  std::vector<std::string> SupportedArchs;  // read, used by nothing
  int64_t MaxLoopCount = 0;
  int64_t MinLoopCount = 0;
  double ConvergenceAccuracy = 0;
  int64_t ConvergenceWindow = 0;  // measured iterations whose retirement must repeat
};

extern ConfigKnobs configKnobs;

// A window must hold a period twice; the convergence test costs up to the window's square per
// iteration, which the upper bound keeps small.
inline constexpr int64_t kMinConvergenceWindow = 2;
inline constexpr int64_t kMaxConvergenceWindow = 1000;

// Fills configKnobs and the supported model names (the keys of ArchKnobs) from the plain document.
// The error text starts with "JSON Parse Error:".
aux::Error SetupFromJSON(std::string_view plainDocument);

// Exact, case-sensitive match against the keys of ArchKnobs.
bool ArchSupported(std::string_view modelName);

// The most iterations a run may issue. Convergence takes tens to a few hundred; a million already
// takes minutes on a block of thousands of instructions, and more would make a block that never
// settles run practically forever.
inline constexpr int64_t kMaxLoopCountLimit = 1000000;

// The most relative change ConvergenceAccuracy may allow: beyond it any rhythm at all would pass
// for the steady state. 0 never converges, so every run issues MaxLoopCount iterations.
inline constexpr double kMaxConvergenceAccuracy = 1;

// The least MaxLoopCount that gives the block a figure on a machine `machineWidth` wide. The figure
// spans the retirement of measured iterations that begin to retire in three different cycles, the
// first after the cycle of the first measured retirement; up to machineWidth + 1 iterations begin
// to retire in one cycle (each but the last retires whole, at least one uop a slot). A block whose
// instructions have no uops takes no slot, and gets no figure however long it runs.
int64_t LeastMaxLoopCount(int64_t warmup, int64_t machineWidth);

// Refuses settings that would leave the block without a figure (Warmup must not be negative either:
// the report divides by the loop count minus Warmup), a MaxLoopCount above kMaxLoopCountLimit, a
// convergence window outside kMinConvergenceWindow..kMaxConvergenceWindow and a ConvergenceAccuracy
// outside 0..kMaxConvergenceAccuracy. `machineWidth` is the model's, checked before.
aux::Error CheckValues(int64_t machineWidth);

}  // namespace tolm::constants
