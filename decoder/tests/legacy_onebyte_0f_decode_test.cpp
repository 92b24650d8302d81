// One-byte-map and 0F-map instructions assembled by GNU as decode end to end: length decoder, template
// lookup and both capture chains give the expected iform, registers and memory fields.
#include <gtest/gtest.h>

#include <cstdio>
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
#include "zan/tables_init.h"

namespace {

// One case: a line of Intel-syntax assembly and the iform name its decode must give, compared as
// text against zan_iform_enum_t2str.
struct Expect {
  // Assembled as one line after the start label, so a case may branch back to start or forward to
  // target.
  const char* asm_text;
  // Compared with EXPECT_STREQ, so the contents must match exactly, suffix included (for example
  // "_01" or "_D1r4").
  const char* iform;
  // Expected fields as "name=value" pairs; register values by name (rax, st(3)), numbers in decimal.
  const char* fields;
};

// One assembler setting and its cases; each value of the parameterized suite is one of these, so a
// mode's cases share one assembly run and one decoder mode.
struct ModeCases {
  // Names the assembly run passed to AssembleIntel and is the only thing PrintTo prints, so
  // failures are reported by this tag.
  const char* tag;
  // Decoder mode handed to ildtest::PreparedRecord; it must agree with as_directive, or the same
  // bytes decode under a different operand and address size.
  uint32_t mode;
  // Directive such as ".code32" that sets the width the assembler encodes for.
  const char* as_directive;
  // Extra disassembler options; empty for 64-bit, "-M i386" or "-M i8086" for the narrower modes.
  const char* objdump_flags;
  // Decoded in order; the index of a case is also the index of its bytes in the vector that
  // Assemble returns.
  std::vector<Expect> cases;
};

// The bytes of the cases' instructions, assembled in order.
std::vector<std::vector<uint8_t>> Assemble(const ModeCases& mc) {
  // Lines become the body of one source: the start label first, then each case in order.
  std::vector<std::string> lines;
  // Gives backward branches such as "jne start" and "jecxz start" a defined target ahead of every
  // case.
  lines.push_back("start:");
  // One line per case, so the instruction order matches the order of mc.cases.
  for (const Expect& e : mc.cases) lines.push_back(e.asm_text);
  // The tail defines target after the last case, so "call target" resolves forward; its nop is the
  // one instruction beyond the cases.
  return asmcases::AssembleIntel(mc.tag, mc.as_directive, lines, "target:\n  nop\n", mc.objdump_flags);
}

// Parameterized over ModeCases; each instantiation below adds one test per mode.
class OneByteDecode : public ::testing::TestWithParam<ModeCases> {
 protected:
  // Runs once before any test of the suite, so the decode tables are set up before the first
  // zan_decode_bytes call.
  static void SetUpTestSuite() { zan_tables_init(); }
};

// Per case: decode without a chip and check error, length and iform; decode again for each of two
// chips and check only that it succeeds; then check the operand fields of the chip-less decode.
TEST_P(OneByteDecode, GivesIformAndOperands) {
  // Comes first because every case depends on the GNU tools to produce its bytes.
  ILDTEST_NEED_GNU_TOOLS();
  const ModeCases& mc = GetParam();
  // Assembled fresh for each parameter, so each mode uses its own directive and disassembler
  // flags.
  const std::vector<std::vector<uint8_t>> insns = Assemble(mc);
  // One more than the cases because of the nop after target; a case that fails to assemble, or
  // yields two instructions, changes the count, and this stops the test before bytes and cases
  // fall out of step.
  ASSERT_EQ(insns.size(), mc.cases.size() + 1) << "assembling the " << mc.tag << " cases failed";
  for (size_t i = 0; i < mc.cases.size(); ++i) {
    const Expect& e = mc.cases[i];
    // A new record for each instruction, so no state from the previous decode carries over.
    zan_decoded_inst_s d = ildtest::PreparedRecord(mc.mode);
    // Given exactly one instruction's bytes, so a decoded length that is too short or too long
    // shows up in the length check.
    const zan_error_enum_t err = zan_decode_bytes(&d, insns[i].data(), insns[i].size());
    // ASSERT, not EXPECT: the length, iform and field checks below would read a record that failed
    // to decode, so the whole mode's run stops here.
    ASSERT_EQ(err, ZAN_ERROR_NONE) << e.asm_text;
    // The decoder must use every byte objdump assigned to the instruction; for "push r12" that is
    // two bytes, REX then the opcode.
    EXPECT_EQ(d._decoded_length, insns[i].size()) << e.asm_text;
    // The iform comes from the template the decode chose; "add eax, ecx" in 64-bit mode, for
    // example, must choose ADD_GPRv_GPRv_01.
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), e.iform) << e.asm_text;
    // the chips the analyzer decodes for have every form here
    for (zan_chip_enum_t chip : {ZAN_CHIP_WREN, ZAN_CHIP_KITE}) {
      // A separate record for each chip, so d, checked below, stays the chip-less decode.
      zan_decoded_inst_s c = ildtest::PreparedRecord(mc.mode, chip);
      // Only success is checked here; the iform and fields are compared once, on d.
      EXPECT_EQ(zan_decode_bytes(&c, insns[i].data(), insns[i].size()), ZAN_ERROR_NONE)
          << e.asm_text << " for chip " << zan_chip_enum_t2str(chip);
    }
    // Only the fields named in the case are compared; an empty string, as for nop and pause,
    // checks none.
    asmcases::ExpectFields(d, e.fields, e.asm_text);
  }
}

