// The analysed block: the bytes between a start marker and an end marker anywhere in a file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolm {

using Bytes = std::vector<uint8_t>;

// A marker's bytes. The markers are constants, set before any code runs: a table built at start-up
// would allocate before the out-of-memory handler exists, and a failure there could only abort.
using Marker = std::span<const uint8_t>;
using MarkerList = std::array<Marker, 2>;

inline constexpr uint8_t kStart8Bytes[] = {0xBB, 0x6F, 0x00, 0x00, 0x00, 0x64, 0x67, 0x90};
inline constexpr uint8_t kStart9Bytes[] = {0x65, 0xC6, 0x04, 0x25, 0x6F, 0x00, 0x00, 0x00, 0x6F};
inline constexpr uint8_t kEnd8Bytes[] = {0xBB, 0xDE, 0x00, 0x00, 0x00, 0x64, 0x67, 0x90};
inline constexpr uint8_t kEnd9Bytes[] = {0x65, 0xC6, 0x04, 0x25, 0xDE, 0x00, 0x00, 0x00, 0xDE};

// Start markers in the order they are tried: `mov ebx, 111` + 64 67 90, then `mov byte gs:[111], 111`.
inline constexpr MarkerList kStartMarkers = {Marker(kStart8Bytes), Marker(kStart9Bytes)};
// End markers likewise, with 222.
inline constexpr MarkerList kEndMarkers = {Marker(kEnd8Bytes), Marker(kEnd9Bytes)};

struct MarkerMatch {
  const Marker* marker;  // null when none occurs
  int64_t position;      // -1 when none occurs
};

// For each marker in list order, the first occurrence in `bytes`; the first marker that occurs
// anywhere wins, even when a later one occurs earlier.
MarkerMatch searchMarkers(std::span<const uint8_t> bytes, const MarkerList& markers);

// Where the first start marker inside the block begins, counted from the block's first byte. A
// compiler that peels the first iteration of a marked loop, or unrolls it, copies the start marker:
// the block then runs from the first copy and holds the others, which are analysed as code.
std::optional<size_t> StartMarkerInside(std::span<const uint8_t> block);

// Finds the block in an input handed over piece by piece, with the outcome `searchMarkers` gives over
// the whole input: the 8-byte start marker wherever it occurs, else the first 9-byte one; then, from
// there on, the 8-byte end marker, else the first 9-byte one. It holds the bytes of the block alone
// (and of a 9-byte-start block while an 8-byte start may still follow), so memory never follows the
// size of the input.
class BlockFinder {
 public:
  // Keeps at most `keep` bytes of the block; the rest is dropped. A caller that refuses any block of
  // more than n instructions keeps (n + 1) * 15 bytes: the decoder reads at most 15 bytes of an
  // instruction, so the first n + 1 instructions decode from the kept bytes exactly as from the whole.
  explicit BlockFinder(size_t keep = SIZE_MAX) : keep_(keep) {}

  // The next piece of the input. Answers true once no later byte can change the block (the 8-byte
  // start marker and an 8-byte end marker after it were seen): the rest need not be read.
  bool Feed(std::span<const uint8_t> piece);

  // Where the start marker that wins so far begins, once one was seen.
  std::optional<int64_t> StartPosition() const;
  bool FoundStart() const { return start_ != nullptr; }
  bool FoundEnd() const { return end8_.has_value() || end9_.has_value(); }
  // The block, after the last piece; only when both markers were found.
  Bytes TakeBlock();

 private:
  // Hands `onMarker(marker, input offset)` every marker that ends in the current piece, in input
  // order, until it answers true; answers whether it did.
  template <typename OnMarker>
  bool scanPiece(OnMarker&& onMarker);
  void setStart(const Marker* marker, int64_t position);
  void keep(int64_t from, int64_t to);

  static constexpr size_t kTail = 8;  // the longest marker less one byte

  size_t keep_;
  int64_t pos_ = 0;  // input offset of the current piece
  std::span<const uint8_t> piece_;
  uint8_t tail_[kTail] = {};  // the last bytes before the current piece
  size_t tailSize_ = 0;
  const Marker* start_ = nullptr;
  int64_t startPos_ = -1;
  std::optional<int64_t> end8_, end9_;  // the first end markers after the start marker
  Bytes kept_;  // the block's first bytes, from just after the start marker
};

// Cuts the block out of a file's bytes. On a missing marker prints its message on standard error
// and returns nothing.
std::optional<Bytes> cutBlock(std::span<const uint8_t> file);

// Reads the file (fatal when it cannot be read) and cuts the block out of it, keeping at most `keep`
// bytes of it (see BlockFinder). Fatal, before any decoding, when the file's header says it holds
// 32-bit x86 code where the block is (see ThirtyTwoBitX86).
std::optional<Bytes> readCode(const std::string& fileName, size_t keep = SIZE_MAX);

}  // namespace tolm
