// Cycle scheduler: runs every registered Runner due in the current cycle, oldest first.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

namespace tolm::sched {

// Answers of Run: -1 run again now, -2 remove, 0 run again after the others this cycle,
// n > 0 run again n cycles later.
constexpr int64_t kRunAgainNow = -1;
constexpr int64_t kRemove = -2;
constexpr int64_t kRunAfterOthers = 0;

class Runner {
 public:
  virtual ~Runner() = default;
  // True when this runner must come after `other` in the run order; must be monotonic over the list.
  virtual bool After(const Runner& other) const = 0;
  virtual int64_t Run(int64_t cycle) = 0;
  virtual std::string String() const = 0;

 private:
  friend class Scheduler;
  // Registration is kept on the runner itself: asking costs no lookup and registering no allocation.
  bool scheduled_ = false;
  size_t slot_ = SIZE_MAX;  // its place in the run list; SIZE_MAX while it waits to join the list
};

class Scheduler {
 public:
  // Registers `runner` as due at `cycle`; fatal for a negative cycle or a runner already registered.
  bool Add(Runner* runner, int64_t cycle);
  // Unregisters `runner`; logs an error line when it is not registered.
  void Remove(Runner* runner);
  // Makes a registered runner due at `cycle` if it was due later: a runner waiting for something
  // whose time it cannot know can sleep until it is told. A runner the current pass has already
  // passed is due in the next cycle instead, as if it had been run and found it had to wait.
  void Wake(Runner* runner, int64_t cycle);
  // Runs everything due at `cycle`; true when nothing is registered afterwards.
  bool Go(int64_t cycle);
  std::string String() const;

  size_t Size() const { return members_; }
  bool Contains(const Runner* runner) const { return runner->scheduled_; }
  // Due cycle of a registered runner, -1 when it is not registered.
  int64_t DueCycle(const Runner* runner) const;

 private:
  struct Entry {
    Runner* runner;  // null once removed; squeezed out once holes are a quarter of the list
    int64_t due;
  };
  size_t sortedInsertPosition(const Runner* runner) const;
  void insert(const Entry& e);
  void sliceDelete(Runner* runner);
  void removeAt(size_t index);
  void vacate(size_t index);
  // Runs one runner and acts on its answer; true when it asked for another pass in this cycle.
  bool runMe(size_t index, int64_t cycle);
  void compact();
  void renumber(size_t from, size_t to = SIZE_MAX);

  // The run list lives in entries_[head_ ..]; removing the oldest runner only advances head_, so the
  // common case (runners leave in allocation order) costs no shifting.
  std::vector<Entry> entries_;
  size_t head_ = 0;
  size_t holes_ = 0;
  bool inPass_ = false;
  size_t passEnd_ = 0;
  size_t passAt_ = 0;  // the index the pass is at
  std::vector<Entry> added_;  // runners registered during a pass; they join the list after it
  size_t members_ = 0;
};

}  // namespace tolm::sched