// Googletest finds this by argument-dependent lookup, since ModeCases is in the same namespace,
// and prints the tag in place of a dump of the struct.
void PrintTo(const ModeCases& mc, std::ostream* os) { *os << mc.tag; }

// The three modes share one list format; register names such as eax or ax, and seg0=ss for bp- or
// sp-based memory, follow from each mode's widths.
INSTANTIATE_TEST_SUITE_P(
    Modes, OneByteDecode,
    ::testing::Values(
        ModeCases{"mode64", ildtest::kMode64, ".code64", "",
                  {
                      {"add eax, ecx", "ADD_GPRv_GPRv_01", "reg0=eax reg1=ecx reg2=rflags"},
                      {"add rax, [rbx+rcx*4+0x10]", "ADD_GPRv_MEMv",
                       "reg0=rax base0=rbx index=rcx scale=4 disp_width=8 mem0=1 seg0=none"},
                      {"lock add dword ptr [rax], 1", "ADD_LOCK_MEMv_IMMb", "base0=rax imm_width=8"},
                      {"add byte ptr fs:[r13], 0x7f", "ADD_MEMb_IMMb_80r0", "base0=r13 seg0=fs disp_width=8 imm_width=8"},
                      {"mov rax, qword ptr [rip+0x100]", "MOV_GPRv_MEMv", "reg0=rax base0=rip disp_width=32"},
                      {"movabs al, byte ptr [0x1122334455667788]", "MOV_AL_MEMb", "reg0=al disp_width=64 mem0=1"},
                      {"lea rdx, [rsp+8]", "LEA_GPRv_AGEN", "reg0=rdx base0=rsp seg0=none agen=1 mem0=0"},
                      {"push rbx", "PUSH_GPRv_50", "reg0=rbx reg1=stackpush base0=rsp"},
                      {"push r12", "PUSH_GPRv_50", "reg0=r12"},
                      {"pop rbp", "POP_GPRv_51", "reg0=rbp"},
                      {"push word ptr [rax]", "PUSH_MEMv", "base0=rax base1=rsp eosz=1"},
                      {"call target", "CALL_NEAR_RELBRd", "brdisp_width=32 reg1=rip"},
                      {"ret", "RET_NEAR", "reg1=rip"},
                      {"jne start", "JNZ_RELBRb", "brdisp_width=8"},
                      {"jmp qword ptr [rax]", "JMP_MEMv", "base0=rax reg0=rip"},
                      {"call rax", "CALL_NEAR_GPRv", "reg0=rax"},
                      {"test ecx, edx", "TEST_GPRv_GPRv", "reg0=ecx reg1=edx"},
                      {"test byte ptr [rdi], 0x80", "TEST_MEMb_IMMb_F6r0", "base0=rdi imm_width=8"},
                      {"mov r8b, 5", "MOV_GPR8_IMMb_D0", "reg0=r8b imm_width=8"},
                      {"mov ah, al", "MOV_GPR8_GPR8_88", "reg0=ah reg1=al"},
                      {"movabs rax, 0x1122334455667788", "MOV_GPRv_IMMv", "reg0=rax imm_width=64"},
                      {"shl rax, 1", "SHL_GPRv_ONE_D1r4", "reg0=rax"},
                      {"sar ecx, 3", "SAR_GPRv_IMMb", "reg0=ecx imm_width=8"},
                      {"xchg ecx, eax", "XCHG_GPRv_OrAX", "reg0=ecx reg1=eax"},
                      {"nop", "NOP_90", ""},
                      {"pause", "PAUSE", ""},
                      {"rep movsb", "REP_MOVSB", "base0=rdi base1=rsi reg0=rcx seg0=none seg1=none"},
                      {"xlatb", "XLAT", "base0=rbx index=al reg0=al scale=1"},
                      {"imul eax, ecx, 100", "IMUL_GPRv_GPRv_IMMb", "reg0=eax reg1=ecx imm_width=8"},
                      {"fadd st(0), st(3)", "FADD_ST0_X87", "reg0=st(0) reg1=st(3)"},
                      {"fld qword ptr [rax]", "FLD_ST0_MEMm64real", "reg0=st(0) base0=rax"},
                      {"cdqe", "CDQE", "reg0=rax reg1=eax"},
                      {"cqo", "CQO", "reg0=rdx reg1=rax"},
                      {"leave", "LEAVE", "reg0=rsp reg1=rbp base0=rbp"},
                      {"enter 8, 0", "ENTER_IMMw_IMMb", "imm_width=16 reg1=rbp"},
                      {"movsxd rax, ecx", "MOVSXD_GPRv_GPR32", "reg0=rax reg1=ecx"},
                      {"mov ecx, dword ptr [r12+r12*2]", "MOV_GPRv_MEMv", "base0=r12 index=r12 scale=2"},
                      {"inc dword ptr [rbp-4]", "INC_MEMv", "base0=rbp disp_width=8"},
                      {"neg r9", "NEG_GPRv", "reg0=r9"},
                      {"div rcx", "DIV_GPRv", "reg0=rcx reg1=rax reg2=rdx"},
                  }},
        ModeCases{"mode32", ildtest::kMode32, ".code32", "-M i386",
                  {
                      {"mov eax, [esp]", "MOV_GPRv_MEMv", "reg0=eax base0=esp seg0=ss index=none scale=1"},
                      {"mov eax, [ebp+8]", "MOV_GPRv_MEMv", "base0=ebp seg0=ss disp_width=8"},
                      {"mov eax, es:[ebx]", "MOV_GPRv_MEMv", "base0=ebx seg0=es"},
                      {"push ds", "PUSH_DS", "reg0=ds base0=esp seg0=ss"},
                      {"pushad", "PUSHAD", "reg1=eax"},
                      {"inc eax", "INC_GPRv_40", "reg0=eax"},
                      {"les eax, [ebx]", "LES_GPRz_MEMp", "reg0=eax base0=ebx"},
                      {"add ax, 0x1234", "ADD_OrAX_IMMz", "reg0=ax imm_width=16"},
                      {"jecxz start", "JECXZ_RELBRb", "reg0=ecx"},
                      {"rep stosd", "REP_STOSD", "base0=edi seg0=es reg0=eax reg1=ecx"},
                      {"call target", "CALL_NEAR_RELBRz", "brdisp_width=32 base0=esp"},
                  }},
        ModeCases{"mode16", ildtest::kMode16, ".code16", "-M i8086",
                  {
                      {"mov ax, [bp+si]", "MOV_GPRv_MEMv", "reg0=ax base0=bp index=si seg0=ss"},
                      {"mov ax, [0x1234]", "MOV_OrAX_MEMv", "disp_width=16"},
                      {"mov bx, [0x1234]", "MOV_GPRv_MEMv", "reg0=bx disp_width=16 base0=none seg0=ds"},
                      {"add ax, 0x1234", "ADD_OrAX_IMMz", "reg0=ax imm_width=16"},
                      {"push es", "PUSH_ES", "base0=sp"},
                      {"lodsb", "LODSB", "base0=si seg0=ds reg0=al"},
                  }}));

