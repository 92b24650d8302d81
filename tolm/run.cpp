#include "tolm/run.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>
#include <optional>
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

// The trace file. A trace named as the regular file that standard output or error already writes
// to (-trace /dev/stdout >> log.txt, -trace out.txt > out.txt) is written through that stream's own
// open file, a duplicate of its descriptor: it shares the stream's offset and its O_APPEND, so it
// lands after what the stream wrote before it (flushed first) and before what the stream writes
// next, and the file reads as a terminal would show the run. Such a file is neither locked nor
// emptied: nothing it held is lost. Standard output is the one taken when both write to the file;
// a standard descriptor that cannot write (1<file) shares nothing. Any other regular file is
// written in place, so its links, owner and permissions stay, under an exclusive lock on the file:
// the run empties it under the lock when it starts, and when its trace is ready it takes the lock,
// empties it again (another run may have written its trace meanwhile), writes the whole trace and
// lets the lock go. Runs that share a trace path thus leave one run's whole trace, never a mix, and
// a run cut short once it has emptied the file leaves it empty or with part of its own trace, never
// an earlier run's. Anything else (a device, a pipe, /dev/stdout to either) is written in place as
// it is.
struct TraceLock {
  int fd = -1;           // the file's own descriptor beside runState.traceFile's: holds the lock
  bool writing = false;  // the lock is held and the file holds this run's trace, whole or not
};
TraceLock traceLock;
// The standard stream (stdout or stderr) whose open file the trace is written through, or null.
std::FILE* traceSharedStream = nullptr;
// Why the trace could not be written, empty when it was: the run ends with it once the report is out.
std::string traceFailure;

// Takes (LOCK_EX) or lets go (LOCK_UN) of the trace file's lock. A file system that keeps no locks
// still gets the trace: the lock only keeps runs sharing the file apart.
void lockTrace(int operation) {
  while (flock(traceLock.fd, operation) != 0 && errno == EINTR) {
  }
}

bool emptyTrace(int fd) {
  int done;
  do {
    done = ftruncate(fd, 0);
  } while (done != 0 && errno == EINTR);
  return done == 0;
}

