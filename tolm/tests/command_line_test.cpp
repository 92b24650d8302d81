// The program's command line, run against the built binary: standard output, standard error
// (without the date-time prefix) and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "process.h"

namespace {

using tolm_test::Outcome;

const std::string kExe = TOLM_EXE;

const std::string kListing =
    "  -arch string\n"
    "    \tArchitecture, Supported: WRN, LRK, KTE, KTX (default \"KTE\")\n"
    "  -reduceout\n"
    "    \tShow TOLM reduced output\n"
    "  -trace string\n"
    "    \tOutput TOLM trace to given file\n"
    "  -trace-cycle-count int\n"
    "    \tMax cycle to show in TOLM trace (default 150)\n"
    "  -v\tOutput tolm version and exit\n";

const std::string kParserUsage = "Usage of " + kExe + ":\n" + kListing;

// A file whose block holds one two-byte instruction (add ecx, eax).
const std::string kBlockSource =
    ".text\n nop\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n add %eax, %ecx\n"
    " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n ret\n";

// The head of the full report of block.o on a model; the reduced report starts at its blank line.
std::string reportHead(const std::string& model) {
  return "Analyzed File -  block.o\nBinary Format - 64Bit\nArchitecture  -  " + model +
         "\nAnalysis Type - Throughput\n\nThroughput Analysis Report\n";
}
const std::string kReducedHead = "\nThroughput Analysis Report\n";
const std::string kOneUop = "Total Num Of Uops: 1\n";

// Whether `out` is `before` followed by a report of the one-instruction block: the full report names
// the model, the reduced one starts with its blank line.
::testing::AssertionResult isReport(const std::string& out, const std::string& before, const std::string& model,
                                    bool reduced) {
  if (out.compare(0, before.size(), before) != 0) return ::testing::AssertionFailure() << "no " << before;
  const std::string report = out.substr(before.size());
  if (reduced) {
    if (report.rfind(kReducedHead, 0) != 0) return ::testing::AssertionFailure() << "not reduced: " << report;
  } else if (report.rfind("Tolmaris Version -  ", 0) != 0 || report.find(reportHead(model)) == std::string::npos) {
    return ::testing::AssertionFailure() << "not a full " << model << " report: " << report;
  }
  if (report.find(kOneUop) == std::string::npos) return ::testing::AssertionFailure() << report;
  return ::testing::AssertionSuccess();
}

class CommandLine : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = tolm_test::FreshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
    tolm_test::Assemble(dir_, "block", kBlockSource, false);
  }
  Outcome run(const std::vector<std::string>& arguments) { return tolm_test::Run(kExe, arguments, dir_); }
  std::string versionLine() { return run({"-v"}).out; }
  std::string dir_;
};

TEST_F(CommandLine, VersionLineForm) {
  Outcome o = run({"-v"});
  EXPECT_TRUE(std::regex_match(o.out, std::regex("Tolmaris Version - [0-9.]+ build date: "
                                                 "[0-9]{4}-[0-9]{2}-[0-9]{2};[0-9]{2}:[0-9]{2}:[0-9]{2}\n")))
      << o.out;
  EXPECT_EQ(o.rawErr, "");
  EXPECT_EQ(o.status, 0);
}