// The 0F general-purpose forms compiled loops use. Jumps to an undefined symbol keep their
// rel16/rel32 encoding (the assembler cannot relax them to rel8).
INSTANTIATE_TEST_SUITE_P(
    Map0F, OneByteDecode,
    ::testing::Values(
        ModeCases{"map0f_mode64", ildtest::kMode64, ".code64", "",
                  {
                      {"jne elsewhere", "JNZ_RELBRd", "brdisp_width=32 reg0=rip reg1=rflags"},
                      {"jle elsewhere", "JLE_RELBRd", "brdisp_width=32 reg0=rip"},
                      {"jo elsewhere", "JO_RELBRd", "brdisp_width=32"},
                      {"jae elsewhere", "JNB_RELBRd", "brdisp_width=32"},
                      {"cmovne eax, ecx", "CMOVNZ_GPRv_GPRv", "reg0=eax reg1=ecx reg2=rflags"},
                      {"cmovl rax, qword ptr [rbx+8]", "CMOVL_GPRv_MEMv", "reg0=rax base0=rbx disp_width=8 mem0=1 reg1=rflags"},
                      {"cmovbe r8w, r9w", "CMOVBE_GPRv_GPRv", "reg0=r8w reg1=r9w eosz=1"},
                      {"cmovg r15, r14", "CMOVNLE_GPRv_GPRv", "reg0=r15 reg1=r14 eosz=3"},
                      {"sete al", "SETZ_GPR8", "reg0=al reg1=rflags"},
                      {"setg byte ptr [rdi]", "SETNLE_MEMb", "base0=rdi mem0=1 reg0=rflags"},
                      {"setb sil", "SETB_GPR8", "reg0=sil"},
                      {"seto ah", "SETO_GPR8", "reg0=ah"},
                      {"movzx eax, byte ptr [rsi]", "MOVZX_GPRv_MEMb", "reg0=eax base0=rsi mem0=1"},
                      {"movzx ecx, r9b", "MOVZX_GPRv_GPR8", "reg0=ecx reg1=r9b"},
                      {"movzx edx, bh", "MOVZX_GPRv_GPR8", "reg0=edx reg1=bh"},
                      {"movzx rax, word ptr [rdx+rcx*2]", "MOVZX_GPRv_MEMw", "reg0=rax base0=rdx index=rcx scale=2"},
                      {"movzx eax, dx", "MOVZX_GPRv_GPR16", "reg0=eax reg1=dx"},
                      {"movsx rax, byte ptr [rdi]", "MOVSX_GPRv_MEMb", "reg0=rax base0=rdi"},
                      {"movsx edx, ax", "MOVSX_GPRv_GPR16", "reg0=edx reg1=ax"},
                      {"movsx ecx, sil", "MOVSX_GPRv_GPR8", "reg0=ecx reg1=sil"},
                      {"movsx r8, word ptr [rip+0x40]", "MOVSX_GPRv_MEMw", "reg0=r8 base0=rip disp_width=32"},
                      {"imul eax, ecx", "IMUL_GPRv_GPRv", "reg0=eax reg1=ecx reg2=rflags"},
                      {"imul r10, qword ptr [rsp+16]", "IMUL_GPRv_MEMv", "reg0=r10 base0=rsp disp_width=8 reg1=rflags"},
                      {"nop eax", "NOP_GPRv_GPRv_0F1F", "reg0=eax reg1=eax"},
                      {"nop dword ptr [rax+rax*1+1]", "NOP_MEMv_GPRv_0F1F", "base0=rax index=rax disp_width=8 reg0=eax"},
                      {"nop word ptr cs:[rax+rax*1+0]", "NOP_MEMv_GPRv_0F1F", "base0=rax eosz=1 reg0=ax"},
                      {"bt eax, ecx", "BT_GPRv_GPRv", "reg0=eax reg1=ecx reg2=rflags"},
                      {"bt qword ptr [rdi], rsi", "BT_MEMv_GPRv", "base0=rdi reg0=rsi"},
                      {"bts dword ptr [rdi+4], 5", "BTS_MEMv_IMMb", "base0=rdi disp_width=8 imm_width=8"},
                      {"lock btr qword ptr [rax], rcx", "BTR_LOCK_MEMv_GPRv", "base0=rax reg0=rcx"},
                      {"lock btc word ptr [rax], 3", "BTC_LOCK_MEMv_IMMb", "base0=rax eosz=1 imm_width=8"},
                      {"btc r8, 63", "BTC_GPRv_IMMb", "reg0=r8 imm_width=8"},
                      {"bt ecx, 7", "BT_GPRv_IMMb", "reg0=ecx imm_width=8"},
                      {"btr eax, edx", "BTR_GPRv_GPRv", "reg0=eax reg1=edx"},
                      {"bsf eax, ecx", "BSF_GPRv_GPRv", "reg0=eax reg1=ecx reg2=rflags"},
                      {"bsr rax, qword ptr [rdi]", "BSR_GPRv_MEMv", "reg0=rax base0=rdi"},
                      {"tzcnt eax, ecx", "TZCNT_GPRv_GPRv", "reg0=eax reg1=ecx"},
                      {"lzcnt r9, qword ptr [rsi+8]", "LZCNT_GPRv_MEMv", "reg0=r9 base0=rsi disp_width=8"},
                      {"push fs", "PUSH_FS", "reg0=fs base0=rsp"},
                      {"pop gs", "POP_GS", "reg0=gs base0=rsp"},
                      {"cpuid", "CPUID", "reg0=eax reg1=ebx reg2=ecx reg3=edx"},
                      {"shld eax, ecx, 5", "SHLD_GPRv_GPRv_IMMb", "reg0=eax reg1=ecx imm_width=8"},
                      {"shrd qword ptr [rdi], rdx, cl", "SHRD_MEMv_GPRv_CL", "base0=rdi reg0=rdx reg1=cl"},
                      {"lock cmpxchg qword ptr [rdi], rcx", "CMPXCHG_LOCK_MEMv_GPRv", "base0=rdi reg0=rcx reg1=rax"},
                      {"cmpxchg bl, dl", "CMPXCHG_GPR8_GPR8", "reg0=bl reg1=dl reg2=al"},
                      {"lock xadd dword ptr [rsi], eax", "XADD_LOCK_MEMv_GPRv", "base0=rsi reg0=eax"},
                      {"xadd al, cl", "XADD_GPR8_GPR8", "reg0=al reg1=cl"},
                      {"lfs eax, [rbx]", "LFS_GPRv_MEMp2", "reg0=eax base0=rbx reg1=fs"},
                      {"popcnt rax, rcx", "POPCNT_GPRv_GPRv", "reg0=rax reg1=rcx"},
                      {"movnti qword ptr [rdi], rax", "MOVNTI_MEMq_GPR64", "base0=rdi reg0=rax"},
                      {"movnti dword ptr [rdi], eax", "MOVNTI_MEMd_GPR32", "base0=rdi reg0=eax"},
                      {"bswap r11", "BSWAP_GPRv", "reg0=r11"},
                      {"bswap eax", "BSWAP_GPRv", "reg0=eax"},
                  }},
        ModeCases{"map0f_mode32", ildtest::kMode32, ".code32", "-M i386",
                  {
                      {"jz elsewhere", "JZ_RELBRz", "brdisp_width=32 reg0=eip"},
                      {"cmovs eax, [ebp+8]", "CMOVS_GPRv_MEMv", "reg0=eax base0=ebp seg0=ss"},
                      {"setne cl", "SETNZ_GPR8", "reg0=cl"},
                      {"movsx eax, byte ptr [esp]", "MOVSX_GPRv_MEMb", "reg0=eax base0=esp seg0=ss"},
                  }},
        ModeCases{"map0f_mode16", ildtest::kMode16, ".code16", "-M i8086",
                  {
                      {"jz elsewhere", "JZ_RELBRz", "brdisp_width=16 reg0=ip"},
                      {"movzx ax, byte ptr [bx]", "MOVZX_GPRv_MEMb", "reg0=ax base0=bx"},
                      {"imul ax, [bp+di]", "IMUL_GPRv_MEMv", "reg0=ax base0=bp index=di seg0=ss"},
                  }}));

