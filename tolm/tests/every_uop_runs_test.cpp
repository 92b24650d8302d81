// Every uop a database row counts runs on its ports: the load and store uops of forms that reach no
// memory through their operands (fences, system instructions, RDRAND) run with the operation's uops,
// so an instruction's port figures add up to its "Num Of Uops", and a row cut to a hundred uops still
// issues and runs all of them. A compare fused with its branch runs the branch's uops in place of its
// own operation, so its figures add up to its row too. Each loop is assembled with GNU as and goes the
// program's way in this process on the real databases.
#include <gtest/gtest.h>

#include <string>

#include "process.h"
#include "report_rows.h"
#include "stats/classic/classic.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

const char* const kModels[] = {"WRN", "LRK", "KTE", "KTX"};

int64_t dispatched(const inst::Inst& in) {
  int64_t n = 0;
  for (int64_t s : in.PortStats) n += s;
  return n;
}

// Each form between two one-uop adds. The adds tell how many iterations the port counts cover: each
// runs its one uop once an iteration.
TEST(EveryUopRuns, PortFiguresAddUpToTheRowsUops) {
  const char* const forms[] = {
      "sfence", "mfence", "lfence", "clflush [rdi]", "rdrand rax", "cpuid", "verw word ptr [rsi]",
  };
  const std::string dir = tolm_test::FreshDirectory("EveryUopRuns");
  int n = 0;
  for (const char* form : forms) {
    const Bytes bytes =
        tolm_test::AssembleBlock(dir, "b" + std::to_string(n++), std::string("add rbx, 1\n") + form + "\nadd rdx, 1");
    for (const char* model : kModels) {
      SCOPED_TRACE(std::string(model) + ": " + form);
      setup(model);
      const Analysis a = Analyse(bytes, nullptr);
      ASSERT_EQ(a.insts.size(), 3u);
      const inst::Inst& x = a.insts[1];
      ASSERT_FALSE(x.Unsupported);
      const int64_t iterations = dispatched(a.insts[0]);
      ASSERT_GT(iterations, 0);
      EXPECT_EQ(dispatched(a.insts[2]), iterations);
      EXPECT_EQ(dispatched(x), static_cast<int64_t>(x.Uops.size()) * iterations);
      const std::string report = classic::ReportText(ReportInputsOf(a.result), a.insts);
      const tolm_test::ReportRow row = tolm_test::RowOf(report, x.zan::Zan::String());
      ASSERT_TRUE(row.found) << report;
      EXPECT_EQ(row.marks.find('*'), std::string::npos) << report;
    }
  }
}

// A fence alone: the store-data uop of SFENCE takes port 4 once an iteration, as measured (one cycle
// an iteration); MFENCE's takes it too, LFENCE runs two ALU uops.
TEST(EveryUopRuns, FenceAloneReadsItsPorts) {
  struct Case {
    const char* form;
    const char* throughput;
  };
  const std::string dir = tolm_test::FreshDirectory("FenceAlone");
  int n = 0;
  for (const Case& c : {Case{"sfence", "1.00"}, Case{"mfence", "1.00"}, Case{"lfence", "0.50"}}) {
    const Bytes bytes = tolm_test::AssembleBlock(dir, "f" + std::to_string(n++), c.form);
    for (const char* model : kModels) {
      SCOPED_TRACE(std::string(model) + ": " + c.form);
      setup(model);
      const Analysis a = Analyse(bytes, nullptr);
      const std::string report = classic::ReportText(ReportInputsOf(a.result), a.insts);
      EXPECT_NE(report.find(std::string("Block Throughput: ") + c.throughput + " Cycles"), std::string::npos) << report;
    }
  }
}

