/*
 * Helpers for tests: reading and writing files, making a scratch directory per call that is
 * removed when the process ends, running a program as a child with its output captured, and
 * assembling snippets with `as` and `objcopy`. Start forks and execs the program with stdin taken
 * from a file or from a pipe already holding the first piece, stdout and stderr sent to `.stdout`
 * and `.stderr` in the given directory, and optional limits and signal dispositions. Finish writes
 * the remaining pieces, waits, then reads back and deletes the captured files. Run is Start
 * followed by Finish.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include <gtest/gtest.h>

// Passed to execve, so the child gets the test process's environment.
extern char** environ;

namespace tolm_test {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

namespace {
// The directories this process made; removed when it ends, so nothing piles up between runs.
struct Made {
  std::vector<std::string> dirs;
  // Taken at static initialisation, so a forked child, which inherits this object, can tell that
  // it is not the owner.
  pid_t owner = getpid();
  ~Made() {
    // A death test's child ends through exit too; the directories are its parent's to remove.
    if (getpid() != owner) return;
    std::error_code ignored;
    for (const std::string& dir : dirs) std::filesystem::remove_all(dir, ignored);
  }
};
Made made;
}  // namespace

std::string FreshDirectory(const std::string& name) {
  // A directory of its own for every call (mkdtemp), so two test runs sharing a build tree, or two
  // tests of one name, never write into each other's files.
  std::filesystem::path base = std::filesystem::path(TOLM_BINARY_DIR) / "tolm-test-dirs";
  std::filesystem::create_directories(base);
  std::string pattern = (base / (name + "-XXXXXX")).string();
  // mkdtemp fills in the XXXXXX of `pattern` in place, so `pattern` becomes the path of the
  // directory it made.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a directory like " + pattern);
  made.dirs.push_back(pattern);
  return pattern;
}

namespace {

// Retries after EINTR and after partial writes; a failed or zero-length write gives false.
bool writeAll(int fd, const std::string& bytes) {
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// A pipe that holds the largest of `pieces` at once, with the first written into it.
bool openFeed(const std::vector<std::string>& pieces, int (&feed)[2]) {
  // The first piece is written before the child exists, so the pipe must hold it whole or the
  // write would block forever. Later pieces are written only into an empty pipe, so the program
  // never sees two pieces in one read.
  size_t largest = 4096;
  for (const std::string& piece : pieces) largest = std::max(largest, piece.size());
  if (pipe2(feed, O_CLOEXEC) != 0) return false;
  // F_SETPIPE_SZ returns the size actually set, which may be larger; a request above the system's
  // limit fails, and so does openFeed.
  const int size = fcntl(feed[1], F_SETPIPE_SZ, static_cast<int>(largest));
  return size >= 0 && static_cast<size_t>(size) >= largest && writeAll(feed[1], pieces[0]);
}

void closeFeed(int (&feed)[2]) {
  for (int& fd : feed) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

}  // namespace

Started Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
              const Launch& launch) {
  const std::string outPath = directory + "/.stdout", errPath = directory + "/.stderr";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  Started started;
  started.directory = directory;
  if (!launch.pieces.empty()) {
    if (!openFeed(launch.pieces, started.feed)) {
      ADD_FAILURE() << "cannot make the pipe for " << program << ": " << std::strerror(errno);
      closeFeed(started.feed);
      return {};
    }
    // The first piece is already in the pipe; Finish writes the rest.
    started.pieces.assign(launch.pieces.begin() + 1, launch.pieces.end());
  }
  // fork and exec rather than posix_spawn: the limits are set in the child alone.
  const pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << program;
    closeFeed(started.feed);
    return {};
  }
  if (pid == 0) {
    // Both pipe ends are O_CLOEXEC, so after exec only the copy on fd 0 stays open in the program,
    // which then sees end of input once the parent closes its write end.
    const int in = started.feed[0] >= 0 ? started.feed[0] : open(launch.input.c_str(), O_RDONLY);
    const int out = launch.output >= 0 ? launch.output : open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err =
        launch.errorOutput >= 0 ? launch.errorOutput : open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 126 marks a failure to set up the child, and 127 below marks a failed exec.
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (chdir(directory.c_str()) != 0) _exit(126);
    if (launch.addressSpace != 0) {
      const rlimit limit{launch.addressSpace, launch.addressSpace};
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    if (launch.fileSize != 0) {
      // Passing RLIMIT_FSIZE raises SIGXFSZ, whose default action dumps core; a core limit of zero
      // keeps that from writing a core file.
      const rlimit limit{launch.fileSize, launch.fileSize}, noCore{0, 0};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || setrlimit(RLIMIT_CORE, &noCore) != 0) _exit(126);
    }
    sigset_t none;
    sigemptyset(&none);
    // The signal mask survives fork and exec, so it is cleared to start the program with no signal
    // blocked.
    if (sigprocmask(SIG_SETMASK, &none, nullptr) != 0) _exit(126);
    for (int number = 1; number < NSIG; ++number) {
      const bool ignored =
          std::find(launch.ignoredSignals.begin(), launch.ignoredSignals.end(), number) != launch.ignoredSignals.end();
      std::signal(number, ignored ? SIG_IGN : SIG_DFL);  // fails harmlessly for SIGKILL, SIGSTOP and unused numbers
    }
    execve(program.c_str(), argv.data(), environ);
    _exit(127);
  }
  started.pid = pid;
  return started;
}

Outcome Finish(const Started& started) {
  Outcome outcome;
  // Without a child there is nothing to wait for, and a default Outcome is returned.
  if (started.pid < 0) return outcome;
  const std::string outPath = started.directory + "/.stdout", errPath = started.directory + "/.stderr";
  int status = 0;
  rusage usage{};
  bool ended = false;
  if (started.feed[0] >= 0) {
    // Each next piece once the pipe is empty, while the program runs; the parent's own read end keeps
    // a write from failing when the program has stopped reading.
    for (size_t i = 0; i < started.pieces.size() && !ended; ++i) {
      // Polls each millisecond until the pipe is empty (a failing ioctl counts as empty) or the
      // child has ended. With pieces A, B and C, A was written by Start, B goes in once A is read,
      // and C once B is.
      for (int waiting = 1; waiting > 0 && !ended;) {
        if (ioctl(started.feed[0], FIONREAD, &waiting) != 0) waiting = 0;
        if (waiting > 0) usleep(1000);
        ended = wait4(started.pid, &status, WNOHANG, &usage) == started.pid;
      }
      if (!ended && !writeAll(started.feed[1], started.pieces[i])) ADD_FAILURE() << "cannot write to the program";
    }
    // `started` is const, so its descriptors are closed through a copy; closing the write end
    // gives the program end of input.
    int feed[2] = {started.feed[0], started.feed[1]};
    closeFeed(feed);
  }
  // Skipped when the WNOHANG poll has already reaped the child; retried if a signal interrupts the
  // wait.
  while (!ended && wait4(started.pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  // Death by a signal is reported as 128 plus its number, as shells do: SIGKILL, 9, gives 137.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  outcome.peakKB = usage.ru_maxrss;
  outcome.out = ReadFile(outPath);
  outcome.rawErr = ReadFile(errPath);
  // Each stderr line loses a leading date-and-time stamp, so `err` can be compared exactly;
  // `rawErr` keeps the lines as written.
  static const std::regex prefix("^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ");
  size_t start = 0;
  while (start < outcome.rawErr.size()) {
    size_t end = outcome.rawErr.find('\n', start);
    end = end == std::string::npos ? outcome.rawErr.size() : end + 1;
    outcome.err += std::regex_replace(outcome.rawErr.substr(start, end - start), prefix, "",
                                      std::regex_constants::format_first_only);
    start = end;
  }
  // Removed so that the capture files do not stay among the test's own files.
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return outcome;
}

Outcome Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
            const Launch& launch) {
  return Finish(Start(program, arguments, directory, launch));
}

std::string Assemble(const std::string& directory, const std::string& name, const std::string& source, bool raw) {
  std::string base = directory + "/" + name;
  WriteFile(base + ".s", source);
  std::string command = "as --64 -o " + base + ".o " + base + ".s";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("as failed: " + command);
  // With `raw`, only the .text section is copied out as bare bytes into a .bin file.
  if (!raw) return base + ".o";
  command = "objcopy -O binary -j .text " + base + ".o " + base + ".bin";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("objcopy failed: " + command);
  return base + ".bin";
}

std::vector<uint8_t> AssembleBlock(const std::string& directory, const std::string& name, const std::string& body) {
  // The body is assembled in Intel syntax without register prefixes, and the bare bytes of its
  // .text are returned.
  const std::string bytes = ReadFile(Assemble(directory, name, ".intel_syntax noprefix\n.text\n" + body + "\n", true));
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace tolm_test
