// Global run settings, read from the configuration document.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "infra/auxiliary/auxiliary.h"

namespace constants {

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
constexpr int64_t kMinConvergenceWindow = 2;
constexpr int64_t kMaxConvergenceWindow = 1000;

// Fills configKnobs and the supported model names (the keys of ArchKnobs) from the plain document.
// The error text starts with "JSON Parse Error:".
aux::Error SetupFromJSON(std::string_view plainDocument);

// Exact, case-sensitive match against the keys of ArchKnobs.
bool ArchSupported(std::string_view modelName);

// Refuses settings that would leave no measured iteration (the report divides by the loop count
// minus Warmup), and a convergence window outside kMinConvergenceWindow..kMaxConvergenceWindow.
aux::Error CheckValues();

}  // namespace constants