// RDRAND on KTE was measured with 11,045 uops; its row keeps a hundred, and all of them are issued
// and run, most on the ALU ports, as measured.
TEST(EveryUopRuns, RowCutToAHundredUopsStillRunsThem) {
  const std::string dir = tolm_test::FreshDirectory("CutRow");
  const Bytes bytes = tolm_test::AssembleBlock(dir, "rdrand", "rdrand rax");
  setup("KTE");
  const Analysis a = Analyse(bytes, nullptr);
  const inst::Inst& x = a.insts[0];
  ASSERT_EQ(x.Uops.size(), 100u);
  const std::string report = classic::ReportText(ReportInputsOf(a.result), a.insts);
  const tolm_test::ReportRow row = tolm_test::RowOf(report, "rdrand");
  EXPECT_EQ(row.uops, 100) << report;
  EXPECT_EQ(row.marks, "") << report;
  const int64_t alu = x.PortStats[0] + x.PortStats[1] + x.PortStats[5] + x.PortStats[6];
  EXPECT_GT(alu, 4 * (x.PortStats[2] + x.PortStats[3])) << report;
  // A hundred uops issued four a cycle.
  EXPECT_GE(a.result.blockThroughput, 25.0) << report;
}

// Each fused pair after a one-uop add, which tells the iterations. The fused instruction's ports add
// up to its row's uops, and one more for a sync uop (the compare after the push needs one every
// iteration); the branch runs nothing of its own.
TEST(EveryUopRuns, FusedPairRunsTheUopsOfTheInstructionsRow) {
  struct Case {
    const char* body;
    size_t fused;  // index of the instruction the branch fuses into
    bool sync;
  };
  const Case cases[] = {
      {"cmp [rdi], rax\nje 1f\n1:", 1, false},
      {"test byte ptr [rdi], 1\njz 1f\n1:", 1, false},
      {"cmp byte ptr [rdi], 0\njne 1f\n1:", 1, false},
      {"add qword ptr [rdi], 1\njnz 1f\n1:", 1, false},
      {"cmp rax, [rdi+rcx*8]\njb 1f\n1:", 1, false},
      {"push rax\ncmp rsp, rbx\njne 1f\n1:\nadd rsp, 8", 2, true},
      {"cmp rax, rbx\njne 1f\n1:", 1, false},
  };
  const std::string dir = tolm_test::FreshDirectory("FusedPair");
  int n = 0;
  for (const Case& c : cases) {
    const Bytes bytes = tolm_test::AssembleBlock(dir, "p" + std::to_string(n++), std::string("add rbx, 1\n") + c.body);
    for (const char* model : kModels) {
      SCOPED_TRACE(std::string(model) + ": " + c.body);
      setup(model);
      const Analysis a = Analyse(bytes, nullptr);
      ASSERT_GT(a.insts.size(), c.fused + 1);
      const inst::Inst& x = a.insts[c.fused];
      const inst::Inst& branch = a.insts[c.fused + 1];
      ASSERT_FALSE(x.Unsupported);
      ASSERT_TRUE(branch.MacroFusedFlag);
      EXPECT_EQ(x.EspSyncUopFlag, c.sync);
      const int64_t iterations = dispatched(a.insts[0]);
      ASSERT_GT(iterations, 0);
      EXPECT_EQ(dispatched(x), (static_cast<int64_t>(x.Uops.size()) + (c.sync ? 1 : 0)) * iterations);
      EXPECT_EQ(dispatched(branch), 0);
    }
  }
}

// Two compares from memory fused with their branches and four adds: eight uops issue in two cycles,
// six of them on the four ALU ports; the front end holds the loop to 1.5 cycles, as the same loop
// with register compares.
TEST(EveryUopRuns, FusedCompareFromMemoryCostsNoExtraALUUop) {
  const std::string dir = tolm_test::FreshDirectory("FusedLoop");
  const char* const adds = "add r8, 1\nadd r9, 1\nadd r10, 1\nadd r11, 1";
  int n = 0;
  for (const char* compares : {"cmp [rdi], rax\nje 1f\n1:\ncmp [rdi+8], rax\nje 2f\n2:\n",
                               "cmp rsi, rax\nje 1f\n1:\ncmp rdx, rax\nje 2f\n2:\n"}) {
    SCOPED_TRACE(compares);
    const Bytes bytes = tolm_test::AssembleBlock(dir, "l" + std::to_string(n++), std::string(compares) + adds);
    setup("KTE");
    const Analysis a = Analyse(bytes, nullptr);
    const std::string report = classic::ReportText(ReportInputsOf(a.result), a.insts);
    EXPECT_NE(report.find("Block Throughput: 1.50 Cycles"), std::string::npos) << report;
  }
}

}  // namespace
}  // namespace tolm
