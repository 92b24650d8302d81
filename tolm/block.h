// The analysed block: the bytes between a start marker and an end marker anywhere in a file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tolm {

using Bytes = std::vector<uint8_t>;

// Start markers in the order they are tried: `mov ebx, 111` + 64 67 90, then `mov byte gs:[111], 111`.
extern const std::vector<Bytes> kStartMarkers;
// End markers likewise, with 222.
extern const std::vector<Bytes> kEndMarkers;

struct MarkerMatch {
  const Bytes* marker;  // null when none occurs
  int64_t position;     // -1 when none occurs
};

// For each marker in list order, the first occurrence in `bytes`; the first marker that occurs
// anywhere wins, even when a later one occurs earlier.
MarkerMatch searchMarkers(std::span<const uint8_t> bytes, const std::vector<Bytes>& markers);

// Cuts the block out of a file's bytes. On a missing marker prints its message on standard error
// and returns nothing.
std::optional<Bytes> cutBlock(std::span<const uint8_t> file);

// Reads the whole file (fatal when it cannot be read) and cuts the block out of it.
std::optional<Bytes> readCode(const std::string& fileName);

}  // namespace tolm
