#include "tolm/block.h"

#include <gtest/gtest.h>

#include "marker_bytes.h"
#include "process.h"

namespace tolm {
namespace {

using tolm_test::kEnd8;
using tolm_test::kEnd9;
using tolm_test::kStart8;
using tolm_test::kStart9;

// Lays pieces out at given offsets, filling the gaps with 0xCC.
Bytes layout(size_t size, std::vector<std::pair<size_t, Bytes>> pieces) { return tolm_test::Layout(size, pieces, 0xCC); }

TEST(SearchMarkers, FirstMarkerOfTheListWinsWhereverItIs) {
  Bytes file = layout(600, {{10, kStart9}, {500, kStart8}});
  MarkerMatch m = searchMarkers(file, kStartMarkers);
  ASSERT_NE(m.marker, nullptr);
  EXPECT_EQ(Bytes(m.marker->begin(), m.marker->end()), kStart8);
  EXPECT_EQ(m.position, 500);

  m = searchMarkers(layout(40, {{10, kStart9}, {25, kStart9}}), kStartMarkers);
  ASSERT_NE(m.marker, nullptr);
  EXPECT_EQ(Bytes(m.marker->begin(), m.marker->end()), kStart9);
  EXPECT_EQ(m.position, 10);

  m = searchMarkers(layout(40, {}), kStartMarkers);
  EXPECT_EQ(m.marker, nullptr);
  EXPECT_EQ(m.position, -1);
  EXPECT_EQ(searchMarkers(Bytes{}, kEndMarkers).position, -1);
}

TEST(CutBlock, BlockBoundaries) {
  struct Case {
    const char* what;
    Bytes file;
    size_t first, length;
  } cases[] = {
      {"9-byte start early, 8-byte start late", layout(600, {{10, kStart9}, {500, kStart8}, {520, kEnd8}}), 508, 12},
      {"8-byte start, 9-byte end", layout(50, {{3, kStart8}, {20, kEnd9}}), 11, 9},
      {"9-byte start, 8-byte end", layout(50, {{0, kStart9}, {9, {0x90}}, {10, kEnd8}}), 9, 1},
      {"8-byte end wins over an earlier 9-byte end", layout(80, {{0, kStart8}, {20, kEnd9}, {60, kEnd8}}), 8, 52},
      {"second pair ignored", layout(80, {{0, kStart8}, {10, kEnd8}, {30, kStart8}, {50, kEnd8}}), 8, 2},
      {"end before start ignored", layout(80, {{0, kEnd9}, {20, kStart9}, {40, kEnd9}}), 29, 11},
      {"empty block", layout(30, {{5, kStart8}, {13, kEnd8}}), 13, 0},
      {"markers at the very end", layout(24, {{0, {0x90}}, {1, kStart8}, {9, {0x01, 0xC1}}, {11, {0x90, 0x90, 0x90, 0x90, 0x90}}, {16, kEnd8}}), 9, 7},
  };
  for (const Case& c : cases) {
    std::optional<Bytes> block = cutBlock(c.file);
    ASSERT_TRUE(block.has_value()) << c.what;
    Bytes expected(c.file.begin() + static_cast<std::ptrdiff_t>(c.first),
                   c.file.begin() + static_cast<std::ptrdiff_t>(c.first + c.length));
    EXPECT_EQ(*block, expected) << c.what;
  }
}

TEST(CutBlock, MissingMarkers) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cutBlock(layout(40, {{0, kEnd8}})).has_value());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "COULD NOT FIND START_MARKER\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cutBlock(layout(40, {{0, kEnd8}, {20, kStart8}})).has_value());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "COULD NOT FIND END_MARKER\n");
  // A start marker cut short by the end of the file is no marker.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(cutBlock(Bytes(kStart8.begin(), kStart8.end() - 1)).has_value());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "COULD NOT FIND START_MARKER\n");
}

// What the block is by the markers' definition: searchMarkers over the whole input.
std::optional<Bytes> reference(const Bytes& file) {
  MarkerMatch start = searchMarkers(file, kStartMarkers);
  if (start.marker == nullptr) return std::nullopt;
  std::span<const uint8_t> rest = std::span<const uint8_t>(file).subspan(static_cast<size_t>(start.position));
  MarkerMatch end = searchMarkers(rest, kEndMarkers);
  if (end.marker == nullptr) return std::nullopt;
  return Bytes(rest.begin() + static_cast<std::ptrdiff_t>(start.marker->size()), rest.begin() + end.position);
}

