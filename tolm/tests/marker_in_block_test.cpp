// A start marker inside the block: a compiler that peels or unrolls a marked loop copies the marker,
// and the block, cut from the first start marker, then holds the copy. The run says so on standard
// error and still reports.
#include <gtest/gtest.h>

#include "marker_bytes.h"
#include "process.h"
#include "tolm/block.h"

namespace tolm {
namespace {

using tolm_test::kEnd8;
using tolm_test::kEnd9;
using tolm_test::kStart8;
using tolm_test::kStart9;

// A block of `size` NOPs with pieces laid over it at given offsets.
Bytes block(size_t size, std::vector<std::pair<size_t, Bytes>> pieces) { return tolm_test::Layout(size, pieces, 0x90); }

TEST(StartMarkerInside, FirstOfEitherStartMarker) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::optional<size_t> expected;
  } cases[] = {
      {"none", block(40, {}), std::nullopt},
      {"end markers are no start markers", block(40, {{0, kEnd8}, {20, kEnd9}}), std::nullopt},
      {"8-byte at the first byte", block(40, {{0, kStart8}}), 0},
      {"9-byte", block(40, {{5, kStart9}}), 5},
      {"the earlier of the two, 9-byte first", block(60, {{3, kStart9}, {20, kStart8}}), 3},
      {"the earlier of the two, 8-byte first", block(60, {{20, kStart8}, {30, kStart9}}), 20},
      {"the first of two copies", block(60, {{12, kStart8}, {40, kStart8}}), 12},
      {"ending at the block's last byte", block(30, {{22, kStart8}}), 22},
      {"cut short by the block's end", Bytes(kStart9.begin(), kStart9.end() - 1), std::nullopt},
      {"empty", Bytes{}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartMarkerInside(c.bytes), c.expected) << c.what;
  }
}

std::string warning(size_t offset) {
  return "WARNING: the block holds a start marker at offset " + std::to_string(offset) +
         ": the report analyses the marker as code (a compiler that peels or unrolls a marked loop copies its "
         "start marker)\n";
}

// Loops laid out as compilers lay out marked C loops, assembled and run through the program.
TEST(StartMarkerInside, WarnedOnStandardErrorAndStillReported) {
  const std::string dir = tolm_test::FreshDirectory("StartMarkerInside");
  const std::string start8 = " mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n";
  const std::string end8 = " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n";
  const std::string start9 = " movb $111, %gs:111\n";
  struct Case {
    const char* name;  // also the file's name
    std::string source;
    std::string err;
    const char* row;  // the copied marker's row in the report, or nothing
  } cases[] = {
      // The first iteration peeled: its copy of the body jumps into the loop past the loop's own
      // start marker, which lies 7 bytes into the block (xor 2, mov 3, jmp 2).
      {"peeled",
       ".text\n" + start8 + " xor %edx, %edx\n mov (%rdi), %rax\n jmp 2f\n1:\n" + start8 +
           " lea (%rax,%rax,2), %rax\n add (%rdi,%rdx,8), %rax\n2:\n add $1, %rdx\n cmp %rdx, %rsi\n jne 1b\n" + end8 +
           " ret\n",
       warning(7), "mov ebx, 0x6f"},
      // Unrolled four times: the first copy inside is named (each copy is add 3 + the marker 8).
      {"unrolled",
       ".text\n" + start8 + "1:\n add (%rdi), %rax\n" + start8 + " add 8(%rdi), %rax\n" + start8 +
           " add 16(%rdi), %rax\n" + start8 + " add 24(%rdi), %rax\n add $32, %rdi\n dec %rcx\n jnz 1b\n" + end8,
       warning(3), "mov ebx, 0x6f"},
      {"nine_copy", ".text\n" + start8 + " add %eax, %ecx\n" + start9 + " add %eax, %edx\n" + end8, warning(2),
       "mov byte ptr gs:[0x6f], 0x6f"},
      // A 9-byte start before the 8-byte one lies outside the block: the 8-byte start wins.
      {"nine_before", ".text\n" + start9 + " nop\n" + start8 + " add %eax, %ecx\n" + end8, "", nullptr},
      {"plain", ".text\n" + start8 + "1:\n add (%rdi), %rax\n add $8, %rdi\n dec %rcx\n jnz 1b\n" + end8, "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = tolm_test::Assemble(dir, c.name, c.source, false);
    tolm_test::Outcome o = tolm_test::Run(TOLM_EXE, {file}, dir);
    EXPECT_EQ(o.rawErr, c.err);
    EXPECT_EQ(o.status, 0);
    EXPECT_NE(o.out.find("Block Throughput: "), std::string::npos) << o.out;
    // The copy is analysed as code: a row of the report.
    if (c.row != nullptr) {
      EXPECT_NE(o.out.find(c.row), std::string::npos) << o.out;
    } else {
      EXPECT_EQ(o.out.find("0x6f"), std::string::npos) << o.out;
    }
  }
}

}  // namespace
}  // namespace tolm
