// The trace file as a file, run against the built binary: written in place, so its links, owner and
// permissions stay; emptied when a run starts, so a run cut short never leaves an earlier run's
// trace under the name; nothing ever made beside it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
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

}  // namespace