TEST_F(CommandLine, Table) {
  const std::string version = versionLine();
  const std::string usage = version + "Usage: tolm <option(s)> <file> \n" + kListing;
  struct Case {
    std::vector<std::string> arguments;
    std::string out, err;
    int status;
  } cases[] = {
      // Version: nothing else happens, whatever else is on the line.
      {{"-v"}, version, "", 0},
      {{"--v"}, version, "", 0},
      {{"-v=true"}, version, "", 0},
      {{"-reduceout", "-v", "a", "b"}, version, "", 0},
      {{"-v", "-trace", "t.txt"}, version, "", 0},
      // Not exactly one argument.
      {{}, "", usage, 1},
      {{"-v=false"}, "", usage, 1},
      {{"-reduceout"}, "", usage, 1},
      {{"block.o", "-arch", "KTX"}, "", usage, 1},
      {{"block.o", "block.o"}, "", usage, 1},
      // Refused by the option parser.
      {{"-x"}, "", "flag provided but not defined: -x\n" + kParserUsage, 2},
      {{"--arch=KTE", "-reduce", "block.o"}, "", "flag provided but not defined: -reduce\n" + kParserUsage, 2},
      {{"-arch"}, "", "flag needs an argument: -arch\n" + kParserUsage, 2},
      {{"-trace"}, "", "flag needs an argument: -trace\n" + kParserUsage, 2},
      {{"-trace-cycle-count"}, "", "flag needs an argument: -trace-cycle-count\n" + kParserUsage, 2},
      {{"-trace-cycle-count", "ten", "block.o"}, "",
       "invalid value \"ten\" for flag -trace-cycle-count: parse error\n" + kParserUsage, 2},
      {{"-trace-cycle-count=1e3", "block.o"}, "",
       "invalid value \"1e3\" for flag -trace-cycle-count: parse error\n" + kParserUsage, 2},
      {{"-trace-cycle-count=99999999999999999999", "block.o"}, "",
       "invalid value \"99999999999999999999\" for flag -trace-cycle-count: value out of range\n" + kParserUsage, 2},
      {{"-v=2"}, "", "invalid boolean value \"2\" for -v: parse error\n" + kParserUsage, 2},
      {{"-reduceout=yes", "block.o"}, "", "invalid boolean value \"yes\" for -reduceout: parse error\n" + kParserUsage, 2},
      {{"---v"}, "", "bad flag syntax: ---v\n" + kParserUsage, 2},
      {{"-=v"}, "", "bad flag syntax: -=v\n" + kParserUsage, 2},
      // Help.
      {{"-h"}, "", kParserUsage, 2},
      {{"--help", "block.o"}, "", kParserUsage, 2},
      {{"-v", "-help"}, "", kParserUsage, 2},
      // Past the argument check: the set-up and the block.
      {{"-arch", "kte", "block.o"}, "", "FATAL: Arch kte is not supported.\n", 1},
      {{"-arch=SKL", "block.o"}, "", "FATAL: Arch SKL is not supported.\n", 1},
      {{"-arch", "default", "block.o"}, "", "Architecture default does not have a database file.\n", 1},
      {{"-arch", "", "block.o"}, "", "FATAL: Arch  is not supported.\n", 1},
      {{"missing.o"}, "", "open missing.o: no such file or directory\n", 1},
      {{"."}, "", "read .: is a directory\n", 1},
      {{"/dev/zero"}, "",
       "FATAL: read /dev/zero: the input is a stream of more than 1073741824 bytes, the most tolm reads from a pipe "
       "or a device; give it as a regular file\n",
       1},
      {{"--", "-v"}, "", "open -v: no such file or directory\n", 1},
      {{"-"}, "", "open -: no such file or directory\n", 1},
  };
  for (const Case& c : cases) {
    Outcome o = run(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.status, c.status);
  }
}

