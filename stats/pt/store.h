// Trace store: what the pipeline trace can show of a run.
//
// The trace only ever shows cycles below its window end, and a run's events arrive in non-decreasing
// cycle order. So once an event at or past the window end arrives the store closes: later events and
// fragments made afterwards (whose events all come later still) are dropped. A long run therefore
// keeps only the first window's worth of records instead of growing with every iteration.
//
// Fragments that cost no allocation slot (no uops) can arrive by the thousand in a single cycle, so
// the store also takes at most kMaxTraceCells / window fragments: the rows it can print stay within
// that many cells. The fragments past it are left out of the trace, and `Cut` tells.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolm::pt {

constexpr int64_t kDefaultWindowEnd = 150;
constexpr int64_t kMaxTraceCells = int64_t{1} << 25;

struct instData {
  int64_t Id = 0;
  std::string Op;
};

struct fragData {
  int64_t Id = 0;
  int64_t InstId = 0;
  int64_t Iteration = 0;
  int64_t UopCount = 0;
  const char* T = "";  // fragment type name; always a static text
  bool Bogus = false;
};

struct eventData {
  int64_t FragId = 0;
  int64_t Cycle = 0;
  const char* Event = "";  // state name, "_" or "c"; always a static text
  std::string Note;
};

class TraceStore {
 public:
  explicit TraceStore(int64_t windowEnd = kDefaultWindowEnd) { SetWindowEnd(windowEnd); }
  // Cycles at or past `n` are never shown; 0 or below means the default window.
  void SetWindowEnd(int64_t n) {
    windowEnd_ = n > 0 ? n : kDefaultWindowEnd;
    maxFrags_ = static_cast<size_t>(std::max<int64_t>(1, kMaxTraceCells / windowEnd_));
  }
  int64_t WindowEnd() const { return windowEnd_; }
  size_t MaxFrags() const { return maxFrags_; }
  // Whether a fragment was turned away because the store held MaxFrags fragments already.
  bool Cut() const { return cut_; }

  void AddInst(int64_t id, const std::string& text);
  // Answers false when the fragment is not recorded (window closed, or the store full).
  bool AddFrag(int64_t id, int64_t instId, int64_t iteration, int64_t uopCount, const char* typeName, bool bogus);
  void UpdateFragUopCount(int64_t fragId, int64_t uopCount);
  void AddEvent(int64_t fragId, int64_t cycle, const char* event, std::string note);
  // Whether an event at `cycle` would be kept; lets callers skip building a note nobody will read.
  bool Keeps(int64_t cycle) const { return !closed_ && cycle < windowEnd_; }

  const instData* Inst(int64_t id) const;
  const fragData* Frag(int64_t id) const;
  const std::vector<eventData>& Events() const { return events_; }
  size_t FragCount() const { return frags_.size(); }

 private:
  int64_t windowEnd_ = kDefaultWindowEnd;
  size_t maxFrags_ = 1;
  bool closed_ = false;
  bool cut_ = false;
  std::unordered_map<int64_t, instData> insts_;
  std::unordered_map<int64_t, fragData> frags_;
  std::vector<eventData> events_;
};

}  // namespace tolm::pt
