#include "tolm/pending.h"

#include "infra/platform/log.h"

namespace tolm {

void initDB(const std::string& modelName) {
  for (const char* known : {"LRK", "WRN", "KTE", "KTX"}) {
    if (modelName == known) return;
  }
  platform::Fatal("Architecture " + modelName + " does not have a database file.");
}

void analyseBlock(const Bytes& block) {
  platform::Fatal("FATAL: found a block of " + std::to_string(block.size()) +
                  " bytes, but this build cannot decode instructions yet");
}

}  // namespace tolm