// Command lines that reach the report: what stands before it on standard output, the model and
// the form it shows.
TEST_F(CommandLine, RunsThatReport) {
  struct Case {
    std::vector<std::string> arguments;
    std::string before;
    std::string model;
    bool reduced;
  } cases[] = {
      {{"block.o"}, "", "KTE", false},
      {{"-arch", "WRN", "-reduceout", "block.o"}, "", "WRN", true},
      {{"-arch=LRK", "-trace-cycle-count", "-5", "block.o"}, "", "LRK", false},
      {{"--arch", "KTX", "block.o"}, "", "KTX", false},
      {{"-trace=", "block.o"}, "", "KTE", false},
      // A trace file that cannot be made is reported and the run goes on.
      {{"-trace", "no/such/dir/t.txt", "block.o"},
       "COULD NOT OPEN FILE -  open no/such/dir/t.txt: no such file or directory\n", "KTE", false},
  };
  for (const Case& c : cases) {
    Outcome o = run(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_TRUE(isReport(o.out, c.before, c.model, c.reduced));
    EXPECT_EQ(o.rawErr, "");
    EXPECT_EQ(o.status, 0);
  }
}

TEST_F(CommandLine, TraceWindowAboveTheLargestIsCutWithANote) {
  Outcome o = run({"-trace", "t.txt", "-trace-cycle-count", "20000", "block.o"});
  const std::string note =
      "NOTE: trace-cycle-count 20000 is above the largest trace window; the trace shows cycles 0 to 9999\n";
  // The note goes to standard error, so standard output holds the report alone.
  EXPECT_TRUE(isReport(o.out, "", "KTE", false));
  EXPECT_EQ(o.rawErr, note);
  EXPECT_EQ(o.status, 0);
  // The header row has one cell per cycle of the window.
  const std::string trace = tolm_test::ReadFile(dir_ + "/t.txt");
  const std::string header = trace.substr(0, trace.find('\n'));
  EXPECT_EQ(header.size() - header.find(':') - 1, 10000u);

  o = run({"-trace", "t.txt", "-trace-cycle-count", "10000", "block.o"});
  EXPECT_TRUE(isReport(o.out, "", "KTE", false));
  EXPECT_EQ(o.rawErr, "");
}

TEST_F(CommandLine, FatalMessagesCarryTheDateTimePrefixButUsageDoesNot) {
  Outcome fatal = run({"-arch", "kte", "block.o"});
  EXPECT_TRUE(std::regex_match(fatal.rawErr, std::regex("[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} "
                                                        "FATAL: Arch kte is not supported.\n")))
      << fatal.rawErr;
  Outcome usage = run({});
  EXPECT_EQ(usage.rawErr, usage.err);
}

TEST_F(CommandLine, TraceFileIsCreatedBeforeTheArgumentCheck) {
  tolm_test::WriteFile(dir_ + "/old.txt", "old contents");
  Outcome o = run({"-trace", "old.txt"});
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(tolm_test::Exists(dir_ + "/old.txt"));
  EXPECT_EQ(tolm_test::ReadFile(dir_ + "/old.txt"), "");

  o = run({"-trace", "new.txt", "a", "b"});
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(tolm_test::Exists(dir_ + "/new.txt"));
}

TEST_F(CommandLine, NoTraceFileOnVersionOrEmptyName) {
  run({"-v", "-trace", "t.txt"});
  EXPECT_FALSE(tolm_test::Exists(dir_ + "/t.txt"));
  run({"-trace=", "block.o"});
  EXPECT_FALSE(tolm_test::Exists(dir_ + "/.txt"));
}

// A report or trace that cannot be written ends the run with a message and status 1, not 0.
TEST_F(CommandLine, FailedWritesOfTheReportOrTraceAreFatal) {
  // The reason is named when the failing write is the last flush; a long trace fails earlier.
  struct Case {
    std::string command, err;
  } cases[] = {
      {"exec '" + kExe + "' block.o > /dev/full", "FATAL: could not write the report(: no space left on device)?\n"},
      {"exec '" + kExe + "' -reduceout block.o > /dev/full",
       "FATAL: could not write the report(: no space left on device)?\n"},
      {"exec '" + kExe + "' -trace /dev/full block.o > /dev/null",
       "FATAL: could not write the trace(: no space left on device)?\n"},
      {"exec '" + kExe + "' -v > /dev/full", "FATAL: could not write the version line: no space left on device\n"},
      {"exec '" + kExe + "' -v >&-", "FATAL: could not write the version line: bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    Outcome o = tolm_test::Run("/bin/sh", {"-c", c.command}, dir_);
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(std::regex_match(o.err, std::regex(c.err))) << o.err;
    EXPECT_EQ(o.status, 1);
  }
  // Written to a file that takes it, the same run ends with status 0.
  Outcome o = tolm_test::Run("/bin/sh", {"-c", "exec '" + kExe + "' -trace t.txt block.o > /dev/null"}, dir_);
  EXPECT_EQ(o.rawErr, "");
  EXPECT_EQ(o.status, 0);
}

// Runs that share one trace path each write their trace into the file under a lock on it, emptying
// it first: the file is always one run's whole trace (it once ended up a mix of several), and nothing
// is left beside it.
TEST_F(CommandLine, ConcurrentRunsOnOneTracePathLeaveOneWholeTrace) {
  const char* sources[] = {
      ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n imul %rax, %rbx\n add (%rsi), %rcx\n mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n",
      ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n divq %rcx\n mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n",
      ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n vaddps %ymm1, %ymm2, %ymm3\n mov %rax, (%rdi)\n mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n",
  };
  std::vector<std::string> traces;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "in" + std::to_string(i);
    tolm_test::Assemble(dir_, name, sources[i], false);
    ASSERT_EQ(run({"-trace", name + ".txt", "-trace-cycle-count", "3000", name + ".o"}).status, 0);
    traces.push_back(tolm_test::ReadFile(dir_ + "/" + name + ".txt"));
  }
  ASSERT_NE(traces[0], traces[1]);
  ASSERT_NE(traces[1], traces[2]);
  std::string command;
  for (int i = 0; i < 32; ++i) {
    command += "'" + kExe + "' -trace shared.txt -trace-cycle-count 3000 in" + std::to_string(i % 3) + ".o > /dev/null & ";
  }
  command += "wait";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const Outcome o = tolm_test::Run("/bin/sh", {"-c", command}, dir_);
    EXPECT_EQ(o.rawErr, "");
    const std::string shared = tolm_test::ReadFile(dir_ + "/shared.txt");
    EXPECT_TRUE(shared == traces[0] || shared == traces[1] || shared == traces[2]) << shared.size() << " bytes";
  }
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename().string().rfind("shared.txt.", 0), std::string::npos) << entry.path();
  }
}

