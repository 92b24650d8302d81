// Stages of the run that later modules take over: the per-model instruction database and the
// analysis of the block (decode, simulate, trace, report). Until they exist these stand in.
#pragma once

#include <string>

#include "tolm/block.h"

namespace tolm {

// Selects the model's instruction database. The database module replaces this with its InitDB;
// until then it accepts exactly the model names a database will exist for.
void initDB(const std::string& modelName);

// Decodes the block, simulates it and prints the trace and the report. Until the decoder bridge
// exists it ends the run with a fatal message naming the block's size.
void analyseBlock(const Bytes& block);

}  // namespace tolm
