/*
 * Checks the classic report: the bottleneck rule on hand-built limits, the marks of an instruction
 * row, the exact lines of the full and reduced reports, the per-iteration divisor, the notes, and
 * the two fatal exits of ClassicOutput. Records come from makeInst, with uops over ports 0, 1, 5
 * and 6. Reports are compared line by line after lines splits them. inputs gives 110 iterations
 * with 10 of warm-up, so counters divide by 100 unless measuredIterations is set.
 */
#include <gtest/gtest.h>

#include "stats/classic/classic.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::classic {
namespace {

inst::Inst makeInst(int64_t id, const std::string& text, int64_t lat, int64_t uops, bool gather = false) {
  zan::ZanFacts f;
  f.text = text;
  f.gather = gather;
  itypes::IRec row;
  row.Lat = lat;
  for (int64_t i = 0; i < uops; ++i) row.Uops.push_back({0, 1, 5, 6});
  return inst::Inst(id, zan::Zan(f), row, {}, 8);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // Text after the last newline is dropped, and a closing newline adds no empty element, so the
  // report's final newline leaves no trailing entry.
  for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
    out.push_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  return out;
}

// Block and front-end throughput are both 1.0, so any report built on these alone names the front
// end as the bottleneck.
ReportInputs inputs(bool reduced) {
  ReportInputs in;
  in.feThroughput = 1.0;
  in.blockThroughput = 1.0;
  in.loopCount = 110;
  in.Warmup = 10;
  in.fileName = "loop.o";
  in.modelName = "KTE";
  in.versionText = "1.0 build date: 2026-12-14;10:00:00";
  in.reduced = reduced;
  return in;
}

// In 'a chain within 5%', (3.15 - 3.0) / 3.15 ≈ 0.048 <= 0.05. In 'the divider, a chain within 5%
// below it', both 11.5 and 12 explain 12.0, and chains 11.5 < units 12 gives Backend. With
// everything 0, the block > 0 guard skips the neither-explains branch, and 0 >= 0 gives Dependency
// chains.
TEST(Bottleneck, Rules) {
  const struct {
    const char* name;
    Limits limits;  // block, front end, chains, port, divider, gather
    const char* want;
  } cases[] = {
      {"at the front end's rate", {2.0, 2.0, 0, 1.5, 0, false}, "FrontEnd"},
      {"a gather at the front end's rate", {2.0, 2.0, 0, 1.5, 0, true}, "FrontEnd (Bubbles)"},
      {"exactly 5% above the front end is still its rate", {21.0, 20.0, 0, 0, 0, false}, "FrontEnd"},
      {"the front end ties with a port", {1.0, 1.0, 0, 1.0, 0, false}, "FrontEnd"},
      {"the front end ties with a chain", {1.0, 1.0, 1.0, 0.5, 0, false}, "FrontEnd"},
      {"a chain", {3.0, 0.25, 3.0, 1.0, 0, false}, "Dependency chains"},
      {"a chain within 5%", {3.15, 0.25, 3.0, 1.0, 0, false}, "Dependency chains"},
      {"a port", {3.0, 1.5, 0, 3.0, 0, false}, "Backend"},
      {"a port within 5%", {3.15, 1.5, 0, 3.0, 0, false}, "Backend"},
      {"just past 5% of the front end, a chain explains it", {3.0, 2.75, 3.0, 1.0, 0, false}, "Dependency chains"},
      {"just past 5% of the front end, a port explains it", {2.12, 2.0, 0, 2.12, 0, false}, "Backend"},
      {"the divider", {12.0, 0.5, 4.0, 2.0, 12.0, false}, "Backend"},
      {"the divider, a chain within 5% below it", {12.0, 0.5, 11.5, 2.0, 12.0, false}, "Backend"},
      {"a chain, the divider within 5% below it", {12.0, 0.5, 12.0, 2.0, 11.5, false}, "Dependency chains"},
      {"a chain longer than the busiest port", {6.0, 1.0, 6.0, 4.0, 0, false}, "Dependency chains"},
      {"a port busier than the chain", {5.0, 1.25, 3.0, 5.0, 0, false}, "Backend"},
      {"a chain as long as the busiest port", {1.0, 0.75, 1.0, 1.0, 0, false}, "Dependency chains"},
      {"neither explains it, the chain the larger", {2.5, 2.0, 2.0, 1.5, 0, false}, "Backend"},
      {"neither explains it, nor anything else", {6.0, 2.0, 0, 2.0, 0, false}, "Backend"},
      {"nothing measured (0/0)", {0.0, 0.0, 0, 0, 0, false}, "Dependency chains"},
  };
  for (const auto& c : cases) EXPECT_EQ(bottleNeck(c.limits), c.want) << c.name;
}

TEST(Marks, UnsupportedShowsOnlyXAndOthersInOrder) {
  inst::Inst bad = makeInst(0, "UD2", -1, 1);
  bad.MicroFusedFlag = bad.MacroFusedFlag = true;
  // X replaces every other mark, so the fusion flags set above never show.
  EXPECT_EQ(specialCharHandling(bad), "X");
  // The stack engine sets a pop's latency as it issues it; an unsupported pop stays unsupported.
  bad.Lat = 0;
  EXPECT_EQ(specialCharHandling(bad), "X");
  inst::Inst all = makeInst(1, "ADD", 1, 1);
  all.MicroFusedFlag = all.MacroFusedFlag = all.EspSyncUopFlag = all.SseAvxPenaltyFlag = true;
  // No port or divider count is set, so the bound sum is 0 and * leads, followed by the flags in
  // their fixed order.
  EXPECT_EQ(specialCharHandling(all), "*^F#@");
  // Any divider count makes the bound sum non-zero and drops the *.
  all.DivUnitStats = 1;
  EXPECT_EQ(specialCharHandling(all), "^F#@");
  inst::Inst plain = makeInst(2, "ADD", 1, 1);
  plain.PortStats[5] = 3;
  EXPECT_EQ(specialCharHandling(plain), "");
}

TEST(Report, FullFormLayout) {
  // The UD2 record is unsupported and has 2 uops, so its row reads 2X with every cell blank, and
  // the total is 1 + 2 = 3.
  std::vector<inst::Inst> insts = {makeInst(0, "ADD RAX, RBX", 1, 1), makeInst(1, "UD2", -1, 2)};
  insts[0].PortStats[0] = 50;   // 0.5 per iteration
  insts[0].PortStats[5] = 4;    // 0.04: prints as blanks
  insts[0].PortStats[6] = 5;    // 0.05: prints as 0.1
  // 100 / 100 iterations puts 1.0 in the D column beside port 3, which shows load unit 1.
  insts[0].LoadUnitStats[1] = 100;
  auto out = lines(ReportText(inputs(false), insts));
  // Only the per-instruction rows blank their 0.0 cells; the Cycles line keeps them, and the notes
  // hold just the unsupported line.
  std::vector<std::string> want = {
      "Tolmaris Version -  1.0 build date: 2026-12-14;10:00:00",
      "Analyzed File -  loop.o",
      "Binary Format - 64Bit",
      "Architecture  -  KTE",
      "Analysis Type - Throughput",
      "",
      "Throughput Analysis Report",
      "--------------------------",
      "Block Throughput: 1.00 Cycles       Throughput Bottleneck: FrontEnd",
      "Loop Count:  110",
      "Port Binding In Cycles Per Iteration:",
      std::string(98, '-'),
      "|  Port  |   0   -  DV   |   1   |   2   -  D    |   3   -  D    |   4   |   5   |   6   |   7   |",
      std::string(98, '-'),
      "| Cycles |  0.5     0.0  |  0.0  |  0.0     0.0  |  0.0     1.0  |  0.0  |  0.0  |  0.1  |  0.0  |",
      std::string(98, '-'),
      "",
      "DV - Divider pipe (on port 0)",
      "D - Data fetch pipe (on ports 2 and 3)",
      "F - Macro Fusion with the previous instruction occurred",
      "* - instruction micro-ops not bound to a port",
      "^ - Micro Fusion occurred",
      "# - ESP Tracking sync uop was issued",
      "@ - SSE instruction followed an AVX256/AVX512 instruction, dozens of cycles penalty is expected",
      "X - instruction not supported, was not accounted in Analysis",
      "",
      "| Num Of   |                    Ports pressure in cycles                         |      |",
      "|  Uops    |  0  - DV    |  1   |  2  -  D    |  3  -  D    |  4   |  5   |  6   |  7   |",
      std::string(89, '-'),
      "|   1      | 0.5         |      |             |         1.0 |      |      | 0.1  |      | ADD RAX, RBX",
      "|   2X     |             |      |             |             |      |      |      |      | UD2",
      "Total Num Of Uops: 3",
      "Analysis Notes:",
      "There was an unsupported instruction(s), it was not accounted in Analysis.",
  };
  EXPECT_EQ(out, want);
}

// The per-iteration figures divide by the iterations the counters hold, which a run that ends with
// iterations still retiring makes more than the loop count less the warm-up.
TEST(Report, PerIterationFiguresDivideByTheIterationsCounted) {
  // With the divisor 52, port 0 reads 520 / 52 = 10.0, the divider 312 / 52 = 6.0 and load unit 0
  // 52 / 52 = 1.0; dividing by the 50 iterations after warm-up would give 10.4 and 6.24.
  std::vector<inst::Inst> insts = {makeInst(0, "DIV ECX", 26, 1)};
  insts[0].PortStats[0] = 520;
  insts[0].DivUnitStats = 312;
  insts[0].LoadUnitStats[0] = 52;
  ReportInputs in = inputs(true);
  in.blockThroughput = 10.0;
  in.loopCount = 60;  // 50 after the warm-up
  in.measuredIterations = 52;
  const auto out = lines(ReportText(in, insts));
  ASSERT_GE(out.size(), 10u);
  EXPECT_EQ(out[9],
            "| Cycles | 10.0     6.0  |  0.0  |  0.0     1.0  |  0.0     0.0  |  0.0  |  0.0  |  0.0  |  0.0  |");
  // A front end of 1.0 is far from 10.0 and no chain is set, so the busiest port, at 10.0,
  // explains the block: Backend.
  EXPECT_EQ(out[3], "Block Throughput: 10.00 Cycles       Throughput Bottleneck: Backend");
}

TEST(Report, ReducedFormStartsWithEmptyLineAndEndsWithTotal) {
  std::vector<inst::Inst> insts = {makeInst(0, "VPGATHERDD", 20, 4, true)};
  insts[0].PortStats[1] = 100;
  ReportInputs in = inputs(true);
  in.VecPrfStall = true;
  auto out = lines(ReportText(in, insts));
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0], "");
  EXPECT_EQ(out[1], "Throughput Analysis Report");
  // At the front end's rate the loop is held there, whatever stalled.
  EXPECT_EQ(out[3], "Block Throughput: 1.00 Cycles       Throughput Bottleneck: FrontEnd (Bubbles)");
  // The reduced form has no header and puts one empty line where the legend goes, right after the
  // dashes closing the Cycles table.
  EXPECT_EQ(out[11], "");
  // The reduced form leaves the notes out, so the stall flag set above adds nothing after the
  // total.
  EXPECT_EQ(out.back(), "Total Num Of Uops: 4");
}