// A run that ends without its trace (here, without a start marker) leaves the name empty, as it
// always did, and no file beside it.
TEST_F(CommandLine, RunWithoutATraceLeavesTheNameEmpty) {
  tolm_test::WriteFile(dir_ + "/t.txt", "an older trace");
  tolm_test::WriteFile(dir_ + "/nomarker.bin", "no marker here");
  Outcome o = run({"-trace", "t.txt", "nomarker.bin"});
  EXPECT_EQ(o.err, "COULD NOT FIND START_MARKER\n");
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(tolm_test::ReadFile(dir_ + "/t.txt"), "");
  o = run({"-arch", "XYZ", "-trace", "t.txt", "block.o"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(tolm_test::ReadFile(dir_ + "/t.txt"), "");
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
    ++files;
    EXPECT_EQ(entry.path().filename().string().rfind("t.txt.", 0), std::string::npos) << entry.path();
  }
  EXPECT_GT(files, 0u);
  // A trace through a symbolic link is written into the file the link names, and the link stays.
  std::filesystem::create_symlink("t.txt", dir_ + "/link.txt");
  o = run({"-trace", "link.txt", "block.o"});
  EXPECT_EQ(o.status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ + "/link.txt"));
  EXPECT_NE(tolm_test::ReadFile(dir_ + "/t.txt").find("Loop Count:"), std::string::npos);
}

TEST_F(CommandLine, TraceNamingTheInputFileLeavesTheInputAlone) {
  const std::string before = tolm_test::ReadFile(dir_ + "/block.o");
  ASSERT_FALSE(before.empty());
  Outcome o = run({"-trace", "block.o", "block.o"});
  EXPECT_TRUE(
      isReport(o.out, "COULD NOT OPEN FILE -  block.o: is also the input file block.o; not overwriting it\n", "KTE",
               false));
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(tolm_test::ReadFile(dir_ + "/block.o"), before);

  // An input that does not exist yet is not made by the trace either.
  o = run({"-trace", "later.o", "./later.o"});
  EXPECT_EQ(o.out, "COULD NOT OPEN FILE -  later.o: is also the input file ./later.o; not overwriting it\n");
  EXPECT_EQ(o.err, "open ./later.o: no such file or directory\n");
  EXPECT_FALSE(tolm_test::Exists(dir_ + "/later.o"));

  // Another name for the same file is caught too.
  o = run({"-trace", "./block.o", "block.o"});
  EXPECT_TRUE(
      isReport(o.out, "COULD NOT OPEN FILE -  ./block.o: is also the input file block.o; not overwriting it\n",
               "KTE", false));
  EXPECT_EQ(tolm_test::ReadFile(dir_ + "/block.o"), before);
}

// Fragments without uops take no allocation slot, so a block of unsupported instructions brings every
// iteration into the first cycles. The trace then keeps the first fragments its cell budget allows,
// says so on standard error, and the report is the same as without a trace.
TEST_F(CommandLine, TraceOfAFloodOfFragmentsIsCutWithANote) {
  tolm_test::Assemble(dir_, "flood",
                      ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n .rept 100\n fbld (%rsi)\n .endr\n"
                      " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n",
                      false);
  const Outcome plain = run({"flood.o"});
  const Outcome traced = run({"-trace", "t.txt", "-trace-cycle-count", "10000", "flood.o"});
  EXPECT_EQ(traced.status, 0);
  EXPECT_EQ(traced.out, plain.out);
  EXPECT_TRUE(std::regex_match(traced.rawErr, std::regex("NOTE: the trace shows the first [0-9]+ fragments only: "
                                                         "a trace holds at most [0-9]+ cells\n")))
      << traced.rawErr;
  const std::string trace = tolm_test::ReadFile(dir_ + "/t.txt");
  // At most two rows per fragment kept (its instruction's and its own), each of 10,000 cells.
  EXPECT_LT(trace.size(), size_t{2} * (size_t{1} << 25) + (size_t{1} << 20));
  EXPECT_NE(trace.find("fbld"), std::string::npos);
  EXPECT_NE(trace.rfind("Loop Count:"), std::string::npos);
}

// The size limit is decided from the decoded block, before any simulation.
TEST_F(CommandLine, BlockAboveTheSizeLimitIsRefused) {
  const std::string block = [](int nops) {
    return ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n .rept " + std::to_string(nops) +
           "\n nop\n .endr\n mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n";
  }(100001);
  tolm_test::Assemble(dir_, "big", block, false);
  Outcome o = run({"big.o"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "FATAL: the block holds more than 100000 instructions, the most tolm simulates\n");
  EXPECT_NE(o.rawErr, o.err);  // with the date-time prefix
}

}  // namespace