// F3 0F BC and F3 0F BD are TZCNT and LZCNT only on chips that have them; elsewhere the F3 prefix
// is ignored and the bytes are BSF and BSR. An F2 prefix never selects the counting forms.
TEST(Map0FBitScan, RepPrefixFormFollowsTheChip) {
  // A plain TEST has no suite setup, so the tables are initialized here.
  zan_tables_init();
  // Raw bytes instead of assembler output: the same bytes must give different iforms depending on
  // the chip.
  struct Case {
    // ModRM c1 is mod 3, reg 0, rm 1, the register form eax, ecx; 07 is mod 0, rm 7, the memory
    // form [rdi].
    std::vector<uint8_t> bytes;
    // With ZAN_CHIP_INVALID the decode gives the counting form, as it does for KITE; only GANNET
    // falls back to BSF or BSR.
    zan_chip_enum_t chip;
    // Compared as text, like the iforms of the assembled cases.
    const char* iform;
  };
  // F2 cases use KITE, a chip that has the counting forms, so the result shows that the F2 prefix
  // alone does not select them.
  const std::vector<Case> cases = {
      {{0xf3, 0x0f, 0xbc, 0xc1}, ZAN_CHIP_INVALID, "TZCNT_GPRv_GPRv"},
      {{0xf3, 0x0f, 0xbc, 0xc1}, ZAN_CHIP_KITE, "TZCNT_GPRv_GPRv"},
      {{0xf3, 0x0f, 0xbc, 0xc1}, ZAN_CHIP_GANNET, "BSF_GPRv_GPRv"},
      {{0xf3, 0x0f, 0xbc, 0x07}, ZAN_CHIP_GANNET, "BSF_GPRv_MEMv"},
      {{0xf2, 0x0f, 0xbc, 0xc1}, ZAN_CHIP_KITE, "BSF_GPRv_GPRv"},
      {{0xf3, 0x0f, 0xbd, 0xc1}, ZAN_CHIP_INVALID, "LZCNT_GPRv_GPRv"},
      {{0xf3, 0x0f, 0xbd, 0xc1}, ZAN_CHIP_GANNET, "BSR_GPRv_GPRv"},
      {{0xf3, 0x0f, 0xbd, 0x07}, ZAN_CHIP_GANNET, "BSR_GPRv_MEMv"},
      {{0xf2, 0x0f, 0xbd, 0xc1}, ZAN_CHIP_KITE, "BSR_GPRv_GPRv"},
  };
  // Each case decodes on its own record; none depends on another.
  for (const Case& c : cases) {
    // 64-bit mode throughout; only the chip changes between cases.
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, c.chip);
    // The iform is the message, so a failing decode names the form that was expected.
    ASSERT_EQ(zan_decode_bytes(&d, c.bytes.data(), c.bytes.size()), ZAN_ERROR_NONE) << c.iform;
    // The chip is printed because identical bytes appear with several chips.
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform)
        << "chip " << zan_chip_enum_t2str(c.chip);
  }
}

