#include "tolm/analyse.h"

#include <cstdio>

#include "arch/arch.h"
#include "constants/constants.h"
#include "inst/db.h"
#include "stats/pt/pt.h"
#include "tolm/run.h"
#include "tolm/version.h"

namespace tolm {

Analysis Analyse(const Bytes& block, pt::TraceStore& store) {
  Analysis a;
  inst::InstBuilder builder(store, arch::archKnobs.NumOfPorts);
  a.insts = inst::Diss(block, arch::archKnobs.ZanArch, builder);
  const constants::ConfigKnobs& c = constants::configKnobs;
  a.result = model::Run(a.insts, c.MaxLoopCount, c.MinLoopCount, c.ConvergenceAccuracy, arch::archKnobs, c, store);
  return a;
}

classic::ReportInputs ReportInputsOf(const model::RunResult& result) {
  classic::ReportInputs in;
  in.feThroughput = result.feThroughput;
  in.blockThroughput = result.blockThroughput;
  in.loopCount = result.loopCount;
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
  pt::TraceWriter writer;
  if (runState.traceFile != nullptr) {
    writer.SetOutput(runState.traceFile);
    if (!writer.SetMaxCycleCount(runState.traceWindow)) {
      std::printf("NOTE: trace-cycle-count %lld is above the largest trace window; the trace shows cycles 0 to %lld\n",
                  static_cast<long long>(runState.traceWindow), static_cast<long long>(writer.WindowEnd() - 1));
    }
  }
  pt::TraceStore store(writer.WindowEnd());
  Analysis a = Analyse(block, store);
  if (runState.traceFile != nullptr) writer.Show(store, a.result.loopCount, a.result.blockThroughput);
  classic::ClassicOutput(ReportInputsOf(a.result), a.insts);
}

}  // namespace tolm
