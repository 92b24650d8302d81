/*
 * Implements the fragment bookkeeping behind frag.h: uop lists interned so equal lists share one
 * pointer, fragment records carved from fixed chunks and recycled through a free list under
 * reference counts, state changes written to the trace store, readiness computed from producers'
 * dispatch timing, and the IDQ ring. CreateFrag hands out a record with one hold, WaitFor adds a
 * hold on each producer, and Release recycles a record once its last hold goes, dropping its own
 * producer holds first.
 */
#include "model/frag/frag.h"

#include <algorithm>

#include "infra/platform/log.h"

namespace tolm::frag {

namespace {
const char* const kStateNames[] = {"PREALLOC", "ALLOC", "SREADY", "DISPATCHED", "EXECUTED", "RETIRED", "POST_RETIRED"};
const char* const kTypeNames[] = {"", "TYPE_LOAD", "TYPE_STOREADDRESS", "TYPE_STOREDATA", "TYPE_OP"};
}  // namespace

// Values outside the enums give an empty name instead of reading past the tables; the type table's
// empty slot 0 lets the enum value index it directly.
const char* StateName(int64_t s) { return s >= 0 && s <= 6 ? kStateNames[s] : ""; }
const char* TypeName(int64_t t) { return t >= 1 && t <= 4 ? kTypeNames[t] : ""; }

size_t UopPool::Hash::operator()(const UopList& u) const {
  // Folds the outer size, then each uop's length and ports, in multiply-xor steps; folding lengths
  // keeps {{0,1},{5}} apart from {{0},{1,5}}, and ports are offset by one so a port 0 still
  // changes the xor.
  size_t h = u.size() * 0x9E3779B97F4A7C15ull;
  for (const auto& uop : u) {
    h = (h ^ uop.size()) * 0x100000001B3ull;
    for (int64_t p : uop) h = (h ^ static_cast<size_t>(p + 1)) * 0x100000001B3ull;
  }
  return h;
}

// An existing equal list is returned instead of inserted; set elements are nodes that keep their
// address, so interned pointers stay valid and equal contents always give one pointer.
const UopList* UopPool::Intern(const UopList& uops) { return &*lists_.insert(uops).first; }

// Example: {{0,1},{5}} without port 5 gives {{0,1}}, without port 1 gives {{0},{5}}. The cache can
// key on the pointer because interning makes it unique per content.
const UopList* UopPool::WithoutPort(const UopList* uops, int64_t port) {
  auto key = std::make_pair(uops, port);
  auto it = without_.find(key);
  if (it != without_.end()) return it->second;
  UopList out;
  for (const auto& uop : *uops) {
    itypes::PortList kept;
    for (int64_t p : uop) {
      if (p != port) kept.push_back(p);
    }
    if (!kept.empty()) out.push_back(std::move(kept));
  }
  const UopList* interned = Intern(out);
  without_.emplace(key, interned);
  return interned;
}

// Freed records are reused first; used_ starts at kChunk, so the first allocation opens a chunk,
// and a full chunk is never moved, keeping every handed-out address stable.
Frag* Frags::allocate() {
  Frag* f;
  if (!free_.empty()) {
    f = free_.back();
    free_.pop_back();
  } else {
    if (used_ == kChunk) {
      chunks_.push_back(std::make_unique<Frag[]>(kChunk));
      used_ = 0;
    }
    f = &chunks_.back()[used_++];
  }
  if (++live_ > peakLive_) peakLive_ = live_;
  return f;
}

// Only the last holder recycles. Releasing the waits may in turn recycle producers; the record's
// other fields are reset by CreateFrag, not here.
void Frags::Release(Frag* f) {
  if (--f->refs > 0) return;
  f->ReleaseWaits();
  free_.push_back(f);
  --live_;
}

// The store is told only when the fragment already has a record; otherwise the new count is what
// AddFrag reads later.
void Frags::UpdateTracedUops(Frag& f, int64_t uops) {
  f.tracedUopCount = uops;
  if (store_ != nullptr && f.traced) store_->UpdateFragUopCount(f.id, uops);
}

Frag* Frags::CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList& uops, int64_t lat, bool bogus,
                        bool beginning) {
  return CreateFrag(t, in, iteration, pool_.Intern(uops), lat, bogus, beginning);
}

Frag* Frags::CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList* interned, int64_t lat,
                        bool bogus, bool beginning) {
  Frag& f = *allocate();
  // Every field is set again: the record may be a recycled one.
  f.id = ++counter_;
  f.InOrder = 0;
  f.waitingFor.clear();
  f.sleepers.clear();
  f.IndexUopToDispatch = 0;
  f.T = t;
  f.I = in;
  f.loopCount = iteration;
  f.Uops = interned;
  f.BindedTo = pool_.Empty();
  f.Lat = lat;
  f.Bogus = bogus;
  f.microFused = false;
  f.state = PREALLOC;
  f.SwitchStateTime = {};
  f.FirstUopDispatchCycle = 0;
  f.BeginningOfMessage = beginning;
  f.syncUop = nullptr;
  f.bypassClass = Frag::kBypassUnknown;
  f.chainDone = 0;
  f.issuedBefore = -1;
  f.chainsBefore = 0;
  f.owner = this;
  // Taken once from the list at creation; SetUops later leaves it alone, only ZeroUops and
  // EliminateOwnUops change it.
  f.tracedUopCount = static_cast<int64_t>(interned->size());
  f.traced = false;
  f.refs = 1;  // the pipeline's own hold, dropped when the fragment leaves the back end
  return &f;
}

void Frag::SetUops(const UopList& uops) { Uops = owner->Pool().Intern(uops); }

