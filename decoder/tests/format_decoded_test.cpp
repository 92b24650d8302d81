// Decoded instructions in both syntaxes. The bytes were assembled with GNU as from the source line
// in each row (64-bit mode); each is decoded alone at address 0, so branch targets count from 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "internal/templates.h"
#include "zan/zan.h"

namespace {

struct decoded_case {
  const char* source;  // what GNU as was given
  const char* bytes;
  const char* dest_first;
  const char* att;
};

const decoded_case kCases[] = {
    {"add %rbx,%rax", "48 01 d8", "add rax, rbx", "add %rbx, %rax"},
    {"add %r10b,%sil", "44 00 d6", "add sil, r10b", "add %r10b, %sil"},
    {"or %ah,%bh", "08 e7", "or bh, ah", "or %ah, %bh"},
    {"add 0x12345678(%rcx,%rdx,4),%rsi", "48 03 b4 91 78 56 34 12", "add rsi, qword ptr [rcx+rdx*4+0x12345678]",
     "addq  0x12345678(%rcx,%rdx,4), %rsi"},
    {"add (%r13),%eax", "41 03 45 00", "add eax, dword ptr [r13]", "addl  (%r13), %eax"},
    {"add 0x12(,%rax,2),%eax", "03 04 45 12 00 00 00", "add eax, dword ptr [rax*2+0x12]",
     "addl  0x12(,%rax,2), %eax"},
    {"add -0x80(%rax,%rcx,1),%ecx", "03 4c 08 80", "add ecx, dword ptr [rax+rcx*1-0x80]",
     "addl  -0x80(%rax,%rcx,1), %ecx"},
    {"mov -0x10(%rip),%ecx", "8b 0d f0 ff ff ff", "mov ecx, dword ptr [rip-0x10]", "movl  -0x10(%rip), %ecx"},
    {"mov %fs:0x28,%rax", "64 48 8b 04 25 28 00 00 00", "mov rax, qword ptr fs:[0x28]", "movq  %fs:0x28, %rax"},
    {"mov %gs:(%rax),%ecx", "65 8b 08", "mov ecx, dword ptr gs:[rax]", "movl  %gs:(%rax), %ecx"},
    {"movabs 0x1122334455667788,%al", "a0 88 77 66 55 44 33 22 11", "mov al, byte ptr [0x1122334455667788]",
     "movb  0x1122334455667788, %al"},
    {"movabs $0x1122334455667788,%rax", "48 b8 88 77 66 55 44 33 22 11", "mov rax, 0x1122334455667788",
     "mov $0x1122334455667788, %rax"},
    {"lea (%rax,%rax,2),%ecx", "8d 0c 40", "lea ecx, ptr [rax+rax*2]", "lea (%rax,%rax,2), %ecx"},
    {"add $-0x10,%ax", "66 83 c0 f0", "add ax, 0xfff0", "add $0xfff0, %ax"},
    {"addb $0x12,0x100(%rax)", "80 80 00 01 00 00 12", "add byte ptr [rax+0x100], 0x12",
     "addb  $0x12, 0x100(%rax)"},
    {"addq $-1,(%rax)", "48 83 00 ff", "add qword ptr [rax], 0xffffffffffffffff", "addq  $0xffffffffffffffff, (%rax)"},
    {"movq $-2,(%rbx)", "48 c7 03 fe ff ff ff", "mov qword ptr [rbx], 0xfffffffffffffffe",
     "movq  $0xfffffffffffffffe, (%rbx)"},
    {"push $0x10", "6a 10", "push 0x10", "pushq  $0x10"},
    {"imul $0x10,%rax,%rcx", "48 6b c8 10", "imul rcx, rax, 0x10", "imul $0x10, %rax, %rcx"},
    {"lock incl (%rdi)", "f0 ff 07", "lock inc dword ptr [rdi]", "lock incl  (%rdi)"},
    {"xacquire lock add %eax,(%rax)", "f2 f0 01 00", "xacquire lock add dword ptr [rax], eax",
     "xacquire lock addl  %eax, (%rax)"},
    {"xrelease mov %ecx,(%rax)", "f3 89 08", "xrelease mov dword ptr [rax], ecx", "xrelease movl  %ecx, (%rax)"},
    {"rep stosq", "f3 48 ab", "rep stosq qword ptr [rdi]", "rep stosqq  (%rdi)"},
    {"movsb", "a4", "movsb byte ptr [rdi], byte ptr [rsi]", "movsbb  (%rsi), (%rdi)"},
    {"movsb %fs:(%rsi),%es:(%rdi)", "64 a4", "movsb byte ptr [rdi], byte ptr fs:[rsi]", "movsbb  %fs:(%rsi), (%rdi)"},
    {"addr32 movsb", "67 a4", "movsb byte ptr [edi], byte ptr [esi]", "movsbb  (%esi), (%edi)"},
    {"repz cmpsb", "f3 a6", "rep cmpsb byte ptr [rsi], byte ptr [rdi]", "rep cmpsbb  (%rdi), (%rsi)"},
    {"repne scasb", "f2 ae", "repne scasb byte ptr [rdi]", "repne scasbb  (%rdi)"},
    {"mov %es,%eax", "8c c0", "mov eax, es", "mov %es, %eax"},
    {"xchg %eax,(%rbx)", "87 03", "xchg dword ptr [rbx], eax", "xchgl  %eax, (%rbx)"},
    {"pop 0x8(%rsp)", "8f 44 24 08", "pop qword ptr [rsp+0x8]", "popq  0x8(%rsp)"},
    {"shl %rax", "48 d1 e0", "shl rax", "shl %rax"},
    {"sar %cl,%rdx", "48 d3 fa", "sar rdx, cl", "sar %cl, %rdx"},
    {"call *0x10(%rbx)", "ff 53 10", "call qword ptr [rbx+0x10]", "callq  0x10(%rbx)"},
    {"1: jne 1b", "75 fe", "jnz 0x0", "jnz 0x0"},
    {"ds jne .+1 (taken hint)", "3e 75 fe", "hint-taken jnz 0x1", "hint-taken jnz 0x1"},
    {"cs jne .+1 (not-taken hint)", "2e 75 fe", "hint-not-taken jnz 0x1", "hint-not-taken jnz 0x1"},
    {"call .+0x1000", "e8 fb 0f 00 00", "call 0x1000", "callq  0x1000"},
    {"jmp .-0x1000", "e9 fb ef ff ff", "jmp 0xfffffffffffff000", "jmp 0xfffffffffffff000"},
    {"bnd ret", "f2 c3", "bnd ret ", "bnd retq  "},
    {"ret $0x10", "c2 10 00", "ret 0x10", "retq  $0x10"},
    {"nop", "90", "nop ", "nop "},
    {"data16 nop", "66 90", "data16 nop ", "data16 nop "},
    {"addr32 nop", "67 90", "addr32 nop ", "addr32 nop "},
    {"pause", "f3 90", "pause ", "pause "},
    {"pushf", "9c", "pushfq ", "pushfqq  "},
    // the segment register is the only operand of its push or pop (objdump: push fs / push %fs);
    // the AT&T suffix comes from the stack slot, as for pushfq
    {"push %fs", "0f a0", "push fs", "pushq  %fs"},
    {"pop %fs", "0f a1", "pop fs", "popq  %fs"},
    {"push %gs", "0f a8", "push gs", "pushq  %gs"},
    {"pop %gs", "0f a9", "pop gs", "popq  %gs"},
    {"in (%dx),%eax", "ed", "in eax, dx", "in %dx, %eax"},
    // port string input is no string instruction of the formatter's: its memory operand stays hidden,
    // where a string move shows both of its own
    {"insb (%dx),%es:(%rdi)", "6c", "insb ", "insbb  "},
    {"movsb", "a4", "movsb byte ptr [rdi], byte ptr [rsi]", "movsbb  (%rsi), (%rdi)"},
    {"enter $0x10,$0x0", "c8 10 00 00", "enter 0x10, 0x0", "enterq  $0x10, $0x0"},
    {"xlat", "d7", "xlat ", "xlatb  "},
    {"fxch %st(1)", "d9 c9", "fxch st, st(1)", "fxch %st(1), %st"},
    {"faddp %st,%st(1)", "de c1", "faddp st(1), st", "faddp %st, %st(1)"},
};

std::vector<uint8_t> bytes_of(const char* text) {
  std::vector<uint8_t> out;
  for (const char* p = text; *p != '\0';) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    const char pair[3] = {p[0], p[1], '\0'};
    out.push_back(static_cast<uint8_t>(std::strtoul(pair, nullptr, 16)));
    p += 2;
  }
  return out;
}

