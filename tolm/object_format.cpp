#include "tolm/object_format.h"

#include <algorithm>
#include <cstring>

namespace tolm {

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kI386 = 0x14C;         // COFF and PE machine
constexpr uint32_t kCpuTypeX86 = 7;       // Mach-O; the 64-bit type adds the 64-bit ABI flag
constexpr uint32_t kElfMachine386 = 3;    // EM_386
constexpr uint32_t kElfMachineIamcu = 6;  // EM_IAMCU
constexpr int kDepth = 3;                 // containers inside containers

uint64_t number(const Bytes& b, size_t at, size_t width, bool bigEndian) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    const uint64_t byte = b[at + i];
    value |= bigEndian ? byte << (8 * (width - 1 - i)) : byte << (8 * i);
  }
  return value;
}
uint64_t le(const Bytes& b, size_t at, size_t width) { return number(b, at, width, false); }
uint64_t be(const Bytes& b, size_t at, size_t width) { return number(b, at, width, true); }

bool startsWith(const Bytes& b, const char* text, size_t length) {
  return b.size() >= length && std::memcmp(b.data(), text, length) == 0;
}

// A decimal field of an ar member header, blanks after the digits; nothing when malformed.
std::optional<uint64_t> decimal(const Bytes& b, size_t at, size_t width) {
  uint64_t value = 0;
  size_t digits = 0;
  for (; digits < width && b[at + digits] >= '0' && b[at + digits] <= '9'; ++digits) {
    if (digits == 15) return std::nullopt;
    value = value * 10 + (b[at + digits] - '0');
  }
  if (digits == 0) return std::nullopt;
  for (size_t i = digits; i < width; ++i) {
    if (b[at + i] != ' ') return std::nullopt;
  }
  return value;
}

std::optional<std::string> check(const ReadAt& read, std::optional<uint64_t> block, int depth);

// The part of the input from `offset` on, `length` bytes long, as an input of its own.
ReadAt part(const ReadAt& read, uint64_t offset, uint64_t length) {
  return [read, offset, length](uint64_t at, size_t count) -> Bytes {
    if (at >= length) return {};
    return read(offset + at, static_cast<size_t>(std::min<uint64_t>(count, length - at)));
  };
}

std::optional<std::string> elf(const Bytes& h) {
  if (h.size() < 20 || !startsWith(h, "\x7f" "ELF", 4) || h[4] != 1) return std::nullopt;
  // Only class 32 with a 32-bit x86 machine is refused. An x32 object (class 32 for EM_X86_64) holds
  // code for 64-bit mode that merely uses 32-bit pointers: it is read as it should be.
  const uint64_t machine = number(h, 18, 2, h[5] == 2);
  if (machine == kElfMachine386) return "an ELF file of class 32 for EM_386 (32-bit x86)";
  if (machine == kElfMachineIamcu) return "an ELF file of class 32 for EM_IAMCU (32-bit x86)";
  return std::nullopt;
}

std::optional<std::string> pe(const ReadAt& read, const Bytes& h) {
  if (h.size() < 0x40 || !startsWith(h, "MZ", 2)) return std::nullopt;
  const Bytes signature = read(le(h, 0x3C, 4), 6);
  if (signature.size() < 6 || !startsWith(signature, "PE\0\0", 4) || le(signature, 4, 2) != kI386) return std::nullopt;
  return "a PE image for machine 0x14c (i386)";
}

// A COFF object has no magic number: it starts with its machine. Raw 64-bit code may start with the
// same two bytes (4C 01 is `add r/m64, r9`), so the rest of the header must hold up too: no optional
// header, a section table inside the input, a symbol table inside the input, and the block inside one
// section's data.
std::optional<std::string> coff(const ReadAt& read, const Bytes& h, std::optional<uint64_t> block) {
  if (!block || h.size() < 20 || le(h, 0, 2) != kI386 || le(h, 16, 2) != 0) return std::nullopt;
  const uint64_t sections = le(h, 2, 2), symbols = le(h, 12, 4);
  if (sections == 0) return std::nullopt;
  if (symbols != 0 && read(le(h, 8, 4) + symbols * 18 - 1, 1).empty()) return std::nullopt;
  const Bytes table = read(20, static_cast<size_t>(sections * 40));
  if (table.size() != sections * 40) return std::nullopt;
  for (uint64_t i = 0; i < sections; ++i) {
    const uint64_t size = le(table, i * 40 + 16, 4), data = le(table, i * 40 + 20, 4);
    if (*block >= data && *block < data + size) return "a COFF object for machine 0x14c (i386)";
  }
  return std::nullopt;
}

