// The trace file as a file, run against the built binary: written in place, so its links, owner and
// permissions stay; emptied when a run starts, so a run cut short never leaves an earlier run's
// trace under the name; nothing ever made beside it. A file that standard output or error already
// writes to is the exception: the trace joins that stream there, and nothing of the file is emptied.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "process.h"

namespace {

using tolm_test::Outcome;

const std::string kExe = TOLM_EXE;
const std::string kEarlier = "an earlier run's trace\n";

// 300 instructions: a report of some 30 KB, far more than a pipe of 4 KiB and the program's own
// output buffer hold, so a run whose standard output is not read stays in its report; and a trace of
// some 60 KB.
std::string blockSource() {
  std::string body;
  for (int i = 0; i < 75; ++i) body += " add (%rdi), %rax\n imul %rax, %rbx\n mov %rbx, 8(%rsi)\n add $1, %rcx\n";
  return ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n" + body + " mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n";
}

constexpr unsigned long long kFileSizeLimit = 16384;

class TraceFile : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = tolm_test::FreshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
    tolm_test::Assemble(dir_, "block", blockSource(), false);
    // The trace of a whole run, which every finished run below must leave.
    const Outcome o = run({"-trace", "whole.txt", "block.o"});
    ASSERT_EQ(o.status, 0) << o.rawErr;
    ASSERT_GT(o.out.size(), size_t{16384});
    whole_ = read("whole.txt");
    ASSERT_GT(whole_.size(), 2 * kFileSizeLimit);
    ASSERT_NE(whole_.find("Loop Count:"), std::string::npos);
  }
  Outcome run(const std::vector<std::string>& arguments, const tolm_test::Launch& launch = {}) {
    return tolm_test::Run(kExe, arguments, dir_, launch);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string read(const std::string& name) const { return tolm_test::ReadFile(path(name)); }
  std::set<std::string> entries() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) names.insert(entry.path().filename());
    return names;
  }
  std::string dir_, whole_;
};

// Opens `fifo` for writing once the program `pid` has opened it for reading: the program is then past
// the opening of its trace file, reading its input. -1 when the program ended first.
int writerOnceOpened(const std::string& fifo, pid_t pid) {
  for (;;) {
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 || errno != ENXIO) return fd;
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
      return -1;
    }
    usleep(1000);
  }
}

