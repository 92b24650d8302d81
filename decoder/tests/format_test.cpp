// Instruction text over hand-filled records: real templates from the template table, operand
// storage filled the way the capture chains fill it. Covers both assembler syntaxes, the options,
// the XML markup, the dumps, and what happens when the caller's buffer is too small.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "internal/format_printers.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

using fill_fn = std::function<void(zan_operand_storage_s*)>;

// Turns an iform name into its enum and returns the first template-table row that carries it,
// scanning from row 1. Returns nullptr both for a name the converter does not know and for a known
// name that no row carries; `record::found()` reports either case.
const zan_inst_s* template_of(const char* iform) {
  const uint32_t wanted = zan_iform_enum_t_from_str(iform);
  // An unknown name converts to 0. Returning here keeps it from matching table rows whose iform is
  // 0; the fuzz test at the end skips those same rows.
  if (wanted == 0) return nullptr;
  // Rows are searched in order, so if several rows share an iform, the earliest one is used.
  for (uint32_t i = 1; i < 6474; ++i)
    if (zan_template_table[i]._iform_enum == wanted) return &zan_template_table[i];
  return nullptr;
}

// A record as a 64-bit decode leaves it: 64-bit mode and addressing, and the operand size given.
struct record {
  // The decoded record every test formats. It is filled by hand, not by decoding bytes.
  zan_decoded_inst_s d;
  // Builds the record in a fixed order: tables, then zeroing, then mode, then size fields, then
  // template, then the caller's fill. Because `fill` runs last, it can overwrite anything set
  // before it. In the cases, `eosz` 3 goes with qword and 64-bit registers and 2 with dword and
  // 32-bit ones.
  explicit record(const char* iform, const fill_fn& fill = {}, uint32_t eosz = 3, uint8_t length = 3) {
    // Called before the template lookup in every record, so no test depends on another having
    // initialised the tables first.
    zan_tables_init();
    zan_decoded_inst_zero(&d);
    // Mode is set on the zeroed record before any storage field, so later setters are not undone
    // by it.
    zan_decoded_inst_set_mode(&d, 1, 8);
    zan_operand_storage_s* s = &d._operands;
    // Effective operand size comes from the caller. Effective address size is always 3 here, so
    // memory operands print with 64-bit base and index registers unless a fill says otherwise.
    zan_storage_set_eosz(s, eosz);
    zan_storage_set_easz(s, 3);
    // May be nullptr when the iform is unknown. The constructor still completes, so tests must
    // check `found()` before formatting.
    d._inst = template_of(iform);
    // Used by the formatter for relative targets: a branch prints address + length + displacement.
    d._decoded_length = length;
    // The iclass in storage is taken from the template's iform, so the two always agree. It is
    // skipped when there is no template.
    if (d._inst != nullptr) zan_storage_set_iclass(s, zan_iform_to_iclass(d._inst->_iform_enum));
    // An empty `std::function` (the default) means no fill. The record then holds only mode,
    // sizes, iclass and template.
    if (fill) fill(s);
  }
  // True when a template was found for the iform.
  bool found() const { return d._inst != nullptr; }
};

// Formats one record through the generic entry into a 500-byte buffer and returns the text. Any
// `options` are copied into the print record and marked valid. Without them the record keeps what
// `zan_init_print_info` left, and the library defaults apply.
std::string format(const zan_decoded_inst_s& d, zan_syntax_enum_t syntax, const zan_format_options* options = nullptr,
                   zan_disassembly_callback_fn_t callback = nullptr, uint64_t address = 0) {
  char buf[500];
  // Pre-filled with '#' so that stray writes would show. The `strlen` below still relies on the
  // formatter's terminator.
  std::memset(buf, '#', sizeof buf);
  zan_print_info pi;
  zan_init_print_info(&pi);
  pi.p = &d;
  pi.buf = buf;
  pi.blen = sizeof buf;
  // Selects which printer the generic entry dispatches to.
  pi.syntax = syntax;
  // A null callback means branch and RIP-relative targets print without symbols.
  pi.disassembly_callback = callback;
  // Base address for branch targets: a 2-byte `jnz` with displacement 0x10 at address 0 prints
  // 0x12.
  pi.runtime_address = address;
  if (options != nullptr) {
    pi.format_options = *options;
    // Without this flag, the copied options would not be used in place of the defaults.
    pi.format_options_valid = 1;
  }
  // `EXPECT` rather than `ASSERT`, so the text is still returned and compared even when formatting
  // reports failure.
  EXPECT_EQ(zan_format_generic(&pi), 1);
  // The assembler printers leave the room they did not use; the dump takes the size by value.
  if (syntax != ZAN_SYNTAX_DUMP) {
    // The assembler printers reduce `blen` by exactly the characters written, not counting the
    // terminator. For "add rax, rbx" (12 characters), 500 becomes 488.
    EXPECT_EQ(pi.blen, static_cast<int32_t>(sizeof buf - std::strlen(buf)));
  }
  return buf;
}

// Destination-first text of a record, with default options.
std::string intel(const record& r) { return format(r.d, ZAN_SYNTAX_DEST_FIRST); }
// AT&T text of a record, with default options.
std::string att(const record& r) { return format(r.d, ZAN_SYNTAX_ATT); }

// Memory operand 0 as the ModRM and SIB nonterminals leave it.
fill_fn mem0(uint32_t base, uint32_t index, uint32_t scale, int64_t disp, uint32_t disp_width) {
  // Captures by value, so the returned fill outlives the arguments. A negative `disp` is stored as
  // its two's-complement bits: -8 becomes 0xfffffffffffffff8, which the printer shows as "-0x8".
  // DS is marked as the default segment, and with that mark no segment prefix appears in the
  // expected texts.
  return [=](zan_operand_storage_s* s) {
    zan_storage_set_mem0(s, 1);
    zan_storage_set_base0(s, base);
    zan_storage_set_index(s, index);
    zan_storage_set_scale(s, scale);
    zan_storage_set_disp(s, static_cast<uint64_t>(disp));
    zan_storage_set_disp_width(s, disp_width);
    // `index` 0 and `scale` 0 mean no index. `base` 0 with `index` 0 gives an absolute address
    // such as [0x0].
    zan_storage_set_seg0(s, ZAN_REG_DS);
    zan_storage_set_using_default_segment0(s, 1);
  };
}

// Runs `a`, then `b`. Where both set a field, `b` wins. The address-computation case relies on
// this to clear the `mem0` and segment that `mem0` set.
fill_fn both(fill_fn a, fill_fn b) {
  return [=](zan_operand_storage_s* s) {
    a(s);
    b(s);
  };
}

// `reg1` is written even when it is 0, so a one-register fill also clears any earlier `reg1`.
fill_fn regs(uint32_t r0, uint32_t r1 = 0) {
  return [=](zan_operand_storage_s* s) {
    zan_storage_set_reg0(s, r0);
    zan_storage_set_reg1(s, r1);
  };
}

// Stores the raw byte with the signed flag and width 8. The printer extends it to the operand
// size: 0xf0 at eosz 3 prints 0xfffffffffffffff0, at eosz 2 prints 0xfffffff0. With
// `no_sign_extend_signed_immediates` it prints 0xf0.
fill_fn imm8_signed(uint8_t byte) {
  return [=](zan_operand_storage_s* s) {
    zan_storage_set_imm0(s, 1);
    zan_storage_set_imm0signed(s, 1);
    zan_storage_set_uimm0(s, byte);
    zan_storage_set_imm_width(s, 8);
  };
}

