// Inputs of any size through the built program: a big file is searched without being held in
// memory, a stream that never ends is cut off with a message, and memory that runs out ends the run
// with a message and status 1, never an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "process.h"

namespace {

// The address sanitizer reserves terabytes of address space and keeps shadow memory for what the
// program touched: neither a limit of the address space nor the peak memory means the same there.
#if defined(__SANITIZE_ADDRESS__)
#define TOLM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLM_ASAN 1
#endif
#endif
#ifdef TOLM_ASAN
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

using tolm_test::Launch;
using tolm_test::Outcome;

const std::string kExe = TOLM_EXE;
constexpr long kPeakLimitKB = 100 * 1024;

const std::string kStreamTooLong =
    ": the input is a stream of more than 1073741824 bytes, the most tolm reads from a pipe or a device; give it as "
    "a regular file\n";

// A loop whose report says 1.00 cycles per iteration.
const std::string kLoop =
    ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n1:\n add (%rdi), %rax\n add $8, %rdi\n dec %rcx\n jnz 1b\n"
    " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n";
const std::string kOneCycle = "Block Throughput: 1.00 Cycles";

class Inputs : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = tolm_test::FreshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
    block_ = tolm_test::Assemble(dir_, "loop", kLoop, true);
  }
  // `zeros` bytes that take no disk (a sparse file), then the bytes of `tail`.
  std::string sparse(const std::string& name, uintmax_t zeros, const std::string& tail) {
    const std::string path = dir_ + "/" + name;
    { std::ofstream(path, std::ios::binary); }
    std::filesystem::resize_file(path, zeros);
    std::ofstream(path, std::ios::binary | std::ios::app) << tail;
    return path;
  }
  Outcome shell(const std::string& command) { return tolm_test::Run("/bin/sh", {"-c", command}, dir_); }

  std::string dir_, block_;
};

TEST_F(Inputs, BigFilesAndStreams) {
  const std::string loop = tolm_test::ReadFile(block_);
  const std::string big = sparse("big.bin", uintmax_t{1} << 30, loop);
  const Outcome atTheEnd = tolm_test::Run(kExe, {"-reduceout", big}, dir_);
  const Outcome asInput = tolm_test::Run(kExe, {"-reduceout", "/dev/stdin"}, dir_, Launch{big});
  std::filesystem::resize_file(big, uintmax_t{1} << 30);  // the block cut off again
  struct Case {
    const char* what;
    Outcome outcome;
    int status;
    std::string err;
    bool report;  // the loop's report on standard output
  } cases[] = {
      {"1 GiB file, the block at its end", atTheEnd, 0, "", true},
      {"the same file given as standard input", asInput, 0, "", true},
      {"1 GiB file without markers", tolm_test::Run(kExe, {big}, dir_), 1, "COULD NOT FIND START_MARKER\n", false},
      {"a pipe that holds the block", shell("cat loop.bin | exec '" + kExe + "' -reduceout /dev/stdin"), 0, "", true},
      // Reading stops at the markers, so a stream that goes on after them is analysed all the same.
      {"a pipe that never ends after the block", shell("(cat loop.bin; exec yes) | exec '" + kExe + "' -reduceout /dev/stdin"),
       0, "", true},
      {"a pipe that never ends", shell("yes | exec '" + kExe + "' /dev/stdin"), 1, "FATAL: read /dev/stdin" + kStreamTooLong,
       false},
      {"a character device that never ends", tolm_test::Run(kExe, {"/dev/zero"}, dir_), 1,
       "FATAL: read /dev/zero" + kStreamTooLong, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.outcome.status, c.status);
    EXPECT_EQ(c.outcome.err, c.err);
    EXPECT_EQ(c.outcome.out.find(kOneCycle) != std::string::npos, c.report) << c.outcome.out;
    if (!kSanitized) {
      EXPECT_LT(c.outcome.peakKB, kPeakLimitKB);
    }
  }
}

// Under a limit of the address space, the program either reports or ends with the out-of-memory
// message and status 1, whatever allocation the limit stops.
TEST_F(Inputs, MemoryLimit) {
#ifdef TOLM_ASAN
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#else
  constexpr unsigned long long kMiB = 1 << 20;
  auto runs = [&](unsigned long long limit, const std::vector<std::string>& arguments) {
    return tolm_test::Run(kExe, arguments, dir_, Launch{"/dev/null", limit});
  };
  // The least address space the program starts in, to the MiB.
  unsigned long long low = 0, high = 16 * kMiB;
  while (runs(high, {"-v"}).status != 0) {
    low = high;
    high *= 2;
    ASSERT_LE(high, 4096 * kMiB) << "the program does not start at all";
  }
  while (high - low > kMiB) {
    const unsigned long long middle = (low + high) / 2;
    (runs(middle, {"-v"}).status == 0 ? high : low) = middle;
  }
  const unsigned long long floor = high;

  // Below the least, down to where the loader can no longer map the libraries, a failed allocation
  // ends the run with the message too: none is made before the handler exists (tables built at
  // start-up once aborted there, under limits a few dozen KiB wide).
  for (unsigned long long limit = floor; limit + 2 * kMiB > floor; limit -= 8 * 1024) {
    SCOPED_TRACE(limit);
    const Outcome o = runs(limit, {"-v"});
    if (o.rawErr.find("error while loading shared libraries") != std::string::npos) break;
    EXPECT_NE(o.status, 134) << o.rawErr;
    EXPECT_EQ(o.rawErr.find("terminate called"), std::string::npos) << o.rawErr;
  }

  // 20,000 instructions: some megabytes of records and fragments.
  std::string body;
  for (int i = 0; i < 5000; ++i) body += " add (%rdi), %rax\n imul %rax, %rbx\n mov %rbx, 8(%rsi)\n add $1, %rcx\n";
  tolm_test::Assemble(dir_, "wide",
                      ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n" + body + " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n",
                      false);
  int outOfMemory = 0, reports = 0;
  for (unsigned long long extra : {1, 2, 4, 8, 16, 32, 64, 128}) {
    SCOPED_TRACE(std::to_string(extra) + " MiB above the least");
    const Outcome o = runs(floor + extra * kMiB, {"-reduceout", "wide.o"});
    if (o.status == 0) {
      ++reports;
      EXPECT_NE(o.out.find("Block Throughput:"), std::string::npos) << o.out;
      EXPECT_EQ(o.err, "");
    } else {
      ++outOfMemory;
      EXPECT_EQ(o.status, 1) << o.rawErr;
      EXPECT_EQ(o.err, "FATAL: out of memory\n");
      EXPECT_NE(o.rawErr, o.err);  // with the date-time prefix
    }
  }
  EXPECT_GT(outOfMemory, 0) << "no limit was tight enough to test anything";
  EXPECT_GT(reports, 0);

  // The input's size does not count against the limit: a file of 256 MiB is analysed under 400,000 KiB
  // (it once aborted there, read whole), and under 64 MiB above the least limit.
  const std::string medium = sparse("medium.bin", 256 * kMiB, tolm_test::ReadFile(block_));
  for (unsigned long long limit : {400000 * 1024ULL, floor + 64 * kMiB}) {
    SCOPED_TRACE(limit);
    const Outcome o = runs(limit, {"-reduceout", medium});
    EXPECT_EQ(o.status, 0) << o.rawErr;
    EXPECT_NE(o.out.find(kOneCycle), std::string::npos) << o.out;
  }
#endif
}

}  // namespace
