// What the report says about the block throughput, on loops with one plain limit each and the
// built-in configuration: the bottleneck names the limit that holds the loop, and the per-iteration
// port figures count the iterations they divide by. Neither may depend on where the run stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "arch/arch.h"
#include "constants/constants.h"
#include "process.h"
#include "report_rows.h"
#include "stats/classic/classic.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

struct Loop {
  const char* name;
  const char* model;
  const char* body;  // GNU as, Intel syntax
  double throughput;
  const char* bottleneck;
};

const char* const kSixAdds =
    "vaddps xmm1, xmm0, xmm0\nvaddps xmm2, xmm0, xmm0\nvaddps xmm3, xmm0, xmm0\n"
    "vaddps xmm4, xmm0, xmm0\nvaddps xmm5, xmm0, xmm0\nvaddps xmm6, xmm0, xmm0";

const Loop kLoops[] = {
    // Latency chains, far slower than the front end: the reservation station or the load buffer
    // fills behind them, which does not make them allocation-bound.
    {"a multiply chain", "KTE", "imul rax, rax", 3.0, "Dependency chains"},
    {"a multiply chain", "WRN", "imul rax, rax", 3.0, "Dependency chains"},
    {"a floating-point add chain", "KTE", "addsd xmm0, xmm1", 4.0, "Dependency chains"},
    {"a pointer chase", "KTE", "mov rax, [rax]", 4.0, "Dependency chains"},
    {"a divide chain", "KTE", "vdivsd xmm0, xmm0, xmm1", 14.0, "Dependency chains"},
    // Ports: six independent adds on the two floating-point add ports, three multiplies on the
    // one multiply port, two divides on the divider.
    {"independent adds on two ports", "KTE", kSixAdds, 3.0, "Backend"},
    {"independent multiplies on one port", "KTE", "imul rbx, rcx, 3\nimul rdx, rcx, 5\nimul rsi, rcx, 7", 3.0,
     "Backend"},
    {"independent divides", "KTE", "vdivsd xmm0, xmm1, xmm2\nvdivsd xmm3, xmm1, xmm2", 8.0, "Backend"},
    // The front end: eight uops on the 4-wide issue, the ports less busy (1.5 and 1.25 cycles).
    {"loads and adds at the issue width", "KTE",
     "mov r8, [rdi]\nmov r9, [rdi+8]\nmov r10, [rdi+16]\nadd rax, 1\nadd rbx, 1\nadd rcx, 1\nadd rdx, 1\nadd rsi, 1",
     2.0, "FrontEnd"},
    {"one uop", "KTE", "mov eax, 1", 0.25, "FrontEnd"},
    // A gather whose destination and mask are set anew every iteration: its issue, microcode
    // switch included, takes the 3 cycles.
    {"a gather at the front end's rate", "KTE",
     "vpxor xmm0, xmm0, xmm0\nvpcmpeqd xmm2, xmm2, xmm2\nvpgatherdd xmm0, [rdi+xmm1*4], xmm2", 3.0,
     "FrontEnd (Bubbles)"},
    // A chain and a busy port at once: the larger decides.
    {"a chain longer than the busiest port", "KTE", "imul rax, rax\nimul rax, rax\nimul rbx, rcx, 3\nimul rdx, rcx, 5",
     6.0, "Dependency chains"},
    {"a port busier than the chain", "KTE",
     "imul rax, rax\nimul rbx, rcx, 3\nimul rdx, rcx, 5\nimul rsi, rcx, 7\nimul rdi, rcx, 9", 5.0, "Backend"},
};

class Bottleneck : public testing::Test {
 protected:
  void SetUp() override { dir_ = tolm_test::FreshDirectory("Bottleneck"); }

  // Sets the loop's model up with the built-in settings and answers the loop's bytes.
  Bytes block(const Loop& loop) {
    setup(loop.model);
    return tolm_test::AssembleBlock(dir_, "loop" + std::to_string(n_++), loop.body);
  }

  static std::string report(const Analysis& a) {
    classic::ReportInputs in = ReportInputsOf(a.result);
    in.reduced = true;
    return classic::ReportText(in, a.insts);
  }

  std::string dir_;
  int n_ = 0;
};

TEST_F(Bottleneck, NamesTheLimitThatHoldsTheLoop) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(std::string(loop.name) + " on " + loop.model);
    const Analysis a = Analyse(block(loop), nullptr);
    EXPECT_LT(a.result.loopCount, constants::configKnobs.MaxLoopCount - 1) << "did not converge";
    EXPECT_NEAR(a.result.blockThroughput, loop.throughput, 1e-9);
    EXPECT_EQ(tolm_test::BottleneckOf(report(a)), loop.bottleneck);
  }
}