// Widens through `int64_t` before the cast, so -16 is stored as 0xfffffffffffffff0. At address 0
// with length 2, the target is 2 - 16, which prints as 0xfffffffffffffff2.
fill_fn branch8(int8_t disp) {
  return [=](zan_operand_storage_s* s) {
    zan_storage_set_relbr(s, 1);
    zan_storage_set_brdisp_width(s, 8);
    zan_storage_set_disp(s, static_cast<uint64_t>(int64_t{disp}));
  };
}

// Fills a string instruction's memory operands. A `base1` of 0 means there is one memory operand
// only, as for STOS.
fill_fn string_op(uint32_t base0, uint32_t base1) {
  return [=](zan_operand_storage_s* s) {
    zan_storage_set_mem0(s, 1);
    zan_storage_set_base0(s, base0);
    // Only RDI is compared against. EDI in the 67-prefixed case therefore gets DS, but the
    // default-segment mark keeps it hidden either way.
    zan_storage_set_seg0(s, base0 == ZAN_REG_RDI ? ZAN_REG_ES : ZAN_REG_DS);
    zan_storage_set_using_default_segment0(s, 1);
    if (base1 != 0) {
      zan_storage_set_mem1(s, 1);
      zan_storage_set_base1(s, base1);
      zan_storage_set_seg1(s, base1 == ZAN_REG_RDI ? ZAN_REG_ES : ZAN_REG_DS);
      zan_storage_set_using_default_segment1(s, 1);
    }
  };
}

// Adapts any one-value storage setter into a fill, e.g. `field(zan_storage_set_rep, 3)`.
fill_fn field(void (*set)(zan_operand_storage_s*, uint32_t), uint32_t value) {
  return [=](zan_operand_storage_s* s) { set(s, value); };
}

// One formatting case: a label for traces, the template's iform, the storage fill, operand size,
// instruction length, and the expected text in each syntax.
struct text_case {
  const char* what;
  const char* iform;
  fill_fn fill;
  uint32_t eosz;
  uint8_t length;
  const char* dest_first;
  const char* att;
};

