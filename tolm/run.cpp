#include "tolm/run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <filesystem>
#include <system_error>
#include <vector>

#include "infra/platform/flags.h"
#include "infra/platform/log.h"
#include "inst/zan/bridge.h"
#include "tolm/analyse.h"
#include "tolm/block.h"
#include "tolm/options.h"
#include "tolm/setup.h"
#include "tolm/version.h"

namespace tolm {

RunState runState;

namespace {

constexpr const char* kOutOfMemory = "FATAL: out of memory";

int run(int argc, char** argv);

// Two names of one existing file, or two spellings of one path that does not exist yet.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  if (stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0) {
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
  }
  std::error_code errorA, errorB;
  std::filesystem::path pathA = std::filesystem::weakly_canonical(std::filesystem::absolute(a, errorA), errorA);
  std::filesystem::path pathB = std::filesystem::weakly_canonical(std::filesystem::absolute(b, errorB), errorB);
  return !errorA && !errorB && pathA == pathB;
}

std::string lowerFirst(std::string reason) {
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  return reason;
}

// A trace that goes to a regular file is written to a file of its own beside that name and renamed
// into place once whole, so that runs sharing one trace path leave one run's whole trace, never a
// mix of several. The name itself is opened at once, as before: it is made if missing, a name that
// cannot be written is refused up front, and a run that ends without a trace leaves it empty.
struct PendingTrace {
  int named = -1;          // the trace's own name, open for writing
  std::string temporary;   // the file the trace is written to; empty when it is written in place
  std::string target;      // what `temporary` is renamed to: the name, through any symbolic links
};
PendingTrace pendingTrace;

// The file the trace is written to before it takes its name; null when it cannot be made there (a
// directory that takes no new file), and the trace is then written in place.
std::FILE* besideName(const std::string& path, const struct stat& named) {
  std::error_code error;
  std::string target = std::filesystem::canonical(path, error).string();
  if (error) return nullptr;
  std::string temporary = target + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return nullptr;
  // The file that replaces the name keeps its permissions.
  std::FILE* file = fchmod(fd, named.st_mode & 07777) == 0 ? fdopen(fd, "w") : nullptr;
  if (file == nullptr) {
    close(fd);
    unlink(temporary.c_str());
    return nullptr;
  }
  pendingTrace.temporary = std::move(temporary);
  pendingTrace.target = std::move(target);
  return file;
}

// The trace file cannot be opened: said on standard output, with the system's reason, and the run
// goes on without a trace.
void couldNotOpen(const std::string& path) {
  std::printf("COULD NOT OPEN FILE -  open %s: %s\n", path.c_str(), lowerFirst(std::strerror(errno)).c_str());
}

// Creating the trace file empties it, so a trace file that is one of the input arguments is refused
// before anything is written: the run goes on without a trace, as for any file that cannot be made.
void openTrace(const std::string& path, int64_t cycleCount, const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (sameFile(path, argument)) {
      std::printf("COULD NOT OPEN FILE -  %s: is also the input file %s; not overwriting it\n", path.c_str(),
                  argument.c_str());
      return;
    }
  }
  int fd;
  do {
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    couldNotOpen(path);
    return;
  }
  struct stat named {};
  const bool regular = fstat(fd, &named) == 0 && S_ISREG(named.st_mode);
  // Standard output or error sent to the same file (-trace /dev/stdout > file) keeps writing to it.
  bool shared = false;
  for (int standard : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat stream {};
    shared = shared || (fstat(standard, &stream) == 0 && stream.st_dev == named.st_dev && stream.st_ino == named.st_ino);
  }
  std::FILE* file = regular && !shared ? besideName(path, named) : nullptr;
  if (file != nullptr) {
    pendingTrace.named = fd;
  } else {
    // In place: a device or a pipe (/dev/stdout) is written as it is, a regular file emptied first.
    if ((regular && ftruncate(fd, 0) != 0) || (file = fdopen(fd, "w")) == nullptr) {
      couldNotOpen(path);
      close(fd);
      return;
    }
  }
  runState.traceFile = file;
  runState.traceWindow = cycleCount > 0 ? cycleCount : kDefaultTraceCycleCount;
}

