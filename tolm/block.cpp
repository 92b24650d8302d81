#include "tolm/block.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "infra/platform/log.h"
#include "tolm/input.h"
#include "tolm/object_format.h"

namespace tolm {

MarkerMatch searchMarkers(std::span<const uint8_t> bytes, const MarkerList& markers) {
  for (const Marker& marker : markers) {
    auto found = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    if (found != bytes.end()) return {&marker, found - bytes.begin()};
  }
  return {nullptr, -1};
}

std::optional<size_t> StartMarkerInside(std::span<const uint8_t> block) {
  std::optional<size_t> first;
  for (const auto& marker : kStartMarkers) {
    const auto found = std::search(block.begin(), block.end(), marker.begin(), marker.end());
    const auto at = static_cast<size_t>(found - block.begin());
    if (found != block.end() && (!first || at < *first)) first = at;
  }
  return first;
}

namespace {

// The marker that begins at `p`, when all its bytes are among the `available` ones. The four markers
// differ in their first two bytes.
const Marker* markerAt(const uint8_t* p, size_t available) {
  for (const MarkerList* list : {&kStartMarkers, &kEndMarkers}) {
    for (const Marker& marker : *list) {
      if (marker.size() <= available && std::memcmp(p, marker.data(), marker.size()) == 0) return &marker;
    }
  }
  return nullptr;
}

using V16 = uint8_t __attribute__((vector_size(16)));

V16 load16(const uint8_t* p) {
  V16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

// One pass finds every marker: an 8-byte marker is BB .. .. .. .. .. .. 90, a 9-byte one 65 C6 ...;
// sixteen positions at a time are tested for those two pairs, and only the few that pass are compared
// in full. (A general substring search slows down badly on long runs of zero bytes, which the markers
// contain and big files are full of.)
template <typename OnMarker>
bool BlockFinder::scanPiece(OnMarker&& onMarker) {
  const uint8_t* bytes = piece_.data();
  const size_t n = piece_.size();
  // Markers that begin in the tail and end in this piece; one wholly in the tail ended in an earlier
  // piece and was seen then.
  if (tailSize_ > 0) {
    uint8_t joined[2 * kTail + 1];
    const size_t fromPiece = std::min(n, kTail + 1);
    std::memcpy(joined, tail_, tailSize_);
    std::memcpy(joined + tailSize_, bytes, fromPiece);
    for (size_t i = 0; i < tailSize_; ++i) {
      const Marker* marker = markerAt(joined + i, tailSize_ + fromPiece - i);
      if (marker != nullptr && i + marker->size() > tailSize_ &&
          onMarker(marker, pos_ - static_cast<int64_t>(tailSize_ - i))) {
        return true;
      }
    }
  }
  size_t i = 0;
  constexpr size_t kReach = 16 + 7;  // the bytes one step of the vector test reads
  for (; i + kReach <= n; i += 16) {
    const V16 first = load16(bytes + i), second = load16(bytes + i + 1), eighth = load16(bytes + i + 7);
    const auto hits = ((first == 0xBB) & (eighth == 0x90)) | ((first == 0x65) & (second == 0xC6));
    uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    if ((halves[0] | halves[1]) == 0) continue;
    for (size_t k = 0; k < 16; ++k) {
      if (hits[k] == 0) continue;
      const Marker* marker = markerAt(bytes + i + k, n - i - k);
      if (marker != nullptr && onMarker(marker, pos_ + static_cast<int64_t>(i + k))) return true;
    }
  }
  for (; i < n; ++i) {
    const Marker* marker = markerAt(bytes + i, n - i);
    if (marker != nullptr && onMarker(marker, pos_ + static_cast<int64_t>(i))) return true;
  }
  return false;
}

void BlockFinder::setStart(const Marker* marker, int64_t position) {
  start_ = marker;
  startPos_ = position;
  end8_.reset();
  end9_.reset();
  kept_.clear();
}

void BlockFinder::keep(int64_t from, int64_t to) {
  from = std::max(from, pos_);
  if (to <= from || kept_.size() >= keep_) return;
  const size_t count = std::min(static_cast<size_t>(to - from), keep_ - kept_.size());
  const auto first = piece_.begin() + (from - pos_);
  kept_.insert(kept_.end(), first, first + static_cast<std::ptrdiff_t>(count));
}

bool BlockFinder::Feed(std::span<const uint8_t> piece) {
  piece_ = piece;
  const Marker* start8 = &kStartMarkers[0];
  // Markers come in input order, so the first 8-byte start replaces a 9-byte one seen before it, and
  // the end markers count from the start that holds at the time.
  scanPiece([&](const Marker* marker, int64_t at) {
    if (marker == start8) {
      if (start_ != start8) setStart(start8, at);
    } else if (marker == &kStartMarkers[1]) {
      if (start_ == nullptr) setStart(marker, at);
    } else if (start_ != nullptr && !end8_ && at >= startPos_ + static_cast<int64_t>(start_->size())) {
      // No end marker can begin inside a start marker, so the block never has a negative length.
      if (marker == &kEndMarkers[0]) {
        end8_ = at;
      } else if (!end9_) {
        end9_ = at;
      }
    }
    return start_ == start8 && end8_.has_value();
  });
  if (start_ != nullptr) {
    // Past a 9-byte end the block may still run on to an 8-byte one.
    keep(startPos_ + static_cast<int64_t>(start_->size()), end8_ ? *end8_ : pos_ + static_cast<int64_t>(piece.size()));
  }

  if (piece.size() >= kTail) {
    std::memcpy(tail_, piece.data() + piece.size() - kTail, kTail);
    tailSize_ = kTail;
  } else {
    const size_t total = std::min(kTail, tailSize_ + piece.size()), fromTail = total - piece.size();
    std::memmove(tail_, tail_ + tailSize_ - fromTail, fromTail);
    std::memcpy(tail_ + fromTail, piece.data(), piece.size());
    tailSize_ = total;
  }
  pos_ += static_cast<int64_t>(piece.size());
  piece_ = {};
  return start_ == start8 && end8_.has_value();
}

std::optional<int64_t> BlockFinder::StartPosition() const {
  if (start_ == nullptr) return std::nullopt;
  return startPos_;
}

Bytes BlockFinder::TakeBlock() {
  const int64_t blockStart = startPos_ + static_cast<int64_t>(start_->size());
  const int64_t length = (end8_ ? *end8_ : *end9_) - blockStart;
  if (static_cast<int64_t>(kept_.size()) > length) kept_.resize(static_cast<size_t>(length));
  return std::move(kept_);
}

namespace {

std::optional<Bytes> blockOf(BlockFinder& finder) {
  if (!finder.FoundStart()) {
    std::fputs("COULD NOT FIND START_MARKER\n", stderr);
    return std::nullopt;
  }
  if (!finder.FoundEnd()) {
    std::fputs("COULD NOT FIND END_MARKER\n", stderr);
    return std::nullopt;
  }
  return finder.TakeBlock();
}

}  // namespace

std::optional<Bytes> cutBlock(std::span<const uint8_t> file) {
  BlockFinder finder;
  finder.Feed(file);
  return blockOf(finder);
}

namespace {

// The most times a check over a stream reads on for bytes ahead of it: each time follows one more
// pointer of a header (a COFF object's symbol table, a PE image's header).
constexpr int kReadsAhead = 8;

// What the header of a stream says, from the bytes kept as it passed and, where the checks want more,
// from the stream read on.
std::optional<std::string> streamHeader(Input& input, const std::string& fileName, const BlockFinder& finder,
                                        StreamKeeper& kept) {
  kept.KeepLast(input.LastPiece());
  if (input.Ended()) kept.End();
  for (int round = 0;; ++round) {
    kept.ForgetMisses();
    std::optional<std::string> what = ThirtyTwoBitX86(kept.Reader(), finder.StartPosition());
    if (what) return what;
    if (kept.Missed() || (kept.WantsAhead() && round == kReadsAhead)) {
      platform::Fatal("FATAL: " + fileName +
                      ": the header could not be checked for 32-bit x86 code, the parts of a stream it needs were "
                      "not kept; give it as a regular file");
    }
    if (!kept.WantsAhead()) return std::nullopt;
    input.Scan([&](std::span<const uint8_t> piece) { return kept.Feed(piece, finder.StartPosition()); });
    kept.KeepLast(input.LastPiece());
    if (input.Ended()) kept.End();
  }
}

}  // namespace

std::optional<Bytes> readCode(const std::string& fileName, size_t keep) {
  Input input(fileName);
  BlockFinder finder(keep);
  std::optional<std::string> what;
  if (input.IsStream()) {
    StreamKeeper kept;
    input.Scan([&](std::span<const uint8_t> piece) {
      const bool done = finder.Feed(piece);
      kept.Feed(piece, finder.StartPosition());
      return done;
    });
    what = streamHeader(input, fileName, finder, kept);
  } else {
    input.Scan([&finder](std::span<const uint8_t> piece) { return finder.Feed(piece); });
    what = ThirtyTwoBitX86([&input](uint64_t offset, size_t length) { return input.Read(offset, length); },
                           finder.StartPosition());
  }
  if (what) platform::Fatal("FATAL: " + fileName + " is " + *what + ": tolm reads 64-bit code only");
  return blockOf(finder);
}

}  // namespace tolm