// The block found from pieces of `size` bytes (the last one shorter), or nothing.
std::optional<Bytes> inPieces(const Bytes& file, size_t size, size_t keep = SIZE_MAX) {
  BlockFinder finder(keep);
  for (size_t at = 0; at < file.size(); at += size) {
    if (finder.Feed(std::span<const uint8_t>(file).subspan(at, std::min(size, file.size() - at)))) break;
  }
  if (!finder.FoundStart() || !finder.FoundEnd()) return std::nullopt;
  return finder.TakeBlock();
}

// Markers cut across pieces of every size, and after every byte, are found as in the whole input.
TEST(BlockFinder, PiecesOfEverySizeFindTheBlockOfTheWhole) {
  const std::vector<Bytes> files = {
      layout(600, {{10, kStart9}, {500, kStart8}, {520, kEnd8}}),
      layout(50, {{3, kStart8}, {20, kEnd9}}),
      layout(80, {{0, kStart8}, {20, kEnd9}, {60, kEnd8}}),
      layout(80, {{0, kStart9}, {15, kEnd8}, {30, kStart8}, {50, kEnd9}, {70, kEnd9}}),
      layout(80, {{0, kEnd9}, {20, kStart9}, {40, kEnd9}}),
      layout(30, {{5, kStart8}, {13, kEnd8}}),
      layout(24, {{0, {0x90}}, {1, kStart8}, {16, kEnd8}}),
      layout(40, {{0, kEnd8}, {20, kStart8}}),
      layout(40, {{2, kStart9}}),
      layout(17, {{0, kStart8}, {8, {0x90}}, {9, kEnd8}}),
  };
  for (size_t f = 0; f < files.size(); ++f) {
    const std::optional<Bytes> expected = reference(files[f]);
    for (size_t size = 1; size <= files[f].size(); ++size) {
      SCOPED_TRACE("file " + std::to_string(f) + ", pieces of " + std::to_string(size));
      EXPECT_EQ(inPieces(files[f], size), expected);
    }
  }
}

// Files full of marker look-alikes (the first two bytes of a marker, its 8th byte, whole markers of
// all four kinds at random places): every cut into pieces gives the block of the whole.
TEST(BlockFinder, RandomFilesAgreeWithTheWholeSearch) {
  uint64_t seed = 12345;
  auto next = [&seed](uint64_t bound) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return (seed >> 33) % bound;
  };
  const Bytes alphabet = {0xBB, 0x6F, 0xDE, 0x00, 0x64, 0x67, 0x90, 0x65, 0xC6, 0x04, 0x25};
  const std::vector<const Bytes*> markers = {&kStart8, &kStart9, &kEnd8, &kEnd9};
  int found = 0;
  for (int round = 0; round < 400; ++round) {
    Bytes file(20 + next(200));
    for (uint8_t& byte : file) byte = alphabet[next(alphabet.size())];
    for (uint64_t k = next(6); k > 0; --k) {
      const Bytes& marker = *markers[next(markers.size())];
      if (marker.size() > file.size()) continue;
      const size_t at = next(file.size() - marker.size() + 1);
      std::copy(marker.begin(), marker.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    }
    const std::optional<Bytes> expected = reference(file);
    found += expected.has_value();
    for (size_t size : {size_t{1}, size_t{2}, size_t{7}, size_t{8}, size_t{9}, size_t{16}, size_t{23}, size_t{64}}) {
      SCOPED_TRACE("round " + std::to_string(round) + ", pieces of " + std::to_string(size));
      ASSERT_EQ(inPieces(file, size), expected);
    }
  }
  EXPECT_GT(found, 100);  // the rounds do exercise blocks, not only missing markers
}

TEST(BlockFinder, KeepsAtMostTheBytesAskedForAndStopsOnceDecided) {
  const Bytes file = layout(100, {{0, kStart8}, {60, kEnd8}});
  EXPECT_EQ(inPieces(file, 7, 5), Bytes(5, 0xCC));
  EXPECT_EQ(inPieces(file, 100, 200), Bytes(52, 0xCC));

  // A 9-byte start may still give way to an 8-byte one further on: not decided.
  BlockFinder nine;
  EXPECT_FALSE(nine.Feed(layout(40, {{0, kStart9}, {20, kEnd8}})));
  EXPECT_EQ(nine.StartPosition(), 0);
  // The 8-byte start and an 8-byte end after it decide the block whatever follows.
  BlockFinder eight;
  EXPECT_FALSE(eight.Feed(layout(20, {{4, kStart8}})));
  EXPECT_EQ(eight.StartPosition(), 4);
  EXPECT_TRUE(eight.Feed(layout(20, {{10, kEnd8}})));
  EXPECT_EQ(eight.TakeBlock(), Bytes(18, 0xCC));
}

