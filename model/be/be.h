// Back end: allocation from the IDQ, the fragments' stage machine, ports, divider and register
// dependencies.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "arch/arch.h"
#include "constants/constants.h"
#include "infra/sched/sched.h"
#include "model/frag/frag.h"
#include "model/tpt/tpt.h"

namespace tolm::be {

using frag::Frag;
using frag::UopList;

struct PortEntry {
  int64_t load = 0;
  int64_t lastUser = -1;  // id of the fragment that last dispatched a uop here; -1 for none
};
using Ports = std::vector<PortEntry>;

struct Resources {
  Ports* ports = nullptr;
  int64_t divUnit = 0;  // the divider is busy in every cycle below this
};

// Last writer per dependency id. Each slot holds its fragment (Frags::Hold), so a writer long retired
// stays readable for the consumers that link to it later.
struct Regs {
  static constexpr int64_t kSize = 500;
  std::array<Frag*, kSize> last{};
};

// First candidate with the strictly smallest load; -1 for no candidate.
int64_t findLeastLoadedPort(const Ports& table, const std::vector<int64_t>& candidates);
// The uops without `port`; a uop left with no candidate is dropped.
UopList removePort(const UopList& uops, int64_t port);
// Bracketed list of bracketed port lists: [[1] [5]].
std::string formatPorts(const UopList& ports);

class BackEnd;

// A runner's answer for "until woken": far beyond any run, yet far from overflowing.
constexpr int64_t kSleep = int64_t{1} << 40;

// A first-in first-out ring that only grows: pushing and popping in the steady state allocates nothing.
template <typename T>
class Ring {
 public:
  bool empty() const { return size_ == 0; }
  size_t size() const { return size_; }
  T& front() { return items_[head_]; }
  T& operator[](size_t i) { return items_[(head_ + i) & (items_.size() - 1)]; }
  void pop_front() {
    head_ = (head_ + 1) & (items_.size() - 1);
    --size_;
  }
  void push_back(T item) {
    if (size_ == items_.size()) {
      std::vector<T> bigger(items_.empty() ? 64 : items_.size() * 2);
      for (size_t i = 0; i < size_; ++i) bigger[i] = items_[(head_ + i) & (items_.size() - 1)];
      items_ = std::move(bigger);
      head_ = 0;
    }
    items_[(head_ + size_) & (items_.size() - 1)] = item;
    ++size_;
  }

 private:
  std::vector<T> items_;  // size a power of two
  size_t head_ = 0;
  size_t size_ = 0;
};

// Drives one allocated fragment through its states for the scheduler.
class runObj : public sched::Runner {
 public:
  runObj(Frag* f, BackEnd* be) : f(f), be_(be) {}
  bool After(const sched::Runner& other) const override;
  int64_t Run(int64_t cycle) override;
  std::string String() const override { return f->String(); }

  Frag* f;
  // Waiting, out of the scheduler, for every older fragment to retire (see writebackToRetire).
  bool parked = false;

 private:
  int64_t step(int64_t cycle);
  int64_t allocToSready(int64_t cycle);
  int64_t sreadyToDispatch(int64_t cycle);
  int64_t allocGap() const;
  bool minimalGapToAllocPassed(int64_t cycle) const;
  bool minimalGapSreadyToDispatch(int64_t cycle) const;
  int64_t dispatchToWriteback(int64_t cycle);
  int64_t writebackToRetire(int64_t cycle);
  int64_t retireToPostRetire(int64_t cycle);
  int64_t postRetireToRemove();

  BackEnd* be_;
};

class BackEnd {
 public:
  BackEnd(const arch::ArchKnobs& knobs, const constants::ConfigKnobs& config, tpt::Tracker& tracker,
          frag::Frags& frags);

  void InitBE(frag::FragQueue* idq, sched::Scheduler* scheduler, int64_t minLoopCount);
  // One allocation step; answers (done, converged).
  std::pair<bool, bool> RunBE(int64_t cycle, bool converged);
  int64_t manageCredit(int64_t credit) const;
  // The cycle's last step, after the scheduler's: fragments whose post-retirement delay is over enter
  // POST_RETIRED and leave the machine. Answers whether none is left waiting.
  bool PostRetire(int64_t cycle);

  // Ports and divider.
  void Bind(Ports& table, Frag& f);
  bool DispatchOneUop(Resources& res, Frag& f, int64_t cycle);
  bool divUnitOp(int64_t port, const Frag& f) const;
  void updatePortStats(Frag& f, int64_t port, int64_t weight);
  void updateDivUnitStats(Frag& f, int64_t cycles);
  int64_t interstackOverhead(const zan::ZanReg& reg, const Frag& producer, const Frag& consumer) const;