TEST(Report, NotesListEveryConditionInOrder) {
  // The gather and penalty flags on ADDPS, the unsupported BAD record and RsStall each raise one
  // note.
  std::vector<inst::Inst> insts = {makeInst(0, "ADDPS", 4, 1, true), makeInst(1, "BAD", -1, 0)};
  insts[0].SseAvxPenaltyFlag = true;
  ReportInputs in = inputs(false);
  in.RsStall = true;
  auto out = lines(ReportText(in, insts));
  // The full report ends with the notes, so its last five lines are the heading and the four notes
  // in their fixed order.
  std::vector<std::string> tail(out.end() - 5, out.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "Analysis Notes:",
                      "A penalty is expected due to a mix of SSE and AVX instructions.",
                      "There was an unsupported instruction(s), it was not accounted in Analysis.",
                      "Backend allocation was stalled due to unavailable allocation resources.",
                      "There were bubbles in the frontend.",
                  }));
}

TEST(ReportFatal, NoMeasuredIterationIsFatal) {
  ReportInputs in = inputs(false);
  // The running executable exists, so the stat check passes and the warm-up check is the one that
  // fails.
  in.programPath = "/proc/self/exe";
  in.loopCount = in.Warmup;
  std::vector<inst::Inst> insts = {makeInst(0, "ADD", 1, 1)};
  EXPECT_FATAL(ClassicOutput(in, insts), "no iteration after the 10 warm-up");
}

TEST(ReportFatal, UnreadableProgramPathIsFatal) {
  ReportInputs in = inputs(false);
  in.programPath = "/nonexistent/tolm";
  std::vector<inst::Inst> insts = {makeInst(0, "ADD", 1, 1)};
  // The strerror text for the missing path has its first letter lowered before it is joined to the
  // path.
  EXPECT_FATAL(ClassicOutput(in, insts), "stat /nonexistent/tolm: no such file");
}

}  // namespace
}  // namespace tolm::classic
