// Runs the built tolm binary and collects what it prints.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tolm_test {

struct Outcome {
  std::string out;
  std::string err;  // with each line's date-time prefix removed
  std::string rawErr;
  int status = -1;  // the exit status, or 128 + the signal that ended the program
  long peakKB = 0;  // the largest resident set of the program (and of its own children), in KiB
};

// How a program is started besides its arguments. It starts with every signal at its default action
// and none blocked, as from a shell, whatever the test program's own settings.
struct Launch {
  std::string input = "/dev/null";  // standard input
  unsigned long long addressSpace = 0;  // RLIMIT_AS of the program, in bytes; 0 for none
  unsigned long long fileSize = 0;      // RLIMIT_FSIZE of the program, in bytes, and then no core file; 0 for none
  std::vector<int> ignoredSignals = {};  // signals the program starts with ignored
  int output = -1;       // a descriptor to take as standard output; when negative, the outcome's `out` holds it
  int errorOutput = -1;  // a descriptor to take as standard error; when negative, the outcome's `err` holds it
  // When not empty, standard input is a pipe instead, written these pieces in turn: the first whole
  // before the program starts, each next once the program has read everything before it. So the
  // program's first read takes the first piece whole, and no read runs across two pieces.
  std::vector<std::string> pieces = {};
};

// A program started and not yet waited for.
struct Started {
  pid_t pid = -1;
  std::string directory;
  int feed[2] = {-1, -1};           // the pipe of Launch::pieces, when there are any
  std::vector<std::string> pieces;  // what is still to be written into it, in turn
};

// Runs `program` with `arguments` in `directory`.
Outcome Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
            const Launch& launch = {});

// Run in two steps: Start starts the program, Finish waits for it to end and collects what it printed.
Started Start(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
              const Launch& launch = {});
Outcome Finish(const Started& started);

// A fresh, empty directory of its own, named after `name`; removed when the test program ends.
std::string FreshDirectory(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Assembles `source` (GNU as syntax) into `directory`/`name`.o; with `raw` the .text bytes alone
// go to `directory`/`name`.bin. Answers the path of the file made.
std::string Assemble(const std::string& directory, const std::string& name, const std::string& source, bool raw);

// The machine code of `body`, instructions in GNU as's Intel syntax one a line, as the block a run
// cuts from between the markers; assembled in `directory` as `name`.
std::vector<uint8_t> AssembleBlock(const std::string& directory, const std::string& name, const std::string& body);

}  // namespace tolm_test
