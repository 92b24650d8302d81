// VEX 0F38 and 0F3A instructions assembled by GNU as decode end to end: iform, the registers of each
// operand slot, vector-index memory operands of the gathers, implicit registers and broadcast codes;
// and the analyzer's chips admit the AVX2, FMA, BMI, F16C and AES forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "asm_cases_util.h"
#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/record.h"
#include "zan/tables_init.h"

namespace {

// One instruction to assemble and check: its expected iform, its expected operand fields, and
// whether the Kite chips accept it.
struct Expect {
  // These lines go to the assembler in order, and the text is printed with every failure of the
  // case.
  const char* asm_text;  // Intel syntax
  // Compared by string with zan_iform_enum_t2str of the form decoded with ZAN_CHIP_ALL.
  const char* iform;
  // Checked by asmcases::ExpectFields against the ZAN_CHIP_ALL record, not against the per-chip
  // records.
  const char* fields;    // "name=value" pairs; registers by name, numbers in decimal
  // When true, WREN, LARK, KITE and KITE_SERVER must each decode the bytes. When false, each must
  // refuse with ZAN_ERROR_INVALID_FOR_CHIP, except that KITE_SERVER still admits a form whose
  // iform starts with KSHIFT.
  bool on_kite;          // the chips the analyzer decodes for have this form
};

// One parameter of the suite: a processor mode, the assembler directive and objdump flags that go
// with it, and the cases to run in that mode.
struct ModeCases {
  // Names the parameter in printed output and is passed to the assembler helper.
  const char* tag;
  // Given to ildtest::PreparedRecord for every record the test decodes.
  uint32_t mode;
  const char* as_directive;
  const char* objdump_flags;
  // Order matters, because the assembled bytes are paired with cases by index.
  std::vector<Expect> cases;
};

// The bytes of the cases' instructions, assembled in order.
std::vector<std::vector<uint8_t>> Assemble(const ModeCases& mc) {
  // All texts go to asmcases::AssembleIntel in one call, keeping the cases' order, so one assembly
  // serves the whole mode.
  std::vector<std::string> lines;
  for (const Expect& e : mc.cases) lines.push_back(e.asm_text);
  return asmcases::AssembleIntel(mc.tag, mc.as_directive, lines, "", mc.objdump_flags);
}

// Parameterized over ModeCases, so each mode's case list runs through the same checks.
class Vex0F38And0F3ADecode : public ::testing::TestWithParam<ModeCases> {
 protected:
  // Runs before the suite's tests, so the decoder's tables exist before the first zan_decode_bytes
  // call.
  static void SetUpTestSuite() { zan_tables_init(); }
};

TEST_P(Vex0F38And0F3ADecode, GivesIformAndOperands) {
  ILDTEST_NEED_GNU_TOOLS();
  const ModeCases& mc = GetParam();
  const std::vector<std::vector<uint8_t>> insns = Assemble(mc);
  // If the counts differ, index i no longer pairs bytes with their own case, so the test stops
  // here rather than report false mismatches.
  ASSERT_EQ(insns.size(), mc.cases.size()) << "assembling the " << mc.tag << " cases failed";
  for (size_t i = 0; i < mc.cases.size(); ++i) {
    const Expect& e = mc.cases[i];
    // The full-chip record gives the reference decode. The per-chip records below only check
    // whether the form is accepted.
    zan_decoded_inst_s d = ildtest::PreparedRecord(mc.mode, ZAN_CHIP_ALL);
    ASSERT_EQ(zan_decode_bytes(&d, insns[i].data(), insns[i].size()), ZAN_ERROR_NONE) << e.asm_text;
    // The case's bytes must be consumed whole, so a decode that stops short inside them fails.
    EXPECT_EQ(d._decoded_length, insns[i].size()) << e.asm_text;
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), e.iform) << e.asm_text;
    for (zan_chip_enum_t chip : {ZAN_CHIP_WREN, ZAN_CHIP_LARK, ZAN_CHIP_KITE, ZAN_CHIP_KITE_SERVER}) {
      // Each chip gets a fresh record, so one chip's decode cannot carry into the next.
      zan_decoded_inst_s c = ildtest::PreparedRecord(mc.mode, chip);
      const zan_error_enum_t err = zan_decode_bytes(&c, insns[i].data(), insns[i].size());
      // For example, kshiftrw has on_kite false, so KITE_SERVER must decode it and the other three
      // must refuse it. vfmaddps and vpermil2ps must be refused by all four.
      const bool admitted = e.on_kite || (chip == ZAN_CHIP_KITE_SERVER && std::string(e.iform).rfind("KSHIFT", 0) == 0);
      EXPECT_EQ(err, admitted ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP)
          << e.asm_text << " for chip " << zan_chip_enum_t2str(chip);
    }
    // Fields are checked after the chip loop, on d, which the loop never touches.
    asmcases::ExpectFields(d, e.fields, e.asm_text);
  }
}

