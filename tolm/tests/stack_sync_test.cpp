// The stack-pointer sync uop in the report and the trace: after a push, the next instruction that
// reads the stack pointer gets a sync uop on ports 0, 1, 5 and 6 and the "#" mark. A register move
// that is eliminated runs no uop of its own, but its sync uop runs all the same. Each loop is
// assembled with GNU as and goes the program's way in this process (decode, simulation, report
// text, trace text).
#include <gtest/gtest.h>

#include <string>

#include "process.h"
#include "report_rows.h"
#include "stats/classic/classic.h"
#include "stats/pt/pt.h"
#include "stats/pt/store.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

struct Case {
  const char* insn;      // between push rax and add rsp, 8
  const char* rowText;   // its instruction text in the report
  const char* marks;     // its row's marks
  int64_t perIteration;  // the uops it dispatches per iteration
};

const Case kCases[] = {
    // Eliminated: the sync uop alone runs, so the row is bound to ports and loses "*".
    {"mov rbp, rsp", "mov rbp, rsp", "#", 1},
    // Not eliminated: its own uop and the sync uop.
    {"lea rbp, [rsp]", "lea rbp, ptr [rsp]", "#", 2},
    // Eliminated without reading the stack pointer: nothing runs (add rsp, 8 takes the sync uop).
    {"mov rbp, rbx", "mov rbp, rbx", "*", 0},
};

// The fragment row under the first occurrence of `text` in the trace (iteration 0), or "".
std::string firstFragmentRow(const std::string& trace, const std::string& text) {
  const size_t at = trace.find("|" + text + " ");
  if (at == std::string::npos) return "";
  const size_t from = trace.find('\n', at) + 1;
  return trace.substr(from, trace.find('\n', from) - from);
}

TEST(StackSync, EliminatedMoveStillRunsItsSyncUop) {
  const std::string dir = tolm_test::FreshDirectory("StackSync");
  int n = 0;
  for (const Case& c : kCases) {
    const Bytes bytes =
        tolm_test::AssembleBlock(dir, "b" + std::to_string(n++), std::string("push rax\n") + c.insn + "\nadd rsp, 8");
    for (const char* model : {"WRN", "LRK", "KTE", "KTX"}) {
      SCOPED_TRACE(std::string(model) + ": " + c.insn);
      setup(model);
      pt::TraceStore store(40);
      const Analysis a = Analyse(bytes, &store);
      const std::string report = classic::ReportText(ReportInputsOf(a.result), a.insts);

      const tolm_test::ReportRow row = tolm_test::RowOf(report, c.rowText);
      ASSERT_TRUE(row.found) << report;
      EXPECT_EQ(row.uops, 1) << report;  // the instruction's own uop; the sync uop is not counted
      EXPECT_EQ(row.marks, c.marks) << report;
      EXPECT_EQ(row.ports.empty(), c.perIteration == 0) << report;
      EXPECT_EQ(row.ports.find_first_not_of("0156"), std::string::npos) << report;
      EXPECT_NE(report.find("Total Num Of Uops: 4\n"), std::string::npos) << report;

      // Exact counts: the push's store data runs once per iteration, on port 4 alone.
      const inst::Inst& push = a.insts[0];
      const inst::Inst& x = a.insts[1];
      int64_t dispatched = 0;
      for (int64_t s : x.PortStats) dispatched += s;
      EXPECT_GT(push.PortStats[4], 0);
      EXPECT_EQ(dispatched, c.perIteration * push.PortStats[4]);

      // In the trace a fragment that runs a uop is dispatched (d) before its write-back (w); one
      // without uops goes to write-back without a dispatch.
      const std::string trace = pt::TraceWriter().Text(store, a.result.loopCount, a.result.blockThroughput);
      const std::string frag = firstFragmentRow(trace, c.rowText);
      ASSERT_NE(frag, "") << trace;
      const bool runs = c.perIteration > 0;
      EXPECT_NE(frag.find("TYPE_OP (" + std::to_string(c.perIteration) + " uops)"), std::string::npos) << frag;
      const std::string cells = frag.substr(frag.find(':') + 1);
      EXPECT_NE(cells.find('w'), std::string::npos) << frag;
      EXPECT_EQ(cells.find('d') != std::string::npos, runs) << frag;
    }
  }
}

}  // namespace
}  // namespace tolm
