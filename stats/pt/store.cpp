/*
 * Records instructions, fragments and events for the trace, refusing everything once an event
 * reaches the window end, and refusing new fragments once MaxFrags are held.
 */
#include "stats/pt/store.h"

namespace tolm::pt {

void TraceStore::AddInst(int64_t id, const std::string& text) { insts_[id] = instData{id, text}; }

bool TraceStore::AddFrag(int64_t id, int64_t instId, int64_t iteration, int64_t uopCount, const char* typeName,
                         bool bogus) {
  if (closed_) return false;
  // An id already held is replaced even when the store is full, as that adds no row; only a new id
  // past the cap sets cut_.
  if (frags_.size() >= maxFrags_ && frags_.count(id) == 0) {
    cut_ = true;
    return false;
  }
  frags_[id] = fragData{id, instId, iteration, uopCount, typeName, bogus};
  return true;
}

void TraceStore::UpdateFragUopCount(int64_t fragId, int64_t uopCount) {
  auto it = frags_.find(fragId);
  if (it != frags_.end()) it->second.UopCount = uopCount;
}

void TraceStore::AddEvent(int64_t fragId, int64_t cycle, const char* event, std::string note) {
  if (closed_) return;
  // The first event past the window closes the store and is itself dropped.
  if (cycle >= windowEnd_) {
    closed_ = true;
    return;
  }
  events_.push_back(eventData{fragId, cycle, event, std::move(note)});
}

const instData* TraceStore::Inst(int64_t id) const {
  auto it = insts_.find(id);
  return it == insts_.end() ? nullptr : &it->second;
}

const fragData* TraceStore::Frag(int64_t id) const {
  auto it = frags_.find(id);
  return it == frags_.end() ? nullptr : &it->second;
}

}  // namespace tolm::pt
