// Fragments: groups of uops of one instruction occurrence that move through the pipeline as a unit,
// and the queue (IDQ) that carries them from the front end to the back end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "inst/inst.h"
#include "stats/pt/store.h"

namespace tolm::frag {

enum FragState : int64_t { PREALLOC = 0, ALLOC = 1, SREADY = 2, DISPATCHED = 3, EXECUTED = 4, RETIRED = 5, POST_RETIRED = 6 };
enum FragType : int64_t { TYPE_LOAD = 1, TYPE_STOREADDRESS = 2, TYPE_STOREDATA = 3, TYPE_OP = 4 };

const char* StateName(int64_t state);
const char* TypeName(int64_t type);

using itypes::UopList;

// The cycle a stack-pointer sync uop adds to the latency of the instruction it goes in front of.
inline constexpr int64_t kSyncUopLatency = 1;

// Interned uop lists. Fragments of the same instruction carry the same lists iteration after
// iteration, so each fragment holds a pointer to one shared copy instead of its own nested vectors.
class UopPool {
 public:
  UopPool() : empty_(Intern({})) {}
  const UopList* Intern(const UopList& uops);
  const UopList* Empty() const { return empty_; }
  // The interned list without `port`; uops left with no candidate are dropped. Remembered per
  // (list, port), since the same lists lose the same ports iteration after iteration.
  const UopList* WithoutPort(const UopList* uops, int64_t port);

 private:
  struct Hash {
    size_t operator()(const UopList& u) const;
  };
  struct PairHash {
    size_t operator()(const std::pair<const UopList*, int64_t>& k) const {
      return std::hash<const void*>()(k.first) * 31 + static_cast<size_t>(k.second);
    }
  };
  std::unordered_set<UopList, Hash> lists_;
  std::unordered_map<std::pair<const UopList*, int64_t>, const UopList*, PairHash> without_;
  const UopList* empty_;
};

struct Frag;

struct waitForType {
  Frag* f = nullptr;
  int64_t interStackOvhd = 0;
};

// A short list of producers kept inline; most fragments wait for at most a few.
class WaitList {
 public:
  // Keeps the spill storage, so a recycled fragment waits without allocating again.
  void clear() {
    more_.clear();
    n_ = 0;
  }
  void push_back(const waitForType& w) {
    if (n_ < kInline) {
      inline_[n_] = w;
    } else {
      more_.push_back(w);
    }
    ++n_;
  }
  size_t size() const { return n_; }
  const waitForType& operator[](size_t i) const { return i < kInline ? inline_[i] : more_[i - kInline]; }

 private:
  static constexpr size_t kInline = 3;
  std::array<waitForType, kInline> inline_{};
  std::vector<waitForType> more_;
  size_t n_ = 0;
};

class Frags;

struct Frag {
  int64_t id = 0;
  int64_t InOrder = 0;
  WaitList waitingFor;
  int64_t IndexUopToDispatch = 0;
  const UopList* BindedTo = nullptr;
  const UopList* Uops = nullptr;
  int64_t Lat = 0;
  FragType T = TYPE_OP;
  bool Bogus = false;
  bool microFused = false;
  inst::Inst* I = nullptr;
  int64_t loopCount = 0;
  FragState state = PREALLOC;
  std::array<int64_t, 7> SwitchStateTime{};
  int64_t FirstUopDispatchCycle = 0;
  bool BeginningOfMessage = false;
  // The stack-pointer sync uop the front end put in front of the instruction's own uops, as a list
  // of its own; null without one.
  const UopList* syncUop = nullptr;
  Frags* owner = nullptr;
  // The uop count the trace shows: the count at creation, or 0 once the uops are cleared.
  int64_t tracedUopCount = 0;
  // Whether the trace store holds this fragment's record (it is made at its first recorded event).
  bool traced = false;
  // Holders of this fragment: the pipeline from creation until it leaves the back end, each consumer
  // still waiting for it and each last-writer slot naming it. At 0 it goes back to the free list.
  int64_t refs = 0;
  // Allocation numbers (InOrder) of the consumers sleeping until this fragment dispatches; kept for
  // the back end, which wakes them.
  std::vector<int64_t> sleepers;

  int64_t GetId() const { return id; }
  FragState GetState() const { return state; }
  int64_t GetLoopCount() const { return loopCount; }
  const UopList& GetUops() const { return *Uops; }
  int64_t UopCount() const { return static_cast<int64_t>(Uops->size()); }
  void SetUops(const UopList& uops);
  bool IsMicroFused() const { return microFused; }

  // Defined after Frags, whose trace recording it calls: every fragment changes state several times.
  inline void SetState(FragState s, int64_t cycle);
  void SetState(FragState s, int64_t cycle, std::string note);
  void ZeroUops();
  // An eliminated move: its own uops are cleared, and with them its latency. A sync uop in front of
  // them is not the move's: it stays and runs, for its own cycle.
  void EliminateOwnUops();
  std::string String() const;