// The texts the analyzer's report and trace print, and their AT&T counterparts.
const std::vector<text_case>& text_cases() {
  // Built once on first call and shared by the text test and the buffer-size test. Each case keeps
  // its own copy of its fill function.
  static const std::vector<text_case> cases = {
      {"register add", "ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX), 3, 3, "add rax, rbx", "add %rbx, %rax"},
      {"base index scale 8 disp", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RBX, ZAN_REG_RCX, 8, 0x10, 8)),
       3, 4, "mov rax, qword ptr [rbx+rcx*8+0x10]", "movq  0x10(%rbx,%rcx,8), %rax"},
      {"negative disp", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RBP, 0, 0, -8, 8)), 3, 4,
       "mov rax, qword ptr [rbp-0x8]", "movq  -0x8(%rbp), %rax"},
      {"scale 1", "MOV_GPRv_MEMv", both(regs(ZAN_REG_EAX), mem0(ZAN_REG_RAX, ZAN_REG_RCX, 1, 0, 0)), 2, 3,
       "mov eax, dword ptr [rax+rcx*1]", "movl  (%rax,%rcx,1), %eax"},
      {"rip relative", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RIP, 0, 0, 0x200, 32)), 3, 7,
       "mov rax, qword ptr [rip+0x200]", "movq  0x200(%rip), %rax"},
      {"address computation", "LEA_GPRv_AGEN",
       both(regs(ZAN_REG_RAX), both(mem0(ZAN_REG_RBX, 0, 0, 8, 8), [](zan_operand_storage_s* s) {
              // Turns the memory operand left by `mem0` into an address computation. `agen` set
              // with `mem0` cleared makes it print as "ptr [rbx+0x8]" with no size word.
              zan_storage_set_mem0(s, 0);
              zan_storage_set_agen(s, 1);
              // The segment and its default mark are cleared. The later "ignores segment" case
              // shows a non-default FS still does not print for LEA.
              zan_storage_set_seg0(s, 0);
              zan_storage_set_using_default_segment0(s, 0);
            })),
       3, 4, "lea rax, ptr [rbx+0x8]", "lea 0x8(%rbx), %rax"},
      {"sign-extended imm8", "ADD_GPRv_IMMb", both(regs(ZAN_REG_RAX), imm8_signed(0x10)), 3, 4, "add rax, 0x10",
       "add $0x10, %rax"},
      {"negative imm8 at 64 bits", "ADD_GPRv_IMMb", both(regs(ZAN_REG_RAX), imm8_signed(0xf0)), 3, 4,
       "add rax, 0xfffffffffffffff0", "add $0xfffffffffffffff0, %rax"},
      {"negative imm8 at 32 bits", "ADD_GPRv_IMMb", both(regs(ZAN_REG_EAX), imm8_signed(0xf0)), 2, 3,
       "add eax, 0xfffffff0", "add $0xfffffff0, %eax"},
      {"short jump forward", "JNZ_RELBRb", branch8(0x10), 3, 2, "jnz 0x12", "jnz 0x12"},
      {"short jump back", "JNZ_RELBRb", branch8(-16), 3, 2, "jnz 0xfffffffffffffff2", "jnz 0xfffffffffffffff2"},
      {"locked add to memory", "ADD_LOCK_MEMv_IMMb",
       both(both(mem0(ZAN_REG_RAX, 0, 0, 0, 0), imm8_signed(1)), field(zan_storage_set_lock, 1)), 2, 4,
       "lock add dword ptr [rax], 0x1", "lock addl  $0x1, (%rax)"},
      {"repeated byte store", "REP_STOSB", both(string_op(ZAN_REG_RDI, 0), field(zan_storage_set_rep, 3)), 3, 2,
       "rep stosb byte ptr [rdi]", "rep stosbb  (%rdi)"},
      {"byte move", "MOVSB", string_op(ZAN_REG_RDI, ZAN_REG_RSI), 3, 1, "movsb byte ptr [rdi], byte ptr [rsi]",
       "movsbb  (%rsi), (%rdi)"},
      {"F3 byte compare", "REPE_CMPSB", both(string_op(ZAN_REG_RSI, ZAN_REG_RDI), field(zan_storage_set_rep, 3)), 3,
       2, "rep cmpsb byte ptr [rsi], byte ptr [rdi]", "rep cmpsbb  (%rdi), (%rsi)"},
      {"F2 byte compare", "REPNE_CMPSB", both(string_op(ZAN_REG_RSI, ZAN_REG_RDI), field(zan_storage_set_rep, 2)), 3,
       2, "repne cmpsb byte ptr [rsi], byte ptr [rdi]", "repne cmpsbb  (%rdi), (%rsi)"},
      {"no-operation", "NOP_90", {}, 3, 1, "nop ", "nop "},
      {"no-operation with 66", "NOP_90", field(zan_storage_set_osz, 1), 3, 2, "data16 nop ", "data16 nop "},
      {"67 without a memory operand", "NOP_90", field(zan_storage_set_asz, 1), 3, 2, "addr32 nop ", "addr32 nop "},
      {"67 before a string operation", "MOVSB",
       both(string_op(ZAN_REG_EDI, ZAN_REG_ESI), field(zan_storage_set_asz, 1)), 3, 2,
       "movsb byte ptr [edi], byte ptr [esi]", "movsbb  (%esi), (%edi)"},
      {"repeat prefix on a non-string op", "ADD_GPRv_GPRv_01",
       both(regs(ZAN_REG_RAX, ZAN_REG_RBX), field(zan_storage_set_rep, 3)), 3, 4, "add rax, rbx", "add %rbx, %rax"},
      {"branch hint", "JNZ_RELBRb", both(branch8(0x10), field(zan_storage_set_hint, 3)), 3, 3,
       "hint-not-taken jnz 0x13", "hint-not-taken jnz 0x13"},
      {"taken hint", "JNZ_RELBRb", both(branch8(0x10), field(zan_storage_set_hint, 4)), 3, 3, "hint-taken jnz 0x13",
       "hint-taken jnz 0x13"},
      {"disp 0 after a base", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RAX, 0, 0, 0, 8)), 3, 3,
       "mov rax, qword ptr [rax]", "movq  (%rax), %rax"},
      {"absolute address 0", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(0, 0, 0, 0, 32)), 3, 8,
       "mov rax, qword ptr [0x0]", "movq  0x0, %rax"},
      {"negative absolute address", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(0, 0, 0, -16, 32)), 3, 8,
       "mov rax, qword ptr [0xfffffff0]", "movq  0xfffffff0, %rax"},
      {"index without base", "MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(0, ZAN_REG_RCX, 4, -4, 32)), 3, 8,
       "mov rax, qword ptr [rcx*4-0x4]", "movq  -0x4(,%rcx,4), %rax"},
      {"compressed disp8", "MOV_GPRv_MEMv",
       both(both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RAX, 0, 0, 1, 8)),
            both(field(zan_storage_set_nelem, 1), field(zan_storage_set_element_size, 512))),
       3, 4, "mov rax, qword ptr [rax+0x40]", "movq  0x40(%rax), %rax"},
      {"segment override", "MOV_GPRv_MEMv",
       both(both(regs(ZAN_REG_RAX), mem0(0, 0, 0, 0x28, 32)), [](zan_operand_storage_s* s) {
         // Not marked default, so the segment prints: "fs:[0x28]" in destination-first and
         // "%fs:0x28" in AT&T.
         zan_storage_set_seg0(s, ZAN_REG_FS);
         zan_storage_set_using_default_segment0(s, 0);
       }),
       3, 9, "mov rax, qword ptr fs:[0x28]", "movq  %fs:0x28, %rax"},
      {"address computation ignores segment", "LEA_GPRv_AGEN",
       both(regs(ZAN_REG_RAX), [](zan_operand_storage_s* s) {
         // `using_default_segment0` stays 0 from zeroing and FS is set, yet the expected text has
         // no segment, because an address computation ignores it.
         zan_storage_set_agen(s, 1);
         zan_storage_set_base0(s, ZAN_REG_RBX);
         zan_storage_set_seg0(s, ZAN_REG_FS);
       }),
       3, 3, "lea rax, ptr [rbx]", "lea (%rbx), %rax"},
      {"64-bit absolute address", "MOV_AL_MEMb",
       both(both(regs(ZAN_REG_AL), mem0(0, 0, 0, static_cast<int64_t>(0x8877665544332211ull), 64)),
            field(zan_storage_set_seg0, ZAN_REG_DS)),
       3, 9, "mov al, byte ptr [0x8877665544332211]", "movb  0x8877665544332211, %al"},
      {"implicit and explicit x87 stack registers", "FCMOVE_ST0_X87", regs(ZAN_REG_ST0, ZAN_REG_ST1), 3, 2,
       "fcmove st, st(1)", "fcmove %st(1), %st"},
      {"AT&T keeps the template order", "ENTER_IMMw_IMMb",
       [](zan_operand_storage_s* s) {
         // A 16-bit first immediate and a second one of 1. AT&T keeps the template's order here
         // ("$0x10, $0x1") instead of reversing as it does for register operands.
         zan_storage_set_imm0(s, 1);
         zan_storage_set_uimm0(s, 0x10);
         zan_storage_set_imm_width(s, 16);
         zan_storage_set_imm1(s, 1);
         zan_storage_set_uimm1(s, 1);
         // The stack memory operand through RSP and SS, which neither expected text shows.
         zan_storage_set_mem0(s, 1);
         zan_storage_set_base0(s, ZAN_REG_RSP);
         zan_storage_set_seg0(s, ZAN_REG_SS);
         zan_storage_set_using_default_segment0(s, 1);
       },
       3, 4, "enter 0x10, 0x1", "enterq  $0x10, $0x1"},
      {"far mnemonics", "JMP_FAR_MEMp2", mem0(ZAN_REG_RAX, 0, 0, 0, 0), 3, 2, "jmp far ptr [rax]", "ljmp (%rax)"},
      {"immediate after a memory destination", "MOV_MEMv_IMMz",
       both(mem0(ZAN_REG_RBX, 0, 0, 0, 0), [](zan_operand_storage_s* s) {
         // A signed 32-bit immediate 0xfffffffe at eosz 3 prints extended to 64 bits as
         // 0xfffffffffffffffe.
         zan_storage_set_imm0(s, 1);
         zan_storage_set_imm0signed(s, 1);
         zan_storage_set_uimm0(s, 0xfffffffe);
         zan_storage_set_imm_width(s, 32);
       }),
       3, 7, "mov qword ptr [rbx], 0xfffffffffffffffe", "movq  $0xfffffffffffffffe, (%rbx)"},
  };
  // Returns the shared, lazily built list.
  return cases;
}

// Checks both syntaxes for every hand-filled case. A missing template is one failure; the loop
// continues so the remaining cases still run.
TEST(FormatText, DestinationFirstAndAttOfHandFilledRecords) {
  for (const text_case& c : text_cases()) {
    SCOPED_TRACE(c.what);
    // Each case builds its own record, so fills from one case never reach another.
    const record r(c.iform, c.fill, c.eosz, c.length);
    if (!r.found()) {
      ADD_FAILURE() << "no template for " << c.iform;
      continue;
    }
    // Both helpers also check that `blen` shrank by the length written.
    EXPECT_EQ(intel(r), c.dest_first);
    EXPECT_EQ(att(r), c.att);
  }
}

