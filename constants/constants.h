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

// Refuses settings that would leave no measured iteration (the report divides by the loop count
// minus Warmup, so Warmup must not be negative either), a MaxLoopCount above kMaxLoopCountLimit
// and a convergence window outside kMinConvergenceWindow..kMaxConvergenceWindow.
aux::Error CheckValues();

}  // namespace tolm::constants