  // Register dependencies.
  void CreateRegisterDependencies(Regs& regs, Frag& f);

  bool RsStall = false;
  bool VecPrfStall = false;
  bool LBArrayStall = false;

  // The latest iteration allocated (-1 before any): every iteration up to it was allocated whole,
  // and every fragment allocated is dispatched and retired before the run ends.
  int64_t LastAllocatedIteration() const { return lastAllocatedIteration_; }

  // Occupancy, for tests and diagnostics.
  int64_t RsCount() const { return rsCount_; }
  int64_t RsMemCount() const { return rsMemCount_; }
  int64_t VecPrfCount() const { return vecPrfCount_; }
  int64_t LbCount() const { return lbCount_; }
  int64_t Avx512Count() const { return avx512Count_; }
  int64_t AllocBudget() const { return allocBudget_; }
  int64_t RetiredCount() const { return retiredCount_; }
  const Ports& BindPorts() const { return bindPorts_; }
  const Resources& Res() const { return resources_; }

 private:
  friend class runObj;

  bool isRSFull(const Frag& f) const;
  bool isVecPrfFull(const Frag& f) const;
  bool isLBArrayFull(const Frag& f) const;
  bool canStop(const Frag& f);
  void modifyRs(const inst::Inst& in, frag::FragType t, int64_t n);
  void updateAvx512Count(const inst::Inst& in, int64_t n);
  void avxPortSuppersion(Frag& f);
  const UopList* withoutSharedPort(const UopList* uops, int64_t port);
  void prepareAndAlloc(Frag& f, int64_t cycle);
  // Sets f.chainDone from its producers' (all allocated before it), and on an iteration's first
  // fragment f.chainsBefore.
  void chainTime(Frag& f);
  // GatherFSM on and the fragment's instruction a gather.
  bool gatherCounting(const Frag& f) const;
  int64_t gatherWeight(const Frag& f) const { return f.I->GetVecNumElements() / 2; }
  // The cycles each uop of `f` holds its port: a counted gather's load uops hold theirs for its weight.
  int64_t portHold(const Frag& f) const;
  void stallEvent(Frag& f, int64_t cycle, const char* note);
  void setExecuted(Frag& f, int64_t cycle);
  // Once `f` has dispatched (or finished without dispatch), the consumers sleeping on it run again.
  void wakeSleepers(Frag& f, int64_t cycle);
  void refreshRetireBudget(int64_t cycle);
  // Runs the parked fragments that have become the oldest, from the cycle's retirement on.
  void wakeOldest(int64_t cycle);

  const arch::ArchKnobs& k_;
  const constants::ConfigKnobs& c_;
  tpt::Tracker& tracker_;
  frag::Frags& frags_;
  frag::FragQueue* idq_ = nullptr;
  sched::Scheduler* scheduler_ = nullptr;
  int64_t minLoopCount_ = 0;
  Ports bindPorts_;
  Ports dispatchPorts_;
  Resources resources_;
  Regs regs_;
  int64_t allocBudget_ = 0;
  int64_t allocCount_ = 0;
  int64_t rsCount_ = 0;
  int64_t rsMemCount_ = 0;
  int64_t vecPrfCount_ = 0;
  int64_t lbCount_ = 0;
  int64_t avx512Count_ = 0;
  int64_t retireBudget_ = 0;
  int64_t retireBudgetCycle_ = 0;
  int64_t retiredCount_ = 0;
  int64_t lastAllocatedIteration_ = -1;
  int64_t chainsLatest_ = 0;  // the latest chainDone of the fragments allocated

  // Runners are recycled once their fragment has left the machine.
  std::deque<runObj> runners_;
  std::vector<runObj*> freeRunners_;
  // The reorder window: the runners of the allocated fragments not yet retired, oldest first.
  Ring<runObj*> window_;
  int64_t executedCount_ = 0;  // fragments in EXECUTED
  // Retired fragments waiting out RetirePostRetireDelay, in retirement order, which is also the order
  // their delays end in. Only the allocation step reads what their leaving frees, so they wait here
  // rather than in the scheduler.
  Ring<runObj*> postRetire_;
  bool wakePending_ = false;   // a fragment retired; the next oldest may be parked
  bool waking_ = false;
  std::vector<UopList> boundBySize_;  // scratch for binding, by uop count
  std::vector<const UopList*> singleBound_;  // per port, the interned list of one uop bound to it
};

}  // namespace tolm::be
