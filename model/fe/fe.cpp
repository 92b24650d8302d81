#include "model/fe/fe.h"

#include <algorithm>

#include "infra/platform/log.h"

namespace tolm::fe {

using frag::Frag;

FrontEnd::FrontEnd(const arch::ArchKnobs& knobs, frag::Frags& frags, inst::SseAvxState& sseAvx)
    : k_(knobs), frags_(frags), sseAvx_(sseAvx) {
  loadUop_ = frags_.Pool().Intern({k_.LoadPorts});
  storeDataUop_ = frags_.Pool().Intern({k_.StoreDataPorts});
  storeAddressUop_ = frags_.Pool().Intern({k_.StoreAddressPorts});
  storeComplexAddressUop_ = frags_.Pool().Intern({k_.StoreComplexAddressPorts});
  syncUop_ = frags_.Pool().Intern({SyncUop()});
}

void FrontEnd::InitFE(std::vector<inst::Inst>* insts, frag::FragQueue* idq, int64_t maxLoopCount) {
  insts_ = insts;
  opCache_.assign(insts->size(), OpUops{});
  idq_ = idq;
  maxLoopCount_ = maxLoopCount;
  idq_->SetRefill([this] { refill(); });
}

int64_t FrontEnd::OverheadTo(int64_t count) const {
  const int64_t w = k_.MachineWidth;
  return ((count + (k_.ExtraCycleToMS ? 8 : 4)) / w) * w;
}

bool FrontEnd::RunFE(int64_t cycle, bool converged) {
  if (converged) {
    Flush();
    stopped_ = true;
    return true;
  }
  target_ = cycle;
  if (nextCycle_ == cycle && idq_->Size() < kLookahead) issueCycle(cycle);
  return Done();
}

bool FrontEnd::Done() const { return stopped_ || (nextCycle_ > target_ && lastAnswer_); }

void FrontEnd::refill() {
  while (idq_->Size() == 0 && nextCycle_ <= target_) issueCycle(nextCycle_);
}

void FrontEnd::Flush() {
  while (nextCycle_ <= target_) {
    issueCycle(nextCycle_);
    // Nothing is allocated after convergence: the fragments go straight back.
    while (idq_->Size() != 0) frags_.Release(idq_->GetNext());
  }
}

bool FrontEnd::issueCycle(int64_t cycle) {
  nextCycle_ = cycle + 1;
  lastAnswer_ = issueFor(cycle);
  return lastAnswer_;
}

bool FrontEnd::issueFor(int64_t cycle) {
  const int64_t n = static_cast<int64_t>(insts_->size());
  for (;;) {
    // An instruction is issued whole; one that overdraws the cycle's slots borrows from later cycles.
    if (feUopCount_ / k_.MachineWidth > cycle) return false;
    if (loopCount_ >= maxLoopCount_) return true;
    inst::Inst& in = (*insts_)[static_cast<size_t>(instIndex_)];
    in.UpdateSseAvxStatePenalty(sseAvx_);
    const bool gatherOrScatter = in.IsGatherIform() || in.IsScatterIform();
    if (gatherOrScatter && gatherState_ != 2) {
      gatherState_ = 2;
      feUopCount_ = OverheadTo(feUopCount_);
      return false;
    }
    feUopCount_ += fePushToIDQ(in, loopCount_);
    if (gatherOrScatter && gatherState_ == 2) {
      if (k_.ApplyGatherOverheadDirectly) feUopCount_ = OverheadTo(feUopCount_);
      gatherState_ = 1;
    }
    ++instIndex_;
    if (instIndex_ < n && tryToMacroFuse(loopCount_)) {
      (*insts_)[static_cast<size_t>(instIndex_)].MacroFusedFlag = true;
      ++instIndex_;
    }
    if (instIndex_ >= n) {
      ++loopCount_;
      instIndex_ = 0;
      if (gatherState_ != 0) {
        gatherState_ = 0;
        if (!k_.ApplyGatherOverheadDirectly) feUopCount_ = OverheadTo(feUopCount_);
      }
      iterationIssuedBefore_ = feUopCount_;
    }
  }
}

int64_t FrontEnd::fePushToIDQ(inst::Inst& in, int64_t iteration) {
  Frag* op = createOpFrag(in, iteration);
  createLdFrags(in, op, iteration);
  createStFrags(in, op, iteration);
  Frag* first = loads_.empty() ? op : loads_.front();
  first->BeginningOfMessage = true;
  if (instIndex_ == 0) first->issuedBefore = iterationIssuedBefore_;
  int64_t counted = 0;
  auto push = [&](Frag* f) {
    idq_->Push(f);
    if (!f->microFused) counted += f->UopCount();
  };
  for (Frag* f : loads_) push(f);
  push(op);
  for (Frag* f : stores_) push(f);
  lastOp_ = op;
  return counted;
}

Frag* FrontEnd::createOpFrag(inst::Inst& in, int64_t iteration) {
  if (in.ShouldDropBlendUop()) removeBlendUop(in);
  auto [stackOp, sync] = espTrackingHandler(in);
  OpUops& cached = cacheOf(in);
  const frag::UopList*& uops = sync ? cached.withSync : cached.plain;
  if (uops == nullptr) {
    scratch_.clear();
    if (sync) scratch_.push_back(SyncUop());
    if (in.IsGatherIform()) {
      for (const auto& uop : in.Uops) {
        if (uop != k_.LoadPorts) scratch_.push_back(uop);
      }
    } else if (!stackOp) {
      // A stack operation's own uops stay out: its memory uops become load and store fragments.
      // Otherwise only the uops that become load and store fragments stay out: a load uop of a form
      // that loads, and a store-address uop of one that stores with the store-data uop paired with
      // it. Every other uop runs here, the memory-port uops of a form that reaches no memory through
      // its operands among them (a fence's, a system instruction's microcode): they carry no memory
      // dependence.
      // createStFrags makes one store-data fragment per store-address uop.
      int64_t storeData = in.IsStore() ? std::count(in.Uops.begin(), in.Uops.end(), k_.StoreAddressPorts) : 0;
      for (const auto& uop : in.Uops) {
        if (in.IsLoad() && uop == k_.LoadPorts) continue;
        if (in.IsStore() && uop == k_.StoreAddressPorts) continue;
        if (in.IsStore() && uop == k_.StoreDataPorts && storeData > 0) {
          --storeData;
          continue;
        }
        scratch_.push_back(uop);
      }
    }
    uops = frags_.Pool().Intern(scratch_);
  }
  Frag* op = frags_.CreateFrag(frag::TYPE_OP, &in, iteration, uops, in.Lat, uops->empty(), false);
  if (sync) op->syncUop = syncUop_;
  return op;
}

void FrontEnd::createLdFrags(inst::Inst& in, Frag* op, int64_t iteration) {
  loads_.clear();
  if (!in.IsLoad()) return;
  const bool fsmGather = k_.GatherFSM && in.IsGatherIform();
  for (const auto& uop : in.Uops) {
    if (uop != k_.LoadPorts) continue;
    int64_t lat = loadLatency(in);
    if (fsmGather) lat += in.GetVecNumElements() / 2 - 1;
    Frag* f = frags_.CreateFrag(frag::TYPE_LOAD, &in, iteration, loadUop_, lat, false, false);
    // A load fuses into its instruction's operation uop; where the operation fragment has none
    // (POP, RET, LDDQU, the prefetches) the load is the uop that takes the issue slot.
    f->MicroFusedSetter(canMicroFuse(in) && op->UopCount() > 0);
    if (fsmGather && loads_.empty()) f->MicroFusedSetter(true);
    op->WaitFor(f, 0);
    loads_.push_back(f);
  }
}

void FrontEnd::createStFrags(inst::Inst& in, Frag* op, int64_t iteration) {
  stores_.clear();
  if (!in.IsStore()) return;
  for (const auto& uop : in.Uops) {
    if (uop != k_.StoreAddressPorts) continue;
    Frag* d = frags_.CreateFrag(frag::TYPE_STOREDATA, &in, iteration, storeDataUop_, storeDataLatency(in), false, false);
    d->WaitFor(op, 0);
    stores_.push_back(d);
    // Port 7's address unit handles base plus displacement; only an index register needs the
    // load ports' units. A SIB byte without an index (an rsp or r12 base) is still a simple address.
    Frag* a = frags_.CreateFrag(frag::TYPE_STOREADDRESS, &in, iteration,
                                in.HasIndexedAddress() ? storeComplexAddressUop_ : storeAddressUop_,
                                storeAddressLatency(in), false, false);
    a->MicroFusedSetter(canMicroFuse(in));
    stores_.push_back(a);
  }
}

namespace {
[[noreturn]] void notHandled(int64_t utype) { platform::Fatal("FATAL: " + std::to_string(utype) + "is not handled"); }
}  // namespace

int64_t FrontEnd::loadLatency(const inst::Inst& in) const {
  switch (in.Utype) {
    case 1: return k_.UOP_LOAD_2_LATENCY;
    case 2: return k_.UOP_LOAD_LATENCY;
    case 3: return k_.UOP_LOAD128_LATENCY;
    case 4: return k_.UOP_LOAD256_LATENCY;
    case 5: return k_.UOP_LOADX87_LATENCY;
    case 6: return k_.UOP_LOAD512_LATENCY;
    case 7: return k_.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_LOAD;
    default: notHandled(in.Utype);
  }
}

int64_t FrontEnd::storeAddressLatency(const inst::Inst& in) const {
  switch (in.Utype) {
    case 7: return k_.UOP_LOAD_AND_STORE_ADDR_LATENCY;
    case 8: return k_.UOP_STORE_ADDR_LATENCY;
    case 9: return k_.UOP_STORE128_ADDR_LATENCY;
    case 10: return k_.UOP_STORE256_ADDR_LATENCY;
    case 11: return k_.UOP_STORE512_ADDR_LATENCY;
    default: notHandled(in.Utype);
  }
}

int64_t FrontEnd::storeDataLatency(const inst::Inst& in) const {
  switch (in.Utype) {
    case 7: return k_.UOP_LOAD_AND_STORE_DATA_LATENCY_FOR_STORE;
    case 8: return k_.UOP_STORE_DATA_LATENCY;
    case 9: return k_.UOP_STORE128_DATA_LATENCY;
    case 10: return k_.UOP_STORE256_DATA_LATENCY;
    case 11: return k_.UOP_STORE512_DATA_LATENCY;
    default: notHandled(in.Utype);
  }
}

bool FrontEnd::canMicroFuse(const inst::Inst& in) const {
  return (in.IsLoad() && in.IsMicroFusionCandidate() && !in.HasIndexedAddress()) ||
         (in.IsStore() && !in.HasIndexedAddress());
}

std::pair<bool, bool> FrontEnd::espTrackingHandler(inst::Inst& in) {
  bool stackOp = false, sync = false;
  if (in.IsPushPopCallRet()) {
    stackOp = true;
    in.Lat = 0;
    espOffset_ += in.GetEspOffset();
    if (espOffset_ >= 244 || espOffset_ <= -244) {
      espOffset_ = 0;
      sync = true;
    }
  } else if (in.HasSPSource() && espOffset_ != 0) {
    espOffset_ = 0;
    sync = true;
  } else if (in.HasSPDest()) {
    espOffset_ = 0;
  }
  if (sync && !in.EspSyncUopFlag) {
    in.Lat += frag::kSyncUopLatency;
    in.EspSyncUopFlag = true;
  }
  return {stackOp, sync};
}

void FrontEnd::removeBlendUop(inst::Inst& in) {
  itypes::UopList kept;
  for (const auto& uop : in.Uops) {
    if (std::equal(uop.begin(), uop.end(), kBlendUopPorts.begin(), kBlendUopPorts.end())) {
      if (in.Lat > 0) --in.Lat;
    } else {
      kept.push_back(uop);
    }
  }
  in.Uops = std::move(kept);
  cacheOf(in).plain = cacheOf(in).withSync = nullptr;
}

bool FrontEnd::tryToMacroFuse(int64_t iteration) {
  if (instIndex_ >= static_cast<int64_t>(insts_->size())) return false;
  inst::Inst& next = (*insts_)[static_cast<size_t>(instIndex_)];
  Frag* op = lastOp_;
  inst::Inst& prev = *op->I;
  if (prev.IsZeroIdiom().first) return false;
  if (!prev.IsMacroFusionCandidate() || !next.IsConditionalBranch()) return false;
  // A form without a row is left out of the analysis: it takes nothing from the other and gives it
  // nothing, so the pair stays apart.
  if (prev.Unsupported || next.Unsupported) return false;
  // The branch's row is emptied at the first fusion (the report counts no uops for a fused branch);
  // later iterations take the uops kept then.
  OpUops& cached = cacheOf(next);
  if (cached.fusedBranch == nullptr) {
    cached.fusedBranch = frags_.Pool().Intern(next.Uops);
    cached.plain = cached.withSync = nullptr;
    next.Uops.clear();
  }
  // The pair executes as one operation: the branch's uops take the place of the instruction's own
  // operation uops. Its load and store fragments stay as they are, and so does a sync uop in front.
  if (op->syncUop == nullptr) {
    op->Uops = cached.fusedBranch;
  } else {
    if (cached.fusedBranchWithSync == nullptr) {
      scratch_.assign(op->syncUop->begin(), op->syncUop->end());
      scratch_.insert(scratch_.end(), cached.fusedBranch->begin(), cached.fusedBranch->end());
      cached.fusedBranchWithSync = frags_.Pool().Intern(scratch_);
    }
    op->Uops = cached.fusedBranchWithSync;
  }
  idq_->Push(frags_.CreateFrag(frag::TYPE_OP, &next, iteration, frags_.Pool().Empty(), 0, false, false));
  return true;
}

}  // namespace tolm::fe
