// Fragments: groups of uops of one instruction occurrence that move through the pipeline as a unit,
// and the queue (IDQ) that carries them from the front end to the back end.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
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
  Frags* owner = nullptr;

  int64_t GetId() const { return id; }
  FragState GetState() const { return state; }
  int64_t GetLoopCount() const { return loopCount; }
  const UopList& GetUops() const { return *Uops; }
  int64_t UopCount() const { return static_cast<int64_t>(Uops->size()); }
  void SetUops(const UopList& uops);
  bool IsMicroFused() const { return microFused; }

  void SetState(FragState s, int64_t cycle, std::string note = {});
  void ZeroUops();
  std::string String() const;

  void WaitFor(Frag* producer, int64_t overhead);
  int64_t ComputeWritebackLatency() const;
  bool Ready(int64_t cycle) const;
  bool DispatchedAllUops() const { return BindedTo != nullptr && IndexUopToDispatch == static_cast<int64_t>(BindedTo->size()); }

  void MicroFusedSetter(bool flag);
  bool isBoundToPort(int64_t port) const;
  void FMALatancyFixup();
  int64_t GetVecBypassType() const;
};

// Owns every fragment of a run (they live until the run ends), numbers them and records them in the
// trace store.
class Frags {
 public:
  explicit Frags(pt::TraceStore& store) : store_(store) {}
  Frags(const Frags&) = delete;
  Frags& operator=(const Frags&) = delete;

  Frag* CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList& uops, int64_t lat, bool bogus,
                   bool beginning);
  Frag* CreateFrag(FragType t, inst::Inst* in, int64_t iteration, const UopList* interned, int64_t lat, bool bogus,
                   bool beginning);

  pt::TraceStore& Store() { return store_; }
  UopPool& Pool() { return pool_; }
  int64_t Count() const { return counter_; }

 private:
  Frag* allocate();

  pt::TraceStore& store_;
  UopPool pool_;
  // Fragments live in fixed-size chunks: stable addresses, one allocation per few thousand.
  static constexpr size_t kChunk = 4096;
  std::vector<std::unique_ptr<Frag[]>> chunks_;
  size_t used_ = kChunk;
  int64_t counter_ = 0;
};

// The IDQ: fragments from the front end to the back end, oldest first.
class FragQueue {
 public:
  void Push(Frag* f);
  Frag* Top() const { return q_.front(); }
  Frag* Bottom() const { return q_.back(); }
  Frag* GetNext() {
    Frag* f = q_.front();
    q_.pop_front();
    return f;
  }
  bool IsEmpty() const { return q_.empty(); }
  size_t Size() const { return q_.size(); }
  std::string String() const;

 private:
  std::deque<Frag*> q_;
};

}  // namespace tolm::frag
