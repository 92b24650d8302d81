// Pipeline trace writer: one row of cycle cells per instruction occurrence and per fragment, over
// the trace window at the start of the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "stats/pt/store.h"

namespace tolm::pt {

// Each fragment row holds one cell per cycle of the window, so the window is kept to a size whose
// rows stay readable and whose memory stays small.
constexpr int64_t kMaxWindowEnd = 10000;

// Where the trace goes and how many cycles it shows.
class TraceWriter {
 public:
  void SetOutput(std::FILE* out) { out_ = out; }
  // n when above 0, else 150; a window above kMaxWindowEnd is cut to it (answers false then).
  bool SetMaxCycleCount(int64_t n);
  int64_t WindowEnd() const { return windowEnd_; }

  // Writes the whole trace of `store` to the output.
  void Show(const TraceStore& store, int64_t loopCount, double blockThroughput) const;
  // The same text, for callers that want it in memory.
  std::string Text(const TraceStore& store, int64_t loopCount, double blockThroughput) const;

 private:
  template <typename Sink>
  void render(const TraceStore& store, int64_t loopCount, double blockThroughput, Sink&& put) const;

  std::FILE* out_ = nullptr;
  int64_t windowStart_ = 0;
  int64_t windowEnd_ = kDefaultWindowEnd;
};

// A fresh row of `width` cells: blanks, with "|" at every cell whose index is a non-zero multiple of 10.
std::string createEmptyLine(int64_t width);
// Fills the cells between the letters of a fragment row.
void beautify(std::string& row);

}  // namespace tolm::pt