// Every cut of a text is a prefix of the whole text, terminated inside the buffer, and nothing
// beyond the buffer changes.
TEST(FormatBuffer, EveryBufferSizeGivesATerminatedPrefix) {
  // Uses the same cases as the text test. Cases without a template are skipped here, since the
  // text test already reports them.
  for (const text_case& c : text_cases()) {
    const record r(c.iform, c.fill, c.eosz, c.length);
    if (!r.found()) continue;
    // Includes the dump syntax, whose text the text test never checks.
    for (zan_syntax_enum_t syntax : {ZAN_SYNTAX_DEST_FIRST, ZAN_SYNTAX_ATT, ZAN_SYNTAX_DUMP}) {
      // The uncut reference text from a 500-byte buffer.
      const std::string whole = format(r.d, syntax);
      // Starts at 16, the smallest buffer the entry accepts (15 is refused below). Stops at length
      // + 2, so the exact fit (length + 1) and one spare byte are both covered.
      for (int32_t blen = 16; blen <= static_cast<int32_t>(whole.size()) + 2; ++blen) {
        SCOPED_TRACE(std::string(c.what) + " syntax " + std::to_string(syntax) + " blen " + std::to_string(blen));
        char buf[600];
        std::memset(buf, '#', sizeof buf);
        zan_print_info pi;
        zan_init_print_info(&pi);
        pi.p = &r.d;
        pi.buf = buf;
        pi.blen = blen;
        pi.syntax = syntax;
        ASSERT_EQ(zan_format_generic(&pi), 1);
        // Bounded by `blen`, so a missing terminator cannot make this read past the region the
        // formatter owns.
        const size_t len = strnlen(buf, blen);
        ASSERT_LT(len, static_cast<size_t>(blen)) << "not terminated inside the buffer";
        // Only a prefix is required, not `blen - 1` characters, because a piece that does not fit
        // is dropped whole.
        EXPECT_EQ(whole.compare(0, len, buf), 0) << buf;
        // Every byte from `blen` up to the end of the 600-byte buffer must still be the fill byte.
        for (size_t i = blen; i < sizeof buf; ++i) ASSERT_EQ(buf[i], '#') << "write past the buffer at " << i;
        // With room for the whole text and its terminator, nothing may be cut.
        if (static_cast<size_t>(blen) > whole.size()) {
          EXPECT_EQ(std::string(buf), whole);
        }
      }
    }
  }
}

// "mov rax, qword ptr [rbx+rcx*8+0x10]" is 35 characters, so 36 bytes fit it exactly and 35 bytes
// leave room for 34.
TEST(FormatBuffer, ExactFitAndOneShort) {
  const record r("MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RBX, ZAN_REG_RCX, 8, 0x10, 8)), 3, 4);
  ASSERT_TRUE(r.found());
  const std::string whole = "mov rax, qword ptr [rbx+rcx*8+0x10]";
  char buf[64];
  // `zan_format_with_callback` takes the size directly. Here it is the text length + 1 for the
  // terminator.
  EXPECT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &r.d, buf, whole.size() + 1, 0, nullptr, nullptr), 1);
  EXPECT_EQ(std::string(buf), whole);
  // One byte short: the closing bracket is a piece of its own and is dropped whole.
  EXPECT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &r.d, buf, whole.size(), 0, nullptr, nullptr), 1);
  // 34 characters: exactly the whole text without its final "]".
  EXPECT_EQ(std::string(buf), whole.substr(0, whole.size() - 1));
}

// Each refused call must return 0 and leave all 100 bytes untouched, not even writing a
// terminator.
TEST(FormatEntry, RefusesWhatItCannotFormat) {
  const record r("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(r.found());
  // Built with a template and then unset, so the record is valid in every other field.
  record undecoded("ADD_GPRv_GPRv_01");
  undecoded.d._inst = nullptr;
  struct refused {
    const char* what;
    const zan_decoded_inst_s* p;
    bool null_buffer;
    int32_t blen;
    uint32_t syntax;
  };
  // Cases for a small or negative size, a syntax outside those the entry handles, a null record or
  // buffer, and an undecoded record in each syntax.
  const refused cases[] = {
      {"buffer of 15", &r.d, false, 15, ZAN_SYNTAX_DEST_FIRST},
      {"negative size", &r.d, false, -1, ZAN_SYNTAX_DEST_FIRST},
      {"syntax 0", &r.d, false, 100, 0},
      {"syntax 4", &r.d, false, 100, 4},
      {"no record", nullptr, false, 100, ZAN_SYNTAX_DEST_FIRST},
      {"no buffer", &r.d, true, 100, ZAN_SYNTAX_DEST_FIRST},
      {"not decoded, destination-first", &undecoded.d, false, 100, ZAN_SYNTAX_DEST_FIRST},
      {"not decoded, AT&T", &undecoded.d, false, 100, ZAN_SYNTAX_ATT},
      {"not decoded, dump", &undecoded.d, false, 100, ZAN_SYNTAX_DUMP},
  };
  for (const refused& c : cases) {
    SCOPED_TRACE(c.what);
    char buf[100];
    std::memset(buf, '#', sizeof buf);
    zan_print_info pi;
    zan_init_print_info(&pi);
    pi.p = c.p;
    pi.buf = c.null_buffer ? nullptr : buf;
    pi.blen = c.blen;
    pi.syntax = static_cast<zan_syntax_enum_t>(c.syntax);
    EXPECT_EQ(zan_format_generic(&pi), 0);
    // Checks every byte, including the first, so the refusal must not write even an empty string.
    for (char ch : buf) ASSERT_EQ(ch, '#');
  }
  // A buffer of exactly 16 formats, cut.
  char buf[32];
  std::memset(buf, '#', sizeof buf);
  // 16 bytes, the smallest accepted size, hold "add %rbx, %rax" (14 characters) and its
  // terminator.
  EXPECT_EQ(zan_format_with_callback(ZAN_SYNTAX_ATT, &r.d, buf, 16, 0, nullptr, nullptr), 1);
  EXPECT_EQ(std::string(buf), "add %rbx, %rax");
  // The byte just past the given size stays untouched.
  EXPECT_EQ(buf[16], '#');
}

// Checks that init alone gives destination-first syntax, no record, no buffer and no options.
TEST(FormatEntry, InitialisedRecordSelectsDestinationFirstWithNothingElseSet) {
  zan_print_info pi;
  // Garbage bytes first, so each check below shows init writes that field rather than finding it
  // already zero.
  std::memset(&pi, 0x5a, sizeof pi);
  zan_init_print_info(&pi);
  EXPECT_EQ(pi.syntax, ZAN_SYNTAX_DEST_FIRST);
  EXPECT_EQ(pi.p, nullptr);
  EXPECT_EQ(pi.buf, nullptr);
  EXPECT_EQ(pi.blen, 0);
  EXPECT_EQ(pi.runtime_address, 0u);
  EXPECT_EQ(pi.disassembly_callback, nullptr);
  EXPECT_EQ(pi.format_options_valid, 0);
  // The four counters are checked together by requiring their sum to be 0.
  EXPECT_EQ(pi.emitted + pi.operand_indx + pi.skip_operand + pi.implicit, 0u);
  // The one field that init sets to a non-zero value.
  EXPECT_EQ(pi.extra_index_operand, ZAN_REG_INVALID);
}

// Unlike the generic entry, this wrapper empties a non-null buffer before it refuses a null
// record. With no buffer it just returns 0.
TEST(FormatEntry, WithCallbackClearsTheBufferEvenWhenRefusing) {
  char buf[32] = "old text";
  EXPECT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, nullptr, buf, sizeof buf, 0, nullptr, nullptr), 0);
  EXPECT_EQ(std::string(buf), "");
  EXPECT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, nullptr, nullptr, 32, 0, nullptr, nullptr), 0);
}

