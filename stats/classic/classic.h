// The throughput report on standard output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inst/inst.h"

namespace tolm::classic {

// What the report reads besides the instruction records.
struct ReportInputs {
  double feThroughput = 0;
  double blockThroughput = 0;
  int64_t loopCount = 0;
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

// "Backend", "Dependency chains", "FrontEnd (Bubbles)" or "FrontEnd".
std::string bottleNeck(double feThroughput, double blockThroughput, bool anyStall, bool gatherSeen);
// The marks of an instruction's row: "X" alone for an unsupported form, else any of "*^F#@".
std::string specialCharHandling(const inst::Inst& inst);

}  // namespace tolm::classic