// Every iteration the figures count dispatches the same uops, so over the iterations they divide
// by each instruction's ports add up to a whole number of uops (one for `mov eax, 1`), and no port
// of a steady loop takes more cycles per iteration than the loop does, but for the one uop more
// than its share that the binding may have given it in the iterations counted (0.02 cycles in 50
// iterations, inside the report's rounding).
TEST_F(Bottleneck, PortFiguresCountTheIterationsTheyDivideBy) {
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(std::string(loop.name) + " on " + loop.model);
    const Analysis a = Analyse(block(loop), nullptr);
    const int64_t measured = a.result.measuredIterations;
    ASSERT_GE(measured, a.result.loopCount - constants::configKnobs.Warmup);
    std::vector<int64_t> perPort(static_cast<size_t>(arch::archKnobs.NumOfPorts), 0);
    for (const inst::Inst& in : a.insts) {
      int64_t uops = 0;
      for (size_t p = 0; p < perPort.size(); ++p) {
        uops += in.PortStats[p];
        perPort[p] += in.PortStats[p];
      }
      EXPECT_EQ(uops % measured, 0) << in.zan::Zan::String() << ": " << uops << " uops in " << measured << " iterations";
      EXPECT_EQ(in.DivUnitStats % measured, 0) << in.zan::Zan::String();
    }
    for (size_t p = 0; p < perPort.size(); ++p) {
      EXPECT_LE(static_cast<double>(perPort[p] - 1) / static_cast<double>(measured), a.result.blockThroughput + 1e-9)
          << "port " << p;
    }
  }
  const Loop one = {"one uop", "KTE", "mov eax, 1", 0.25, "FrontEnd"};
  const Analysis a = Analyse(block(one), nullptr);
  int64_t uops = 0;
  for (int64_t s : a.insts[0].PortStats) uops += s;
  EXPECT_EQ(uops, a.result.measuredIterations);
}

// The port figures as the report prints them, port by port: "| Cycles |  0.5     0.0  |  0.0  | ..."
// read as ports 0 to 7 and the divider.
struct PrintedPorts {
  std::vector<double> ports;
  double divider = 0;
};

PrintedPorts printedPorts(const std::string& report) {
  const size_t at = report.find("| Cycles |");
  EXPECT_NE(at, std::string::npos) << report;
  std::istringstream cells(report.substr(at + 10, report.find('\n', at) - at - 10));
  std::vector<double> values;  // 0, DV, 1, 2, D, 3, D, 4, 5, 6, 7
  std::string cell;
  while (cells >> cell) {
    if (cell != "|") values.push_back(std::stod(cell));
  }
  EXPECT_EQ(values.size(), 11u) << report;
  values.resize(11);
  return {{values[0], values[2], values[3], values[5], values[7], values[8], values[9], values[10]}, values[1]};
}

// What the report prints is what the counters hold over the iterations they count, not over the
// loop count less the warm-up; the one-uop loop, which retires four iterations a cycle, tells the
// two apart in the printed figures (0.25 against 0.26 a port: 0.2, not 0.3).
TEST_F(Bottleneck, PrintedPortFiguresDivideByTheIterationsCounted) {
  bool differs = false;
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(std::string(loop.name) + " on " + loop.model);
    const Analysis a = Analyse(block(loop), nullptr);
    const PrintedPorts printed = printedPorts(report(a));
    const double measured = static_cast<double>(a.result.measuredIterations);
    const double afterWarmup = static_cast<double>(a.result.loopCount - constants::configKnobs.Warmup);
    for (size_t p = 0; p < printed.ports.size(); ++p) {
      int64_t uops = 0;
      for (const inst::Inst& in : a.insts) uops += p < in.PortStats.size() ? in.PortStats[p] : 0;
      EXPECT_NEAR(printed.ports[p], uops / measured, 0.05 + 1e-9) << "port " << p;
      differs = differs || std::abs(printed.ports[p] - uops / afterWarmup) > 0.05 + 1e-9;
    }
    int64_t divider = 0;
    for (const inst::Inst& in : a.insts) divider += in.DivUnitStats;
    EXPECT_NEAR(printed.divider, divider / measured, 0.05 + 1e-9) << "divider";
  }
  EXPECT_TRUE(differs) << "no loop tells the two divisors apart in the printed figures";
}

// The label is the loop's, not the run's: the same loop run far longer, past the point where every
// allocation resource has filled, reads the same.
TEST_F(Bottleneck, DoesNotChangeWhenTheLoopRunsLonger) {
  const struct {
    const char* name;
    void (*edit)(constants::ConfigKnobs&);
  } longer[] = {
      {"converging after 1,000 iterations",
       [](constants::ConfigKnobs& c) {
         c.MinLoopCount = 1000;
         c.MaxLoopCount = 2000;
       }},
      {"1,000 iterations without the convergence test",
       [](constants::ConfigKnobs& c) {
         c.ConvergenceAccuracy = 0;
         c.MaxLoopCount = 1000;
       }},
  };
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(std::string(loop.name) + " on " + loop.model);
    const Bytes bytes = block(loop);
    const std::string shipped = tolm_test::BottleneckOf(report(Analyse(bytes, nullptr)));
    for (const auto& run : longer) {
      SCOPED_TRACE(run.name);
      setup(loop.model);  // the built-in settings afresh
      run.edit(constants::configKnobs);
      const Analysis a = Analyse(bytes, nullptr);
      EXPECT_GE(a.result.loopCount, 990);
      EXPECT_NEAR(a.result.blockThroughput, loop.throughput, 1e-9);
      EXPECT_EQ(tolm_test::BottleneckOf(report(a)), shipped);
    }
  }
}

}  // namespace
}  // namespace tolm
