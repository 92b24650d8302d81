// The command-line options of tolm.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "infra/platform/flags.h"

namespace tolm {

inline constexpr int64_t kDefaultTraceCycleCount = 150;

struct Options {
  std::string* arch;
  bool* reduceout;
  std::string* trace;
  bool* v;
  int64_t* traceCycleCount;
};

// Defines the five options on the set, in their defining order.
Options DefineOptions(platform::FlagSet& flags);

// "Usage: tolm <option(s)> <file> \n" followed by the option listing.
std::string UsageText(const platform::FlagSet& flags);

}  // namespace tolm