// The number of instruction rows in a report: the lines after the rule under the column heads, up
// to the uop total.
int instructionRows(const std::string& report) {
  const size_t heads = report.find("|  Uops    |");
  if (heads == std::string::npos) return -1;
  size_t at = report.find('\n', report.find('\n', heads) + 1) + 1;  // past the rule
  int rows = 0;
  while (at < report.size() && report.compare(at, 5, "Total") != 0) {
    ++rows;
    at = report.find('\n', at) + 1;
  }
  return rows;
}

// Object files made by the GNU assembler, run through the built binary.
TEST(MarkerFixtures, AssembledFilesThroughTheProgram) {
  const std::string dir = tolm_test::FreshDirectory("MarkerFixtures");
  const std::string start8 = " mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n";
  const std::string end8 = " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n";
  const std::string start9 = " movb $111, %gs:111\n";
  const std::string end9 = " movb $222, %gs:222\n";
  const std::string body = " add %eax, %ecx\n imul $3, %rdx, %rbx\n";  // 2 + 4 bytes
  const std::string report = "";  // the block is analysed: a report of its two instructions
  struct Case {
    const char* name;
    std::string source;
    bool raw;
    std::string err;
  } cases[] = {
      {"eight", ".text\n push %rbp\n" + start8 + body + end8 + " ret\n", false, report},
      {"nine", ".text\n push %rbp\n" + start9 + body + end9 + " ret\n", false, report},
      {"mixed", ".text\n" + start9 + body + end8, false, report},
      {"nine_then_eight", ".text\n" + start9 + " nop\n" + start8 + body + end8, false, report},
      {"missing", ".text\n" + body + " ret\n", false, "COULD NOT FIND START_MARKER\n"},
      {"start_only", ".text\n" + start8 + body + " ret\n", false, "COULD NOT FIND END_MARKER\n"},
      {"end_before_start", ".text\n" + end8 + body + start9 + body, false, "COULD NOT FIND END_MARKER\n"},
      {"at_end", ".text\n" + start8 + body + end9, true, report},
      {"at_end_eight", ".text\n" + start9 + body + end8, true, report},
      {"empty", ".text\n" + start8 + end8 + " ret\n", false,
       "FATAL: empty block: the end marker directly follows the start marker\n"},
      // The decoder is never handed the bytes after the block: an instruction cut off by the end
      // marker is an error even though the marker's bytes would complete it.
      {"cut_off", ".text\n" + start8 + " add %eax, %ecx\n .byte 0x48, 0x81\n" + end8 + " ret\n", false,
       "ILLEGAL INSTRUCTION - 1\n"},
      {"too_long", ".text\n" + start8 + " .fill 15, 1, 0x66\n nop\n" + end8, false, "ILLEGAL INSTRUCTION - 17\n"},
      {"prefixes_at_the_end", ".text\n" + start8 + " nop\n .fill 14, 1, 0x66\n" + end8, false,
       "ILLEGAL INSTRUCTION - 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = tolm_test::Assemble(dir, c.name, c.source, c.raw);
    tolm_test::Outcome o = tolm_test::Run(TOLM_EXE, {file}, dir);
    EXPECT_EQ(o.err, c.err);
    if (c.err.empty()) {
      // Exactly the two instructions of the body were found between the markers.
      EXPECT_NE(o.out.find("Total Num Of Uops: 2\n"), std::string::npos) << o.out;
      EXPECT_EQ(instructionRows(o.out), 2);
      EXPECT_EQ(o.status, 0);
    } else {
      EXPECT_EQ(o.out, "");
      EXPECT_EQ(o.status, 1);
    }
  }
  // The raw fixtures really end with the end marker.
  std::string raw = tolm_test::ReadFile(dir + "/at_end.bin");
  ASSERT_GE(raw.size(), kEnd9.size());
  EXPECT_EQ(Bytes(raw.end() - static_cast<std::ptrdiff_t>(kEnd9.size()), raw.end()), kEnd9);
}

// Restricted transactional memory is on every chip the analyzer models, so a loop that starts,
// tests, aborts and ends a transaction is analysed, not refused as an illegal instruction.
TEST(MarkerFixtures, TransactionalLoopIsAnalysedOnEveryChip) {
  const std::string dir = tolm_test::FreshDirectory("TransactionalLoop");
  const std::string source =
      ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n1:\n xbegin 2f\n add (%rdi), %rax\n xtest\n"
      " xend\n2:\n dec %rcx\n jnz 1b\n xabort $1\n mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n ret\n";
  const std::string file = tolm_test::Assemble(dir, "rtm", source, false);
  for (const char* arch : {"WRN", "LRK", "KTE", "KTX"}) {
    SCOPED_TRACE(arch);
    tolm_test::Outcome o = tolm_test::Run(TOLM_EXE, {"-arch", arch, file}, dir);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(instructionRows(o.out), 7) << o.out;
  }
}

}  // namespace
}  // namespace tolm