// A run cut short by a signal: while it reads its input (the trace file has been opened: it holds
// nothing), while it writes its trace (the file-size limit's signal: it holds the front of its own
// trace) or while it writes its report (the trace is whole by then). It never leaves the earlier
// run's trace under the name, nor any file beside it.
TEST_F(TraceFile, RunCutShortLeavesNoEarlierTraceAndNothingBesideTheName) {
  enum class Moment { ReadingInput, WritingTrace, WritingReport };
  struct Case {
    int signal;
    Moment moment;
  } cases[] = {
      {SIGINT, Moment::ReadingInput},   {SIGTERM, Moment::ReadingInput}, {SIGXFSZ, Moment::WritingTrace},
      {SIGPIPE, Moment::WritingReport}, {SIGINT, Moment::WritingReport}, {SIGTERM, Moment::WritingReport},
  };
  ASSERT_EQ(mkfifo(path("in.fifo").c_str(), 0600), 0) << std::strerror(errno);
  for (const Case& c : cases) {
    const char* moments[] = {"reading its input", "writing its trace", "writing its report"};
    SCOPED_TRACE(std::string(strsignal(c.signal)) + " while " + moments[static_cast<int>(c.moment)]);
    tolm_test::WriteFile(path("t.txt"), kEarlier);
    const std::set<std::string> before = entries();
    Outcome o;
    if (c.moment == Moment::ReadingInput) {
      const tolm_test::Started started = tolm_test::Start(kExe, {"-trace", "t.txt", "in.fifo"}, dir_);
      const int writer = writerOnceOpened(path("in.fifo"), started.pid);
      EXPECT_GE(writer, 0) << std::strerror(errno);
      kill(started.pid, c.signal);
      o = tolm_test::Finish(started);
      if (writer >= 0) close(writer);
    } else if (c.moment == Moment::WritingTrace) {
      tolm_test::Launch launch;
      launch.fileSize = kFileSizeLimit;
      o = run({"-trace", "t.txt", "block.o"}, launch);
    } else {
      int report[2];
      ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
      if (c.signal == SIGPIPE) {
        // A pipe nobody reads from: the first write of the report ends the run.
        close(report[0]);
      } else {
        ASSERT_GE(fcntl(report[1], F_SETPIPE_SZ, 4096), 0) << std::strerror(errno);
      }
      tolm_test::Launch launch;
      launch.output = report[1];
      const tolm_test::Started started = tolm_test::Start(kExe, {"-trace", "t.txt", "block.o"}, dir_, launch);
      close(report[1]);
      if (c.signal != SIGPIPE) {
        // The first bytes of the report: the trace is written by then, and the rest of the report
        // fills the pipe and waits there.
        char first = 0;
        ssize_t got;
        while ((got = ::read(report[0], &first, 1)) < 0 && errno == EINTR) {
        }
        EXPECT_EQ(got, 1);
        kill(started.pid, c.signal);
      }
      o = tolm_test::Finish(started);
      if (c.signal != SIGPIPE) close(report[0]);
    }
    EXPECT_EQ(o.status, 128 + c.signal) << o.rawErr;
    EXPECT_EQ(entries(), before);
    const std::string trace = read("t.txt");
    switch (c.moment) {
      case Moment::ReadingInput: EXPECT_EQ(trace, ""); break;
      case Moment::WritingTrace:
        EXPECT_EQ(trace.size(), kFileSizeLimit);
        EXPECT_EQ(whole_.compare(0, trace.size(), trace), 0) << trace.substr(0, 100);
        break;
      case Moment::WritingReport:
        EXPECT_TRUE(trace == whole_) << trace.size() << " bytes: " << trace.substr(0, 100);
        break;
    }
  }
}

// A trace that does not reach its file ends the run with the trace's message, and the name is left
// empty rather than with the part that was written.
TEST_F(TraceFile, TraceThatCannotBeWrittenLeavesTheNameEmpty) {
  tolm_test::WriteFile(path("t.txt"), kEarlier);
  const std::set<std::string> before = entries();
  tolm_test::Launch launch;
  launch.fileSize = kFileSizeLimit;
  launch.ignoredSignals = {SIGXFSZ};
  const Outcome o = run({"-trace", "t.txt", "block.o"}, launch);
  EXPECT_TRUE(std::regex_match(o.err, std::regex("FATAL: could not write the trace(: file too large)?\n"))) << o.err;
  EXPECT_EQ(o.status, 1);
  EXPECT_NE(o.out.find("Block Throughput: "), std::string::npos) << "the report is still printed";
  EXPECT_EQ(read("t.txt"), "");
  EXPECT_EQ(entries(), before);
}

