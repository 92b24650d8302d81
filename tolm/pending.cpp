#include "tolm/pending.h"

#include "infra/platform/log.h"
#include "inst/itypes/generated/model_tables.h"

namespace tolm {

void initDB(const std::string& modelName) {
  // Any name without a generated table is fatal.
  if (itypes::db::FindTable(modelName) != nullptr) return;
  platform::Fatal("Architecture " + modelName + " does not have a database file.");
}

void analyseBlock(const Bytes& block) {
  platform::Fatal("FATAL: found a block of " + std::to_string(block.size()) +
                  " bytes, but this build cannot decode instructions yet");
}

}  // namespace tolm
