// The bundled samples, built with the marker header the way a user builds a marked loop, run
// through the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "process.h"

namespace {

const std::string kExamples = std::string(TOLM_SOURCE_DIR) + "/examples";

// The lines between the instruction table's rule and the uop total.
int instructionRows(const std::string& report) {
  const size_t heads = report.find("|  Uops    |");
  if (heads == std::string::npos) return -1;
  size_t at = report.find('\n', report.find('\n', heads) + 1) + 1;
  int rows = 0;
  while (at < report.size() && report.compare(at, 5, "Total") != 0) {
    ++rows;
    at = report.find('\n', at) + 1;
  }
  return rows;
}

TEST(Samples, BuiltWithTheMarkerHeaderAndAnalysed) {
  const std::string dir = tolm_test::FreshDirectory("Samples");
  struct Sample {
    const char* source;
    const char* flags;
    int instructions;  // of the marked loop
  } samples[] = {
      {"sum.S", "", 4},         // add (load), add, dec, jnz
      {"chase.c", "-O2", 5},    // add, add (load), mov (load), cmp, jne as gcc lays them out
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.source);
    const std::string object = dir + "/" + s.source + ".o";
    const std::string command = std::string("gcc -c ") + s.flags + " -I " + kExamples + " " + kExamples + "/" +
                                s.source + " -o " + object;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const char* model : {"WRN", "LRK", "KTE", "KTX"}) {
      SCOPED_TRACE(model);
      tolm_test::Outcome o = tolm_test::Run(TOLM_EXE, {"-arch", model, object}, dir);
      EXPECT_EQ(o.rawErr, "");
      EXPECT_EQ(o.status, 0);
      EXPECT_NE(o.out.find("Architecture  -  " + std::string(model) + "\n"), std::string::npos) << o.out;
      EXPECT_EQ(instructionRows(o.out), s.instructions) << o.out;
      EXPECT_EQ(o.out.find("There was an unsupported instruction"), std::string::npos) << o.out;
    }
  }
}

// The trace of the sample: a header row over the window, then per iteration and instruction one
// row with the instruction and one per fragment.
TEST(Samples, TraceOfTheSumLoop) {
  const std::string dir = tolm_test::FreshDirectory("SampleTrace");
  const std::string object = dir + "/sum.o";
  const std::string command = "gcc -c -I " + kExamples + " " + kExamples + "/sum.S -o " + object;
  ASSERT_EQ(std::system(command.c_str()), 0);
  tolm_test::Outcome o = tolm_test::Run(TOLM_EXE, {"-trace", "t.txt", "-trace-cycle-count", "30", object}, dir);
  ASSERT_EQ(o.status, 0);
  const std::string trace = tolm_test::ReadFile(dir + "/t.txt");
  ASSERT_FALSE(trace.empty());
  const std::string header = trace.substr(0, trace.find('\n'));
  EXPECT_EQ(header.substr(0, 14), "it|in|Dissasem");
  EXPECT_EQ(header.substr(header.find(':') + 1), "012345678901234567890123456789");
  // Iteration 0 begins with instruction 0 of the loop.
  const std::string second = trace.substr(header.size() + 1, trace.find('\n', header.size() + 1) - header.size() - 1);
  EXPECT_EQ(second.substr(0, 6), " 0| 0|");
}

}  // namespace