// Decodes `text` (hex bytes) alone in the given mode and checks that all of it is one instruction
// with the two texts given.
void expect_both_syntaxes(const char* text, uint32_t mode, uint32_t stack_width, const char* dest_first,
                          const char* att) {
  const std::vector<uint8_t> bytes = bytes_of(text);
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  zan_decoded_inst_set_mode(&d, mode, stack_width);
  ASSERT_EQ(zan_decode_with_offset(&d, bytes.data(), 0, bytes.size()), ZAN_ERROR_NONE);
  ASSERT_EQ(d._decoded_length, bytes.size());
  char out[500];
  ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, out, sizeof out, 0, nullptr, nullptr), 1);
  EXPECT_EQ(std::string(out), dest_first);
  ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_ATT, &d, out, sizeof out, 0, nullptr, nullptr), 1);
  EXPECT_EQ(std::string(out), att);
}

TEST(FormatDecoded, AssembledBytesInBothSyntaxes) {
  zan_tables_init();
  for (const decoded_case& c : kCases) {
    SCOPED_TRACE(std::string(c.source) + " [" + c.bytes + "]");
    expect_both_syntaxes(c.bytes, 1, 8, c.dest_first, c.att);
  }
}

// The one-byte segment pushes and pops exist outside 64-bit mode only; like FS and GS their register
// is shown (objdump -M intel: push es, pop ds).
TEST(FormatDecoded, SegmentPushAndPopShowTheirRegisterIn32BitMode) {
  zan_tables_init();
  const struct {
    const char* bytes;
    const char* dest_first;
    const char* att;
  } cases[] = {{"06", "push es", "pushl  %es"}, {"07", "pop es", "popl  %es"}, {"0e", "push cs", "pushl  %cs"},
               {"16", "push ss", "pushl  %ss"}, {"17", "pop ss", "popl  %ss"}, {"1e", "push ds", "pushl  %ds"},
               {"1f", "pop ds", "popl  %ds"}, {"0f a0", "push fs", "pushl  %fs"}, {"0f a9", "pop gs", "popl  %gs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    expect_both_syntaxes(c.bytes, 2, 4, c.dest_first, c.att);
  }
}

// What the analyzer does for every instruction of its block: initialise, set the record, the
// buffer and its size, format; the text is the report's.
TEST(FormatDecoded, AnalyzerPathGivesTheReportText) {
  zan_tables_init();
  const std::vector<uint8_t> bytes = bytes_of("48 8b 44 cb 10");
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  zan_decoded_inst_set_mode(&d, 1, 8);
  ASSERT_EQ(zan_decode_with_offset(&d, bytes.data(), 0, bytes.size()), ZAN_ERROR_NONE);
  char buf[500];
  zan_print_info pi;
  zan_init_print_info(&pi);
  pi.p = &d;
  pi.buf = buf;
  pi.blen = sizeof buf;
  zan_format_generic(&pi);
  EXPECT_EQ(std::string(buf), "mov rax, qword ptr [rbx+rcx*8+0x10]");
}

}  // namespace
