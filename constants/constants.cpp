/*
 * Reads the run settings from a JSON document into the global configKnobs and a private set of
 * model names, then checks those settings against a machine width. SetupFromJSON fills local
 * copies and publishes both only when the whole document binds, so a failed read leaves the
 * earlier settings and names in place. CheckValues reads the published configKnobs, so its answer
 * depends on a prior successful SetupFromJSON or on fields assigned directly.
 */
#include "constants/constants.h"

#include <limits>
#include <string>

#include "infra/platform/json_binder.h"
#include "infra/platform/textform.h"

namespace tolm::constants {

ConfigKnobs configKnobs;

namespace {
// The transparent comparator std::less<> lets ArchSupported look up a string_view without building
// a std::string.
std::set<std::string, std::less<>> supportedArchs;
}

aux::Error SetupFromJSON(std::string_view plainDocument) {
  ConfigKnobs knobs;
  std::set<std::string, std::less<>> names;
  platform::JsonBinder binder;
  binder.Bind("Title", knobs.Title)
      .Bind("Version", knobs.Version)
      .Bind("Warmup", knobs.Warmup)
      .Bind("SupportedArchs", knobs.SupportedArchs)
      .Bind("MaxLoopCount", knobs.MaxLoopCount)
      .Bind("MinLoopCount", knobs.MinLoopCount)
      .Bind("ConvergenceAccuracy", knobs.ConvergenceAccuracy)
      .Bind("ConvergenceWindow", knobs.ConvergenceWindow)
      .BindWith("ArchKnobs", [&names](const platform::Json& value, const std::string& field) -> std::string {
        // A missing or null ArchKnobs adds no names and is not an error.
        if (value.is_null()) return {};
        if (!value.is_object()) return platform::WrongKind(value, field, "an object of model blocks");
        // Only the keys are kept; a key whose block is null or empty still counts as a supported
        // model.
        for (const auto& [name, block] : value.items()) names.insert(name);
        return {};
      });
  if (std::string reason = binder.ReadText(plainDocument); !reason.empty()) {
    return aux::Error::Of("JSON Parse Error:" + reason);
  }
  configKnobs = std::move(knobs);
  supportedArchs = std::move(names);
  return {};
}

bool ArchSupported(std::string_view modelName) { return supportedArchs.find(modelName) != supportedArchs.end(); }

int64_t LeastMaxLoopCount(int64_t warmup, int64_t machineWidth) {
  // Three iterations after warm-up, and the first two cycles may each hold machineWidth + 1.
  const int64_t beyond = 2 * machineWidth + 4;
  // Only the addition is guarded: a warmup within `beyond` of the int64 maximum clamps to the
  // maximum instead of overflowing. With warmup 10 and width 4, beyond is 12 and the least count
  // is 22.
  return warmup > std::numeric_limits<int64_t>::max() - beyond ? std::numeric_limits<int64_t>::max()
                                                                : warmup + beyond;
}

aux::Error CheckValues(int64_t machineWidth) {
  const int64_t warmup = configKnobs.Warmup;
  // Tested first, so LeastMaxLoopCount never sees a negative warmup.
  if (warmup < 0) return aux::Error::Of("FATAL: Warmup must not be negative, is " + std::to_string(warmup));
  const int64_t least = LeastMaxLoopCount(warmup, machineWidth);
  // The lower bound is tested before the upper limit. With a warmup at the int64 maximum, a
  // MaxLoopCount one below it is reported as too short, while the maximum itself is reported as
  // over the limit.
  if (configKnobs.MaxLoopCount < least) {
    return aux::Error::Of("FATAL: MaxLoopCount must be at least Warmup + 2 * MachineWidth + 4 (" +
                          std::to_string(least) + ") for the block to get a figure, is " +
                          std::to_string(configKnobs.MaxLoopCount));
  }
  if (configKnobs.MaxLoopCount > kMaxLoopCountLimit) {
    return aux::Error::Of("FATAL: MaxLoopCount must be at most " + std::to_string(kMaxLoopCountLimit) + ", is " +
                          std::to_string(configKnobs.MaxLoopCount));
  }
  const int64_t window = configKnobs.ConvergenceWindow;
  if (window < kMinConvergenceWindow || window > kMaxConvergenceWindow) {
    return aux::Error::Of("FATAL: ConvergenceWindow must be from " + std::to_string(kMinConvergenceWindow) + " to " +
                          std::to_string(kMaxConvergenceWindow) + ", is " + std::to_string(window));
  }
  const double accuracy = configKnobs.ConvergenceAccuracy;
  // The negated form also rejects NaN, because every comparison with NaN is false.
  if (!(accuracy >= 0 && accuracy <= kMaxConvergenceAccuracy)) {
    return aux::Error::Of("FATAL: ConvergenceAccuracy must be from 0 to " + platform::TextForm(kMaxConvergenceAccuracy) +
                          ", is " + platform::TextForm(accuracy));
  }
  return {};
}

}  // namespace tolm::constants