// GoogleTest calls this to print a parameter, so messages name the mode by its tag instead of
// dumping the struct.
void PrintTo(const ModeCases& mc, std::ostream* os) { *os << mc.tag; }

// There are two parameters: 64-bit with .code64 and objdump's default flags, and 32-bit with
// .code32 and -M i386. The 64-bit list includes a gather with eax as base, which needs the
// address-size prefix in that mode. It also has mulx cases whose implicit rdx or edx appears as
// reg3, and both string-compare widths, whose implicit length and index registers grow from ecx,
// eax and edx to rcx, rax and rdx.
INSTANTIATE_TEST_SUITE_P(
    Modes, Vex0F38And0F3ADecode,
    ::testing::Values(
        ModeCases{"mode64", ildtest::kMode64, ".code64", "",
                  {
                      // gathers: the index register comes from the SIB byte and is a vector register
                      {"vpgatherdd xmm3, [rax+xmm2*4], xmm1", "VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128",
                       "reg0=xmm3 reg1=xmm1 base0=rax index=xmm2 scale=4 mem0=1", true},
                      {"vpgatherdd ymm3, [rax+ymm12*1+0x10], ymm1", "VPGATHERDD_YMMu32_MEMqq_YMMi32_VL256",
                       "reg0=ymm3 reg1=ymm1 base0=rax index=ymm12 scale=1 disp_width=8", true},
                      {"vpgatherdq ymm1, [rsp+xmm3*2], ymm2", "VPGATHERDQ_YMMu64_MEMqq_YMMi64_VL256",
                       "reg0=ymm1 reg1=ymm2 base0=rsp index=xmm3 scale=2", true},
                      {"vgatherqps xmm1, [r13+ymm14*8+0x40], xmm5", "VGATHERQPS_XMMf32_MEMdq_XMMi32_VL256",
                       "reg0=xmm1 reg1=xmm5 base0=r13 index=ymm14 scale=8 disp_width=8", true},
                      {"vgatherqpd xmm1, [rbp+xmm4*8], xmm2", "VGATHERQPD_XMMf64_MEMdq_XMMi64_VL128",
                       "base0=rbp index=xmm4 scale=8 disp_width=8", true},
                      {"vgatherdpd ymm1, [0x10+xmm9*8], ymm2", "VGATHERDPD_YMMf64_MEMqq_YMMi64_VL256",
                       "base0=none index=xmm9 scale=8 disp_width=32", true},
                      {"vpgatherqq ymm7, [r12+ymm15*4+0x12345], ymm8", "VPGATHERQQ_YMMu64_MEMqq_YMMi64_VL256",
                       "reg0=ymm7 reg1=ymm8 base0=r12 index=ymm15 scale=4 disp_width=32", true},
                      {"vpgatherqd xmm0, [eax+xmm6*2], xmm9", "VPGATHERQD_XMMu32_MEMq_XMMi32_VL128",
                       "reg0=xmm0 reg1=xmm9 base0=eax index=xmm6 scale=2", true},
                      // fused multiply-add
                      {"vfmadd231ps ymm1, ymm2, [rbx+rcx*4]", "VFMADD231PS_YMMqq_YMMqq_MEMqq",
                       "reg0=ymm1 reg1=ymm2 base0=rbx index=rcx scale=4", true},
                      {"vfmadd132sd xmm9, xmm10, xmm11", "VFMADD132SD_XMMdq_XMMq_XMMq", "reg0=xmm9 reg1=xmm10 reg2=xmm11", true},
                      {"vfnmsub213pd xmm1, xmm14, xmm15", "VFNMSUB213PD_XMMdq_XMMdq_XMMdq", "reg0=xmm1 reg1=xmm14 reg2=xmm15", true},
                      // permutes, broadcasts, inserts
                      {"vpermps ymm1, ymm2, ymm3", "VPERMPS_YMMqq_YMMqq_YMMqq", "reg0=ymm1 reg1=ymm2 reg2=ymm3", true},
                      {"vpermq ymm1, [rax], 0x1b", "VPERMQ_YMMqq_MEMqq_IMMb", "reg0=ymm1 base0=rax imm_width=8", true},
                      {"vperm2i128 ymm1, ymm2, ymm3, 0x20", "VPERM2I128_YMMqq_YMMqq_YMMqq_IMMb", "reg0=ymm1 reg1=ymm2 reg2=ymm3", true},
                      {"vbroadcastss ymm1, dword ptr [rax]", "VBROADCASTSS_YMMqq_MEMd", "reg0=ymm1 bcast=3", true},
                      {"vpbroadcastq xmm1, xmm2", "VPBROADCASTQ_XMMdq_XMMq", "reg0=xmm1 reg1=xmm2 bcast=11", true},
                      {"vpbroadcastb ymm1, xmm2", "VPBROADCASTB_YMMqq_XMMb", "bcast=18", true},
                      {"vinsertf128 ymm1, ymm2, xmm3, 1", "VINSERTF128_YMMqq_YMMqq_XMMdq_IMMb", "reg2=xmm3 bcast=20", true},
                      {"vinserti128 ymm1, ymm2, xmm3, 1", "VINSERTI128_YMMqq_YMMqq_XMMdq_IMMb", "reg2=xmm3 bcast=0", true},
                      {"vextractf128 [rax], ymm1, 1", "VEXTRACTF128_MEMdq_YMMdq_IMMb", "reg0=ymm1 base0=rax", true},
                      {"vpmovzxbd ymm1, xmm2", "VPMOVZXBD_YMMqq_XMMq", "reg0=ymm1 reg1=xmm2", true},
                      {"vpmaskmovd [rdi], ymm1, ymm2", "VPMASKMOVD_MEMqq_YMMqq_YMMqq", "base0=rdi reg0=ymm1 reg1=ymm2", true},
                      {"vptest ymm1, ymm2", "VPTEST_YMMqq_YMMqq", "reg0=ymm1 reg1=ymm2 reg2=rflags", true},
                      {"vcvtph2ps ymm1, xmm2", "VCVTPH2PS_YMMqq_XMMdq", "reg0=ymm1 reg1=xmm2", true},
                      {"vcvtps2ph xmm1, ymm2, 4", "VCVTPS2PH_XMMdq_YMMqq_IMMb", "reg0=xmm1 reg1=ymm2", true},
                      {"vpsllvq ymm1, ymm2, ymm3", "VPSLLVQ_YMMqq_YMMqq_YMMqq", "reg0=ymm1 reg1=ymm2 reg2=ymm3", true},
                      {"vaesenc xmm1, xmm2, xmm3", "VAESENC_XMMdq_XMMdq_XMMdq", "reg0=xmm1 reg1=xmm2 reg2=xmm3", true},
                      {"vpclmulqdq xmm1, xmm2, xmm3, 0x11", "VPCLMULQDQ_XMMdq_XMMdq_XMMdq_IMMb", "reg2=xmm3", true},
                      // the variable blend names its fourth register in the immediate
                      {"vblendvps ymm1, ymm2, ymm3, ymm14", "VBLENDVPS_YMMqq_YMMqq_YMMqq_YMMqq", "reg2=ymm3 reg3=ymm14", true},
                      // general-purpose-register instructions
                      {"mulx rax, rbx, rcx", "MULX_VGPR64q_VGPR64q_VGPR64q", "reg0=rax reg1=rbx reg2=rcx reg3=rdx", true},
                      {"mulx eax, ebx, dword ptr [rsi]", "MULX_VGPR32d_VGPR32d_MEMd", "reg0=eax reg1=ebx base0=rsi reg2=edx", true},
                      {"andn r8, r9, [r10]", "ANDN_VGPR64q_VGPR64q_MEMq", "reg0=r8 reg1=r9 base0=r10 reg2=rflags", true},
                      {"blsr eax, ebx", "BLSR_VGPR32d_VGPR32d", "reg0=eax reg1=ebx reg2=rflags", true},
                      {"bextr eax, [rbx], ecx", "BEXTR_VGPR32d_MEMd_VGPR32d", "reg0=eax base0=rbx reg1=ecx", true},
                      {"shlx rax, rbx, rcx", "SHLX_VGPR64q_VGPR64q_VGPR64q", "reg0=rax reg1=rbx reg2=rcx", true},
                      {"pdep r12, r13, r14", "PDEP_VGPR64q_VGPR64q_VGPR64q", "reg0=r12 reg1=r13 reg2=r14", true},
                      {"bzhi eax, ebx, ecx", "BZHI_VGPR32d_VGPR32d_VGPR32d", "reg0=eax reg1=ebx reg2=ecx", true},
                      {"rorx r11, r10, 0x3f", "RORX_VGPR64q_VGPR64q_IMMb", "reg0=r11 reg1=r10 imm_width=8", true},
                      // extracts and inserts
                      {"vpextrq rax, xmm1, 1", "VPEXTRQ_GPR64q_XMMdq_IMMb", "reg0=rax reg1=xmm1", true},
                      {"vpextrd r9d, xmm1, 1", "VPEXTRD_GPR32d_XMMdq_IMMb", "reg0=r9d reg1=xmm1", true},
                      {"vpinsrd xmm1, xmm2, r9d, 2", "VPINSRD_XMMdq_XMMdq_GPR32d_IMMb", "reg0=xmm1 reg1=xmm2 reg2=r9d", true},
                      {"vpextrb byte ptr [rax], xmm3, 1", "VPEXTRB_MEMb_XMMdq_IMMb", "base0=rax reg0=xmm3", true},
                      // string compares: the W1 form takes 64-bit lengths and index
                      {"vpcmpestri xmm1, xmm2, 0xc", "VPCMPESTRI_XMMdq_XMMdq_IMMb", "reg2=ecx reg3=eax reg4=edx reg5=rflags", true},
                      {"vpcmpestriq xmm1, xmm2, 0xc", "VPCMPESTRI_XMMdq_XMMdq_IMMb", "reg2=rcx reg3=rax reg4=rdx", true},
                      {"vpcmpistrm xmm1, [rax], 0x1a", "VPCMPISTRM_XMMdq_MEMdq_IMMb", "reg0=xmm1 base0=rax reg1=xmm0", true},
                      // forms only the chips with the feature admit
                      {"kshiftrw k1, k2, 3", "KSHIFTRW_MASKmskw_MASKmskw_IMM8_AVX512", "reg0=k1 reg1=k2", false},
                      {"vfmaddps xmm1, xmm2, xmm3, [rax]", "VFMADDPS_XMMdq_XMMdq_XMMdq_MEMdq", "reg2=xmm3 base0=rax", false},
                      {"vfmaddps xmm1, xmm2, [rax], xmm3", "VFMADDPS_XMMdq_XMMdq_MEMdq_XMMdq", "reg2=xmm3 base0=rax", false},
                      {"vfmaddps xmm1, xmm2, xmm3, xmm4", "VFMADDPS_XMMdq_XMMdq_XMMdq_XMMdq", "reg2=xmm3 reg3=xmm4", false},
                      {"vpermil2ps xmm1, xmm2, xmm3, xmm4, 2", "VPERMIL2PS_XMMdq_XMMdq_XMMdq_XMMdq_IMMb",
                       "reg2=xmm3 reg3=xmm4", false},
                  }},
        ModeCases{"mode32", ildtest::kMode32, ".code32", "-M i386",
                  {
                      {"vpgatherdd xmm3, [eax+xmm2*4], xmm1", "VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128",
                       "reg0=xmm3 reg1=xmm1 base0=eax index=xmm2 scale=4", true},
                      {"vgatherdps ymm0, [esp+ymm7*8+0x100], ymm6", "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256",
                       "base0=esp index=ymm7 scale=8 disp_width=32", true},
                      {"andn eax, ebx, ecx", "ANDN_VGPR32d_VGPR32d_VGPR32d", "reg0=eax reg1=ebx reg2=ecx", true},
                      {"mulx edx, eax, ecx", "MULX_VGPR32d_VGPR32d_VGPR32d", "reg0=edx reg1=eax reg2=ecx reg3=edx", true},
                      {"rorx eax, [ebx], 3", "RORX_VGPR32d_MEMd_IMMb", "reg0=eax base0=ebx", true},
                      {"vpextrd eax, xmm1, 1", "VPEXTRD_GPR32d_XMMdq_IMMb", "reg0=eax reg1=xmm1", true},
                      {"vfmadd213ps xmm1, xmm2, xmm3", "VFMADD213PS_XMMdq_XMMdq_XMMdq", "reg0=xmm1 reg1=xmm2 reg2=xmm3", true},
                  }}));

}  // namespace
