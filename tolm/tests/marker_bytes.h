// The marker sequences and byte strings laid out from pieces, for the tests of the marker search.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "tolm/block.h"

namespace tolm_test {

// Written out here rather than taken from tolm/block.h, so that a wrong byte there fails the tests.
inline const tolm::Bytes kStart8 = {0xBB, 0x6F, 0x00, 0x00, 0x00, 0x64, 0x67, 0x90};
inline const tolm::Bytes kStart9 = {0x65, 0xC6, 0x04, 0x25, 0x6F, 0x00, 0x00, 0x00, 0x6F};
inline const tolm::Bytes kEnd8 = {0xBB, 0xDE, 0x00, 0x00, 0x00, 0x64, 0x67, 0x90};
inline const tolm::Bytes kEnd9 = {0x65, 0xC6, 0x04, 0x25, 0xDE, 0x00, 0x00, 0x00, 0xDE};

// `size` bytes of `fill` with each piece laid over them at its offset.
inline tolm::Bytes Layout(size_t size, const std::vector<std::pair<size_t, tolm::Bytes>>& pieces, uint8_t fill) {
  tolm::Bytes bytes(size, fill);
  for (const auto& [offset, piece] : pieces) {
    std::copy(piece.begin(), piece.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
  }
  return bytes;
}

}  // namespace tolm_test