std::optional<std::string> bigCoff(const Bytes& h) {
  static const uint8_t kBigObject[16] = {0xC7, 0xA1, 0xBA, 0xD1, 0xEE, 0xBA, 0xA9, 0x4B,
                                         0xAF, 0x20, 0xFA, 0xF6, 0x6A, 0xA4, 0xDC, 0xB8};
  if (h.size() < 28 || le(h, 0, 2) != 0 || le(h, 2, 2) != 0xFFFF || le(h, 4, 2) < 2 ||
      std::memcmp(h.data() + 12, kBigObject, sizeof kBigObject) != 0 || le(h, 6, 2) != kI386) {
    return std::nullopt;
  }
  return "a COFF big object for machine 0x14c (i386)";
}

std::optional<std::string> machO(const Bytes& h) {
  if (h.size() < 8) return std::nullopt;
  for (bool bigEndian : {false, true}) {
    const uint64_t magic = number(h, 0, 4, bigEndian);
    if ((magic == 0xFEEDFACE || magic == 0xFEEDFACF) && number(h, 4, 4, bigEndian) == kCpuTypeX86) {
      return "a Mach-O file for CPU_TYPE_X86 (32-bit x86)";
    }
  }
  return std::nullopt;
}

// A universal Mach-O file: the slice that holds the block decides.
std::optional<std::string> universal(const ReadAt& read, const Bytes& h, std::optional<uint64_t> block, int depth) {
  if (!block || h.size() < 8) return std::nullopt;
  const uint64_t magic = be(h, 0, 4), count = be(h, 4, 4);
  // A Java class file starts with the same magic number, followed by its version (45 or more).
  if ((magic != 0xCAFEBABE && magic != 0xCAFEBABF) || count == 0 || count > 32) return std::nullopt;
  const bool wide = magic == 0xCAFEBABF;
  const size_t entry = wide ? 32 : 20;
  const Bytes table = read(8, static_cast<size_t>(count) * entry);
  if (table.size() != count * entry) return std::nullopt;
  for (uint64_t i = 0; i < count; ++i) {
    const size_t at = static_cast<size_t>(i) * entry;
    const uint64_t offset = wide ? be(table, at + 8, 8) : be(table, at + 8, 4);
    const uint64_t size = wide ? be(table, at + 16, 8) : be(table, at + 12, 4);
    if (*block < offset || *block - offset >= size) continue;
    if (be(table, at, 4) == kCpuTypeX86) return "a universal Mach-O file whose CPU_TYPE_X86 (32-bit x86) slice holds the block";
    return check(part(read, offset, size), *block - offset, depth + 1);
  }
  return std::nullopt;
}

// An ar archive: the member that holds the block decides.
std::optional<std::string> archive(const ReadAt& read, const Bytes& h, std::optional<uint64_t> block, int depth) {
  if (!block || !startsWith(h, "!<arch>\n", 8)) return std::nullopt;
  uint64_t offset = 8;
  for (;;) {
    const Bytes member = read(offset, 60);
    if (member.size() < 60 || member[58] != '`' || member[59] != '\n') return std::nullopt;
    const std::optional<uint64_t> size = decimal(member, 48, 10);
    if (!size) return std::nullopt;
    const uint64_t data = offset + 60, end = data + *size;
    if (*block < end) {
      if (*block < data) return std::nullopt;
      // A BSD long name ("#1/<length>") stands at the start of the member's data.
      uint64_t content = data;
      if (startsWith(member, "#1/", 3)) {
        const std::optional<uint64_t> length = decimal(member, 3, 13);
        if (!length) return std::nullopt;
        content = std::min(end, data + *length);
      }
      if (*block < content) return std::nullopt;
      std::optional<std::string> inner = check(part(read, content, end - content), *block - content, depth + 1);
      if (!inner) return std::nullopt;
      return *inner + ", a member of an ar archive";
    }
    offset = end + (end & 1);
  }
}

