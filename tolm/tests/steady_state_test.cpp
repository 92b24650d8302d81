// Loops whose pipeline takes dozens of iterations to settle, on the built-in configuration: the run
// must not stop before it has, and must then report the steady state exactly.
//
// Each loop retires faster than its steady state while it fills (the divider starts idle, or the
// loads of the first iterations have the ports to themselves), in a rhythm of its own that repeats
// for 10 to 70 iterations. A
// report of that rhythm claims fewer cycles per iteration than the busiest port takes, which no
// steady pipeline can do: a port takes one uop a cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "arch/arch.h"
#include "constants/constants.h"
#include "process.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

struct Loop {
  const char* name;
  const char* model;
  const char* body;  // GNU as, Intel syntax
  double steady;     // cycles per iteration of the steady state
};

const Loop kLoops[] = {
    // The divide's two port-0 uops keep the divider 3 cycles each, 6 an iteration, more than its
    // four port-5 uops take; the divider starts idle and lets the first iterations through at the
    // issue width until its busy time overtakes the cycle count.
    {"a 32-bit divide whose backlog grows", "KTE", "xor edx, edx\nmov eax, ecx\ndiv ebx\nadd rsi, rdx", 6.0},
    // The same with a 64-bit divide (the 32-bit form's figures) behind a load.
    {"a 64-bit divide behind a load", "KTE", "mov rsi, [rbx+0x28]\nxor edx, edx\nmov rax, rsi\ndiv r12\ncmp rcx, rdx",
     6.0},
    // Another 64-bit divide, behind a long NOP and a load.
    {"a 64-bit divide behind a long NOP and a load", "KTE",
     "nop dword ptr [rax]\nmov rcx, [rbx+0xb0]\nxor edx, edx\nmov rax, rcx\ndiv r12\ncmp r13, rdx", 6.0},
    // Three loads on the two load ports: 1.5 cycles, in a rhythm of 16 iterations (one gap of 4 or
    // 6 cycles after seven of 1), so a span of other than whole rhythms reads up to 3% off.
    {"a load chain behind a cold start", "KTE", "mov rax, [rdi+8]\nmov rax, [rax]\nmov rbx, [rax+16]\nadd rcx, rbx", 1.5},
    // Three loads again, 2 and 1 cycles apart by turns, with a last hiccup at iteration 67.
    {"a masked pointer chase", "KTE",
     "mov rax, [rdi+8]\nand rax, -16\nmov rax, [rax]\nmovzx eax, byte ptr [rax+0x10]\nsub eax, 7\ncmp al, 3", 1.5},
    {"a masked pointer chase", "LRK",
     "mov rax, [rdi+8]\nand rax, -16\nmov rax, [rax]\nmovzx eax, byte ptr [rax+0x10]\nsub eax, 7\ncmp al, 3", 1.5},
};

TEST(SteadyState, SlowStartUpsReportTheirSteadyFigure) {
  const std::string dir = tolm_test::FreshDirectory("SteadyState");
  int n = 0;
  for (const Loop& loop : kLoops) {
    SCOPED_TRACE(std::string(loop.name) + " on " + loop.model);
    setup(loop.model);
    const Analysis a = Analyse(tolm_test::AssembleBlock(dir, "loop" + std::to_string(n++), loop.body), nullptr);
    const constants::ConfigKnobs& c = constants::configKnobs;
    EXPECT_LT(a.result.loopCount, c.MaxLoopCount - 1) << "did not converge";
    EXPECT_NEAR(a.result.blockThroughput, loop.steady, 1e-9) << "loop count " << a.result.loopCount;
    const double measured = static_cast<double>(a.result.loopCount - c.Warmup);
    double busiest = 0;
    for (int64_t p = 0; p < arch::archKnobs.NumOfPorts; ++p) {
      int64_t uops = 0;
      for (const inst::Inst& in : a.insts) uops += in.PortStats[static_cast<size_t>(p)];
      busiest = std::max(busiest, static_cast<double>(uops) / measured);
    }
    EXPECT_GE(a.result.blockThroughput, busiest - 1e-9);
  }
}

}  // namespace
}  // namespace tolm
