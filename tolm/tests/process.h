// Runs the built tolm binary and collects what it prints.
#pragma once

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

// How a program is started besides its arguments.
struct Launch {
  std::string input = "/dev/null";  // standard input
  unsigned long long addressSpace = 0;  // RLIMIT_AS of the program, in bytes; 0 for none
  // When not empty, standard input is a pipe instead, written these pieces in turn: the first whole
  // before the program starts, each next once the program has read everything before it. So the
  // program's first read takes the first piece whole, and no read runs across two pieces.
  std::vector<std::string> pieces = {};
};

// Runs `program` with `arguments` in `directory`.
Outcome Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& directory,
            const Launch& launch = {});

// A fresh, empty directory of its own, named after `name`; removed when the test program ends.
std::string FreshDirectory(const std::string& name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);

// Assembles `source` (GNU as syntax) into `directory`/`name`.o; with `raw` the .text bytes alone
// go to `directory`/`name`.bin. Answers the path of the file made.
std::string Assemble(const std::string& directory, const std::string& name, const std::string& source, bool raw);

}  // namespace tolm_test
