// Divides on the divider, with the built-in configuration: loops of independent divides (every copy
// writes its own destination, or the quotient registers are set afresh before it) run as fast as
// the divider lets them, so the block throughput is the divider's busy time per iteration, which
// the report's DV column shows. Each divider uop on port 0 keeps the divider its form's count of
// cycles: the measured reciprocal throughput of the form (the published one for x87) over its uops
// on port 0, a half rounded up.
#include <gtest/gtest.h>

#include <string>

#include "constants/constants.h"
#include "process.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

struct Loop {
  const char* models;  // the model codes the figures hold for
  const char* body;    // GNU as, Intel syntax
  double throughput;   // cycles per iteration
  double divider;      // divider cycles per iteration (the DV column)
};

const Loop kLoops[] = {
    // 32-bit divides (measured 6 cycles on KTE and KTX, 9 on LRK and WRN): two uops on port 0,
    // 3 cycles each; 4.5 rounds up to 5, so 10.
    {"KTE KTX", "xor edx, edx\nmov eax, edi\ndiv esi", 6.0, 6.0},
    {"LRK WRN", "xor edx, edx\nmov eax, edi\ndiv esi", 10.0, 10.0},
    // IDIV measured 6 on LRK and 8 on WRN.
    {"KTE KTX LRK", "xor edx, edx\nmov eax, edi\nidiv esi", 6.0, 6.0},
    {"WRN", "xor edx, edx\nmov eax, edi\nidiv esi", 8.0, 8.0},
    // A 64-bit divide is the same form and takes the 32-bit figures (measured 21 cycles on every
    // model).
    {"KTE KTX", "xor edx, edx\nmov rax, rdi\ndiv rsi", 6.0, 6.0},
    {"LRK WRN", "xor edx, edx\nmov rax, rdi\ndiv rsi", 10.0, 10.0},
    // An 8-bit divide reads ax and writes it.
    {"KTE KTX", "mov eax, edi\ndiv sil", 6.0, 6.0},
    // Divides from memory: DIV m8 measured 5 on LRK (2.5 rounds up to 3 a uop) and 8 on WRN.
    {"KTE KTX", "xor edx, edx\nmov eax, edi\ndiv dword ptr [rbx]", 6.0, 6.0},
    {"LRK", "mov eax, edi\ndiv byte ptr [rbx]", 6.0, 6.0},
    {"WRN", "mov eax, edi\ndiv byte ptr [rbx]", 8.0, 8.0},
    // Four x87 divides into st(1)..st(4): 5 cycles each (published), 20.
    {"KTE KTX LRK WRN", "fdiv st(1), st\nfdiv st(2), st\nfdiv st(3), st\nfdiv st(4), st", 20.0, 20.0},
    {"KTE KTX LRK WRN", "fdivrp st(1), st\nfdivrp st(2), st", 10.0, 10.0},
    {"KTE KTX LRK WRN", "fdiv qword ptr [rbx]\nfdivr dword ptr [rbx+0x40]", 10.0, 10.0},
    // FSQRT 8 cycles on LRK and WRN, 6 on KTE and KTX; each copy works on a value loaded afresh.
    {"LRK WRN", "fld st(1)\nfsqrt\nfld st(2)\nfsqrt", 16.0, 16.0},
    {"KTE KTX", "fld st(1)\nfsqrt\nfld st(2)\nfsqrt", 12.0, 12.0},
    // FIDIV 5 cycles: one uop on port 0 on LRK and WRN; two on KTE and KTX, 2.5 rounds up to 3 each.
    {"LRK WRN", "fld st(1)\nfidiv dword ptr [rbx]\nfld st(2)\nfidivr word ptr [rbx+0x40]", 10.0, 10.0},
    {"KTE KTX", "fld st(1)\nfidiv dword ptr [rbx]\nfld st(2)\nfidivr word ptr [rbx+0x40]", 12.0, 12.0},
    // The vector divides as before: VDIVSD measured 8 cycles on WRN, 4 on the others.
    {"WRN", "vdivsd xmm0, xmm1, xmm2\nvdivsd xmm3, xmm1, xmm2", 16.0, 16.0},
    {"KTE KTX LRK", "vdivsd xmm0, xmm1, xmm2\nvdivsd xmm3, xmm1, xmm2", 8.0, 8.0},
    // A multiply is no divide.
    {"KTE KTX LRK WRN", "imul rax, rsi\nimul rcx, rsi\nimul rdx, rsi", 3.0, 0.0},
};

TEST(Divider, IndependentDividesRunAtTheDividersPace) {
  const std::string dir = tolm_test::FreshDirectory("Divider");
  int n = 0;
  for (const Loop& loop : kLoops) {
    const Bytes bytes = tolm_test::AssembleBlock(dir, "loop" + std::to_string(n++), loop.body);
    const std::string models = loop.models;
    for (size_t at = 0; at < models.size(); at += 4) {
      const std::string model = models.substr(at, 3);
      SCOPED_TRACE(std::string(loop.body) + " on " + model);
      setup(model);
      const Analysis a = Analyse(bytes, nullptr);
      const double measured = static_cast<double>(a.result.loopCount - constants::configKnobs.Warmup);
      int64_t divider = 0;
      for (const inst::Inst& in : a.insts) divider += in.DivUnitStats;
      EXPECT_NEAR(a.result.blockThroughput, loop.throughput, 1e-9);
      EXPECT_NEAR(static_cast<double>(divider) / measured, loop.divider, 0.05);
    }
  }
}

}  // namespace
}  // namespace tolm
