/*
 * Hands a file's bytes to a callback in pieces, stopping once the callback answers true. The
 * constructor chooses the path. A regular file of positive size is mapped a window at a time,
 * falling back to positioned reads from a window that cannot be mapped. Anything else is read as a
 * stream through one reused buffer, with the running total bounded by kMaxStreamBytes. Read serves
 * later random-access reads of a regular file only, and every read failure ends the run through
 * platform::Fatal with the system's reason.
 */
#include "tolm/input.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "infra/platform/log.h"

namespace tolm {

namespace {

// Uses strerror's text with its first letter lowered, so an open of f failing with ENOENT reads
// "open f: no such file or directory".
std::string systemReason(const std::string& operation, const std::string& fileName, int error) {
  std::string reason = std::strerror(error);
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  return operation + " " + fileName + ": " + reason;
}

// A read that a signal interrupted is retried.
ssize_t readSome(int fd, uint8_t* buffer, size_t length, off_t offset, bool positioned) {
  ssize_t got;
  do {
    // pread reads at the offset without moving the file position; read consumes from the current
    // position, as a stream needs.
    got = positioned ? pread(fd, buffer, length, offset) : read(fd, buffer, length);
  } while (got < 0 && errno == EINTR);
  // Negative with errno set on other failures, 0 at the end of input.
  return got;
}

constexpr size_t kReadBuffer = size_t{1} << 20;

}  // namespace

Input::Input(const std::string& fileName) : name_(fileName) {
  do {
    // Retried on EINTR like the reads; close-on-exec keeps the descriptor out of child processes.
    fd_ = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) platform::Fatal(systemReason("open", fileName, errno));
  struct stat info {};
  if (fstat(fd_, &info) != 0) failRead(errno);
  // A directory can be opened read-only, so it is refused here with EISDIR.
  if (S_ISDIR(info.st_mode)) failRead(EISDIR);
  // A regular file of size 0 may still have bytes to read (the files of /proc): it is read as a
  // stream, as is anything that is not a regular file.
  stream_ = !S_ISREG(info.st_mode) || info.st_size <= 0;
  size_ = stream_ ? 0 : static_cast<uint64_t>(info.st_size);
}

Input::~Input() {
  if (fd_ >= 0) close(fd_);
}

void Input::failRead(int error) const { platform::Fatal(systemReason("read", name_, error)); }

void Input::Scan(const std::function<bool(std::span<const uint8_t>)>& take) {
  if (stream_) {
    scanStream(take);
    return;
  }
  const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  // Windows are a whole number of pages because mmap offsets must be page-aligned. With 4096-byte
  // pages the 16 MiB window stays as it is; a page larger than kMapWindow makes the window one
  // page.
  const uint64_t window = std::max<uint64_t>(kMapWindow / page * page, page);
  for (uint64_t offset = 0; offset < size_; offset += window) {
    // The last window is shorter: a 20 MiB file maps 16 MiB, then 4 MiB.
    const size_t length = static_cast<size_t>(std::min(window, size_ - offset));
    void* mapped = mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd_, static_cast<off_t>(offset));
    if (mapped == MAP_FAILED) {
      // Windows already handed over are not repeated; reading picks up at the failed window's
      // offset.
      scanByReading(offset, take);
      return;
    }
    madvise(mapped, length, MADV_SEQUENTIAL);
    const bool done = take({static_cast<const uint8_t*>(mapped), length});
    // The mapping is gone once take returns, so take must not keep the span past its call.
    munmap(mapped, length);
    if (done) return;
  }
}

void Input::scanByReading(uint64_t offset, const std::function<bool(std::span<const uint8_t>)>& take) {
  std::vector<uint8_t> buffer(kReadBuffer);
  while (offset < size_) {
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer.size(), size_ - offset));
    const ssize_t got = readSome(fd_, buffer.data(), want, static_cast<off_t>(offset), true);
    if (got < 0) failRead(errno);
    if (got == 0) return;  // the file shrank since it was opened
    offset += static_cast<uint64_t>(got);
    if (take({buffer.data(), static_cast<size_t>(got)})) return;
  }
}

void Input::scanStream(const std::function<bool(std::span<const uint8_t>)>& take) {
  // Every piece reuses this one buffer. A later Scan continues from the descriptor's position, and
  // ended_ makes it return at once after end of input.
  buffer_.resize(kReadBuffer);
  while (!ended_) {
    // A read at the end writes nothing: the buffer keeps the last piece.
    const ssize_t got = readSome(fd_, buffer_.data(), buffer_.size(), 0, false);
    if (got < 0) failRead(errno);
    if (got == 0) {
      ended_ = true;
      return;
    }
    const size_t length = static_cast<size_t>(got);
    streamed_ += length;
    // streamed_ counts over all Scans. The check runs before take, so the piece that crosses the
    // bound is never handed over.
    if (streamed_ > kMaxStreamBytes) {
      platform::Fatal("FATAL: read " + name_ + ": the input is a stream of more than " +
                      std::to_string(kMaxStreamBytes) +
                      " bytes, the most tolm reads from a pipe or a device; give it as a regular file");
    }
    // Set before take so that LastPiece describes the piece being handed over; at end of input it
    // keeps the previous length.
    lastPiece_ = length;
    if (take({buffer_.data(), length})) return;
  }
}

std::vector<uint8_t> Input::Read(uint64_t offset, size_t length) const {
  // A stream has size_ 0 and gets nothing. The length is clamped to the file's end, so size 100,
  // offset 90 and length 64 give 10 bytes.
  if (stream_ || offset >= size_) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(length, size_ - offset)));
  size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = readSome(fd_, bytes.data() + have, bytes.size() - have, static_cast<off_t>(offset + have), true);
    if (got < 0) failRead(errno);
    // The file shrank since it was opened, so the bytes read so far are returned.
    if (got == 0) break;
    have += static_cast<size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

}  // namespace tolm