std::optional<std::string> check(const ReadAt& read, std::optional<uint64_t> block, int depth) {
  if (depth > kDepth) return std::nullopt;
  const Bytes h = read(0, 64);
  if (std::optional<std::string> found = elf(h)) return found;
  if (std::optional<std::string> found = pe(read, h)) return found;
  if (std::optional<std::string> found = coff(read, h, block)) return found;
  if (std::optional<std::string> found = bigCoff(h)) return found;
  if (std::optional<std::string> found = machO(h)) return found;
  if (std::optional<std::string> found = universal(read, h, block, depth)) return found;
  return archive(read, h, block, depth);
}

}  // namespace

std::optional<std::string> ThirtyTwoBitX86(const ReadAt& read, std::optional<uint64_t> block) {
  return check(read, block, 0);
}

namespace {

// The most bytes a stream keeps for the checks: member headers of an archive of a million members.
constexpr uint64_t kMaxKept = uint64_t{64} << 20;

}  // namespace

bool StreamKeeper::Feed(std::span<const uint8_t> piece, std::optional<uint64_t> start) {
  if (fed_ == 0) want({0, kStreamHead});
  // Read on for bytes ahead, the checks ask again from the start: the last piece, where they read
  // and where the front of a range that runs on ahead lies, stays whole.
  keep({fed_ - last_.size(), fed_}, last_);
  last_.clear();
  piece_ = piece;
  fed_ += piece.size();
  for (const Range& range : wanted_) keep(range, piece_);
  while (findParts()) {
  }
  // Of the members' first bytes, those of the member that holds the start marker stay, and those of
  // the latest member, which may hold a start marker yet to come.
  std::vector<Member> staying;
  for (size_t i = 0; i < members_.size(); ++i) {
    const Member& m = members_[i];
    if (i + 1 == members_.size() || (start && *start >= m.begin && *start < m.end)) {
      staying.push_back(m);
    } else {
      forget({std::max<uint64_t>(m.begin, kStreamHead), m.headEnd});
    }
  }
  members_ = std::move(staying);
  std::erase_if(wanted_, [this](const Range& range) { return range.end <= fed_; });
  piece_ = {};
  return aheadEnd_ <= fed_;
}

void StreamKeeper::want(Range range) {
  if (range.end <= range.begin) return;
  keep(range, piece_);
  if (range.end > fed_) wanted_.push_back(range);
}

void StreamKeeper::keep(Range range, std::span<const uint8_t> piece) {
  const uint64_t pieceBegin = fed_ - piece.size();
  const uint64_t from = std::max(range.begin, pieceBegin), to = std::min(range.end, fed_);
  for (uint64_t at = from; at < to;) {
    Page& page = pages_[at / 64];
    for (const uint64_t pageEnd = std::min(to, (at / 64 + 1) * 64); at < pageEnd; ++at) {
      const uint64_t bit = uint64_t{1} << (at % 64);
      if ((page.known & bit) != 0) continue;
      if (kept_ >= kMaxKept) return;  // what a check needs of the rest will be missed
      page.bytes[at % 64] = piece[at - pieceBegin];
      page.known |= bit;
      ++kept_;
    }
  }
}

void StreamKeeper::forget(Range range) {
  for (uint64_t at = range.begin; at < range.end;) {
    auto page = pages_.find(at / 64);
    const uint64_t pageEnd = std::min(range.end, (at / 64 + 1) * 64);
    if (page == pages_.end()) {
      at = pageEnd;
      continue;
    }
    for (; at < pageEnd; ++at) {
      const uint64_t bit = uint64_t{1} << (at % 64);
      if ((page->second.known & bit) != 0) --kept_;
      page->second.known &= ~bit;
    }
    if (page->second.known == 0) pages_.erase(page);
  }
}

