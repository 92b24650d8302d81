#include "infra/sched/sched.h"

#include <algorithm>
#include <sstream>

#include "infra/platform/log.h"

namespace tolm::sched {

bool Scheduler::Add(Runner* runner, int64_t cycle) {
  if (cycle < 0) platform::Fatal("cTime<0, cTime is: " + std::to_string(cycle));
  if (runner == nullptr || runner->scheduled_) {
    platform::Fatal("the same run object was schduled more then once, run object: " +
               (runner ? runner->String() : std::string("<nil>")));
  }
  runner->scheduled_ = true;
  runner->slot_ = SIZE_MAX;
  ++members_;
  if (inPass_) {
    // A pass works on the list as it was when the pass began.
    added_.push_back({runner, cycle});
    return true;
  }
  insert(Entry{runner, cycle});
  return true;
}

void Scheduler::insert(const Entry& e) {
  // Appending is the usual case (allocation order): nothing to shift or renumber but the new entry.
  if (head_ < entries_.size() && entries_.back().runner != nullptr && !entries_.back().runner->After(*e.runner)) {
    entries_.push_back(e);
    e.runner->slot_ = entries_.size() - 1;
    return;
  }
  // The oldest runner coming back goes in front; the room left by runners removed from the front
  // takes it without shifting the list.
  if (head_ > 0 && head_ < entries_.size() && entries_[head_].runner != nullptr &&
      entries_[head_].runner->After(*e.runner)) {
    entries_[--head_] = e;
    e.runner->slot_ = head_;
    return;
  }
  size_t pos = sortedInsertPosition(e.runner);
  if (head_ > 0 && pos - head_ < entries_.size() - pos) {
    // Nearer the front: shift the shorter part, into the room before the head.
    std::move(entries_.begin() + static_cast<std::ptrdiff_t>(head_), entries_.begin() + static_cast<std::ptrdiff_t>(pos),
              entries_.begin() + static_cast<std::ptrdiff_t>(head_ - 1));
    --head_;
    entries_[pos - 1] = e;
    renumber(head_, pos);
    return;
  }
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(pos), e);
  renumber(pos);
}

void Scheduler::renumber(size_t from, size_t to) {
  for (size_t i = from; i < std::min(to, entries_.size()); ++i) {
    if (entries_[i].runner != nullptr) entries_[i].runner->slot_ = i;
  }
}

void Scheduler::Wake(Runner* runner, int64_t cycle) {
  if (!runner->scheduled_) return;
  if (runner->slot_ == SIZE_MAX) {
    for (Entry& e : added_) {
      if (e.runner == runner && e.due > cycle) e.due = cycle;
    }
    return;
  }
  Entry& e = entries_[runner->slot_];
  const int64_t due = inPass_ && runner->slot_ <= passAt_ ? cycle + 1 : cycle;
  if (e.due > due) e.due = due;
}

size_t Scheduler::sortedInsertPosition(const Runner* runner) const {
  // First position whose runner comes after the new one; equals stay in registration order.
  size_t lo = head_, hi = entries_.size();
  if (lo == hi) return hi;
  // Appends never get here (insert takes them first); what does is most often a runner coming back
  // near the front: gallop from there to bound the bisection.
  for (size_t step = 1; lo + step < hi; step *= 2) {
    const Runner* r = entries_[lo + step].runner;
    if (r != nullptr && r->After(*runner)) {
      hi = lo + step;
      break;
    }
  }
  // A hole answers for the first runner after it: the list may keep a few holes between passes.
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    size_t at = mid;
    while (at < hi && entries_[at].runner == nullptr) ++at;
    if (at == hi || entries_[at].runner->After(*runner)) {
      hi = mid;
    } else {
      lo = at + 1;
    }
  }
  return lo;
}

void Scheduler::Remove(Runner* runner) {
  if (runner->scheduled_) {
    runner->scheduled_ = false;
    --members_;
  }
  sliceDelete(runner);
}

void Scheduler::removeAt(size_t index) {
  Runner* runner = entries_[index].runner;
  runner->scheduled_ = false;
  --members_;
  vacate(index);
}