// `blen` is the room left, and the generic entry does not reset it between calls.
TEST(FormatEntry, SecondFormattingWithoutNewSizeHasOnlyTheRoomLeft) {
  const record r("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(r.found());
  char buf[40];
  zan_print_info pi;
  zan_init_print_info(&pi);
  pi.p = &r.d;
  pi.buf = buf;
  pi.blen = 30;
  ASSERT_EQ(zan_format_generic(&pi), 1);
  // "add rax, rbx" is 12 characters, so 30 becomes 18.
  EXPECT_EQ(pi.blen, 30 - 12);
  ASSERT_EQ(zan_format_generic(&pi), 1);
  EXPECT_EQ(std::string(buf), "add rax, rbx");
  // 18 - 12 = 6 left after the second formatting.
  EXPECT_EQ(pi.blen, 18 - 12);
  // Once the room is used up, a further formatting is refused and the buffer left alone.
  ASSERT_EQ(zan_format_generic(&pi), 0);
  pi.blen = 0;
  // The printer called directly makes no size check, returns 1, and with 0 room the buffer keeps
  // its text.
  EXPECT_EQ(zan_format_dest_first(&pi), 1);  // called directly: writes nothing at all into no room
  EXPECT_EQ(std::string(buf), "add rax, rbx");
}

// `omit_unit_scale` drops "*1" in destination-first only; AT&T keeps ",1".
TEST(FormatOptions, CallerOptionsAndLibraryDefaults) {
  const record r("MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RAX, ZAN_REG_RCX, 1, -0x20, 8)));
  ASSERT_TRUE(r.found());
  zan_format_options omit = zan_default_format_options;
  omit.omit_unit_scale = 1;
  EXPECT_EQ(format(r.d, ZAN_SYNTAX_DEST_FIRST, &omit), "mov rax, qword ptr [rax+rcx-0x20]");
  EXPECT_EQ(format(r.d, ZAN_SYNTAX_ATT, &omit), "movq  -0x20(%rax,%rcx,1), %rax");

  zan_format_options upper = zan_default_format_options;
  // Only the hex digits change case. "-0x20" has no letters, so that text stays the same, while
  // 0xfffffffffffffff0 becomes 0xFFFFFFFFFFFFFFF0.
  upper.lowercase_hex = 0;
  EXPECT_EQ(format(r.d, ZAN_SYNTAX_DEST_FIRST, &upper), "mov rax, qword ptr [rax+rcx*1-0x20]");
  const record imm("ADD_GPRv_IMMb", both(regs(ZAN_REG_RAX), imm8_signed(0xf0)));
  EXPECT_EQ(format(imm.d, ZAN_SYNTAX_DEST_FIRST, &upper), "add rax, 0xFFFFFFFFFFFFFFF0");

  zan_format_options raw = zan_default_format_options;
  // The raw byte prints as 0xf0 in both syntaxes instead of being extended to 64 bits.
  raw.no_sign_extend_signed_immediates = 1;
  EXPECT_EQ(format(imm.d, ZAN_SYNTAX_DEST_FIRST, &raw), "add rax, 0xf0");
  EXPECT_EQ(format(imm.d, ZAN_SYNTAX_ATT, &raw), "add $0xf0, %rax");

  // New defaults reach a fresh record; a record that already holds options keeps them.
  const zan_format_options saved = zan_default_format_options;
  char buf[100];
  zan_print_info used;
  zan_init_print_info(&used);
  used.p = &r.d;
  used.buf = buf;
  used.blen = sizeof buf;
  // The first formatting of `used` happens under the default options.
  ASSERT_EQ(zan_format_generic(&used), 1);
  // Changes the library defaults, which records initialised afterwards pick up.
  zan_set_format_options(omit);
  // Room is reset because the first formatting used some of it.
  used.blen = sizeof buf;
  ASSERT_EQ(zan_format_generic(&used), 1);
  // Still "*1": `used` keeps the options it already holds.
  EXPECT_EQ(std::string(buf), "mov rax, qword ptr [rax+rcx*1-0x20]");
  zan_print_info fresh;
  zan_init_print_info(&fresh);
  fresh.p = &r.d;
  fresh.buf = buf;
  fresh.blen = sizeof buf;
  ASSERT_EQ(zan_format_generic(&fresh), 1);
  // Initialised after the change, so the new default drops "*1".
  EXPECT_EQ(std::string(buf), "mov rax, qword ptr [rax+rcx-0x20]");
  // Restores the defaults so later tests are not affected by the change above.
  zan_set_format_options(saved);
}

// A symbol table whose entries each cover 0x100 bytes from their address, ended by an entry with a
// null name.
struct symbol_table {
  uint64_t address;
  const char* name;
};

// Finds the entry whose 0x100-byte range holds `address` and writes its name and the offset into
// it: 0x1010 gives "loop_top" with offset 0x10. Returns 0 when no range matches, and the target
// then prints without a symbol.
int32_t name_addresses(uint64_t address, char* symbol, uint32_t size, uint64_t* offset, void* context) {
  const symbol_table* table = static_cast<const symbol_table*>(context);
  for (; table->name != nullptr; ++table) {
    if (address >= table->address && address < table->address + 0x100) {
      // `snprintf` cuts the name to `size` and always terminates it.
      std::snprintf(symbol, size, "%s", table->name);
      *offset = address - table->address;
      return 1;
    }
  }
  return 0;
}

// `jump` has length 2 and displacement -2, so its target equals its own address. `load` is 7 bytes
// long: at 0x1000 its target is 0x1000 + 7 + 0x1f9 = 0x1200, which is "table".
TEST(FormatTargets, SymbolsFromTheCallback) {
  const symbol_table symbols[] = {{0x1000, "loop_top"}, {0x1200, "table"}, {0, nullptr}};
  const record jump("JNZ_RELBRb", branch8(-2), 3, 2);
  const record load("MOV_GPRv_MEMv", both(regs(ZAN_REG_RAX), mem0(ZAN_REG_RIP, 0, 0, 0x1f9, 32)), 3, 7);
  ASSERT_TRUE(jump.found() && load.found());
  char buf[200];
  auto run = [&](const record& r, zan_syntax_enum_t syntax, uint64_t address, const zan_format_options* options) {
    zan_print_info pi;
    zan_init_print_info(&pi);
    pi.p = &r.d;
    pi.buf = buf;
    pi.blen = sizeof buf;
    pi.syntax = syntax;
    pi.runtime_address = address;
    // The table reaches the callback through the `void*` context; the cast only removes const.
    pi.context = const_cast<symbol_table*>(symbols);
    pi.disassembly_callback = name_addresses;
    if (options) {
      pi.format_options = *options;
      pi.format_options_valid = 1;
    }
    EXPECT_EQ(zan_format_generic(&pi), 1);
    return std::string(buf);
  };
  EXPECT_EQ(run(jump, ZAN_SYNTAX_DEST_FIRST, 0x1000, nullptr), "jnz 0x1000 <loop_top>");
  EXPECT_EQ(run(jump, ZAN_SYNTAX_DEST_FIRST, 0x1010, nullptr), "jnz 0x1010 <loop_top+0x10>");
  // 0x5000 lies outside both ranges, so only the address prints.
  EXPECT_EQ(run(jump, ZAN_SYNTAX_DEST_FIRST, 0x5000, nullptr), "jnz 0x5000");
  zan_format_options symbol_only = zan_default_format_options;
  symbol_only.hex_address_before_symbolic_name = 0;
  // The address is dropped but both spaces stay, hence the double space before the symbol.
  EXPECT_EQ(run(jump, ZAN_SYNTAX_DEST_FIRST, 0x1000, &symbol_only), "jnz  <loop_top>");
  EXPECT_EQ(run(load, ZAN_SYNTAX_DEST_FIRST, 0x1000, nullptr), "mov rax, qword ptr [rip+0x1f9] <table>");
  // At 0x1004 the target is 0x1204, 4 bytes into "table". In AT&T the symbol follows the memory
  // operand.
  EXPECT_EQ(run(load, ZAN_SYNTAX_ATT, 0x1004, nullptr), "movq  0x1f9(%rip) <table+0x4>, %rax");
  zan_format_options xml = zan_default_format_options;
  xml.xml_a = 1;
  // With XML markup, the angle brackets of the symbol are escaped as entities.
  EXPECT_EQ(run(jump, ZAN_SYNTAX_DEST_FIRST, 0x1010, &xml),
            "<INS><ICLASS>jnz</ICLASS> <OPERAND><RELBR>0x1010 &lt;loop_top+0x10 &gt;</RELBR></OPERAND></INS>");
}

// Fills the whole name buffer with 'x' and leaves no terminator, to show the formatter bounds the
// name itself.
int32_t unterminated_symbol(uint64_t, char* symbol, uint32_t size, uint64_t* offset, void*) {
  std::memset(symbol, 'x', size);
  *offset = 0;
  return 1;
}

TEST(FormatTargets, UnterminatedSymbolStaysInsideTheBuffer) {
  const record jump("JNZ_RELBRb", branch8(0), 3, 2);
  ASSERT_TRUE(jump.found());
  char buf[600];
  std::memset(buf, '#', sizeof buf);
  // Only 580 bytes of the 600 are offered; the last 20 must stay untouched.
  EXPECT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &jump.d, buf, 580, 0, nullptr, unterminated_symbol), 1);
  // Target 0x2 from length 2 and displacement 0; the name is cut to 511 characters.
  EXPECT_EQ(std::string(buf), "jnz 0x2 <" + std::string(511, 'x') + ">");
  EXPECT_EQ(buf[599], '#');
}

