// The object formats whose header says that the file holds 32-bit x86 code. The analyzer reads every
// block as 64-bit code; 32-bit code read that way still decodes (its one-byte `inc` and `dec` turn
// into REX prefixes) and would give a plausible but false report, so such a file is refused.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolm {

// Up to `length` bytes of the input at `offset`: fewer past its end, or past what is known of it.
using ReadAt = std::function<std::vector<uint8_t>(uint64_t offset, size_t length)>;

// What the header says when it declares 32-bit x86 code where the block is (at input offset `block`,
// the start marker's; unknown when no marker was found), such as "an ELF file of class 32 for
// EM_386"; nothing for any other input, raw bytes and 64-bit objects included. Formats: ELF, PE
// images, COFF objects (plain and big), Mach-O (thin and universal), and ar archives, whose member
// that holds the block is looked at.
std::optional<std::string> ThirtyTwoBitX86(const ReadAt& read, std::optional<uint64_t> block);

// The first bytes of a stream kept for the checks, and of each part of it (a member of an ar
// archive, a slice of a universal Mach-O file) that may hold the block: where the headers are.
inline constexpr size_t kStreamHead = size_t{64} << 10;

// What ThirtyTwoBitX86 reads of a stream, kept as the stream passes: a stream is read once, and the
// headers that decide lie anywhere in it (an archive's member headers all along it, a COFF object's
// symbol table at its end). It keeps the stream's first kStreamHead bytes; every member header of an
// ar archive and the first kStreamHead bytes of the member that holds the start marker (and of the
// latest member, which may yet hold it); the first kStreamHead bytes of every slice of a universal
// Mach-O file; when the stream is read on for the checks, the last piece read before, whole (the
// checks ask again, and the front of a range that runs on ahead lies there); and the bytes a check
// asked for ahead of the stream, once they pass. What a check asks for that passed unkept is recorded
// as missed: the check could not be made.
class StreamKeeper {
 public:
  // The next piece of the stream; `start`: where the start marker that wins so far begins, once one
  // was seen. Answers whether every byte asked for ahead has come.
  bool Feed(std::span<const uint8_t> piece, std::optional<uint64_t> start);
  // The stream has no more bytes.
  void End() { ended_ = true; }
  // The last piece fed, kept whole until the next: the stream was read no further, or it ended.
  void KeepLast(std::span<const uint8_t> piece);

  // Reads what was kept: past the end of an ended stream, fewer bytes as from a file; at bytes not
  // kept, the bytes before them, and the miss is recorded.
  ReadAt Reader();
  // Since the latest ForgetMisses: bytes asked for that had passed unkept.
  bool Missed() const { return missed_; }
  // Since the latest ForgetMisses: bytes asked for that have not come yet. They are kept when they
  // pass; Feed answers true once they all have.
  bool WantsAhead() const { return aheadEnd_ > fed_ && !ended_; }
  void ForgetMisses();

 private:
  struct Range {
    uint64_t begin, end;
  };
  // A member of an archive: its data, and the first part of it that is kept.
  struct Member {
    uint64_t begin, headEnd, end;
  };
  // 64 bytes of the stream and which of them are kept.
  struct Page {
    std::array<uint8_t, 64> bytes{};
    uint64_t known = 0;
  };

  std::vector<uint8_t> read(uint64_t offset, size_t length);
  // The kept bytes from `offset` on, up to `length`, up to the first byte not kept.
  std::vector<uint8_t> peek(uint64_t offset, size_t length) const;
  // Keeps the bytes of `range` as they pass, those of the current piece at once.
  void want(Range range);
  // Keeps the bytes of `range` that lie in `piece`, which ends at fed_.
  void keep(Range range, std::span<const uint8_t> piece);
  bool findParts();
  void forget(Range range);

  std::unordered_map<uint64_t, Page> pages_;  // by offset / 64
  uint64_t kept_ = 0;          // bytes
  std::vector<Range> wanted_;  // ranges still to come
  std::span<const uint8_t> piece_;  // the piece being fed, which ends at fed_
  std::vector<uint8_t> last_;       // the last piece, which ends at fed_
  uint64_t fed_ = 0;
  bool ended_ = false;
  bool missed_ = false;
  uint64_t aheadEnd_ = 0;
  // Parts found so far: an archive's next member header, the member heads kept, a universal file's
  // slices.
  enum class Kind { Unknown, Archive, Universal, Other } kind_ = Kind::Unknown;
  uint64_t nextMember_ = 8;
  std::vector<Member> members_;
};

}  // namespace tolm