// An emptied slot at the head moves the head on; one further in stays as a hole until compaction.
void Scheduler::vacate(size_t index) {
  entries_[index].runner = nullptr;
  if (index == head_) {
    ++head_;
  } else {
    ++holes_;
  }
  if (!inPass_) compact();
}

void Scheduler::sliceDelete(Runner* runner) {
  runner->slot_ = SIZE_MAX;
  for (size_t i = head_; i < entries_.size(); ++i) {
    if (entries_[i].runner != runner) continue;
    vacate(i);
    return;
  }
  for (size_t i = 0; i < added_.size(); ++i) {
    if (added_[i].runner == runner) {
      added_.erase(added_.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  platform::LogLine("ERROR: scheduler trying to delete runObj that is not in the database");
}

void Scheduler::compact() {
  // Skip leading holes and drop trailing ones; squeeze interior holes only when there are many.
  while (head_ < entries_.size() && entries_[head_].runner == nullptr) ++head_;
  while (entries_.size() > head_ && entries_.back().runner == nullptr) {
    entries_.pop_back();
    if (holes_ != 0) --holes_;
  }
  // Squeezing renumbers every runner behind the first hole; a few holes cost less to step over.
  if (holes_ != 0 && holes_ * 4 > entries_.size() - head_) {
    auto first = entries_.begin() + static_cast<std::ptrdiff_t>(head_);
    entries_.erase(std::remove_if(first, entries_.end(), [](const Entry& e) { return e.runner == nullptr; }),
                   entries_.end());
    holes_ = 0;
    renumber(head_);
  }
  if (head_ == entries_.size()) {
    entries_.clear();
    head_ = 0;
    holes_ = 0;
  } else if (head_ > 1024 && head_ * 4 > entries_.size() * 3) {
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
    renumber(0);
  }
}

int64_t Scheduler::DueCycle(const Runner* runner) const {
  for (size_t i = head_; i < entries_.size(); ++i) {
    if (entries_[i].runner == runner) return entries_[i].due;
  }
  for (const Entry& e : added_) {
    if (e.runner == runner) return e.due;
  }
  return -1;
}

bool Scheduler::runMe(size_t index, int64_t cycle) {
  Runner* runner = entries_[index].runner;
  int64_t answer = runner->Run(cycle);
  while (answer == kRunAgainNow) answer = runner->Run(cycle);
  if (answer < kRemove) platform::Fatal(std::to_string(answer));
  if (answer == kRemove) {
    // The runner is still at `index`: nothing moves the list during a pass.
    removeAt(index);
    return false;
  }
  if (answer == kRunAfterOthers) return true;
  // The runner may have been moved by nothing else, so its slot is still `index`.
  entries_[index].due += answer;
  return false;
}

bool Scheduler::Go(int64_t cycle) {
  if (members_ == 0) return true;
  bool again = true;
  while (again) {
    again = false;
    inPass_ = true;
    passEnd_ = entries_.size();
    for (size_t i = head_; i < passEnd_; ++i) {
      passAt_ = i;
      Entry& e = entries_[i];
      if (e.runner == nullptr) continue;
      if (e.due < cycle) {
        platform::Fatal("Element " + e.runner->String() + " scheduled for cycle " + std::to_string(e.due) +
                   " which is less than the current cycle " + std::to_string(cycle));
      }
      if (e.due == cycle && runMe(i, cycle)) again = true;
    }
    inPass_ = false;
    compact();
    for (const Entry& e : added_) insert(e);
    added_.clear();
  }
  return members_ == 0;
}

std::string Scheduler::String() const {
  std::ostringstream out;
  out << "{[";
  bool first = true;
  for (size_t i = head_; i < entries_.size(); ++i) {
    if (entries_[i].runner == nullptr) continue;
    if (!first) out << ' ';
    first = false;
    out << '{' << entries_[i].runner->String() << ' ' << entries_[i].due << '}';
  }
  out << "]}";
  return out.str();
}

}  // namespace tolm::sched
