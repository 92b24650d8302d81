// One instruction of the analysed block: its decoded facts, its database row, its marks and statistics.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inst/itypes/irec.h"
#include "inst/zan/zan.h"

namespace tolm::inst {

constexpr int kMaxPorts = 25;

// Per-form figures of the model that are not in the database row.
struct FormFigures {
  int64_t gatherLatency = -5;    // GatherInstLatency
  int64_t scatterLatency = 0;    // ScatterInstLatency
  int64_t divBlockedCount = 0;   // DivUnitBlockedCount
};

// SSE/AVX transition state of the machine, followed in issue order over the whole run.
class SseAvxState {
 public:
  explicit SseAvxState(bool byRegStates = false) : byRegStates_(byRegStates), regStates_(512, 0) {}
  bool ByRegStates() const { return byRegStates_; }
  int64_t Global() const { return global_; }
  void SetGlobal(int64_t s) { global_ = s; }
  int8_t& Reg(int64_t zanId) { return regStates_[static_cast<size_t>(zanId) & 511u]; }

 private:
  bool byRegStates_;
  int64_t global_ = 0;
  std::vector<int8_t> regStates_;  // absent registers read as state 0, as a fresh entry would
};

// Statistics counters of one instruction, one per port or load unit, all 0 at start. The storage is
// made at the first count, and sized by the model's port count rather than the most ports a model may
// have: a block can hold many instructions, and many never count on a load unit.
class Counters {
 public:
  Counters() = default;
  explicit Counters(size_t n) : n_(n) {}
  Counters(const Counters& other) : n_(other.n_) {
    if (other.v_) {
      v_ = std::make_unique<int64_t[]>(n_);
      std::copy(other.v_.get(), other.v_.get() + n_, v_.get());
    }
  }
  Counters& operator=(const Counters& other) {
    if (this != &other) *this = Counters(other);
    return *this;
  }
  Counters(Counters&&) noexcept = default;
  Counters& operator=(Counters&&) noexcept = default;

  size_t size() const { return n_; }
  int64_t operator[](size_t i) const { return v_ ? v_[i] : 0; }
  int64_t& operator[](size_t i) {
    if (!v_) v_ = std::make_unique<int64_t[]>(n_);  // zeroed
    return v_[i];
  }

  class const_iterator {
   public:
    const_iterator(const Counters* c, size_t i) : c_(c), i_(i) {}
    int64_t operator*() const { return (*c_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return i_ == other.i_; }

   private:
    const Counters* c_;
    size_t i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, n_}; }

 private:
  std::unique_ptr<int64_t[]> v_;
  size_t n_ = 0;
};

// The instruction embeds its decoded facts and its row, so the model asks `inst.IsGatherIform()` and
// reads `inst.Lat` directly.
class Inst : public zan::Zan, public itypes::IRec {
 public:
  Inst() = default;
  Inst(int64_t id, zan::Zan z, itypes::IRec row, FormFigures figures, int64_t numOfPorts);

  int64_t id = 0;
  bool MicroFusedFlag = false;
  bool MacroFusedFlag = false;
  bool EspSyncUopFlag = false;
  bool SseAvxPenaltyFlag = false;
  // The form has no figures on this model (its row's latency is -1). Kept apart from `Lat`, which the
  // front end changes as it issues (the stack engine sets it for pushes and pops, a sync uop adds one).
  bool Unsupported = false;
  // Indexed by port, `NumOfPorts` long (at most kMaxPorts).
  Counters PortStats;
  int64_t DivUnitStats = 0;
  Counters LoadUnitStats;

  int64_t GetId() const { return id; }
  int64_t GatherInstLatency() const { return figures_.gatherLatency; }
  int64_t ScatterInstLatency() const { return figures_.scatterLatency; }
  int64_t DivUnitBlockedCount() const { return figures_.divBlockedCount; }

  bool IsMoveEliminated() const;
  bool ShouldDropBlendUop() const;
  void UpdateSseAvxStatePenalty(SseAvxState& state);
  // Debug form: "%d: %s, %s, %d, %d, %v, src_regs:%v, dst_regs:%v".
  std::string String() const;

 private:
  FormFigures figures_;
};

// Makes the block's instruction records, numbering them from 0 in creation order.
class InstBuilder {
 public:
  explicit InstBuilder(int64_t numOfPorts) : numOfPorts_(numOfPorts) {}
  Inst CreateInst(zan::Zan z, itypes::IRec row, FormFigures figures = {});

 private:
  int64_t numOfPorts_;
  int64_t counter_ = 0;
};

// "%v" text of port lists and register lists.
std::string FormatUops(const itypes::UopList& uops);
std::string FormatRegs(const zan::RegList& regs);

}  // namespace tolm::inst