// The trace is written into the file itself: a hard link to it reads the new trace, and the file
// keeps its permissions, including modes a new file would not get under the usual umask.
TEST_F(TraceFile, FileKeepsItsLinksAndPermissions) {
  for (mode_t mode : {0600, 0640, 0604, 0666, 0602}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    std::filesystem::remove(path("t.txt"));
    std::filesystem::remove(path("link.txt"));
    tolm_test::WriteFile(path("t.txt"), kEarlier);
    ASSERT_EQ(chmod(path("t.txt").c_str(), mode), 0);
    ASSERT_EQ(link(path("t.txt").c_str(), path("link.txt").c_str()), 0);
    struct stat before {};
    ASSERT_EQ(stat(path("t.txt").c_str(), &before), 0);
    const Outcome o = run({"-trace", "t.txt", "block.o"});
    EXPECT_EQ(o.status, 0) << o.rawErr;
    struct stat after {};
    ASSERT_EQ(stat(path("t.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_TRUE(read("link.txt") == whole_) << read("link.txt").substr(0, 100);
  }
}

// Root writing a trace file of another user's leaves it that user's.
TEST_F(TraceFile, FileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  constexpr uid_t kOwner = 4321;
  constexpr gid_t kGroup = 4322;
  tolm_test::WriteFile(path("t.txt"), kEarlier);
  ASSERT_EQ(chown(path("t.txt").c_str(), kOwner, kGroup), 0) << std::strerror(errno);
  const Outcome o = run({"-trace", "t.txt", "block.o"});
  EXPECT_EQ(o.status, 0) << o.rawErr;
  struct stat after {};
  ASSERT_EQ(stat(path("t.txt").c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, kOwner);
  EXPECT_EQ(after.st_gid, kGroup);
  EXPECT_TRUE(read("t.txt") == whole_) << read("t.txt").substr(0, 100);
}

// How a run's standard output or error is given: read by the test (Captured), or open on the trace
// file as a shell opens it for >> (Append), > (Truncate), <> (ReadWrite: at offset 0, nothing
// emptied), < (ReadOnly), or for 2>&1 (AsOutput: standard output's own open file).
enum class As { Captured, Append, Truncate, ReadWrite, ReadOnly, AsOutput };

int openAs(const std::string& file, As as) {
  const int flags = as == As::Append     ? O_WRONLY | O_APPEND
                    : as == As::Truncate ? O_WRONLY | O_TRUNC
                    : as == As::ReadOnly ? O_RDONLY
                                         : O_RDWR;
  return open(file.c_str(), flags | O_CLOEXEC);
}

// A block that holds a second start marker: its run warns on standard error before the trace.
const std::string kMarkedSource =
    ".text\n mov $111, %ebx\n .byte 0x64, 0x67, 0x90\n add %eax, %ecx\n mov $111, %ebx\n"
    " .byte 0x64, 0x67, 0x90\n imul %rcx, %rdx\n mov $222, %ebx\n .byte 0x64, 0x67, 0x90\n";

// A trace named as the file that standard output or error already writes to goes through that
// stream's own open file, so the file ends as a terminal shows the run: what it held before (the
// shell's >> keeps it), then what the stream wrote before the trace (the notes on standard error),
// the trace, and after it the report when the file is standard output's. Nothing is emptied, and
// nothing is written over but where the stream itself writes (<>), whether the trace names the file
// or /dev/stdout or /dev/stderr; the pieces are taken from runs that write them apart.
TEST_F(TraceFile, TraceToTheFileOfAStandardStreamGoesThroughThatStream) {
  tolm_test::Assemble(dir_, "marked", kMarkedSource, false);
  enum Part { Earlier, Notes, Trace, Report };
  struct Case {
    std::string trace, input;
    std::string redirections;  // the same standard output and error from a shell
    As out, err;
    std::vector<Part> file;  // what t.txt holds after the run
  } cases[] = {
      {"t.txt", "block.o", ">> t.txt", As::Append, As::Captured, {Earlier, Trace, Report}},
      {"/dev/stdout", "block.o", ">> t.txt", As::Append, As::Captured, {Earlier, Trace, Report}},
      {"t.txt", "block.o", "> t.txt", As::Truncate, As::Captured, {Trace, Report}},
      {"/dev/stdout", "block.o", "> t.txt", As::Truncate, As::Captured, {Trace, Report}},
      // <> neither empties nor appends: the stream writes from the file's start, over what it held.
      {"t.txt", "block.o", "1<> t.txt", As::ReadWrite, As::Captured, {Trace, Report}},
      {"t.txt", "marked.o", "2>> t.txt", As::Captured, As::Append, {Earlier, Notes, Trace}},
      {"/dev/stderr", "marked.o", "2>> t.txt", As::Captured, As::Append, {Earlier, Notes, Trace}},
      {"t.txt", "marked.o", ">> t.txt 2>&1", As::Append, As::AsOutput, {Earlier, Notes, Trace, Report}},
      {"/dev/stderr", "marked.o", ">> t.txt 2>&1", As::Append, As::AsOutput, {Earlier, Notes, Trace, Report}},
      // Both streams write to the file, each through an open file of its own: standard output's
      // takes the trace (standard error's would write it over the file's head).
      {"t.txt", "block.o", ">> t.txt 2<> t.txt", As::Append, As::ReadWrite, {Earlier, Trace, Report}},
  };
  struct Apart {
    std::string trace, report, notes;
  };
  std::map<std::string, Apart> apart;
  for (const std::string input : {"block.o", "marked.o"}) {
    const Outcome traced = run({"-trace", "apart.txt", input});
    const Outcome plain = run({input});
    ASSERT_EQ(traced.status, 0) << traced.rawErr;
    ASSERT_EQ(plain.status, 0) << plain.rawErr;
    apart[input] = {read("apart.txt"), plain.out, traced.rawErr};
  }
  ASSERT_TRUE(apart["block.o"].trace == whole_);
  ASSERT_EQ(apart["block.o"].notes, "");
  ASSERT_NE(apart["marked.o"].notes.find("WARNING: the block holds a start marker"), std::string::npos);
  const std::string earlier = "earlier\n";
  for (const Case& c : cases) {
    SCOPED_TRACE("tolm -trace " + c.trace + " " + c.input + " " + c.redirections);
    const Apart& written = apart[c.input];
    tolm_test::WriteFile(path("t.txt"), earlier);
    tolm_test::Launch launch;
    if (c.out != As::Captured) launch.output = openAs(path("t.txt"), c.out);
    if (c.err == As::AsOutput) {
      launch.errorOutput = launch.output;
    } else if (c.err != As::Captured) {
      launch.errorOutput = openAs(path("t.txt"), c.err);
    }
    ASSERT_TRUE((c.out == As::Captured || launch.output >= 0) && (c.err == As::Captured || launch.errorOutput >= 0))
        << std::strerror(errno);
    const Outcome o = run({"-trace", c.trace, c.input}, launch);
    if (launch.output >= 0) close(launch.output);
    if (launch.errorOutput >= 0 && launch.errorOutput != launch.output) close(launch.errorOutput);
    EXPECT_EQ(o.status, 0) << o.rawErr;
    EXPECT_TRUE(o.out == (c.out == As::Captured ? written.report : "")) << o.out.substr(0, 200);
    EXPECT_EQ(o.rawErr, c.err == As::Captured ? written.notes : "");
    std::string expected;
    for (Part part : c.file) {
      expected += part == Earlier ? earlier
                  : part == Notes ? written.notes
                  : part == Trace ? written.trace
                                  : written.report;
    }
    const std::string file = read("t.txt");
    EXPECT_TRUE(file == expected) << file.size() << " bytes, not " << expected.size()
                                  << "; head: " << file.substr(0, 200);
  }
}

// /dev/stdout or /dev/stderr on a pipe is opened as the pipe itself, as it always was: what reads the
// pipe gets the notes, the trace and the report in the order they were written.
TEST_F(TraceFile, TraceToAStandardStreamOnAPipeComesInOrder) {
  tolm_test::Assemble(dir_, "marked", kMarkedSource, false);
  struct Case {
    std::string trace, input, redirections;
  } cases[] = {
      {"/dev/stdout", "block.o", ""},
      {"/dev/stdout", "marked.o", "2>/dev/null"},
      {"/dev/stderr", "marked.o", "2>&1"},
  };
  for (const Case& c : cases) {
    const std::string command = "exec '" + kExe + "' -trace " + c.trace + " " + c.input + " " + c.redirections;
    SCOPED_TRACE(command);
    const Outcome traced = run({"-trace", "apart.txt", c.input});
    const Outcome plain = run({c.input});
    const Outcome o = tolm_test::Run("/bin/sh", {"-c", "(" + command + ") | cat"}, dir_);
    EXPECT_EQ(o.status, 0) << o.rawErr;
    EXPECT_EQ(o.rawErr, "");
    const std::string notes = c.redirections == "2>&1" ? traced.rawErr : "";
    EXPECT_TRUE(o.out == notes + read("apart.txt") + plain.out) << o.out.size() << " bytes: " << o.out.substr(0, 200);
  }
}

// A trace that cannot be written through a standard stream's open file ends the run with the trace's
// message, as any trace that does not reach its file, and leaves the file with what it held and the
// part of the trace that was written: nothing of it is emptied.
TEST_F(TraceFile, TraceThatCannotBeWrittenThroughAStandardStreamEmptiesNothing) {
  const std::string earlier = "earlier\n";
  for (const std::string name : {"t.txt", "/dev/stdout"}) {
    SCOPED_TRACE(name);
    tolm_test::WriteFile(path("t.txt"), earlier);
    tolm_test::Launch launch;
    launch.fileSize = kFileSizeLimit;
    launch.ignoredSignals = {SIGXFSZ};
    launch.output = openAs(path("t.txt"), As::Append);
    const Outcome o = run({"-trace", name, "block.o"}, launch);
    close(launch.output);
    EXPECT_TRUE(std::regex_match(o.err, std::regex("FATAL: could not write the trace(: file too large)?\n"))) << o.err;
    EXPECT_EQ(o.status, 1);
    const std::string file = read("t.txt");
    EXPECT_TRUE(file == (earlier + whole_).substr(0, kFileSizeLimit))
        << file.size() << " bytes: " << file.substr(0, 100);
  }
}

// A standard output that only reads the trace file (1< t.txt) cannot take the trace: the file is then
// a trace file of its own, emptied and written whole, and only the report fails.
TEST_F(TraceFile, StandardOutputReadingTheTraceFileTakesNoTrace) {
  tolm_test::WriteFile(path("t.txt"), kEarlier);
  tolm_test::Launch launch;
  launch.output = openAs(path("t.txt"), As::ReadOnly);
  const Outcome o = run({"-trace", "t.txt", "block.o"}, launch);
  close(launch.output);
  EXPECT_TRUE(std::regex_match(o.err, std::regex("FATAL: could not write the report(: bad file descriptor)?\n")))
      << o.err;
  EXPECT_EQ(o.status, 1);
  EXPECT_TRUE(read("t.txt") == whole_) << read("t.txt").substr(0, 100);
}

// A standard stream the run starts without (closed by the shell: 2>&-, <&-, >&-) lends its number to
// no file of the run's: the trace file is written from its start, holding the trace alone, or what it
// held, the trace and the report when standard output appends to it. A note or warning for a closed
// standard error is lost, never written into the trace file; a closed standard output still ends the
// run with the report's message.
TEST_F(TraceFile, ClosedStandardStreamLendsItsNumberToNoFile) {
  tolm_test::Assemble(dir_, "marked", kMarkedSource, false);
  // The pieces, from runs that write them apart: the wide window's trace comes with a note.
  const Outcome wide = run({"-trace", "wide.txt", "-trace-cycle-count", "20000", "marked.o"});
  const Outcome traced = run({"-trace", "apart.txt", "marked.o"});
  const Outcome plain = run({"marked.o"});
  ASSERT_EQ(wide.status, 0) << wide.rawErr;
  ASSERT_NE(wide.err.find("NOTE: "), std::string::npos) << wide.err;
  ASSERT_NE(traced.err.find("WARNING: the block holds a start marker"), std::string::npos) << traced.err;
  ASSERT_EQ(plain.status, 0) << plain.rawErr;
  const std::string earlier = "earlier\n";
  struct Case {
    std::string arguments, redirections;
    std::string file;  // what t.txt holds after the run
    int status;
    std::string err;  // what the shell's standard error got
  } cases[] = {
      {"-trace t.txt -trace-cycle-count 20000 marked.o", "> /dev/null 2>&-", read("wide.txt"), 0, ""},
      {"-trace t.txt marked.o", "> /dev/null 2>&- <&-", read("apart.txt"), 0, ""},
      {"-trace t.txt marked.o", ">> t.txt 2>&-", earlier + read("apart.txt") + plain.out, 0, ""},
      {"-trace t.txt block.o", ">&-", whole_, 1, "FATAL: could not write the report: bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    const std::string command = "exec '" + kExe + "' " + c.arguments + " " + c.redirections;
    SCOPED_TRACE(command);
    tolm_test::WriteFile(path("t.txt"), earlier);
    const Outcome o = tolm_test::Run("/bin/sh", {"-c", command}, dir_);
    EXPECT_EQ(o.status, c.status) << o.rawErr;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
    const std::string file = read("t.txt");
    EXPECT_TRUE(file == c.file) << file.size() << " bytes, not " << c.file.size() << "; head: " << file.substr(0, 100);
  }
}

}  // namespace
