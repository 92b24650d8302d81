// Front end: issues the block, iteration after iteration, as fragments into the IDQ.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "arch/arch.h"
#include "inst/inst.h"
#include "model/frag/frag.h"

namespace tolm::fe {

// Uops of the stack-pointer sync and the blend uop that some blends drop. Constants, not lists built
// at start-up: an allocation before the program installs its out-of-memory handler could only abort.
inline constexpr std::array<int64_t, 4> kSyncUopPorts = {0, 1, 5, 6};
inline constexpr std::array<int64_t, 3> kBlendUopPorts = {0, 1, 5};

// The sync uop as a uop's port list.
inline itypes::PortList SyncUop() { return {kSyncUopPorts.begin(), kSyncUopPorts.end()}; }

class FrontEnd {
 public:
  FrontEnd(const arch::ArchKnobs& knobs, frag::Frags& frags, inst::SseAvxState& sseAvx);

  void InitFE(std::vector<inst::Inst>* insts, frag::FragQueue* idq, int64_t maxLoopCount);
  // Issues for one cycle; true once converged or after `maxLoopCount` iterations.
  //
  // The front end issues at its own pace whatever the back end takes, so in a loop the back end
  // cannot keep up with, the IDQ would grow with every cycle run. Instead, while the IDQ holds
  // kLookahead fragments the cycle's issue is owed: it is done, cycle by cycle and in order, when the
  // IDQ runs empty (its refill), or at convergence. Each cycle's issue is exactly what it would have
  // been, only later, and the back end reads nothing the front end changes but the fragments.
  bool RunFE(int64_t cycle, bool converged);
  // Called once the back end found convergence in `cycle`: the issue owed up to it happens now, for
  // the marks it sets on the instructions; its fragments are never allocated and are dropped.
  void Flush();
  // Whether the front end is done as of the last cycle given to RunFE, for the driver's end test.
  // Exact once nothing is owed: that is, whenever the back end found the IDQ empty or converged.
  bool Done() const;
  static constexpr size_t kLookahead = 256;
  int64_t GetFeUopcount() const { return feUopCount_; }
  int64_t LoopCount() const { return loopCount_; }

  // Microcode-sequencer switch: the issue count rounded to whole cycles after the switch slots.
  int64_t OverheadTo(int64_t count) const;

 private:
  // The issue of one cycle, as the front end's own rules give it; answers its done flag.
  bool issueCycle(int64_t cycle);
  bool issueFor(int64_t cycle);
  void refill();
  int64_t fePushToIDQ(inst::Inst& in, int64_t iteration);
  frag::Frag* createOpFrag(inst::Inst& in, int64_t iteration);
  void createLdFrags(inst::Inst& in, frag::Frag* op, int64_t iteration);
  void createStFrags(inst::Inst& in, frag::Frag* op, int64_t iteration);
  int64_t loadLatency(const inst::Inst& in) const;
  int64_t storeAddressLatency(const inst::Inst& in) const;
  int64_t storeDataLatency(const inst::Inst& in) const;
  bool canMicroFuse(const inst::Inst& in) const;
  // (stack operation, needs a sync uop)
  std::pair<bool, bool> espTrackingHandler(inst::Inst& in);
  void removeBlendUop(inst::Inst& in);
  bool tryToMacroFuse(int64_t iteration);

  const arch::ArchKnobs& k_;
  frag::Frags& frags_;
  inst::SseAvxState& sseAvx_;
  std::vector<inst::Inst>* insts_ = nullptr;
  frag::FragQueue* idq_ = nullptr;
  int64_t maxLoopCount_ = 0;
  int64_t feUopCount_ = 0;
  int64_t iterationIssuedBefore_ = 0;  // feUopCount_ as the current iteration began to issue
  int64_t loopCount_ = 0;
  int64_t instIndex_ = 0;
  int64_t gatherState_ = 0;
  int64_t espOffset_ = 0;
  int64_t target_ = -1;     // the last cycle given to RunFE
  int64_t nextCycle_ = 0;   // the first cycle whose issue is not done yet
  bool lastAnswer_ = false;  // issueCycle's answer for nextCycle_ - 1
  bool stopped_ = false;     // RunFE was told the run converged

  const frag::UopList* loadUop_;
  const frag::UopList* storeDataUop_;
  const frag::UopList* storeAddressUop_;
  const frag::UopList* storeComplexAddressUop_;
  // The sync uop alone: an operation fragment that starts with it names it, so that an eliminated
  // move keeps it and a fused branch goes behind it.
  const frag::UopList* syncUop_;
  // Fragments of the occurrence being issued; reused so issuing allocates nothing per instruction.
  std::vector<frag::Frag*> loads_, stores_;
  // The operation fragment of the latest occurrence issued, which a conditional branch fuses into.
  frag::Frag* lastOp_ = nullptr;
  frag::UopList scratch_;
  // Per instruction position, the operation fragment's uop list with and without a sync uop. It
  // depends only on the instruction's row, which only this front end changes (blend drop, fusion),
  // and those changes clear the entry. `fusedBranch` holds a conditional branch's own uops, which
  // its first macro-fusion takes out of its row, for the fusions of later iterations, and
  // `fusedBranchWithSync` the same behind a sync uop.
  struct OpUops {
    const frag::UopList* plain = nullptr;
    const frag::UopList* withSync = nullptr;
    const frag::UopList* fusedBranch = nullptr;
    const frag::UopList* fusedBranchWithSync = nullptr;
  };
  std::vector<OpUops> opCache_;
  OpUops& cacheOf(const inst::Inst& in) { return opCache_[static_cast<size_t>(&in - insts_->data())]; }
};

}  // namespace tolm::fe
