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

// The bytes of the block worth reading: Analyse refuses a block of more than
// model::kMaxBlockInstructions instructions, and the decoder reads at most 15 bytes of one, so the
// first kMaxBlockInstructions + 1 instructions decode from these bytes as from the whole block.
inline constexpr size_t kMaxBlockBytes = (model::kMaxBlockInstructions + 1) * 15;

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
