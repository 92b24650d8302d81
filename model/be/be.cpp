#include "model/be/be.h"

#include <algorithm>
#include <typeinfo>

#include "infra/platform/log.h"

namespace tolm::be {

using namespace frag;

BackEnd::BackEnd(const arch::ArchKnobs& knobs, const constants::ConfigKnobs& config, tpt::Tracker& tracker,
                 frag::Frags& frags)
    : k_(knobs), c_(config), tracker_(tracker), frags_(frags) {}

void BackEnd::InitBE(FragQueue* idq, sched::Scheduler* scheduler, int64_t minLoopCount) {
  idq_ = idq;
  scheduler_ = scheduler;
  minLoopCount_ = minLoopCount;
  const size_t n = static_cast<size_t>(k_.NumOfPorts > 0 ? k_.NumOfPorts : 0);
  bindPorts_.assign(n, PortEntry{});
  dispatchPorts_.assign(n, PortEntry{});
  resources_.ports = &dispatchPorts_;
  resources_.divUnit = 0;
}

int64_t BackEnd::manageCredit(int64_t credit) const {
  // A deficit is paid back; a surplus is not carried over.
  return std::min(credit + k_.MachineWidth, k_.MachineWidth);
}

bool BackEnd::gatherCounting(const Frag& f) const { return k_.GatherFSM && f.I->IsGatherIform(); }

int64_t BackEnd::portHold(const Frag& f) const { return gatherCounting(f) && f.T == TYPE_LOAD ? gatherWeight(f) : 1; }

bool BackEnd::isRSFull(const Frag& f) const {
  if (k_.RsMemEnable && (f.T == TYPE_LOAD || f.T == TYPE_STOREADDRESS)) return rsMemCount_ >= k_.RsMemSize;
  return rsCount_ >= k_.RsSize;
}

bool BackEnd::isVecPrfFull(const Frag& f) const { return f.I->IsVecInstr() && vecPrfCount_ >= k_.VecPrfSize; }

bool BackEnd::isLBArrayFull(const Frag& f) const { return f.T == TYPE_LOAD && lbCount_ >= k_.LBArraySize; }

bool BackEnd::canStop(const Frag& f) {
  // The guards keep the tracker to one question per iteration.
  return f.loopCount > minLoopCount_ && f.I->GetId() == 0 && f.BeginningOfMessage && tracker_.HasConverged();
}

void BackEnd::updateAvx512Count(const inst::Inst& in, int64_t n) {
  // Counted in uops: plus the count at allocation, minus one per dispatched uop, minus the rest when a
  // zero idiom completes without dispatch; so it returns to where it was once a fragment has left.
  if (in.GetVecLength() == 512) avx512Count_ += n;
}

void BackEnd::modifyRs(const inst::Inst& in, FragType t, int64_t n) {
  if (k_.RsMemEnable && (t == TYPE_LOAD || t == TYPE_STOREADDRESS)) {
    rsMemCount_ += n;
    return;
  }
  rsCount_ += n;
  updateAvx512Count(in, n);
}

void BackEnd::avxPortSuppersion(Frag& f) {
  const int64_t vl = f.I->GetVecLength();
  if (vl == 512) f.Uops = frags_.Pool().WithoutPort(f.Uops, 1);
  if ((f.I->ExeStack == 2 || f.I->IsSimdImulClass()) && (vl == 128 || vl == 256)) {
    f.Uops = withoutSharedPort(f.Uops, avx512Count_ > 0 ? 1 : 5);
  }
}

// The port taken from the 128- and 256-bit floating-point uops is one they share with other
// units; a uop that runs on that port alone (the floating-point logic, blends and conversion
// halves that the older chips execute on port 5 only) still needs it, or the instruction would
// complete on no port in no time.
const UopList* BackEnd::withoutSharedPort(const UopList* uops, int64_t port) {
  const UopList* out = frags_.Pool().WithoutPort(uops, port);
  if (out->size() == uops->size()) return out;
  UopList kept;
  for (const auto& uop : *uops) {
    itypes::PortList ports;
    for (int64_t p : uop) {
      if (p != port) ports.push_back(p);
    }
    kept.push_back(ports.empty() ? uop : std::move(ports));
  }
  return frags_.Pool().Intern(kept);
}

void BackEnd::stallEvent(Frag& f, int64_t cycle, const char* note) {
  frags_.Record(f, cycle, "_", [note] { return std::string(note); });
}

void BackEnd::refreshRetireBudget(int64_t cycle) {
  // The budget is refreshed in the first retirement attempt of a cycle, never in cycle 0.
  if (cycle == retireBudgetCycle_) return;
  retireBudgetCycle_ = cycle;
  retireBudget_ = manageCredit(retireBudget_);
}

std::pair<bool, bool> BackEnd::RunBE(int64_t cycle, bool converged) {
  // Every fragment in EXECUTED tries to retire in every cycle, and the first try refreshes the
  // retirement budget. Parked fragments do not run, so their try is made here, before the cycle's
  // scheduler pass, where it would otherwise have come first.
  if (executedCount_ > 0) refreshRetireBudget(cycle);
  if (converged) return {true, true};
  allocBudget_ = manageCredit(allocBudget_);
  while (allocBudget_ > 0) {
    if (idq_->IsEmpty()) return {true, false};
    Frag* head = idq_->Top();
    if (isRSFull(*head)) {
      stallEvent(*head, cycle, "RsFull");
      RsStall = true;
      return {false, false};
    }
    if (isVecPrfFull(*head)) {
      stallEvent(*head, cycle, "VecPRF Full");
      VecPrfStall = true;
      return {false, false};
    }
    if (isLBArrayFull(*head)) {
      stallEvent(*head, cycle, "LBArray Full");
      LBArrayStall = true;
      return {false, false};
    }
    // A variable blend is allocated only as the first fragment of a cycle with the full width.
    if (head->I->IsVblendvIform() && allocBudget_ % k_.MachineWidth != 0) return {false, false};
    if (canStop(*head)) return {true, true};
    idq_->GetNext();
    if (!head->microFused) allocBudget_ -= head->UopCount();
    if (head->I->IsMoveEliminated()) head->EliminateOwnUops();
    prepareAndAlloc(*head, cycle);
    lastAllocatedIteration_ = head->loopCount;
    runObj* r;
    if (!freeRunners_.empty()) {
      r = freeRunners_.back();
      freeRunners_.pop_back();
      *r = runObj(head, this);
    } else {
      r = &runners_.emplace_back(head, this);
    }
    window_.push_back(r);
    scheduler_->Add(r, cycle);
  }
  return {false, false};
}

void BackEnd::prepareAndAlloc(Frag& f, int64_t cycle) {
  avxPortSuppersion(f);
  Bind(bindPorts_, f);
  f.FMALatancyFixup();
  f.bypassClass = f.GetVecBypassType();
  CreateRegisterDependencies(regs_, f);
  chainTime(f);
  f.InOrder = ++allocCount_;
  f.SetState(ALLOC, cycle);
  const int64_t n = f.UopCount();
  modifyRs(*f.I, f.T, n);
  if (f.I->IsVecInstr()) vecPrfCount_ += n;
  if (f.T == TYPE_LOAD) lbCount_ += gatherCounting(f) ? gatherWeight(f) : n;
}

namespace {
// A fragment without uops, or a zero idiom that needs no execution, completes as soon as it is
// ready, and its consumers may go from then on (its latency counts from cycle 0).
bool completesWithoutDispatch(const Frag& f) {
  if (f.UopCount() == 0) return true;
  const auto [zeroIdiom, executes] = f.I->IsZeroIdiom();
  return zeroIdiom && !executes;
}
}  // namespace

// The dispatch and result rules of the stage machine without anything else that holds a uop back
// (allocation, ports, the divider): a uop is dispatched MinimalSreadyToDispatchTime after its last
// producer's result plus the link's extra cycles, and its result follows its latency later.
void BackEnd::chainTime(Frag& f) {
  // The chains that cross iterations move the latest result on by the same cycles every iteration;
  // the others reach only as far as their own iteration's start lets them. Between the first
  // fragments of two iterations the latest result thus moves on by the longest chain's cycles.
  if (f.issuedBefore >= 0) f.chainsBefore = chainsLatest_;
  int64_t ready = 0;
  for (size_t i = 0; i < f.waitingFor.size(); ++i) {
    const waitForType& w = f.waitingFor[i];
    ready = std::max(ready, w.f->chainDone + (completesWithoutDispatch(*w.f) ? 0 : w.interStackOvhd));
  }
  f.chainDone = completesWithoutDispatch(f) ? ready : ready + k_.MinimalSreadyToDispatchTime + std::max<int64_t>(f.Lat, 0);
  chainsLatest_ = std::max(chainsLatest_, f.chainDone);
}

bool runObj::After(const sched::Runner& other) const {
  if (typeid(other) != typeid(runObj)) return false;
  return f->InOrder > static_cast<const runObj&>(other).f->InOrder;
}

int64_t runObj::Run(int64_t cycle) {
  const int64_t answer = step(cycle);
  // Once a retirement's own steps are over, the fragments parked behind it get their turn, in the
  // order the scheduler would have run them: after it, oldest first.
  if (answer != sched::kRunAgainNow && be_->wakePending_ && !be_->waking_) be_->wakeOldest(cycle);
  return answer;
}

void BackEnd::wakeOldest(int64_t cycle) {
  waking_ = true;
  while (wakePending_) {
    wakePending_ = false;
    if (window_.empty() || !window_.front()->parked) break;
    runObj* r = window_.front();
    r->parked = false;
    int64_t answer = r->Run(cycle);
    while (answer == sched::kRunAgainNow) answer = r->Run(cycle);
    // It is the oldest now, so it does not park again; it either left the machine or waits.
    if (answer >= 0) scheduler_->Add(r, cycle + answer);
  }
  waking_ = false;
}

bool BackEnd::PostRetire(int64_t cycle) {
  while (!postRetire_.empty()) {
    runObj* r = postRetire_.front();
    if (r->f->SwitchStateTime[RETIRED] + k_.RetirePostRetireDelay > cycle) return false;
    postRetire_.pop_front();
    while (r->Run(cycle) == sched::kRunAgainNow) {
    }
  }
  return true;
}

void BackEnd::setExecuted(Frag& f, int64_t cycle) {
  ++executedCount_;
  f.SetState(EXECUTED, cycle);
  wakeSleepers(f, cycle);
}

void BackEnd::wakeSleepers(Frag& f, int64_t cycle) {
  for (int64_t inOrder : f.sleepers) {
    // A consumer has not retired (it has not even run), so it is still in the reorder window.
    runObj* r = window_[static_cast<size_t>(inOrder - retiredCount_ - 1)];
    scheduler_->Wake(r, cycle);
  }
  f.sleepers.clear();
}

int64_t runObj::step(int64_t cycle) {
  switch (f->state) {
    case ALLOC: return allocToSready(cycle);
    case SREADY: return sreadyToDispatch(cycle);
    case DISPATCHED: return dispatchToWriteback(cycle);
    case EXECUTED: return writebackToRetire(cycle);
    case RETIRED: return retireToPostRetire(cycle);
    case POST_RETIRED: return postRetireToRemove();
    default: platform::Fatal("Illegal state for frag " + f->String());
  }
}

int64_t runObj::allocToSready(int64_t cycle) {
  if (!f->Ready(cycle)) {
    // Until a producer dispatches, its result cycle is unknown: sleep until it tells. Once every
    // producer has dispatched nothing can move the cycle this one becomes ready: sleep till then.
    if (Frag* producer = f->FirstUndispatchedProducer()) {
      producer->sleepers.push_back(f->InOrder);
      return kSleep;
    }
    const int64_t at = f->ReadyAt();
    return at > cycle ? at - cycle : 1;
  }
  // Readiness is asked only in this state, so the producers need not be kept for this fragment.
  f->ReleaseWaits();
  if (f->UopCount() == 0) {
    be_->setExecuted(*f, cycle);
  } else {
    f->SetState(SREADY, cycle);
  }
  return sched::kRunAgainNow;
}

int64_t runObj::allocGap() const {
  const arch::ArchKnobs& k = be_->k_;
  return f->T == TYPE_LOAD            ? k.MinimalLoadAllocToDispatchTime
         : f->T == TYPE_STOREADDRESS ? k.MinimalStoreAddressAllocToDispatchTime
                                     : k.MinimalAllocToDispatchTime;
}

bool runObj::minimalGapToAllocPassed(int64_t cycle) const { return cycle >= f->SwitchStateTime[ALLOC] + allocGap(); }

bool runObj::minimalGapSreadyToDispatch(int64_t cycle) const {
  return cycle >= f->SwitchStateTime[SREADY] + be_->k_.MinimalSreadyToDispatchTime;
}

int64_t runObj::sreadyToDispatch(int64_t cycle) {
  auto [zeroIdiom, executes] = f->I->IsZeroIdiom();
  if (zeroIdiom && !executes) {
    be_->modifyRs(*f->I, f->T, -f->UopCount());
    be_->setExecuted(*f, cycle);
    return sched::kRunAgainNow;
  }
  if (!minimalGapToAllocPassed(cycle) || !minimalGapSreadyToDispatch(cycle)) {
    // Both gaps end at fixed cycles: sleep until the later one.
    const int64_t at = std::max(f->SwitchStateTime[ALLOC] + allocGap(), f->SwitchStateTime[SREADY] + be_->k_.MinimalSreadyToDispatchTime);
    return at - cycle;
  }
  if (!be_->DispatchOneUop(be_->resources_, *f, cycle)) return 1;
  be_->modifyRs(*f->I, f->T, -1);
  if (!f->DispatchedAllUops()) return sched::kRunAgainNow;
  std::string note;
  if (be_->frags_.Keeps(cycle)) note = "ports: " + formatPorts(*f->BindedTo);
  f->SetState(DISPATCHED, cycle, std::move(note));
  be_->wakeSleepers(*f, cycle);
  return 1;
}

int64_t runObj::dispatchToWriteback(int64_t cycle) {
  // Nothing can change the result cycle any more: sleep until then instead of asking every cycle.
  const int64_t ready = f->SwitchStateTime[DISPATCHED] + f->ComputeWritebackLatency();
  if (cycle < ready) return ready - cycle;
  be_->setExecuted(*f, cycle);
  return sched::kRunAgainNow;
}

int64_t runObj::writebackToRetire(int64_t cycle) {
  BackEnd& be = *be_;
  be.refreshRetireBudget(cycle);
  if (f->InOrder != be.retiredCount_ + 1) {
    // Only the oldest can retire. The others leave the scheduler until the retirement of the one
    // before them wakes them (wakeOldest), so a long wait behind a slow fragment costs nothing per cycle.
    parked = true;
    return sched::kRemove;
  }
  if (cycle < f->SwitchStateTime[EXECUTED] + be.k_.MinimalWritebackToRetireTime) return 1;
  if (be.retireBudget_ <= 0) return 1;
  const bool gathered = be.gatherCounting(*f);
  if (gathered) {
    if (be.retireBudget_ % be.k_.MachineWidth != 0) return 1;
    be.retireBudget_ -= 1;
  } else if (!f->microFused) {
    be.retireBudget_ -= f->UopCount();
  }
  ++be.retiredCount_;
  --be.executedCount_;
  be.window_.pop_front();
  be.wakePending_ = true;
  f->SetState(RETIRED, cycle);
  if (f->T == TYPE_LOAD) be.lbCount_ -= gathered ? be.gatherWeight(*f) : f->UopCount();
  if (f->loopCount > be.c_.Warmup) {
    be.tracker_.RegisterTimedEvent(f->loopCount, cycle);
    if (f->issuedBefore >= 0) be.tracker_.RegisterIterationStart(f->loopCount, f->issuedBefore, f->chainsBefore);
    if (f->BindedTo != nullptr) {
      const int64_t held = be.portHold(*f);
      for (int64_t u = 0; u < f->IndexUopToDispatch; ++u) {
        for (int64_t port : (*f->BindedTo)[static_cast<size_t>(u)]) be.tracker_.RegisterPortCycles(f->loopCount, port, held);
      }
    }
  }
  return sched::kRunAgainNow;
}

int64_t runObj::retireToPostRetire(int64_t cycle) {
  const int64_t due = f->SwitchStateTime[RETIRED] + be_->k_.RetirePostRetireDelay;
  if (cycle < due) {
    be_->postRetire_.push_back(this);
    return sched::kRemove;
  }
  f->SetState(POST_RETIRED, cycle);
  return sched::kRunAgainNow;
}

int64_t runObj::postRetireToRemove() {
  if (f->I->IsVecInstr()) be_->vecPrfCount_ -= f->UopCount();
  be_->freeRunners_.push_back(this);
  be_->frags_.Release(f);
  return sched::kRemove;
}

}  // namespace tolm::be