// XML mode wraps the whole instruction, its prefixes, its mnemonic and each operand in tags.
// Registers and memory also carry their width in bits.
TEST(FormatXml, MarkupAroundEveryPiece) {
  zan_format_options xml = zan_default_format_options;
  xml.xml_a = 1;
  const record add("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(add.found());
  EXPECT_EQ(format(add.d, ZAN_SYNTAX_DEST_FIRST, &xml),
            "<INS><ICLASS>add</ICLASS> <OPERAND><REG bits=\"64\">rax</REG></OPERAND>, "
            "<OPERAND><REG bits=\"64\">rbx</REG></OPERAND></INS>");
  const record locked("ADD_LOCK_MEMv_IMMb",
                      both(both(mem0(ZAN_REG_RAX, 0, 0, 0, 0), imm8_signed(1)), field(zan_storage_set_lock, 1)), 2);
  EXPECT_EQ(format(locked.d, ZAN_SYNTAX_DEST_FIRST, &xml),
            "<INS><PREFIXES>lock</PREFIXES> <ICLASS>add</ICLASS> <OPERAND><MEM bits=\"32\">dword ptr [rax]</MEM>"
            "</OPERAND>, <OPERAND><IMM bits=\"32\">0x1</IMM></OPERAND></INS>");
  const record lea("LEA_GPRv_AGEN", both(regs(ZAN_REG_RAX), field(zan_storage_set_base0, ZAN_REG_RBX)));
  EXPECT_EQ(format(lea.d, ZAN_SYNTAX_DEST_FIRST, &xml),
            "<INS><ICLASS>lea</ICLASS> <OPERAND><REG bits=\"64\">rax</REG></OPERAND>, "
            "<OPERAND><AGEN>ptr [rbx]</AGEN></OPERAND></INS>");
  // AT&T has no markup of its own; only the shared register pieces carry tags.
  EXPECT_EQ(format(add.d, ZAN_SYNTAX_ATT, &xml),
            "add <REG bits=\"64\">%rbx</REG>, <REG bits=\"64\">%rax</REG>");
}

// `xml_f` appends the flag effects after the operands.
TEST(FormatXml, FlagsDumpFollowsTheOperandsOnlyWhenAsked) {
  zan_format_options flags = zan_default_format_options;
  flags.xml_f = 1;
  const record add("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  const record jnz("JNZ_RELBRb", branch8(0), 3, 2);
  const record nop("NOP_90");
  ASSERT_TRUE(add.found() && jnz.found() && nop.found());
  EXPECT_EQ(format(add.d, ZAN_SYNTAX_DEST_FIRST, &flags),
            "add rax, rbx<FLAGS>of-mod sf-mod zf-mod af-mod pf-mod cf-mod</FLAGS>");
  EXPECT_EQ(format(jnz.d, ZAN_SYNTAX_DEST_FIRST, &flags), "jnz 0x2<FLAGS>zf-tst</FLAGS>");
  // NOP_90 has no flag effects, so nothing is appended.
  EXPECT_EQ(format(nop.d, ZAN_SYNTAX_DEST_FIRST, &flags), "nop ");
}

// With a segment override, XLAT's memory operand shows only as its segment. In AT&T it shows as
// "%fs:".
TEST(FormatOperands, FieldsWithoutAFormOfTheirOwnPrintByType) {
  // XLAT's memory operand is suppressed; with a segment override the segment shows as an operand.
  const record xlat("XLAT", [](zan_operand_storage_s* s) {
    zan_storage_set_mem0(s, 1);
    zan_storage_set_base0(s, ZAN_REG_RBX);
    zan_storage_set_index(s, ZAN_REG_AL);
    zan_storage_set_scale(s, 1);
    zan_storage_set_seg0(s, ZAN_REG_FS);
    zan_storage_set_using_default_segment0(s, 0);
    zan_storage_set_reg0(s, ZAN_REG_AL);
  });
  ASSERT_TRUE(xlat.found());
  EXPECT_EQ(intel(xlat), "xlat fs");
  EXPECT_EQ(att(xlat), "xlatb  %fs:");
  // With DS as the default segment, nothing of the operand shows.
  record plain("XLAT", [](zan_operand_storage_s* s) {
    zan_storage_set_mem0(s, 1);
    zan_storage_set_seg0(s, ZAN_REG_DS);
    zan_storage_set_using_default_segment0(s, 1);
  });
  EXPECT_EQ(intel(plain), "xlat ");
  EXPECT_EQ(att(plain), "xlatb  ");
}

// Decorators print straight after their operand, from the storage field of their row.
TEST(FormatDecorators, TextByFieldValueAndOutOfRange) {
  struct decorator_case {
    uint8_t cvt;
    void (*set)(zan_operand_storage_s*, uint32_t);
    uint32_t value;
    const char* text;
  };
  const decorator_case cases[] = {
      {0, zan_storage_set_zeroing, 1, ""},
      {1, zan_storage_set_zeroing, 0, ""},
      {1, zan_storage_set_zeroing, 1, "{z}"},
      {2, zan_storage_set_sae, 1, "{sae}"},
      {3, zan_storage_set_bcast, 1, "{1to16}"},
      {3, zan_storage_set_bcast, 10, "{1to4}"},
      {3, zan_storage_set_bcast, 19, "{1to64}"},
      {3, zan_storage_set_bcast, 27, "{1to4}"},
      {3, zan_storage_set_bcast, 28, "BADCVT"},
      {4, zan_storage_set_roundc, 1, "{rne-sae}"},
      {4, zan_storage_set_roundc, 2, "{rd-sae}"},
      {4, zan_storage_set_roundc, 3, "{ru-sae}"},
      {4, zan_storage_set_roundc, 4, "{rz-sae}"},
      {4, zan_storage_set_roundc, 5, "BADCVT"},
      {5, zan_storage_set_roundc, 1, ""},
  };
  for (const decorator_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cvt) + " " + std::to_string(c.value));
    const record r("ADD_GPRv_GPRv_01", field(c.set, c.value));
    ASSERT_TRUE(r.found());
    char buf[40] = "zmm1";
    zan_print_info pi;
    zan_init_print_info(&pi);
    pi.p = &r.d;
    pi.buf = buf;
    // Four bytes are already taken by "zmm1", so the room given is what remains.
    pi.blen = sizeof buf - 4;
    zan_operand_s o{};
    o._name = ZAN_OPERAND_REG0;
    o._cvt_idx = c.cvt;
    zan_print_decorators(&pi, &o);
    EXPECT_EQ(std::string(buf), std::string("zmm1") + c.text);
  }
}

