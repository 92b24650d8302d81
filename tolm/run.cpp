#include "tolm/run.h"

#include <sys/stat.h>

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
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) {
    std::string reason = std::strerror(errno);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    std::printf("COULD NOT OPEN FILE -  open %s: %s\n", path.c_str(), reason.c_str());
    return;
  }
  runState.traceFile = file;
  runState.traceWindow = cycleCount > 0 ? cycleCount : kDefaultTraceCycleCount;
}

// Memory that runs out anywhere ends the run as a fatal condition does, never as an abort. The
// handler prints without allocating: the allocation that failed would fail again.
[[noreturn]] void outOfMemory() {
  platform::LogLine(kOutOfMemory);
  std::exit(1);
}

void closeTrace() {
  if (runState.traceFile != nullptr) std::fclose(runState.traceFile);
  runState.traceFile = nullptr;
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
  if (!flushed && errno != 0) {
    std::string reason = std::strerror(errno);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    message += ": " + reason;
  }
  platform::Fatal(message);
}

}  // namespace

int Run(int argc, char** argv) {
  std::set_new_handler(outOfMemory);
  // The local time zone is read now, while memory is certainly there for it.
  tzset();
  try {
    // Library code reports a fatal condition upward; it is printed here, once, as it always was.
    return platform::CatchFatal([argc, argv] { return run(argc, argv); });
  } catch (const std::bad_alloc&) {
    // What the handler does not see: an array whose size cannot even be computed.
    platform::LogLine(kOutOfMemory);
    return 1;
  }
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

  checkWritten(runState.traceFile, "trace");
  closeTrace();
  checkWritten(stdout, "report");
  return 0;
}

}  // namespace

}  // namespace tolm