  void WaitFor(Frag* producer, int64_t overhead);
  // Drops the producer links once they can no longer matter (the fragment is ready).
  void ReleaseWaits();
  int64_t ComputeWritebackLatency() const;
  bool Ready(int64_t cycle) const;
  // The first cycle at which Ready holds, once every producer has dispatched (their result cycles
  // are fixed then); -1 while some producer has not.
  int64_t ReadyAt() const;
  // A producer that has not dispatched yet, or null.
  Frag* FirstUndispatchedProducer() const;
  bool DispatchedAllUops() const { return BindedTo != nullptr && IndexUopToDispatch == static_cast<int64_t>(BindedTo->size()); }

  void MicroFusedSetter(bool flag);
  bool isBoundToPort(int64_t port) const;
  void FMALatancyFixup();
  int64_t GetVecBypassType() const;
  // GetVecBypassType, which is fixed once the uops are bound: kept by the back end at allocation
  // (kBypassUnknown before), since every link to the fragment asks for it.
  static constexpr int64_t kBypassUnknown = -2;
  int64_t bypassClass = kBypassUnknown;
  int64_t BypassClass() const { return bypassClass != kBypassUnknown ? bypassClass : GetVecBypassType(); }
  // The cycle its result would be ready if it waited for nothing but its producers' results: set by
  // the back end at allocation.
  int64_t chainDone = 0;
  // On the first fragment of an iteration only (-1 on the others): the front end's issue slots
  // before the iteration (GetFeUopcount's count), and the latest chainDone of the iterations before
  // it, set at its allocation. Its retirement hands them to the throughput tracker.
  int64_t issuedBefore = -1;
  int64_t chainsBefore = 0;
};

// Owns the fragments of a run, numbers them and records them in the trace store when there is one.
// A fragment is recycled once nothing refers to it any more (see `refs`), so the storage follows the
// fragments in flight, not the length of the run.
class Frags {
 public:
  explicit Frags(pt::TraceStore* store = nullptr) : store_(store) {}
  Frags(const Frags&) = delete;
  Frags& operator=(const Frags&) = delete;

  Frag* CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList& uops, int64_t lat, bool bogus,
                   bool beginning);
  Frag* CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList* interned, int64_t lat, bool bogus,
                   bool beginning);

  UopPool& Pool() { return pool_; }
  int64_t Count() const { return counter_; }
  // Fragments in use (made and not yet recycled) and the most there ever were at once.
  int64_t Live() const { return live_; }
  int64_t PeakLive() const { return peakLive_; }

  // Records an event of `f` in the trace store, if there is one and it still keeps `cycle`; the
  // fragment's own record is made with its first event. `note` is only asked for when kept.
  template <typename Note>
  void Record(Frag& f, int64_t cycle, const char* event, Note&& note) {
    if (store_ == nullptr || !store_->Keeps(cycle)) return;
    if (!f.traced) {
      if (!store_->AddFrag(f.id, f.I->GetId(), f.loopCount, f.tracedUopCount, TypeName(f.T), f.Bogus)) return;
      f.traced = true;
    }
    store_->AddEvent(f.id, cycle, event, note());
  }
  void UpdateTracedUops(Frag& f, int64_t uops);
  // Whether an event at `cycle` could still be recorded; spares building notes nobody reads.
  bool Keeps(int64_t cycle) const { return store_ != nullptr && store_->Keeps(cycle); }

  // Reference counting; Release of the last holder recycles the fragment.
  static void Hold(Frag* f) { ++f->refs; }
  void Release(Frag* f);

 private:
  Frag* allocate();

  pt::TraceStore* store_;
  UopPool pool_;
  // Fragments live in fixed-size chunks, so their addresses stay put; freed ones are reused first.
  static constexpr size_t kChunk = 1024;
  std::vector<std::unique_ptr<Frag[]>> chunks_;
  std::vector<Frag*> free_;
  size_t used_ = kChunk;
  int64_t counter_ = 0;
  int64_t live_ = 0;
  int64_t peakLive_ = 0;
};

// The IDQ: fragments from the front end to the back end, oldest first. A ring that only grows, so
// the steady state pushes and pops without allocating.
//
// The front end may hold back issue it owes (see FrontEnd); a queue found empty first asks it, through
// the refill, for the fragments it would have pushed by now, so a reader never sees the difference.
class FragQueue {
 public:
  void SetRefill(std::function<void()> refill) { refill_ = std::move(refill); }
  void Push(Frag* f);
  Frag* Top() const { return ring_[head_]; }
  Frag* Bottom() const { return ring_[(head_ + size_ - 1) & (ring_.size() - 1)]; }
  Frag* GetNext() {
    Frag* f = ring_[head_];
    head_ = (head_ + 1) & (ring_.size() - 1);
    --size_;
    return f;
  }
  bool IsEmpty() {
    if (size_ == 0 && refill_) refill_();
    return size_ == 0;
  }
  size_t Size() const { return size_; }
  Frag* At(size_t i) const { return ring_[(head_ + i) & (ring_.size() - 1)]; }
  std::string String() const;

 private:
  std::function<void()> refill_;
  std::vector<Frag*> ring_;  // size a power of two
  size_t head_ = 0;
  size_t size_ = 0;
};

inline void Frag::SetState(FragState s, int64_t cycle) {
  state = s;
  SwitchStateTime[static_cast<size_t>(s)] = cycle;
  if (owner->Keeps(cycle)) owner->Record(*this, cycle, StateName(s), [] { return std::string(); });
}

}  // namespace tolm::frag
