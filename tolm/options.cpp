/*
 * Registers tolm's command-line flags on a FlagSet and builds the usage text; the returned Options
 * hold pointers that run reads once the set has parsed the arguments.
 */
#include "tolm/options.h"

namespace tolm {

Options DefineOptions(platform::FlagSet& flags) {
  Options options;
  options.arch = flags.String("arch", "KTE", "Architecture, Supported: WRN, LRK, KTE, KTX");
  options.reduceout = flags.Bool("reduceout", false, "Show TOLM reduced output");
  options.trace = flags.String("trace", "", "Output TOLM trace to given file");
  options.v = flags.Bool("v", false, "Output tolm version and exit");
  // A count of zero or less falls back to the default when the trace is opened.
  options.traceCycleCount = flags.Int64("trace-cycle-count", kDefaultTraceCycleCount, "Max cycle to show in TOLM trace");
  return options;
}

std::string UsageText(const platform::FlagSet& flags) { return "Usage: tolm <option(s)> <file> \n" + flags.Defaults(); }

}  // namespace tolm
