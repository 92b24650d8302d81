/*
 * Tests Inst behaviour on instructions built by hand from ZanFacts and IRec rows rather than from
 * decoded bytes. It covers the SSE/AVX transition penalty under the global and per-register rules,
 * move elimination, the blend-uop drop, InstBuilder numbering, and the larger-of latency for
 * gathers and scatters. It also covers the debug string, register-id consolidation and the
 * stack-pointer filters.
 */
#include <gtest/gtest.h>

#include "inst/inst.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::inst {
namespace {

constexpr int64_t kXMM1 = 187, kYMM1 = 219;

zan::Zan avx(int64_t region, int64_t dstReg, bool vzero = false) {
  zan::ZanFacts f;
  f.region = region;
  f.vzero = vzero;
  // A zero dstReg leaves dstOps empty; the vzero instructions below are built that way.
  if (dstReg) f.dstOps = {zan::MakeReg(dstReg)};
  return zan::Zan(f);
}

// Every instruction made here has id 0 and, unless a row is given, the default IRec with Lat -1
// and no uops.
Inst make(zan::Zan z, itypes::IRec row = {}) { return Inst(0, std::move(z), std::move(row), {}, 8); }

// Runs the block for `iterations` iterations and answers the marks set in each iteration.
std::vector<std::vector<bool>> marksPerIteration(std::vector<Inst>& block, SseAvxState& state, int iterations) {
  std::vector<std::vector<bool>> out;
  for (int it = 0; it < iterations; ++it) {
    std::vector<bool> marks;
    for (Inst& in : block) {
      // The flag is cleared first so the recorded mark is only what this iteration set, then ORed
      // back so a mark from an earlier iteration stays on the instruction.
      bool before = in.SseAvxPenaltyFlag;
      in.SseAvxPenaltyFlag = false;
      in.UpdateSseAvxStatePenalty(state);
      marks.push_back(in.SseAvxPenaltyFlag);
      in.SseAvxPenaltyFlag = in.SseAvxPenaltyFlag || before;
    }
    out.push_back(marks);
  }
  return out;
}

// The state carries between iterations. In the first iteration the 256-bit write (region 3) is
// unmarked and the SSE write (region 1) after it is marked. In the second iteration the AVX write,
// now following that SSE, is marked as well.
TEST(SseAvxPenalty, GlobalRuleMarksTheSseAfterAvx256AndTheAvxAfterThat) {
  SseAvxState state;
  std::vector<Inst> block = {make(avx(3, kYMM1)), make(avx(1, kXMM1))};
  auto marks = marksPerIteration(block, state, 2);
  EXPECT_EQ(marks[0], (std::vector<bool>{false, true}));
  EXPECT_EQ(marks[1], (std::vector<bool>{true, true}));
}

// A vzero (region 2 with vzero set) between the two writes keeps every instruction unmarked across
// all three iterations.
TEST(SseAvxPenalty, VzeroupperBetweenThemAvoidsEveryMark) {
  SseAvxState state;
  std::vector<Inst> block = {make(avx(3, kYMM1)), make(avx(2, 0, true)), make(avx(1, kXMM1))};
  auto marks = marksPerIteration(block, state, 3);
  for (const auto& m : marks) EXPECT_EQ(m, (std::vector<bool>{false, false, false}));
}

// Placed after the marked SSE write, the vzero itself is marked, and it leaves the global state at
// 0.
TEST(SseAvxPenalty, VzeroInStateTwoIsMarked) {
  SseAvxState state;
  std::vector<Inst> block = {make(avx(3, kYMM1)), make(avx(1, kXMM1)), make(avx(2, 0, true))};
  auto marks = marksPerIteration(block, state, 1);
  EXPECT_EQ(marks[0], (std::vector<bool>{false, true, true}));
  EXPECT_EQ(state.Global(), 0);
}

// Under the per-register rule (constructor argument true), a YMM1 write followed by an XMM1 write
// is never marked in any of three iterations.
TEST(SseAvxPenalty, PerRegisterRuleKeepsXmmAndYmmApart) {
  SseAvxState state(true);
  std::vector<Inst> block = {make(avx(3, kYMM1)), make(avx(1, kXMM1))};
  auto marks = marksPerIteration(block, state, 3);
  for (const auto& m : marks) EXPECT_EQ(m, (std::vector<bool>{false, false}));
}

// When both writes target the same register, the SSE write after the AVX write is marked.
TEST(SseAvxPenalty, PerRegisterRuleMarksSseWritingARegisterLeftInAvxState) {
  SseAvxState state(true);
  std::vector<Inst> block = {make(avx(3, kXMM1)), make(avx(1, kXMM1))};
  auto marks = marksPerIteration(block, state, 1);
  EXPECT_EQ(marks[0], (std::vector<bool>{false, true}));
}

// Global state 3 is not a value the update accepts, so the update fails fatally with this message.
TEST(SseAvxPenaltyFatal, InvalidGlobalStateIsFatal) {
  SseAvxState state;
  state.SetGlobal(3);
  Inst in = make(avx(1, kXMM1));
  EXPECT_FATAL(in.UpdateSseAvxStatePenalty(state), "invalid sseAvxState");
}

struct MoveCase {
  const char* name;
  bool candidate;
  int64_t utype;
  int64_t extension;
  bool k0;
  bool eliminated;
  int64_t srcId = 103;  // dependency ids of the move's source and destination register
  int64_t dstId = 100;
};

// The table expects elimination only for candidates with utype 0, with k0 operands present when
// the extension is 6, and with distinct source and destination ids.
TEST(IsMoveEliminated, Table) {
  const MoveCase cases[] = {
      {"reg-reg mov", true, 0, 0, false, true},
      {"not a candidate", false, 0, 0, false, false},
      {"load", true, 2, 0, false, false},
      {"store", true, 8, 0, false, false},
      {"masked EVEX move", true, 0, 6, false, false},
      {"unmasked EVEX move", true, 0, 6, true, true},
      // A move onto its own register (mov eax, eax; movzx edx, dl) zero-extends in place.
      {"onto itself", true, 0, 0, false, false, 100, 100},
      {"vector onto itself", true, 0, 0, false, false, 201, 201},
  };
  for (const MoveCase& c : cases) {
    zan::ZanFacts f;
    f.moveEliminationInstr = c.candidate;
    f.extension = c.extension;
    f.maskK0Operands = c.k0 ? 2u : 0u;
    f.srcOps = {zan::ZanReg{0, 0, c.srcId}};
    f.dstOps = {zan::ZanReg{0, 0, c.dstId}};
    itypes::IRec row;
    row.Lat = 1;
    row.Utype = c.utype;
    EXPECT_EQ(make(zan::Zan(f), row).IsMoveEliminated(), c.eliminated) << c.name;
  }
}

TEST(ShouldDropBlendUop, NeedsK0MoveUopAndLoad) {
  // The three bits of mask set the k0 operands, the mov-uop flag and a load utype (3); only mask
  // 7, with all three set, expects the blend uop dropped.
  for (int mask = 0; mask < 8; ++mask) {
    zan::ZanFacts f;
    f.maskK0Operands = (mask & 1) ? 2u : 0u;
    f.containMovUop = (mask & 2) != 0;
    itypes::IRec row;
    row.Utype = (mask & 4) ? 3 : 0;
    EXPECT_EQ(make(zan::Zan(f), row).ShouldDropBlendUop(), mask == 7) << mask;
  }
}

// Ids count from 0 per builder. Each instruction's 8 port counters and load-unit counters start at
// zero and change only on that instruction.
TEST(CreateInst, NumbersInBlockOrder) {
  InstBuilder b(8);
  zan::ZanFacts f;
  f.iform = 39;
  f.text = "add rax, rbx";
  Inst a = b.CreateInst(zan::Zan(f), {});
  Inst c = b.CreateInst(zan::Zan(f), {});
  EXPECT_EQ(a.GetId(), 0);
  EXPECT_EQ(c.GetId(), 1);
  EXPECT_EQ(c.LoadUnitStats.size(), 8u);
  EXPECT_EQ(c.PortStats.size(), 8u);
  int64_t counted = 0;
  size_t ports = 0;
  for (int64_t s : c.PortStats) counted += s, ++ports;
  EXPECT_EQ(ports, 8u);
  EXPECT_EQ(counted, 0);
  c.PortStats[7] += 2;
  c.LoadUnitStats[1] += 1;
  counted = 0;
  for (int64_t s : c.PortStats) counted += s;
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(c.LoadUnitStats[1], 1);
  EXPECT_EQ(c.LoadUnitStats[0], 0);
}

// The figures are {gather, scatter, div}. A gather's latency is the larger of its row latency and
// its gather figure: 16 over the unsupported -1, and 20 over -5. A scatter takes 7 over its row's
// 3.
TEST(CreateInst, GatherAndScatterLatencyTakeTheLarger) {
  InstBuilder b(8);
  zan::ZanFacts g;
  g.gather = true;
  itypes::IRec unsupported;  // Lat -1, no uops
  EXPECT_EQ(b.CreateInst(zan::Zan(g), unsupported, {16, 0, 0}).Lat, 16);
  itypes::IRec row;
  row.Lat = 20;
  EXPECT_EQ(b.CreateInst(zan::Zan(g), row, {-5, 0, 0}).Lat, 20);
  zan::ZanFacts s;
  s.scatter = true;
  row.Lat = 3;
  EXPECT_EQ(b.CreateInst(zan::Zan(s), row, {-5, 7, 0}).Lat, 7);
}

// The string holds the id, the text, the iform name, the row fields, the uops, and each register
// with its consolidated id (74 to 100, 77 to 103).
TEST(InstString, DebugForm) {
  zan::ZanFacts f;
  f.text = "add rax, rbx";
  f.iform = 39;  // ADD_GPRv_GPRv_01
  f.srcOps = {zan::MakeReg(74), zan::MakeReg(77)};
  f.dstOps = {zan::MakeReg(74)};
  itypes::IRec row;
  row.Lat = 1;
  row.Uops = {{0, 1, 5, 6}};
  Inst in(3, zan::Zan(f), row, {}, 8);
  EXPECT_EQ(in.String(),
            "3: add rax, rbx, ZAN_IFORM_ADD_GPRv_GPRv_01, 1, 0, [[0 1 5 6]], src_regs:[{74 7 100} {77 7 103}], "
            "dst_regs:[{74 7 100}]");
}

// All widths of a register share one dependency id; register numbers without an id, such as 0, 6
// and 185, answer -1.
TEST(RegisterIds, AllWidthsOfARegisterShareAnId) {
  struct {
    int64_t reg, id;
  } cases[] = {{40, 0}, {42, 100}, {58, 100}, {74, 100}, {90, 100}, {106, 116}, {109, 119}, {78, 104},
               {114, 300}, {129, 407}, {186, 200}, {218, 200}, {281, 231}, {0, -1}, {6, -1}, {185, -1}};
  for (auto c : cases) EXPECT_EQ(zan::consolidate(c.reg), c.id) << c.reg;
}

// Register 78 matches as a stack pointer whether it is a source, a destination or a memory source,
// and the filter strips it to leave 77. Register 94 shares id 104 but does not match.
TEST(ZanFacts, StackPointerFiltersMatchOnly16To64BitWidths) {
  zan::ZanFacts f;
  f.srcOps = {zan::MakeReg(77), zan::MakeReg(78)};  // RBX, RSP
  f.dstOps = {zan::MakeReg(78)};
  zan::Zan push(f);
  EXPECT_TRUE(push.HasSPSource());
  EXPECT_TRUE(push.HasSPDest());
  EXPECT_EQ(push.FilterSpSrcDst().first, (zan::RegList{zan::MakeReg(77)}));
  EXPECT_TRUE(push.FilterSpSrcDst().second.empty());
  zan::ZanFacts spl;
  spl.srcOps = {zan::MakeReg(94)};  // SPL, id 104 but not a stack-pointer match
  EXPECT_FALSE(zan::Zan(spl).HasSPSource());
  zan::ZanFacts mem;
  mem.memSrcs = {zan::MakeReg(78)};
  EXPECT_TRUE(zan::Zan(mem).HasSPSource());
  EXPECT_FALSE(zan::Zan(mem).HasSPDest());
}

}  // namespace
}  // namespace tolm::inst
