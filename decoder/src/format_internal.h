#pragma once
// Small writers the printers share. Every one appends at the end of the record's text with the
// record's room and stores the room left, so a chain of them needs no test between steps.
#include <cstdint>

#include "internal/format_printers.h"
#include "internal/templates.h"
#include "zan/format.h"
#include "zan/text.h"
#include "zan_operand_storage.h"

// Any operand-storage field widened to 32 bits. The generic get writes only as many bytes as the
// field has, so reading its result as a 32-bit number would pick up stale bytes; this does not.
inline uint32_t zan_fmt_field(const zan_decoded_inst_s* p, uint32_t operand) {
  return static_cast<uint32_t>(zan_operand_storage_field_value(&p->_operands, operand));
}

inline const zan_operand_s* zan_fmt_operand(const zan_print_info* pi) {
  return zan_inst_operand(pi->p->_inst, pi->operand_indx);
}

inline void zan_fmt_append_lower(zan_print_info* pi, const char* text) {
  pi->blen = zan_text_append_lower(pi->buf, text, pi->blen);
}

inline char* zan_fmt_text_end(zan_print_info* pi) { return pi->buf + zan_string_length(pi->buf); }

inline void zan_fmt_append_hex(zan_print_info* pi, uint64_t value, uint32_t bits) {
  pi->blen = zan_print_hex(zan_fmt_text_end(pi), value, bits, 0, pi->blen,
                           pi->format_options.lowercase_hex ? 1 : 0);
}

inline void zan_fmt_append_decimal(zan_print_info* pi, uint64_t value) {
  pi->blen = zan_print_decimal(zan_fmt_text_end(pi), value, pi->blen);
}

// The memory-operand and address forms shared by both printers.
inline bool zan_fmt_is_memory_name(uint32_t name) {
  return name == ZAN_OPERAND_AGEN || name == ZAN_OPERAND_MEM0 || name == ZAN_OPERAND_MEM1;
}

// An operand that the printers write: a visible one, or a suppressed memory operand of a string
// instruction (whose memory operands the assembler syntax spells out).
inline bool zan_fmt_is_printed(const zan_decoded_inst_s* p, const zan_operand_s* o) {
  return o->_operand_visibility != ZAN_OPVIS_SUPPRESSED || zan_is_shown_suppressed_mem(p, o);
}

// The first immediate as both printers show it: sign-extended to the operation's width unless the
// options say otherwise, else as stored at the operand's element width.
void zan_fmt_imm0_value(const zan_print_info* pi, uint64_t* value, uint32_t* bits);
// The offset part of a far pointer.
uint64_t zan_fmt_ptr_value(const zan_decoded_inst_s* p);
// Operands whose name has no form of its own, by the C type of their storage field. The AT&T text
// lower-cases an iclass name, the destination-first text does not.
void zan_fmt_operand_by_ctype(zan_print_info* pi, uint32_t name, bool lower_iclass);