TEST(FormatDecorators, MaskOperandIsTheWriteMaskNonterminalInRegisterZeroOrOne) {
  // Builds a bare operand from its storage row, its nonterminal flag and its nonterminal value.
  auto operand = [](uint32_t name, uint8_t nt, uint32_t u) {
    zan_operand_s o{};
    o._name = static_cast<uint8_t>(name);
    o._nt = nt;
    o._u = u;
    return o;
  };
  const zan_operand_s yes0 = operand(ZAN_OPERAND_REG0, 1, ZAN_NONTERMINAL_MASK1);
  const zan_operand_s yes1 = operand(ZAN_OPERAND_REG1, 1, ZAN_NONTERMINAL_MASK1);
  const zan_operand_s reg2 = operand(ZAN_OPERAND_REG2, 1, ZAN_NONTERMINAL_MASK1);
  const zan_operand_s fixed = operand(ZAN_OPERAND_REG1, 0, ZAN_NONTERMINAL_MASK1);
  const zan_operand_s other = operand(ZAN_OPERAND_REG1, 1, ZAN_NONTERMINAL_MASK1 + 1);
  // Only a nonterminal operand in REG0 or REG1 whose value is MASK1 counts as a mask: REG2, a
  // fixed register and another nonterminal are all rejected.
  EXPECT_EQ(zan_operand_is_mask(&yes0), 1u);
  EXPECT_EQ(zan_operand_is_mask(&yes1), 1u);
  EXPECT_EQ(zan_operand_is_mask(&reg2), 0u);
  EXPECT_EQ(zan_operand_is_mask(&fixed), 0u);
  EXPECT_EQ(zan_operand_is_mask(&other), 0u);
}

// Destination zmm1, mask in `reg1`, sources zmm2 and zmm3. `zeroing` decides whether "{z}" follows
// the mask.
fill_fn evex_regs(uint32_t mask, uint32_t zeroing) {
  return [=](zan_operand_storage_s* s) {
    zan_storage_set_reg0(s, ZAN_REG_ZMM1);
    zan_storage_set_reg1(s, mask);
    zan_storage_set_reg2(s, ZAN_REG_ZMM2);
    zan_storage_set_reg3(s, ZAN_REG_ZMM3);
    zan_storage_set_zeroing(s, zeroing);
    zan_storage_set_vexvalid(s, 2);
    zan_storage_set_vl(s, 2);
  };
}

TEST(FormatDecorators, WriteMaskInBracesAfterTheDestination) {
  const char* iform = "VPADDD_ZMMu32_MASKmskw_ZMMu32_ZMMu32_AVX512";
  ASSERT_NE(template_of(iform), nullptr);
  const record masked(iform, evex_regs(ZAN_REG_K1, 1), 2, 6);
  // The mask and "{z}" sit in braces right after the destination. AT&T reverses the operands and
  // keeps the braces on the destination.
  EXPECT_EQ(intel(masked), "vpaddd zmm1{k1}{z}, zmm2, zmm3");
  EXPECT_EQ(att(masked), "vpaddd %zmm3, %zmm2, %zmm1{%k1}{z}");
  const record merging(iform, evex_regs(ZAN_REG_K1, 0), 2, 6);
  EXPECT_EQ(intel(merging), "vpaddd zmm1{k1}, zmm2, zmm3");
  const record unmasked(iform, evex_regs(ZAN_REG_K0, 0), 2, 6);
  // The k0 mask prints nothing in braces mode.
  EXPECT_EQ(intel(unmasked), "vpaddd zmm1, zmm2, zmm3");
  EXPECT_EQ(att(unmasked), "vpaddd %zmm3, %zmm2, %zmm1");
  zan_format_options plain = zan_default_format_options;
  // With braces off, the mask prints as an operand of its own, still followed by "{z}", and k0
  // shows as "k0".
  plain.write_mask_curly_k0 = 0;
  EXPECT_EQ(format(masked.d, ZAN_SYNTAX_DEST_FIRST, &plain), "vpaddd zmm1, k1{z}, zmm2, zmm3");
  EXPECT_EQ(format(masked.d, ZAN_SYNTAX_ATT, &plain), "vpaddd %zmm3, %zmm2, %k1{z}, %zmm1");
  EXPECT_EQ(format(unmasked.d, ZAN_SYNTAX_DEST_FIRST, &plain), "vpaddd zmm1, k0, zmm2, zmm3");
}

// The index register of BNDLDX prints as a separate last operand while the address shows only the
// base.
TEST(FormatOperands, PointerIndexRegisterPrintsAsAnOperandOfItsOwn) {
  const char* iform = "BNDLDX_BND_MEMbnd64";
  ASSERT_NE(template_of(iform), nullptr);
  const record r(iform, both(regs(ZAN_REG_BND0), mem0(ZAN_REG_RAX, ZAN_REG_RCX, 1, 0, 0)), 3, 4);
  const std::string text = intel(r);
  EXPECT_EQ(text.substr(0, 13), "bndldx bnd0, ") << text;
  // Only the ends of the text are checked, leaving the size word in the middle unconstrained.
  EXPECT_EQ(text.substr(text.size() - 14), "ptr [rax], rcx") << text;
  const std::string at = att(r);
  EXPECT_NE(at.find("%rcx, (%rax), %bnd0"), std::string::npos) << at;
}