// A run that ends without its trace leaves the trace's name empty, as it leaves it when it stops
// before the trace is written; the file written beside it goes. Makes no allocation: it also runs
// when memory has run out.
void abandonTrace() {
  if (!pendingTrace.temporary.empty()) {
    unlink(pendingTrace.temporary.c_str());
    pendingTrace.temporary.clear();
    if (ftruncate(pendingTrace.named, 0) != 0) {
      // Nothing more can be done: the run already ends with its own message.
    }
  }
  if (pendingTrace.named >= 0) close(pendingTrace.named);
  pendingTrace.named = -1;
}

// Memory that runs out anywhere ends the run as a fatal condition does, never as an abort. The
// handler prints without allocating: the allocation that failed would fail again.
[[noreturn]] void outOfMemory() {
  platform::LogLine(kOutOfMemory);
  abandonTrace();
  std::exit(1);
}

// Closes the trace file; a trace that is `complete` takes its name, any other is abandoned.
void closeTrace(bool complete) {
  if (runState.traceFile != nullptr) std::fclose(runState.traceFile);
  runState.traceFile = nullptr;
  if (!complete || pendingTrace.temporary.empty()) {
    abandonTrace();
    return;
  }
  if (std::rename(pendingTrace.temporary.c_str(), pendingTrace.target.c_str()) != 0) {
    const std::string reason = lowerFirst(std::strerror(errno));
    abandonTrace();
    platform::Fatal("FATAL: could not write the trace: " + reason);
  }
  pendingTrace.temporary.clear();
  abandonTrace();
}

// A report or trace that did not reach its file (a full disk, a closed pipe) must not end as a
// success: once everything is written, the stream is flushed and its error flag read.
void checkWritten(std::FILE* stream, const char* what) {
  if (stream == nullptr) return;
  errno = 0;
  const bool flushed = std::fflush(stream) == 0;
  if (flushed && !std::ferror(stream)) return;
  std::string message = std::string("FATAL: could not write the ") + what;
  // The reason is known only when the last flush failed; an earlier failed write left just the
  // stream's error flag.
  if (!flushed && errno != 0) message += ": " + lowerFirst(std::strerror(errno));
  platform::Fatal(message);
}

}  // namespace

int Run(int argc, char** argv) {
  std::set_new_handler(outOfMemory);
  // The local time zone is read now, while memory is certainly there for it.
  tzset();
  int status = 1;
  try {
    // Library code reports a fatal condition upward; it is printed here, once, as it always was.
    status = platform::CatchFatal([argc, argv] { return run(argc, argv); });
  } catch (const std::bad_alloc&) {
    // What the handler does not see: an array whose size cannot even be computed.
    platform::LogLine(kOutOfMemory);
  }
  // A run that ended before its trace was whole.
  closeTrace(false);
  return status;
}

namespace {

int run(int argc, char** argv) {
  // Start-up: the decoder's constant tables are filled and the bridge's machine mode fixed before
  // anything can decode.
  zan::StartUp();

  platform::FlagSet flags(argc > 0 ? argv[0] : "tolm");
  Options options = DefineOptions(flags);
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (flags.Parse(arguments) != platform::FlagSet::Outcome::Parsed) return 2;

  if (*options.v) {
    std::fputs(VersionLine().c_str(), stdout);
    checkWritten(stdout, "version line");
    return 0;
  }

  if (!options.trace->empty()) openTrace(*options.trace, *options.traceCycleCount, flags.Args());

  if (flags.Args().size() != 1) {
    std::fflush(stdout);
    std::fputs((VersionLine() + UsageText(flags)).c_str(), stderr);
    closeTrace(false);
    return 1;
  }

  runState.modelName = *options.arch;
  runState.reduceOut = *options.reduceout;
  setup(runState.modelName);

  runState.inputFile = flags.Args()[0];
  std::optional<Bytes> block = readCode(runState.inputFile, kMaxBlockBytes);
  if (!block) {
    closeTrace(false);
    return 1;
  }
  // The simulation needs at least one instruction.
  if (block->empty()) platform::Fatal("FATAL: empty block: the end marker directly follows the start marker");

  analyseBlock(*block);

  checkWritten(runState.traceFile, "trace");
  closeTrace(true);
  checkWritten(stdout, "report");
  return 0;
}

}  // namespace

}  // namespace tolm