void Frag::SetState(FragState s, int64_t cycle, std::string note) {
  state = s;
  SwitchStateTime[static_cast<size_t>(s)] = cycle;
  // The note is moved out only if Record decides to keep the event.
  owner->Record(*this, cycle, StateName(s), [&] { return std::move(note); });
}

void Frag::ZeroUops() {
  Uops = owner->Pool().Empty();
  owner->UpdateTracedUops(*this, 0);
}

void Frag::EliminateOwnUops() {
  if (syncUop == nullptr) {
    ZeroUops();
    return;
  }
  // The remaining list is the sync uop alone, with its own latency in place of the move's.
  Uops = syncUop;
  Lat = kSyncUopLatency;
  owner->UpdateTracedUops(*this, UopCount());
}

std::string Frag::String() const {
  return "id: " + std::to_string(id) + ", " + TypeName(T) + ", " + StateName(state) +
         ", Uops: " + inst::FormatUops(*Uops) + ", i: " + (I ? I->String() : std::string("<nil>"));
}

void Frag::WaitFor(Frag* producer, int64_t overhead) {
  if (producer == nullptr) platform::Fatal("frag " + std::to_string(id) + " trying to wait for frag <nil>\n");
  // The hold keeps the producer's record, and its timing, alive while this consumer still reads
  // it.
  Frags::Hold(producer);
  waitingFor.push_back({producer, overhead});
}

void Frag::ReleaseWaits() {
  for (size_t i = 0; i < waitingFor.size(); ++i) owner->Release(waitingFor[i].f);
  waitingFor.clear();
}

int64_t Frag::ComputeWritebackLatency() const {
  // Latency still left after the cycles between first uop dispatch and DISPATCHED, never negative.
  // Example: Lat 5, first uop at 10, DISPATCHED at 12 gives 3.
  int64_t left = Lat - (SwitchStateTime[DISPATCHED] - FirstUopDispatchCycle);
  return left < 0 ? 0 : left;
}

bool Frag::Ready(int64_t cycle) const {
  for (size_t i = 0; i < waitingFor.size(); ++i) {
    const waitForType& w = waitingFor[i];
    if (w.f->state < DISPATCHED) return false;
    // Each producer needs DISPATCHED plus remaining latency plus overhead no later than `cycle`;
    // the overhead may be negative.
    if (w.f->SwitchStateTime[DISPATCHED] + w.f->ComputeWritebackLatency() + w.interStackOvhd > cycle) return false;
  }
  return true;
}

int64_t Frag::ReadyAt() const {
  int64_t at = 0;
  for (size_t i = 0; i < waitingFor.size(); ++i) {
    const waitForType& w = waitingFor[i];
    if (w.f->state < DISPATCHED) return -1;
    at = std::max(at, w.f->SwitchStateTime[DISPATCHED] + w.f->ComputeWritebackLatency() + w.interStackOvhd);
  }
  return at;
}

Frag* Frag::FirstUndispatchedProducer() const {
  for (size_t i = 0; i < waitingFor.size(); ++i) {
    if (waitingFor[i].f->state < DISPATCHED) return waitingFor[i].f;
  }
  return nullptr;
}

void Frag::MicroFusedSetter(bool flag) {
  if (!flag) return;
  microFused = true;
  I->MicroFusedFlag = true;
}

bool Frag::isBoundToPort(int64_t port) const {
  // Only the first port of each bound uop is compared; empty entries are skipped.
  for (const auto& b : *BindedTo) {
    if (!b.empty() && b[0] == port) return true;
  }
  return false;
}

void Frag::FMALatancyFixup() {
  if (T == TYPE_OP && I->GetVecLength() == 512 && I->IsFMA() && isBoundToPort(5)) Lat += 2;
}

int64_t Frag::GetVecBypassType() const {
  const int64_t s = I->ExeStack;
  // Only the vector domains look at the bound ports; every fragment asks once, at allocation.
  if (s == 1) return 4;
  if (s == 4) return 8;
  if (s != 2 && s != 3 && s != 5) return -1;
  const bool imul = I->IsSimdImulClass();
  const bool p01 = isBoundToPort(0) || isBoundToPort(1);
  const bool p5 = isBoundToPort(5);
  // Multiply checks come before the plain port-5 case, so a multiply bound to port 5 gets 7, not
  // 3; a fragment bound to both 0 and 5 takes the port 0/1 class where that check comes first.
  if (s == 3 && imul && p01) return 2;
  if (s == 3 && imul && p5) return 7;
  if (s == 3 && p5) return 3;
  if (s == 5 && p5) return 5;
  if ((s == 3 || s == 5) && p01) return 0;
  if (s == 2 && p5) return 6;
  if (s == 2 && p01) return 1;
  if (s == 1) return 4;
  if (s == 4) return 8;
  return -1;
}

void FragQueue::Push(Frag* f) {
  if (f == nullptr) platform::Fatal("trying to push nil entry");
  if (size_ == ring_.size()) {
    // Growth doubles from 64, keeping the size a power of two for the masks; At copies in queue
    // order, so the oldest lands at index 0 and head_ resets.
    std::vector<Frag*> bigger(ring_.empty() ? 64 : ring_.size() * 2);
    for (size_t i = 0; i < size_; ++i) bigger[i] = At(i);
    ring_ = std::move(bigger);
    head_ = 0;
  }
  ring_[(head_ + size_) & (ring_.size() - 1)] = f;
  ++size_;
}

std::string FragQueue::String() const {
  std::string out;
  for (size_t i = 0; i < size_; ++i) out += At(i)->String() + "\n";
  return out;
}

}  // namespace tolm::frag
