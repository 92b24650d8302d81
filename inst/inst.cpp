/*
 * Builds and inspects one instruction record. The constructor sizes the statistics counters and
 * marks unsupported forms, and InstBuilder numbers the records and raises gather and scatter
 * latencies from the figures. The remaining methods answer move-elimination and blend-uop
 * questions, follow SSE/AVX transitions and print the debug form.
 */
#include "inst/inst.h"

#include <algorithm>

#include "infra/platform/log.h"

namespace tolm::inst {

Inst::Inst(int64_t id_, zan::Zan z, itypes::IRec row, FormFigures figures, int64_t numOfPorts)
    : zan::Zan(std::move(z)), itypes::IRec(std::move(row)), id(id_),
      PortStats(static_cast<size_t>(std::clamp<int64_t>(numOfPorts, 0, kMaxPorts))),
      LoadUnitStats(static_cast<size_t>(numOfPorts > 0 ? numOfPorts : 0)), figures_(figures) {
  Unsupported = Lat == -1;
}

bool Inst::IsMoveEliminated() const {
  if (!IsMoveEliminationInstr()) return false;
  if (IsLoad() || IsStore()) return false;
  // Renaming can only point the destination at the source's physical register when they are two
  // registers: a move onto itself (mov eax, eax; movzx edx, dl), which zero-extends in place, runs
  // on an ALU with its latency.
  for (const zan::ZanReg& src : SrcOps()) {
    for (const zan::ZanReg& dst : DstOps()) {
      if (src.Id == dst.Id) return false;
    }
  }
  // An EVEX move is eliminated only when unmasked.
  return !IsExtAVX512EVEX() || IsMaskRegisterK0(1);
}

bool Inst::ShouldDropBlendUop() const { return IsMaskRegisterK0(1) && ContainMovUop() && IsLoad(); }

void Inst::UpdateSseAvxStatePenalty(SseAvxState& state) {
  const bool vzero = IsVzero();
  const int64_t region = GetRegion();
  if (region == 0 && !vzero) return;
  // Per-register mode looks only at the first destination, because every path through the loop
  // returns; region 0 without vzero already left above. vzero clears that register's state, region
  // 3 moves state 0 to 1, and region 1 in a nonzero state sets the penalty. A register's state
  // never becomes 2 here.
  if (state.ByRegStates()) {
    for (const zan::ZanReg& r : DstOps()) {
      int8_t& s = state.Reg(r.ZanId);
      if (vzero) {
        s = 0;
        return;
      }
      if (region == 0) continue;
      if (s == 0) {
        if (region == 3) s = 1;
        return;
      }
      if (region == 1) SseAvxPenaltyFlag = true;
      return;
    }
    return;
  }
  // 0 goes to 1 on region 3; 1 goes to 0 on vzero, or to 2 with a penalty on region 1; 2 goes to 0
  // on vzero, or to 1 on region 2 or 3, both with a penalty.
  switch (state.Global()) {
    case 0:
      if (!vzero && region == 3) state.SetGlobal(1);
      return;
    case 1:
      if (vzero) {
        state.SetGlobal(0);
      } else if (region == 1) {
        state.SetGlobal(2);
        SseAvxPenaltyFlag = true;
      }
      return;
    case 2:
      if (vzero) {
        state.SetGlobal(0);
        SseAvxPenaltyFlag = true;
      } else if (region == 2 || region == 3) {
        state.SetGlobal(1);
        SseAvxPenaltyFlag = true;
      }
      return;
    default:
      platform::Fatal("invalid sseAvxState");
  }
}

// Each uop is printed as its bracketed port numbers: {{0, 1}, {5}} gives "[[0 1] [5]]".
std::string FormatUops(const itypes::UopList& uops) {
  std::string out = "[";
  for (size_t i = 0; i < uops.size(); ++i) {
    if (i) out += ' ';
    out += '[';
    for (size_t j = 0; j < uops[i].size(); ++j) {
      if (j) out += ' ';
      out += std::to_string(uops[i][j]);
    }
    out += ']';
  }
  return out + "]";
}

std::string FormatRegs(const zan::RegList& regs) {
  std::string out = "[";
  for (size_t i = 0; i < regs.size(); ++i) {
    if (i) out += ' ';
    out += '{';
    out += std::to_string(regs[i].ZanId);
    out += ' ';
    out += std::to_string(regs[i].ZanClass);
    out += ' ';
    out += std::to_string(regs[i].Id);
    out += '}';
  }
  return out + "]";
}

std::string Inst::String() const {
  auto [srcs, dsts] = GetSrcDstRegs();
  return std::to_string(id) + ": " + zan::Zan::String() + ", " + IformEnum2Str() + ", " + std::to_string(Lat) +
         ", " + std::to_string(Utype) + ", " + FormatUops(Uops) + ", src_regs:" + FormatRegs(srcs) +
         ", dst_regs:" + FormatRegs(dsts);
}

Inst InstBuilder::CreateInst(zan::Zan z, itypes::IRec row, FormFigures figures) {
  Inst in(counter_++, std::move(z), std::move(row), figures, numOfPorts_);
  if (in.IsGatherIform()) {
    // The row's latency is only ever raised: a row latency of 5 with a gather latency of 20 gives
    // 20, and a row's -1 gives way to any figure of 0 or more, which is why Unsupported is set
    // again below.
    in.Lat = std::max<int64_t>(in.Lat, in.GatherInstLatency());
  } else if (in.IsScatterIform()) {
    in.Lat = std::max<int64_t>(in.Lat, in.ScatterInstLatency());
  }
  // A gather or scatter latency taken over the row's stands for figures the model has.
  in.Unsupported = in.Lat == -1;
  return in;
}

}  // namespace tolm::inst
