#include "tolm/block.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "infra/platform/log.h"

namespace tolm {

const std::vector<Bytes> kStartMarkers = {
    {0xBB, 0x6F, 0x00, 0x00, 0x00, 0x64, 0x67, 0x90},
    {0x65, 0xC6, 0x04, 0x25, 0x6F, 0x00, 0x00, 0x00, 0x6F},
};

const std::vector<Bytes> kEndMarkers = {
    {0xBB, 0xDE, 0x00, 0x00, 0x00, 0x64, 0x67, 0x90},
    {0x65, 0xC6, 0x04, 0x25, 0xDE, 0x00, 0x00, 0x00, 0xDE},
};

MarkerMatch searchMarkers(std::span<const uint8_t> bytes, const std::vector<Bytes>& markers) {
  for (const Bytes& marker : markers) {
    auto found = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    if (found != bytes.end()) return {&marker, found - bytes.begin()};
  }
  return {nullptr, -1};
}

std::optional<Bytes> cutBlock(std::span<const uint8_t> file) {
  MarkerMatch start = searchMarkers(file, kStartMarkers);
  if (start.marker == nullptr) {
    std::fputs("COULD NOT FIND START_MARKER\n", stderr);
    return std::nullopt;
  }
  // The end is searched from the start marker's first byte; no end marker can begin inside a start
  // marker, so the block never has a negative length.
  std::span<const uint8_t> fromStart = file.subspan(static_cast<size_t>(start.position));
  MarkerMatch end = searchMarkers(fromStart, kEndMarkers);
  if (end.marker == nullptr) {
    std::fputs("COULD NOT FIND END_MARKER\n", stderr);
    return std::nullopt;
  }
  auto first = fromStart.begin() + static_cast<std::ptrdiff_t>(start.marker->size());
  auto last = fromStart.begin() + end.position;
  return Bytes(first, last);
}

namespace {

std::string systemReason(const std::string& operation, const std::string& fileName, int error) {
  std::string reason = std::strerror(error);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  return operation + " " + fileName + ": " + reason;
}

Bytes readWholeFile(const std::string& fileName) {
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) platform::Fatal(systemReason("open", fileName, errno));
  struct stat info {};
  if (fstat(fileno(file), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      std::fclose(file);
      platform::Fatal(systemReason("read", fileName, EISDIR));
    }
    // A character device such as /dev/zero may never end; reading it whole would not either.
    if (S_ISCHR(info.st_mode)) {
      std::fclose(file);
      platform::Fatal("read " + fileName + ": is a character device, not a file");
    }
  }
  Bytes bytes;
  uint8_t chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  int error = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
  std::fclose(file);
  if (error != 0) platform::Fatal(systemReason("read", fileName, error));
  return bytes;
}

}  // namespace

std::optional<Bytes> readCode(const std::string& fileName) { return cutBlock(readWholeFile(fileName)); }

}  // namespace tolm