void StreamKeeper::KeepLast(std::span<const uint8_t> piece) { last_.assign(piece.begin(), piece.end()); }

std::vector<uint8_t> StreamKeeper::peek(uint64_t offset, size_t length) const {
  Bytes bytes;
  const uint64_t lastBegin = fed_ - last_.size();
  for (uint64_t at = offset; at - offset < length; ++at) {
    if (at >= lastBegin && at < fed_) {
      bytes.push_back(last_[at - lastBegin]);
      continue;
    }
    auto page = pages_.find(at / 64);
    if (page == pages_.end() || (page->second.known & (uint64_t{1} << (at % 64))) == 0) break;
    bytes.push_back(page->second.bytes[at % 64]);
  }
  return bytes;
}

std::vector<uint8_t> StreamKeeper::read(uint64_t offset, size_t length) {
  uint64_t end = offset > UINT64_MAX - length ? UINT64_MAX : offset + length;
  if (ended_) end = std::min(end, fed_);
  if (offset >= end) return {};
  Bytes bytes = peek(offset, static_cast<size_t>(end - offset));
  const uint64_t missing = offset + bytes.size();
  if (missing < end) {
    if (missing < fed_) {
      missed_ = true;
    } else {
      aheadEnd_ = std::max(aheadEnd_, end);
      want({missing, end});
    }
  }
  return bytes;
}

ReadAt StreamKeeper::Reader() {
  return [this](uint64_t offset, size_t length) { return read(offset, length); };
}

void StreamKeeper::ForgetMisses() {
  missed_ = false;
  aheadEnd_ = 0;
}

// The parts of the stream whose first bytes the checks read: one step at a time, since each step
// may want bytes of the current piece. Answers whether it took one.
bool StreamKeeper::findParts() {
  if (kind_ == Kind::Unknown) {
    if (fed_ < 8 && !ended_) return false;
    const Bytes h = peek(0, 8);
    const uint64_t magic = h.size() == 8 ? be(h, 0, 4) : 0, count = h.size() == 8 ? be(h, 4, 4) : 0;
    if (startsWith(h, "!<arch>\n", 8)) {
      kind_ = Kind::Archive;
      want({8, 68});
    } else if ((magic == 0xCAFEBABE || magic == 0xCAFEBABF) && count > 0 && count <= 32) {
      kind_ = Kind::Universal;
    } else {
      kind_ = Kind::Other;
    }
    return kind_ != Kind::Other;
  }
  if (kind_ == Kind::Universal) {
    const Bytes h = peek(0, 8);
    const bool wide = be(h, 0, 4) == 0xCAFEBABF;
    const size_t entry = wide ? 32 : 20, count = be(h, 4, 4);
    if (fed_ < 8 + count * entry) return false;
    const Bytes table = peek(8, count * entry);
    kind_ = Kind::Other;
    if (table.size() != count * entry) return false;
    for (size_t i = 0; i < count; ++i) {
      const size_t at = i * entry;
      const uint64_t offset = wide ? be(table, at + 8, 8) : be(table, at + 8, 4);
      const uint64_t size = wide ? be(table, at + 16, 8) : be(table, at + 12, 4);
      if (offset <= UINT64_MAX - kStreamHead) want({offset, offset + std::min<uint64_t>(size, kStreamHead)});
    }
    return true;
  }
  if (kind_ != Kind::Archive || nextMember_ + 60 > fed_) return false;
  const Bytes member = peek(nextMember_, 60);
  const std::optional<uint64_t> size =
      member.size() == 60 && member[58] == '`' && member[59] == '\n' ? decimal(member, 48, 10) : std::nullopt;
  if (!size) {
    kind_ = Kind::Other;
    return false;
  }
  const uint64_t data = nextMember_ + 60, end = data + *size;
  members_.push_back({data, data + std::min<uint64_t>(*size, kStreamHead), end});
  want({data, members_.back().headEnd});
  // A member of odd size is followed by one byte of padding.
  nextMember_ = end + (end & 1);
  want({nextMember_, nextMember_ + 60});
  return true;
}

}  // namespace tolm
