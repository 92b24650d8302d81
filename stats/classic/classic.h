// The throughput report on standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inst/inst.h"

namespace tolm::classic {

// What the report reads besides the instruction records.
struct ReportInputs {
  // The front end's and the latency chains' cycles per iteration over the iterations the block
  // throughput is measured over.
  double feThroughput = 0;
  double chainThroughput = 0;
  double blockThroughput = 0;
  int64_t loopCount = 0;
  // The iterations the per-iteration figures divide by: those whose uops the instruction records
  // count. 0: the loop count less the warm-up.
  int64_t measuredIterations = 0;
  std::string programPath;
  std::string fileName;
  std::string modelName;
  std::string versionText;  // "<version> build date: <date>"
  bool reduced = false;
  // The back end's allocation-stall flags.
  bool RsStall = false;
  bool VecPrfStall = false;
  bool LBArrayStall = false;
  int64_t Warmup = 0;
  int64_t NumOfPorts = 8;
  int64_t NumLoadUnits = 2;
};

// Prints the report on standard output. Fatal (status 1) when the program's own path cannot be
// examined, or when no iteration after warm-up was measured, so no per-iteration figure exists.
void ClassicOutput(const ReportInputs& in, const std::vector<inst::Inst>& insts);

// The report text (without the path check), for callers that want it in memory.
std::string ReportText(const ReportInputs& in, const std::vector<inst::Inst>& insts);

// What the bottleneck is decided from, each in cycles per iteration but the flags.
struct Limits {
  double block = 0;     // the block throughput
  double frontEnd = 0;  // the front end's issue over the same iterations
  double chains = 0;    // the latency chains alone, over the same iterations
  double port = 0;      // the busiest port, over the measured iterations
  double divider = 0;   // the divider, over the measured iterations
  bool gatherSeen = false;
};

// "Backend", "Dependency chains", "FrontEnd (Bubbles)" or "FrontEnd": what holds the loop at its
// block throughput (rule at the definition).
std::string bottleNeck(const Limits& limits);
// The marks of an instruction's row: "X" alone for an unsupported form, else any of "*^F#@".
std::string specialCharHandling(const inst::Inst& inst);

}  // namespace tolm::classic