// Decision-table corners of the 0F general-purpose finders, as raw bytes in 64-bit mode: forms
// whose key no rule stores give no template.
TEST(Map0FFinders, KeysWithoutATemplateAndPrefixCorners) {
  // Initialized here too; this TEST has no suite setup.
  zan_tables_init();
  // Case lists give raw bytes, because an assembler will not emit forms that have no template.
  struct Case {
    // Every byte of the instruction; on success its length must equal the decoded length.
    std::vector<uint8_t> bytes;
    // Default GENERAL_ERROR, so only the LOCK cases name their error, BAD_LOCK_PREFIX.
    const char* iform;                         // nullptr: the decode fails with `fails`
    zan_error_enum_t fails = ZAN_ERROR_GENERAL_ERROR;  // no template
  };
  // 0F BA selects by the ModRM reg field: e0 is /4 and decodes to BT, c0 is /0 and d8 is /3, and
  // both fail.
  const std::vector<Case> cases = {
      {{0x0f, 0xb2, 0xc0}, nullptr},                    // LSS needs a memory operand
      {{0x0f, 0xa6, 0xc0}, nullptr},                    // null slots
      {{0x0f, 0xb9, 0xc0}, nullptr},
      {{0x0f, 0xba, 0xe0, 0x01}, "BT_GPRv_IMMb"},       // /4
      {{0x0f, 0xba, 0xc0, 0x01}, nullptr},              // /0 to /3 have no template
      {{0x0f, 0xba, 0xd8, 0x01}, nullptr},
      // BT has no LOCK template: its finder gives the plain form, which refuses the prefix
      {{0xf0, 0x0f, 0xba, 0x20, 0x01}, nullptr, ZAN_ERROR_BAD_LOCK_PREFIX},
      {{0xf0, 0x0f, 0xa3, 0x07}, nullptr, ZAN_ERROR_BAD_LOCK_PREFIX},
      {{0xf0, 0x0f, 0xb1, 0x0f}, "CMPXCHG_LOCK_MEMv_GPRv"},
      {{0x0f, 0xb8, 0xc1}, nullptr},                    // POPCNT needs F3
      {{0xf2, 0x0f, 0xb8, 0xc1}, nullptr},
      {{0x66, 0xf3, 0x0f, 0xb8, 0xc1}, "POPCNT_GPRv_GPRv"},
      {{0x66, 0x0f, 0xc3, 0x07}, nullptr},              // MOVNTI has no 16-bit form
      {{0x0f, 0xc3, 0xc0}, nullptr},                    // nor a register form
      {{0x0f, 0xcd}, "BSWAP_GPRv"},
      {{0xf3, 0x0f, 0xa2}, "CPUID"},
      {{0x0f, 0x94, 0xf8}, "SETZ_GPR8"},                // reg field ignored
      {{0x66, 0x0f, 0x1f, 0x44, 0x00, 0x00}, "NOP_MEMv_GPRv_0F1F"},
  };
  // Expected failures are counted as passes without a length or iform check.
  for (const Case& c : cases) {
    // Chip-less 64-bit record, so the result depends only on the bytes and their prefixes.
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64);
    const zan_error_enum_t err = zan_decode_bytes(&d, c.bytes.data(), c.bytes.size());
    // Message naming the bytes, for each check below.
    std::string hex;
    // Each byte is appended in decimal after a space: {0x0f, 0xb9, 0xc0} becomes " 15 185 192".
    for (uint8_t b : c.bytes) hex += " " + std::to_string(b);
    // A null iform marks a case that must not decode.
    if (c.iform == nullptr) {
      // The error kind is checked too, so a LOCK case rejected for a missing template would show
      // up as GENERAL_ERROR.
      EXPECT_EQ(err, c.fails) << hex;
      // A failed decode has no length or iform to compare.
      continue;
    }
    // Stops the test at the first unexpected failure, before the length and iform of a failed
    // record are read.
    ASSERT_EQ(err, ZAN_ERROR_NONE) << hex;
    // The length must cover every byte: 66 0f 1f 44 00 00 is the prefix, two opcode bytes, ModRM
    // 44 (mod 1, rm 4, so a SIB follows), the SIB byte and a disp8, six in all.
    EXPECT_EQ(d._decoded_length, c.bytes.size()) << hex;
    // For cases that decode, this checks the form the finder chose, such as CMPXCHG_LOCK_MEMv_GPRv
    // under F0.
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform) << hex;
  }
}

}  // namespace
