/*
 * Runs the analysis of one marked block: decodes it for the configured architecture, refuses more
 * instructions than the model simulates, and simulates the loop with the global configuration and
 * architecture knobs. analyseBlock drives the run. It warns about a start marker copied into the
 * block and sets up a trace store and writer when a trace file is open. It writes the trace once
 * the simulation has filled the store, then prints the report built by ReportInputsOf.
 */
#include "tolm/analyse.h"

#include <cstdio>
#include <optional>

#include "arch/arch.h"
#include "constants/constants.h"
#include "infra/platform/log.h"
#include "inst/db.h"
#include "stats/pt/pt.h"
#include "tolm/run.h"
#include "tolm/version.h"

namespace tolm {

Analysis Analyse(const Bytes& block, pt::TraceStore* trace) {
  Analysis a;
  inst::InstBuilder builder(arch::archKnobs.NumOfPorts);
  a.insts = inst::Diss(block, arch::archKnobs.ZanArch, builder, model::kMaxBlockInstructions);
  // A block past kMaxBlockInstructions is fatal rather than simulated in part.
  if (a.insts.size() > model::kMaxBlockInstructions) {
    platform::Fatal("FATAL: the block holds more than " + std::to_string(model::kMaxBlockInstructions) +
                    " instructions, the most tolm simulates");
  }
  const constants::ConfigKnobs& c = constants::configKnobs;
  // A null trace records nothing.
  a.result = model::Run(a.insts, c.MaxLoopCount, c.MinLoopCount, c.ConvergenceAccuracy, arch::archKnobs, c, trace);
  return a;
}

// Gathers the report's fields from the simulation result, the global run state (paths, model name,
// reduce flag) and the configuration and architecture knobs.
classic::ReportInputs ReportInputsOf(const model::RunResult& result) {
  classic::ReportInputs in;
  in.feThroughput = result.feThroughput;
  in.chainThroughput = result.chainThroughput;
  in.blockThroughput = result.blockThroughput;
  in.loopCount = result.loopCount;
  in.measuredIterations = result.measuredIterations;
  in.programPath = runState.programPath;
  in.fileName = runState.inputFile;
  in.modelName = runState.modelName;
  in.versionText = ReportVersionText();
  in.reduced = runState.reduceOut;
  in.RsStall = result.RsStall;
  in.VecPrfStall = result.VecPrfStall;
  in.LBArrayStall = result.LBArrayStall;
  in.Warmup = constants::configKnobs.Warmup;
  in.NumOfPorts = arch::archKnobs.NumOfPorts;
  in.NumLoadUnits = arch::archKnobs.NumLoadUnits;
  return in;
}

void analyseBlock(const Bytes& block) {
  // Notes and warnings go to standard error: standard output holds the report alone.
  if (std::optional<size_t> at = StartMarkerInside(block)) {
    std::fprintf(stderr,
                 "WARNING: the block holds a start marker at offset %zu: the report analyses the marker as code "
                 "(a compiler that peels or unrolls a marked loop copies its start marker)\n",
                 *at);
  }
  pt::TraceWriter writer;
  std::optional<pt::TraceStore> store;
  if (runState.traceFile != nullptr) {
    writer.SetOutput(runState.traceFile);
    // A false answer means the requested window was clamped; the note gives the last cycle shown,
    // WindowEnd - 1.
    if (!writer.SetMaxCycleCount(runState.traceWindow)) {
      std::fprintf(stderr, "NOTE: trace-cycle-count %lld is above the largest trace window; the trace shows cycles 0 to %lld\n",
                   static_cast<long long>(runState.traceWindow), static_cast<long long>(writer.WindowEnd() - 1));
    }
    // The store gets the writer's window, so it stops recording where the writer stops drawing and
    // sizes its fragment limit (kMaxTraceCells divided by the window) to match.
    store.emplace(writer.WindowEnd());
  }
  Analysis a = Analyse(block, store ? &*store : nullptr);
  if (store) {
    BeginTrace();
    // Show runs after Analyse has filled the store, between BeginTrace and EndTrace.
    writer.Show(*store, a.result.loopCount, a.result.blockThroughput);
    EndTrace();
    // Cut is true when the store refused a fragment after holding MaxFrags of them; the note is
    // printed after the trace.
    if (store->Cut()) {
      std::fprintf(stderr, "NOTE: the trace shows the first %lld fragments only: a trace holds at most %lld cells\n",
                   static_cast<long long>(store->MaxFrags()), static_cast<long long>(pt::kMaxTraceCells));
    }
  }
  classic::ClassicOutput(ReportInputsOf(a.result), a.insts);
}

}  // namespace tolm