// The standard descriptor whose open file the trace at `path` is to be written through: standard
// output, or else standard error, when it is open for writing on that regular file. -1 when neither
// is.
int standardWriterOf(const std::string& path) {
  struct stat named {};
  if (stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return -1;
  for (int standard : {STDOUT_FILENO, STDERR_FILENO}) {
    const int flags = fcntl(standard, F_GETFL);
    struct stat stream {};
    if (flags >= 0 && (flags & O_ACCMODE) != O_RDONLY && fstat(standard, &stream) == 0 &&
        stream.st_dev == named.st_dev && stream.st_ino == named.st_ino) {
      return standard;
    }
  }
  return -1;
}

// The trace file cannot be opened: said on standard output, with the system's reason, and the run
// goes on without a trace.
void couldNotOpen(const std::string& path) {
  std::printf("COULD NOT OPEN FILE -  open %s: %s\n", path.c_str(), lowerFirst(std::strerror(errno)).c_str());
}

// A trace file of its own is emptied when the run starts, so a trace file that is one of the input
// arguments is refused before anything is written: the run goes on without a trace, as for any file
// that cannot be made.
void openTrace(const std::string& path, int64_t cycleCount, const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (sameFile(path, argument)) {
      std::printf("COULD NOT OPEN FILE -  %s: is also the input file %s; not overwriting it\n", path.c_str(),
                  argument.c_str());
      return;
    }
  }
  const int standard = standardWriterOf(path);
  int fd;
  if (standard >= 0) {
    fd = fcntl(standard, F_DUPFD_CLOEXEC, 0);
  } else {
    // Not O_TRUNC: the file is emptied under its lock, never while another run writes its trace.
    do {
      fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
  }
  if (fd < 0) {
    couldNotOpen(path);
    return;
  }
  // Only a regular file of its own is locked and emptied; a standard stream's file, a device or a
  // pipe is written as it is.
  struct stat named {};
  const bool own = standard < 0 && fstat(fd, &named) == 0 && S_ISREG(named.st_mode);
  if (own) {
    traceLock.fd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (traceLock.fd < 0) {
      couldNotOpen(path);
      close(fd);
      return;
    }
    lockTrace(LOCK_EX);
  }
  const bool emptied = !own || emptyTrace(fd);
  if (traceLock.fd >= 0) lockTrace(LOCK_UN);
  std::FILE* file = emptied ? fdopen(fd, "w") : nullptr;
  if (file == nullptr) {
    couldNotOpen(path);
    close(fd);
    if (traceLock.fd >= 0) close(traceLock.fd);
    traceLock.fd = -1;
    return;
  }
  runState.traceFile = file;
  traceSharedStream = standard == STDOUT_FILENO ? stdout : standard == STDERR_FILENO ? stderr : nullptr;
  runState.traceWindow = cycleCount > 0 ? cycleCount : kDefaultTraceCycleCount;
}

// Closes the trace file. A trace this run had begun to write into a file of its own and did not
// finish goes, so that a run that ends without its trace leaves the name empty; with the lock held,
// nothing of another run's is lost. In a file shared with a standard stream it stays as far as it
// got. Makes no allocation: it also runs when memory has run out.
void closeTrace() {
  // Closed first: what stdio still holds must not reach the file after it is emptied.
  if (runState.traceFile != nullptr) std::fclose(runState.traceFile);
  runState.traceFile = nullptr;
  traceSharedStream = nullptr;
  if (traceLock.writing && !emptyTrace(traceLock.fd)) {
    // Nothing more can be done: the run already ends with its own message.
  }
  traceLock.writing = false;
  // Closing the last descriptor of the file lets its lock go.
  if (traceLock.fd >= 0) close(traceLock.fd);
  traceLock.fd = -1;
}

// A standard descriptor the run was started without (2>&-) is taken by /dev/null, opened the other
// way round: standard input for writing, output and error for reading. A file the run opens itself
// then never gets its number, so a note for a closed standard error is not written into the trace
// file, and a write to the closed stream still fails (EBADF) as it would have: the note is lost, the
// report ends the run with its message. Without /dev/null the descriptor stays closed.
void reserveStandardDescriptors() {
  for (int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(standard, F_GETFD) != -1 || errno != EBADF) continue;
    int fd;
    do {
      fd = open("/dev/null", standard == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    } while (fd < 0 && errno == EINTR);
    // The lower standard descriptors are open by now, so the lowest free number is this one.
    if (fd >= 0 && fd != standard) close(fd);
  }
}

// Memory that runs out anywhere ends the run as a fatal condition does, never as an abort. The
// handler prints without allocating: the allocation that failed would fail again.
[[noreturn]] void outOfMemory() {
  platform::LogLine(kOutOfMemory);
  closeTrace();
  std::exit(1);
}

// A report or trace that did not reach its file (a full disk, a closed pipe) must not end as a
// success: once everything is written, the stream is flushed and its error flag read. Answers the
// fatal message, empty when everything was written.
std::string writeFailure(std::FILE* stream, const char* what) {
  if (stream == nullptr) return {};
  errno = 0;
  const bool flushed = std::fflush(stream) == 0;
  if (flushed && !std::ferror(stream)) return {};
  std::string message = std::string("FATAL: could not write the ") + what;
  // The reason is known only when the last flush failed; an earlier failed write left just the
  // stream's error flag.
  if (!flushed && errno != 0) message += ": " + lowerFirst(std::strerror(errno));
  return message;
}

void checkWritten(std::FILE* stream, const char* what) {
  if (std::string failure = writeFailure(stream, what); !failure.empty()) platform::Fatal(failure);
}

}  // namespace

void BeginTrace() {
  if (runState.traceFile == nullptr) return;
  // What the shared stream holds was written before the trace, so it goes to the file first.
  if (traceSharedStream != nullptr) std::fflush(traceSharedStream);
  if (traceLock.fd < 0) return;
  lockTrace(LOCK_EX);
  traceLock.writing = true;
  // Nothing of this run's is in the file yet, so its offset is still 0.
  if (!emptyTrace(traceLock.fd)) {
    platform::Fatal("FATAL: could not write the trace: " + lowerFirst(std::strerror(errno)));
  }
}

void EndTrace() {
  traceFailure = writeFailure(runState.traceFile, "trace");
  // A trace that did not reach its file goes: closeTrace empties it under the lock. The report is
  // still printed, and the run then ends with the message.
  if (traceFailure.empty()) traceLock.writing = false;
  closeTrace();
}

int Run(int argc, char** argv) {
  reserveStandardDescriptors();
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
  closeTrace();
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
    closeTrace();
    return 1;
  }

  runState.modelName = *options.arch;
  runState.reduceOut = *options.reduceout;
  setup(runState.modelName);

  runState.inputFile = flags.Args()[0];
  std::optional<Bytes> block = readCode(runState.inputFile, kMaxBlockBytes);
  if (!block) {
    closeTrace();
    return 1;
  }
  // The simulation needs at least one instruction.
  if (block->empty()) platform::Fatal("FATAL: empty block: the end marker directly follows the start marker");

  analyseBlock(*block);

  if (!traceFailure.empty()) platform::Fatal(traceFailure);
  checkWritten(stdout, "report");
  return 0;
}

}  // namespace

}  // namespace tolm