TEST(FormatDumps, OwnSyntaxKeepsTheIclassInFrontOfTheValuesLine) {
  const record r("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(r.found());
  char values[400];
  // The values line the dump must reproduce after the iclass.
  zan_decoded_inst_dump_operand_values(&r.d, values, sizeof values);
  ASSERT_NE(std::string(values), "");
  char buf[500];
  EXPECT_EQ(zan_dump_zan_syntax(&r.d, buf, sizeof buf, 0), 1);
  EXPECT_EQ(std::string(buf), std::string("ADD ") + values);
  EXPECT_EQ(format(r.d, ZAN_SYNTAX_DUMP), std::string("ADD ") + values);
  std::memset(buf, '#', sizeof buf);
  // A 15-byte buffer is refused and the buffer is left untouched.
  EXPECT_EQ(zan_dump_zan_syntax(&r.d, buf, 15, 0), 0);
  EXPECT_EQ(buf[0], '#');
}

// The summary's first line holds iclass, iform and values. One line per template operand follows,
// then "YDIS: " with the destination-first text. The return value is the room left.
TEST(FormatDumps, SummaryListsOperandTemplatesThenTheText) {
  const record nop("NOP_90");
  ASSERT_TRUE(nop.found());
  char values[400];
  zan_decoded_inst_dump_operand_values(&nop.d, values, sizeof values);
  char buf[1000];
  const int32_t room = zan_decoded_inst_write_summary(&nop.d, buf, sizeof buf);
  // NOP_90 yields no operand lines: the values line is followed directly by the YDIS line.
  const std::string expected = std::string("NOP NOP_90 ") + values + "\nYDIS: nop ";
  EXPECT_EQ(std::string(buf), expected);
  // 1000 minus the characters written, so the terminator is not counted.
  EXPECT_EQ(room, static_cast<int32_t>(sizeof buf - expected.size()));

  const record add("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(add.found());
  zan_decoded_inst_write_summary(&add.d, buf, sizeof buf);
  std::string text = buf;
  EXPECT_NE(text.find("\n0\t\tREG0/RW/V/EXPLICIT/NT_LOOKUP_FN/GPRV_B\n"
                      "1\t\tREG1/R/V/EXPLICIT/NT_LOOKUP_FN/GPRV_R\n"
                      "2\t\tREG2/W/Y/SUPPRESSED/NT_LOOKUP_FN/RFLAGS\nYDIS: add rax, rbx"),
            std::string::npos)
      << text;
  // The YDIS line is last, with nothing after it.
  EXPECT_EQ(text.substr(text.size() - std::strlen("\nYDIS: add rax, rbx")), "\nYDIS: add rax, rbx");

  const record lea("LEA_GPRv_AGEN", both(regs(ZAN_REG_RAX), field(zan_storage_set_base0, ZAN_REG_RBX)));
  ASSERT_TRUE(lea.found());
  zan_decoded_inst_write_summary(&lea.d, buf, sizeof buf);
  text = buf;
  // An address-computation operand is listed with its own template line before the text.
  EXPECT_NE(text.find("\n1\t\tAGEN/R/PSEUDO/EXPLICIT/IMM_CONST/1\nYDIS: lea rax, ptr [rbx]"), std::string::npos)
      << text;

  record undecoded("NOP_90");
  undecoded.d._inst = nullptr;
  zan_decoded_inst_write_summary(&undecoded.d, buf, sizeof buf);
  // With no template, the summary is just this fixed text.
  EXPECT_EQ(std::string(buf), "NOT DECODED YET");
}

// A piece that does not fit is left out whole; the room after it is what the buffer still has, so
// the line break after a cut values line or operand line still goes in.
TEST(FormatDumps, CutSummaryStillBreaksItsLines) {
  const record add("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(add.found());
  char buf[1000];
  const std::string head = "ADD ADD_GPRv_GPRv_01 ";
  // Room for the head, its line break and the terminator only. The values piece does not fit, is
  // dropped, and the break still goes in.
  zan_decoded_inst_write_summary(&add.d, buf, static_cast<int32_t>(head.size()) + 2);
  EXPECT_EQ(std::string(buf), head + "\n");

  char whole[1000];
  zan_decoded_inst_write_summary(&add.d, whole, sizeof whole);
  const std::string full = whole;
  // `find` returns the newline's position; + 4 skips the newline, the digit and the two tabs.
  const size_t operand0 = full.find("\n0\t\t") + 4;  // after the tabs of operand line 0
  zan_decoded_inst_write_summary(&add.d, buf, static_cast<int32_t>(operand0) + 2);
  EXPECT_EQ(std::string(buf), full.substr(0, operand0) + "\n");
}

TEST(FormatDumps, SummaryNeverRunsPastItsRoom) {
  const record add("ADD_GPRv_GPRv_01", regs(ZAN_REG_RAX, ZAN_REG_RBX));
  ASSERT_TRUE(add.found());
  char whole[1000];
  zan_decoded_inst_write_summary(&add.d, whole, sizeof whole);
  // Every room from 1 up to the full length plus terminator.
  for (int32_t room = 1; room <= static_cast<int32_t>(std::strlen(whole)) + 1; ++room) {
    char buf[1100];
    std::memset(buf, '#', sizeof buf);
    zan_decoded_inst_write_summary(&add.d, buf, room);
    // The summary must terminate within its room even at 1 byte.
    ASSERT_LT(strnlen(buf, room), static_cast<size_t>(room)) << room;
    for (size_t i = room; i < sizeof buf; ++i) ASSERT_EQ(buf[i], '#') << "room " << room << " byte " << i;
  }
}

}  // namespace

namespace {

// Every template, with operand storage as a decode could leave it (each field any value of its
// width), prints in every syntax into small and large buffers without writing past them.
TEST(FormatBuffer, EveryTemplateWithAnyFieldValuesStaysInsideItsBuffer) {
  // A xorshift generator with a fixed seed, so every run fills the same values and a failure
  // repeats.
  zan_tables_init();
  uint64_t state = 0x9e3779b97f4a7c15ull;
  auto next = [&state]() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  const int32_t sizes[] = {16, 17, 23, 40, 96, 500};
  for (uint32_t index = 1; index < 6474; ++index) {
    const zan_inst_s* t = &zan_template_table[index];
    // Rows with iform 0 are skipped.
    if (t->_iform_enum == 0) continue;
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    // Every storage row gets a random value cut to the row's width. Rows of 32 bits or more take
    // the low 32 bits through the cast, which also keeps the shift below from reaching 64.
    for (uint32_t row = 1; row < ZAN_OPERAND_LAST; ++row) {
      const uint32_t bits = zan_operand_field_bits(row);
      const uint64_t value = next();
      zan_operand_set_generic(&d, row, static_cast<uint32_t>(bits >= 32 ? value : value & ((1ull << bits) - 1)));
    }
    // `disp` and `uimm0` are then overwritten with full 64-bit values, which their row setters
    // above could not hold.
    zan_storage_set_disp(&d._operands, next());
    zan_storage_set_uimm0(&d._operands, next());
    d._inst = t;
    // Lengths from 1 to 15, so targets and summaries see every length.
    d._decoded_length = static_cast<uint8_t>(1 + next() % 15);
    for (zan_syntax_enum_t syntax : {ZAN_SYNTAX_DUMP, ZAN_SYNTAX_ATT, ZAN_SYNTAX_DEST_FIRST}) {
      for (int32_t size : sizes) {
        char buf[600];
        std::memset(buf, '#', sizeof buf);
        zan_print_info pi;
        zan_init_print_info(&pi);
        pi.p = &d;
        pi.buf = buf;
        pi.blen = size;
        pi.syntax = syntax;
        // Every size listed is at least 16, so every call must be accepted whatever the fields
        // hold.
        ASSERT_EQ(zan_format_generic(&pi), 1) << "template " << index;
        // The text must end inside the offered size, and the loop below checks that nothing past
        // it changed.
        ASSERT_LT(strnlen(buf, size), static_cast<size_t>(size)) << "template " << index << " size " << size;
        for (size_t i = size; i < sizeof buf; ++i)
          ASSERT_EQ(buf[i], '#') << "template " << index << " syntax " << syntax << " size " << size;
      }
    }
    char summary[300];
    std::memset(summary, '#', sizeof summary);
    // The summary gets 200 bytes of a 300-byte buffer. The rest must stay '#', and the text must
    // end inside the 200.
    zan_decoded_inst_write_summary(&d, summary, 200);
    ASSERT_LT(strnlen(summary, 200), 200u);
    for (size_t i = 200; i < sizeof summary; ++i) ASSERT_EQ(summary[i], '#') << "summary of template " << index;
  }
}

}  // namespace
