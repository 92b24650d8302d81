// The analysis of the marked block: decode, simulation, trace and report.
#pragma once

#include <cstdint>
#include <vector>

#include "inst/inst.h"
#include "model/model.h"
#include "stats/classic/classic.h"
#include "stats/pt/store.h"
#include "tolm/block.h"

namespace tolm {

struct Analysis {
  std::vector<inst::Inst> insts;
  model::RunResult result;
};

// Decodes the block for the configured model (fatal on a decode error), gives each instruction its
// database row and simulates the loop with the global settings. `trace`, when given, records what the
// trace can show. Needs the configuration set-up to have run.
Analysis Analyse(const Bytes& block, pt::TraceStore* trace);

// What the report needs besides the instructions, from the run state, the settings and the result.
classic::ReportInputs ReportInputsOf(const model::RunResult& result);

// The run's steps after the block is read: analyse, write the trace when a trace file is open, print
// the report.
void analyseBlock(const Bytes& block);

}  // namespace tolm
