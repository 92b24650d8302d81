// The program entry's run sequence and the run state it keeps at program scope.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tolm {

struct RunState {
  std::string modelName;    // the arch option as written
  std::string inputFile;    // the one positional argument
  std::string programPath;  // filled by the set-up
  bool reduceOut = false;   // the reduceout switch
  std::FILE* traceFile = nullptr;
  int64_t traceWindow = 150;
};

extern RunState runState;

// Around the writing of the trace, once the simulation is done: BeginTrace takes the trace file for
// this run (a regular file of its own is locked and emptied; a file that standard output or error
// writes to gets that stream's pending output first, and the trace then follows it), EndTrace
// flushes and closes it before the report is printed. A trace that did not reach a file of its own
// is emptied; in a file shared with a standard stream it stays as far as it got. Either way the run
// ends with its message once the report is out.
void BeginTrace();
void EndTrace();

// Runs the whole program and answers its exit status. A fatal condition (platform::FatalError) is
// printed on standard error behind the date and time and answers 1; so does memory that runs out.
int Run(int argc, char** argv);

}  // namespace tolm
