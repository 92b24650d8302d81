#include "stats/classic/classic.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "infra/auxiliary/auxiliary.h"
#include "infra/platform/format.h"
#include "infra/platform/log.h"

namespace tolm::classic {

namespace {

const char* const kLegend =
    "\n"
    "DV - Divider pipe (on port 0)\n"
    "D - Data fetch pipe (on ports 2 and 3)\n"
    "F - Macro Fusion with the previous instruction occurred\n"
    "* - instruction micro-ops not bound to a port\n"
    "^ - Micro Fusion occurred\n"
    "# - ESP Tracking sync uop was issued\n"
    "@ - SSE instruction followed an AVX256/AVX512 instruction, dozens of cycles penalty is expected\n"
    "X - instruction not supported, was not accounted in Analysis\n";

// Sums over the block, the per-port figures indexed as in the port line.
struct Totals {
  std::vector<double> ports;
  std::vector<double> loads;
  double div = 0;
  bool gatherSeen = false;
};

Totals sum(const std::vector<inst::Inst>& insts, int64_t numOfPorts, int64_t numLoadUnits) {
  Totals t;
  t.ports.assign(static_cast<size_t>(numOfPorts), 0);
  t.loads.assign(static_cast<size_t>(numLoadUnits), 0);
  for (const inst::Inst& in : insts) {
    for (int64_t j = 0; j < numOfPorts && j < inst::kMaxPorts; ++j) t.ports[j] += static_cast<double>(in.PortStats[j]);
    for (int64_t j = 0; j < numLoadUnits && j < static_cast<int64_t>(in.LoadUnitStats.size()); ++j) {
      t.loads[j] += static_cast<double>(in.LoadUnitStats[j]);
    }
    t.div += static_cast<double>(in.DivUnitStats);
    if (in.IsGatherIform()) t.gatherSeen = true;
  }
  return t;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

double loadStat(const inst::Inst& in, size_t unit) {
  return unit < in.LoadUnitStats.size() ? static_cast<double>(in.LoadUnitStats[unit]) : 0.0;
}

std::string printHeader(const ReportInputs& in) {
  return platform::Line("Tolmaris Version - ", in.versionText) + platform::Line("Analyzed File - ", in.fileName) +
         "Binary Format - 64Bit\n" + platform::Line("Architecture  - ", in.modelName) +
         "Analysis Type - Throughput\n";
}

// The rows go to `put` one by one: a block of many instructions never has its whole table in memory.
template <typename Put>
void printSummary(const std::vector<inst::Inst>& insts, double d, Put&& put) {
  put("| Num Of   |                    Ports pressure in cycles                         |      |\n"
      "|  Uops    |  0  - DV    |  1   |  2  -  D    |  3  -  D    |  4   |  5   |  6   |  7   |\n" +
      std::string(89, '-') + "\n");
  int64_t total = 0;
  for (const inst::Inst& in : insts) {
    const int64_t uops = static_cast<int64_t>(in.Uops.size());
    total += uops;
    std::string row = platform::Format(
        "|  %2ld%-3s   | %-4.1f   %4.1f | %-4.1f | %-4.1f   %4.1f | %-4.1f   %4.1f | %-4.1f | %-4.1f | %-4.1f | %-4.1f | %s\n",
        static_cast<long>(uops), specialCharHandling(in).c_str(), in.PortStats[0] / d, in.DivUnitStats / d,
        in.PortStats[1] / d, in.PortStats[2] / d, loadStat(in, 0) / d, in.PortStats[3] / d, loadStat(in, 1) / d,
        in.PortStats[4] / d, in.PortStats[5] / d, in.PortStats[6] / d, in.PortStats[7] / d, in.zan::Zan::String().c_str());
    replaceAll(row, " 0.0", "    ");
    put(row);
  }
  put(platform::Format("Total Num Of Uops: %ld\n", static_cast<long>(total)));
}

std::string printNotes(const std::vector<inst::Inst>& insts, bool anyStall, bool gatherSeen) {
  bool penalty = false, unsupported = false;
  for (const inst::Inst& in : insts) {
    penalty = penalty || in.SseAvxPenaltyFlag;
    unsupported = unsupported || in.Unsupported;
  }
  std::string text;
  if (penalty || unsupported || anyStall || gatherSeen) text += "Analysis Notes:\n";
  if (penalty) text += "A penalty is expected due to a mix of SSE and AVX instructions.\n";
  if (unsupported) text += "There was an unsupported instruction(s), it was not accounted in Analysis.\n";
  if (anyStall) text += "Backend allocation was stalled due to unavailable allocation resources.\n";
  if (gatherSeen) text += "There were bubbles in the frontend.\n";
  return text;
}

}  // namespace

// Each limit is a number of cycles per iteration that the loop cannot beat, each taken from the
// steady state; the loop runs at the largest, and the report names it. A limit explains the block
// throughput when the throughput is at most 5% above it.
//   1. Within 5% of the front end's issue rate: "FrontEnd", with a gather "FrontEnd (Bubbles)". Ties
//      go to the front end: a loop that issues at the full width is held there whatever else is as slow.
//   2. Otherwise the back end holds it. When the latency chains or the busiest port or the divider
//      explain the throughput, the larger of the two decides: the chains "Dependency chains", a port
//      or the divider "Backend".
//   3. When neither does, the back end holds the loop by what its units do together (a chain's uops
//      kept off their ports by other uops) or by an allocation resource (reservation station,
//      register file, load buffer) filled before the units are busy: "Backend".
// The allocation stalls are not asked: a loop slower than its front end fills some allocation
// resource sooner or later, so whether one had stalled yet says where the run stopped, not what
// holds the loop. A throughput of 0 (nothing measured) gives "Dependency chains", as an undefined
// ratio always has.
std::string bottleNeck(const Limits& l) {
  if (aux::Distance(l.block, l.frontEnd) / l.block <= 0.05) return l.gatherSeen ? "FrontEnd (Bubbles)" : "FrontEnd";
  const auto explains = [&](double limit) { return (l.block - limit) / l.block <= 0.05; };
  const double units = std::max(l.port, l.divider);
  if (l.block > 0 && !explains(l.chains) && !explains(units)) return "Backend";
  return l.chains >= units ? "Dependency chains" : "Backend";
}

std::string specialCharHandling(const inst::Inst& in) {
  if (in.Unsupported) return "X";
  int64_t bound = in.DivUnitStats;
  for (int64_t s : in.PortStats) bound += s;
  std::string marks;
  if (bound == 0) marks += "*";
  if (in.MicroFusedFlag) marks += "^";
  if (in.MacroFusedFlag) marks += "F";
  if (in.EspSyncUopFlag) marks += "#";
  if (in.SseAvxPenaltyFlag) marks += "@";
  return marks;
}

namespace {

template <typename Put>
void printReport(const ReportInputs& in, const std::vector<inst::Inst>& insts, Put&& put) {
  const double d = static_cast<double>(in.measuredIterations > 0 ? in.measuredIterations : in.loopCount - in.Warmup);
  const bool anyStall = in.RsStall || in.VecPrfStall || in.LBArrayStall;
  const Totals t = sum(insts, in.NumOfPorts, in.NumLoadUnits);
  const auto port = [&](size_t j) { return (j < t.ports.size() ? t.ports[j] : 0.0) / d; };
  const auto load = [&](size_t j) { return (j < t.loads.size() ? t.loads[j] : 0.0) / d; };
  Limits limits;
  limits.block = in.blockThroughput;
  limits.frontEnd = in.feThroughput;
  limits.chains = in.chainThroughput;
  for (size_t j = 0; j < t.ports.size(); ++j) limits.port = std::max(limits.port, port(j));
  limits.divider = t.div / d;
  limits.gatherSeen = t.gatherSeen;

  std::string text;
  if (!in.reduced) text += printHeader(in);
  text += "\n";
  text += "Throughput Analysis Report\n" + std::string(26, '-') + "\n";
  text += platform::Format("Block Throughput: %.2f Cycles       Throughput Bottleneck: %s\n", in.blockThroughput,
                           bottleNeck(limits).c_str());
  text += platform::Line("Loop Count: ", in.loopCount);
  text += "Port Binding In Cycles Per Iteration:\n";
  const std::string dashes(98, '-');
  text += dashes + "\n";
  text += "|  Port  |   0   -  DV   |   1   |   2   -  D    |   3   -  D    |   4   |   5   |   6   |   7   |\n";
  text += dashes + "\n";
  text += platform::Format(
      "| Cycles | %4.1f    %4.1f  | %4.1f  | %4.1f    %4.1f  | %4.1f    %4.1f  | %4.1f  | %4.1f  | %4.1f  | %4.1f  |\n",
      port(0), t.div / d, port(1), port(2), load(0), port(3), load(1), port(4), port(5), port(6), port(7));
  text += dashes + "\n";
  text += in.reduced ? std::string("\n") : std::string(kLegend) + "\n";
  put(text);
  printSummary(insts, d, put);
  if (!in.reduced) put(printNotes(insts, anyStall, t.gatherSeen));
}

}  // namespace

std::string ReportText(const ReportInputs& in, const std::vector<inst::Inst>& insts) {
  std::string text;
  printReport(in, insts, [&](const std::string& part) { text += part; });
  return text;
}

void ClassicOutput(const ReportInputs& in, const std::vector<inst::Inst>& insts) {
  struct stat info {};
  if (stat(in.programPath.c_str(), &info) != 0) {
    std::string reason = std::strerror(errno);
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    aux::Check(aux::Error::Of("stat " + in.programPath + ": " + reason));
  }
  if (in.loopCount <= in.Warmup) {
    platform::Fatal(platform::Format(
        "FATAL: no iteration after the %ld warm-up iterations was measured (loop count %ld); no "
        "per-iteration figures can be reported",
        static_cast<long>(in.Warmup), static_cast<long>(in.loopCount)));
  }
  printReport(in, insts, [](const std::string& part) { std::fwrite(part.data(), 1, part.size(), stdout); });
}

}  // namespace tolm::classic
