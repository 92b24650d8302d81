#pragma once
// Instruction text: the destination-first line the analyzer prints, AT&T text, and two dumps of the
// decoder's own view. All text goes through the bounded operations of zan/text.h into the caller's
// buffer; nothing is allocated.
#include <cstdint>

#include "zan/enums.h"
#include "zan/record.h"

// Names an address: writes a terminated symbol into `symbol` (at most `symbol_size` bytes), stores
// how far the address lies past it in `offset` and answers nonzero; answers 0 for an unknown
// address. The formatter always passes a 512-byte buffer.
typedef int32_t (*zan_disassembly_callback_fn_t)(uint64_t address, char* symbol, uint32_t symbol_size,
                                                 uint64_t* offset, void* context);

struct zan_format_options {
  uint32_t hex_address_before_symbolic_name;  // a named branch target shows its address too
  uint32_t xml_a;                             // XML markup around the pieces of the line
  uint32_t xml_f;                             // the line ends with the <FLAGS> dump
  uint32_t omit_unit_scale;                   // [rax+rcx] instead of [rax+rcx*1]
  uint32_t no_sign_extend_signed_immediates;  // sign-extended immediates print as stored
  uint32_t write_mask_curly_k0;               // write mask in braces after the first operand
  uint32_t lowercase_hex;                     // a-f rather than A-F
};

// Library-wide defaults: 1, 0, 0, 0, 0, 1, 1. Copied into a record at its first formatting.
extern zan_format_options zan_default_format_options;
void zan_set_format_options(zan_format_options options);

struct zan_print_info {
  const zan_decoded_inst_s* p;
  char* buf;
  int32_t blen;  // buffer size on entry; the room left (zan/text.h) while and after formatting
  uint64_t runtime_address;  // branch and RIP-relative targets are computed from it
  zan_disassembly_callback_fn_t disassembly_callback;
  void* context;  // handed to the callback unchanged
  zan_syntax_enum_t syntax;
  int32_t format_options_valid;  // 0: the next formatting takes the library-wide defaults
  zan_format_options format_options;
  // Working state of the printers, reset at the start of every formatting.
  uint32_t emitted;           // an item was written that needs a separator before the next
  uint32_t operand_indx;      // template position of the operand being printed
  uint32_t skip_operand;      // the next template operand was already printed as a write mask
  zan_reg_enum_t extra_index_operand;  // index register printed after the operands; 0 none
  uint32_t implicit;          // the operand being printed is implicit
};

// Zeroes the record and selects the destination-first syntax; the caller sets p, buf and blen.
void zan_init_print_info(zan_print_info* pi);

// Writes the text of pi->p in pi->syntax (3 destination-first, 2 AT&T, 1 the decoder's dump).
// Returns 0 and writes nothing when p or buf is null, blen is below 16, the syntax is another
// value or the instruction was not decoded (no template); otherwise 1, also when the text had to
// be cut to fit (the buffer then holds the pieces that fitted, terminated).
int32_t zan_format_generic(zan_print_info* pi);
// A one-call formatting with the default options. A null buffer gives 0; otherwise the buffer
// holds at least an empty text afterwards.
int32_t zan_format_with_callback(zan_syntax_enum_t syntax, const zan_decoded_inst_s* p, char* buf,
                                 int32_t blen, uint64_t runtime_address, void* context,
                                 zan_disassembly_callback_fn_t callback);

// The two diagnostic dumps.
// Iclass name and the values line. 0 without a template or with a room below 16.
int32_t zan_dump_zan_syntax(const zan_decoded_inst_s* p, char* buf, int32_t blen, uint64_t runtime_address);
// Multi-line summary: iclass, iform and values line; one line per operand template; then
// "YDIS: " and the destination-first text. Returns the room left.
int32_t zan_decoded_inst_write_summary(const zan_decoded_inst_s* p, char* buf, int32_t blen);
