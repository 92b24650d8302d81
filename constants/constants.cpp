#include "constants/constants.h"

#include <limits>
#include <string>

#include "infra/platform/json_binder.h"

namespace tolm::constants {

ConfigKnobs configKnobs;

namespace {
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
        if (value.is_null()) return {};
        if (!value.is_object()) return platform::WrongKind(value, field, "an object of model blocks");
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

aux::Error CheckValues() {
  const int64_t warmup = configKnobs.Warmup;
  if (warmup < 0) return aux::Error::Of("FATAL: Warmup must not be negative, is " + std::to_string(warmup));
  if (warmup >= std::numeric_limits<int64_t>::max() - 1 || configKnobs.MaxLoopCount <= warmup + 1) {
    return aux::Error::Of("FATAL: MaxLoopCount must be above Warmup + 1");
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
  return {};
}

}  // namespace tolm::constants
