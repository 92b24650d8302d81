// The input file, handed over piece by piece so that memory never follows its size: a regular file
// is mapped a window at a time (read instead where it cannot be mapped), anything else (a pipe,
// /dev/stdin, a character device) is read up to a bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tolm {

// The most bytes read from a stream. A stream has no size to map and may never end (`yes`,
// /dev/zero); its bytes pass once through a small buffer, so this bound limits time, not memory. A
// gibibyte is above any program a pipe is likely to carry, and a larger one can be given as a file,
// which has no such bound.
inline constexpr uint64_t kMaxStreamBytes = uint64_t{1} << 30;

// The bytes of a regular file mapped at once: small enough to keep the peak memory low (a mapped
// page that was read counts as the process's memory until it is unmapped), large enough that the
// mapping calls cost nothing next to the search.
inline constexpr size_t kMapWindow = size_t{16} << 20;

class Input {
 public:
  // Opens the file; fatal with the system's reason when it cannot be opened or is a directory.
  explicit Input(const std::string& fileName);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Hands the bytes to `take` in order until it answers true or the input ends. Fatal when reading
  // fails, and when a stream goes on past kMaxStreamBytes. A stream is read once: a second Scan
  // goes on where the first stopped.
  void Scan(const std::function<bool(std::span<const uint8_t>)>& take);

  // Not a regular file: its bytes can be read only once, in order, by Scan.
  bool IsStream() const { return stream_; }
  // A stream's last byte has passed.
  bool Ended() const { return ended_; }
  // The last piece of a stream that Scan handed over, until the next Scan.
  std::span<const uint8_t> LastPiece() const { return {buffer_.data(), lastPiece_}; }

  // Up to `length` bytes of a regular file at `offset`, fewer past the end; nothing of a stream.
  std::vector<uint8_t> Read(uint64_t offset, size_t length) const;

 private:
  void scanStream(const std::function<bool(std::span<const uint8_t>)>& take);
  // Reads from `offset` to the end of the file (a regular file that cannot be mapped).
  void scanByReading(uint64_t offset, const std::function<bool(std::span<const uint8_t>)>& take);
  [[noreturn]] void failRead(int error) const;

  std::string name_;
  int fd_ = -1;
  bool stream_ = false;
  uint64_t size_ = 0;      // of a regular file
  uint64_t streamed_ = 0;  // the bytes of a stream read so far
  bool ended_ = false;
  std::vector<uint8_t> buffer_;  // of a stream
  size_t lastPiece_ = 0;
};

}  // namespace tolm
