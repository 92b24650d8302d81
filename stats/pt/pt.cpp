#include "stats/pt/pt.h"

#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "infra/platform/format.h"

namespace tolm::pt {

namespace {

char stateLetter(const char* event) {
  static const std::unordered_map<std::string, char> stateLetters = {
      {"PREALLOC", ' '}, {"ALLOC", 'A'},    {"SREADY", 's'},       {"DISPATCHED", 'd'},
      {"EXECUTED", 'w'}, {"RETIRED", 'R'}, {"POST_RETIRED", 'p'},
  };
  auto it = stateLetters.find(event);
  return it != stateLetters.end() ? it->second : event[0];
}

}  // namespace

bool TraceWriter::SetMaxCycleCount(int64_t n) {
  windowEnd_ = n > 0 ? n : kDefaultWindowEnd;
  if (windowEnd_ > kMaxWindowEnd) {
    windowEnd_ = kMaxWindowEnd;
    return false;
  }
  return true;
}

std::string createEmptyLine(int64_t width) {
  std::string row(static_cast<size_t>(width > 0 ? width : 0), ' ');
  for (size_t i = 10; i < row.size(); i += 10) row[i] = '|';
  return row;
}

void beautify(std::string& row) {
  char fill = 0;
  for (char& cell : row) {
    switch (cell) {
      case 'A': case 'R': case 's': case 'w': fill = '-'; break;
      case 'd': fill = 'e'; break;
      case 'p': fill = 0; break;
      case ' ': case '|':
        if (fill != 0) cell = fill;
        break;
      default: break;
    }
  }
}

template <typename Sink>
void TraceWriter::render(const TraceStore& store, int64_t loopCount, double blockThroughput, Sink&& put) const {
  const int64_t width = windowEnd_ - windowStart_;
  // Every instruction row is the same empty grid.
  const std::string emptyLine = createEmptyLine(width);
  static const fragData unknown{};
  auto fragOf = [&store](int64_t id) {
    const fragData* frag = store.Frag(id);
    return frag != nullptr ? frag : &unknown;
  };
  // The cells of each fragment that gets a row; a bogus fragment gets none, so it has no cells.
  std::unordered_map<int64_t, std::string> rows;
  std::vector<int64_t> fragOrder;
  for (const eventData& e : store.Events()) {
    if (e.Cycle < windowStart_) continue;
    if (e.Cycle >= windowEnd_) break;
    auto [it, isNew] = rows.try_emplace(e.FragId);
    if (isNew) {
      fragOrder.push_back(e.FragId);
      if (!fragOf(e.FragId)->Bogus) it->second = emptyLine;
    }
    // An event without a name leaves its cell as it was.
    if (e.Event == nullptr || e.Event[0] == '\0' || it->second.empty()) continue;
    it->second[static_cast<size_t>(e.Cycle - windowStart_)] = stateLetter(e.Event);
  }

  std::string ruler;
  for (int64_t i = 0; i < width / 10; ++i) ruler += "0123456789";
  put(platform::Format("it|in|Dissasembly                                       :%s\n", ruler.c_str()));

  // The cells go out as they are, behind their formatted head: formatting a row of up to 10,000
  // cells would copy it twice more (once to measure it).
  bool first = true;
  int64_t lastInst = 0;
  for (int64_t id : fragOrder) {
    const fragData* frag = fragOf(id);
    if (first || frag->InstId != lastInst) {
      const instData* inst = store.Inst(frag->InstId);
      put(platform::Format("%2ld|%2ld|%-50s:", static_cast<long>(frag->Iteration), static_cast<long>(frag->InstId),
                           inst ? inst->Op.c_str() : ""));
      put(emptyLine);
      put("\n");
    }
    first = false;
    lastInst = frag->InstId;
    if (frag->Bogus) continue;
    std::string& row = rows[id];
    beautify(row);
    std::string label = platform::Format("    %s (%ld uops)", frag->T, static_cast<long>(frag->UopCount));
    put(platform::Format("%2ld|%2ld|%-50s:", static_cast<long>(frag->Iteration), static_cast<long>(frag->InstId),
                         label.c_str()));
    put(row);
    put("\n");
    // A row is written once; its cells are not needed again.
    std::string().swap(row);
  }
  put(platform::Format("Loop Count:%ld\n", static_cast<long>(loopCount)));
  put(platform::Format("Block throughput: %f\n", blockThroughput));
}

std::string TraceWriter::Text(const TraceStore& store, int64_t loopCount, double blockThroughput) const {
  std::string text;
  render(store, loopCount, blockThroughput, [&](std::string_view part) { text += part; });
  return text;
}

void TraceWriter::Show(const TraceStore& store, int64_t loopCount, double blockThroughput) const {
  if (out_ == nullptr) return;
  // Written as rendered: the whole text of a wide window never sits in memory.
  render(store, loopCount, blockThroughput,
         [&](std::string_view part) { std::fwrite(part.data(), 1, part.size(), out_); });
}

}  // namespace tolm::pt
