// Common instructions, one per block, on every model with the built-in configuration: each must be
// supported, report its uop count, and put pressure on exactly the ports its kind needs (register
// moves eliminated, stores on the store-data port 4 and the store-address ports, x87 on the
// float units). Each block goes the program's way in this process: the marker search over the
// assembled object, the decode, the simulation and the report text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "constants/stored_config.h"
#include "process.h"
#include "report_rows.h"
#include "stats/classic/classic.h"
#include "tolm/analyse.h"
#include "tolm/block.h"
#include "tolm/setup.h"

namespace {

struct Case {
  const char* models;  // "*" for all four, else the model codes
  const char* insn;    // GNU as, Intel syntax
  int uops;            // 0: not checked (the models differ)
  const char* ports;   // exactly the ports that carry pressure
};

const Case kCases[] = {
    // Register moves of the default encoding, eliminated at rename: one uop on no port.
    {"*", "vmovaps ymm0, ymm1", 1, ""},
    {"*", "vmovups xmm5, xmm4", 1, ""},
    {"*", "vmovapd xmm0, xmm1", 1, ""},
    {"*", "vmovdqa ymm2, ymm3", 1, ""},
    {"*", "vmovdqu xmm2, xmm3", 1, ""},
    {"*", "movaps xmm0, xmm1", 1, ""},
    {"*", "movupd xmm0, xmm1", 1, ""},
    {"*", "movdqa xmm0, xmm1", 1, ""},
    {"*", "movdqu xmm0, xmm1", 1, ""},
    // Register moves that merge or zero part of the register run on a port.
    {"*", "movss xmm0, xmm1", 1, "5"},
    {"*", "movq xmm0, xmm1", 1, "015"},
    {"*", "vmovq xmm0, xmm1", 1, "015"},
    {"LRK WRN", "movq mm0, mm1", 1, "015"},
    {"KTE KTX", "movq mm0, mm1", 1, "05"},
    // Floating-point logic runs on port 5 alone before Skylake and on the integer ALUs after;
    // a 128- or 256-bit floating-point uop with other candidates leaves port 5 to the shuffles.
    {"LRK WRN", "vxorpd xmm1, xmm2, xmm3", 1, "5"},
    {"LRK WRN", "vandps ymm1, ymm2, ymm3", 1, "5"},
    {"KTE KTX", "vxorpd xmm1, xmm2, xmm3", 1, "015"},
    {"LRK WRN", "vblendps xmm1, xmm2, xmm3, 5", 1, "01"},
    // Stores: store data on port 4, a simple address on 2, 3 or 7, an indexed one on 2 or 3.
    {"*", "mov qword ptr [rsi+8], rax", 2, "2347"},
    {"*", "vmovaps ymmword ptr [rsi], ymm1", 2, "2347"},
    {"*", "movups xmmword ptr [rsi], xmm1", 2, "2347"},
    {"*", "vmovups ymmword ptr [rsi+rcx*4], ymm1", 2, "234"},
    {"*", "movnti qword ptr [rsi], rax", 2, "2347"},
    {"*", "vextractf128 xmmword ptr [rsi], ymm1, 1", 2, "2347"},
    {"*", "stosq", 3, "01234567"},
    {"LRK WRN", "vmaskmovps ymmword ptr [rsi], ymm1, ymm2", 4, "012347"},
    {"KTE KTX", "vmaskmovps ymmword ptr [rsi], ymm1, ymm2", 3, "02347"},
    {"KTE KTX", "vpmaskmovd xmmword ptr [rsi], xmm1, xmm2", 3, "02347"},
    // Load, operation and store of one operand.
    {"*", "add qword ptr [rsi], rax", 4, "01234567"},
    {"LRK KTE KTX", "lock add qword ptr [rsi], rax", 9, "01234567"},
    {"WRN", "lock add qword ptr [rsi], rax", 8, "01234567"},
    {"*", "rep stosq", 0, "01234567"},
    // x87 arithmetic on the float add unit (port 1 before Skylake, port 5 after), multiply and
    // divide on port 0; loads on 2 and 3; stores as above.
    {"LRK WRN", "fadd st, st(1)", 1, "1"},
    {"KTE KTX", "fadd st, st(1)", 1, "5"},
    {"LRK WRN", "fsubp st(1), st", 1, "1"},
    {"KTE KTX", "fsubp st(1), st", 1, "5"},
    {"*", "fmul st(1), st", 1, "0"},
    {"*", "fdivp st(1), st", 1, "0"},
    {"LRK WRN", "fadd qword ptr [rsi]", 2, "123"},
    {"KTE KTX", "fadd qword ptr [rsi]", 2, "235"},
    {"*", "fld qword ptr [rsi]", 1, "23"},
    {"LRK WRN", "fld st(1)", 1, "01"},
    {"KTE KTX", "fld st(1)", 1, "05"},
    {"LRK WRN", "fild dword ptr [rsi]", 2, "0123"},
    {"KTE KTX", "fild dword ptr [rsi]", 2, "235"},
    {"*", "fstp qword ptr [rsi]", 2, "2347"},
    {"*", "fst dword ptr [rsi]", 2, "2347"},
    {"*", "fistp dword ptr [rsi]", 3, "12347"},
    {"LRK WRN", "fxch st(1)", 2, "01"},
    {"KTE KTX", "fxch st(1)", 2, "0156"},
    {"LRK WRN", "fcomip st, st(1)", 3, "015"},
    {"KTE KTX", "fcomip st, st(1)", 3, "05"},
    // 512-bit and masked stores on the model that has them.
    {"KTX", "vmovaps zmmword ptr [rsi], zmm1", 2, "2347"},
    {"KTX", "vmovaps zmmword ptr [rsi]{k1}, zmm1", 2, "2347"},
    {"KTX", "vmovdqu32 ymmword ptr [rsi]{k1}, ymm1", 2, "2347"},
    {"KTX", "vmovaps zmm0, zmm1", 1, ""},
};

bool runsOn(const Case& c, const std::string& model) {
  return std::string(c.models) == "*" || (" " + std::string(c.models) + " ").find(" " + model + " ") != std::string::npos;
}

class CommonInstructions : public testing::Test {
 protected:
  void SetUp() override { dir_ = tolm_test::FreshDirectory("common_instructions"); }
  std::string dir_;
};

TEST_F(CommonInstructions, SupportedWithTheirUopsAndPorts) {
  const tolm::Deciphered document = tolm::decrypt(tolm::constants::ConfigKey(), tolm::constants::StoredConfigDocument());
  ASSERT_FALSE(document.error);
  std::vector<std::optional<tolm::Bytes>> blocks;
  for (const Case& c : kCases) {
    const std::string object = tolm_test::Assemble(
        dir_, "b" + std::to_string(blocks.size()),
        std::string(".intel_syntax noprefix\n.text\nmov ebx, 111\n.byte 0x64, 0x67, 0x90\n") + c.insn +
            "\nmov ebx, 222\n.byte 0x64, 0x67, 0x90\n",
        false);
    blocks.push_back(tolm::readCode(object, tolm::kMaxBlockBytes));
  }
  for (const char* model : {"LRK", "WRN", "KTE", "KTX"}) {
    tolm::setupFromDocument(document.plain, model);
    for (size_t n = 0; n < blocks.size(); ++n) {
      const Case& c = kCases[n];
      if (!runsOn(c, model)) continue;
      SCOPED_TRACE(std::string(model) + ": " + c.insn);
      ASSERT_TRUE(blocks[n].has_value());
      const tolm::Analysis a = tolm::Analyse(*blocks[n], nullptr);
      const std::string report = tolm::classic::ReportText(tolm::ReportInputsOf(a.result), a.insts);
      const tolm_test::ReportRow row = tolm_test::RowOf(report);
      ASSERT_TRUE(row.found) << report;
      EXPECT_FALSE(row.unsupported()) << report;
      if (c.uops > 0) {
        EXPECT_EQ(row.uops, c.uops) << report;
      }
      EXPECT_EQ(row.ports, c.ports) << report;
    }
  }
}

}  // namespace
