// The print-info record, the format options and the format entry.
#include "zan/format.h"

#include "internal/format_printers.h"
#include "zan/text.h"

// A positional initializer, so its order must follow the field order of zan_format_options.
// zan_print_info_prepare copies it into each record whose format_options_valid is 0.
zan_format_options zan_default_format_options = {1, 0, 0, 0, 0, 1, 1};

namespace {

// Below 16 bytes not even a short mnemonic with its operand fits; such a buffer is refused whole.
bool zan_format_args_invalid(const zan_print_info* pi) {
  return pi == nullptr || pi->p == nullptr || pi->buf == nullptr || pi->blen < 16;
}

}  // namespace

// Replaces the shared defaults. Only records prepared afterwards with format_options_valid at 0
// pick them up; records that already hold valid options keep theirs.
void zan_set_format_options(zan_format_options options) { zan_default_format_options = options; }

// Zeroes every field, so the options are marked not valid and the callback is null, then selects
// destination-first syntax.
void zan_init_print_info(zan_print_info* pi) {
  *pi = zan_print_info{};
  pi->syntax = ZAN_SYNTAX_DEST_FIRST;
}

// Must run before a printer appends anything. The emitted, skip and extra-index state of a
// previously formatted line would otherwise add a leading comma, drop an operand or repeat an
// index register.
void zan_print_info_prepare(zan_print_info* pi) {
  pi->emitted = 0;
  pi->operand_indx = 0;
  pi->skip_operand = 0;
  pi->implicit = 0;
  pi->extra_index_operand = ZAN_REG_INVALID;
  // A record formatted again without a new blen may have no room left; its buffer is then not ours.
  if (pi->blen > 0) pi->buf[0] = '\0';
  if (pi->format_options_valid == 0) {
    pi->format_options_valid = 1;
    pi->format_options = zan_default_format_options;
  }
}

// Refuses a bad record with 0 before dispatching. An unknown syntax also returns 0. The dump
// syntax works from the raw buffer and length rather than from the record.
int32_t zan_format_generic(zan_print_info* pi) {
  if (zan_format_args_invalid(pi)) return 0;
  switch (pi->syntax) {
    case ZAN_SYNTAX_DEST_FIRST: return zan_format_dest_first(pi);
    case ZAN_SYNTAX_ATT: return zan_format_att(pi);
    case ZAN_SYNTAX_DUMP: return zan_dump_zan_syntax(pi->p, pi->buf, pi->blen, pi->runtime_address);
    default: return 0;
  }
}

// Builds a fresh record on the stack with format_options_valid at 0, so the line uses the defaults
// current at call time. A null buffer returns 0 before anything is written.
int32_t zan_format_with_callback(zan_syntax_enum_t syntax, const zan_decoded_inst_s* p, char* buf,
                                 int32_t blen, uint64_t runtime_address, void* context,
                                 zan_disassembly_callback_fn_t callback) {
  if (buf == nullptr) return 0;
  zan_print_info pi;
  zan_init_print_info(&pi);
  pi.p = p;
  pi.buf = buf;
  pi.blen = blen;
  pi.runtime_address = runtime_address;
  pi.context = context;
  pi.disassembly_callback = callback;
  pi.syntax = syntax;
  pi.format_options_valid = 0;
  if (blen > 0) buf[0] = '\0';
  return zan_format_generic(&pi);
}

void zan_print_info_append(zan_print_info* pi, const char* text) {
  // In a record, blen is the room left, not the buffer's size: every append shrinks it, and later
  // appends see the smaller value.
  pi->blen = zan_text_append(pi->buf, text, pi->blen);
}

void zan_xml_close_tag(zan_print_info* pi, const char* tag) {
  if (!pi->format_options.xml_a) return;
  zan_print_info_append(pi, "</");
  zan_print_info_append(pi, tag);
  zan_print_info_append(pi, ">");
}

// For tag "MEM" and 32 bits this produces <MEM bits="32">. The decimal is written at the current
// end of the text with the room that remains.
int32_t zan_xml_open_tag_with_bits(char* buf, int32_t room, const char* tag, uint32_t bits) {
  room = zan_text_append(buf, "<", room);
  room = zan_text_append(buf, tag, room);
  room = zan_text_append(buf, " bits=\"", room);
  room = zan_print_decimal32(buf + zan_string_length(buf), bits, room);
  return zan_text_append(buf, "\">", room);
}

void zan_print_info_open_tag_with_bits(zan_print_info* pi, const char* tag, uint32_t bits) {
  pi->blen = zan_xml_open_tag_with_bits(pi->buf, pi->blen, tag, bits);
}

void zan_operand_separator(zan_print_info* pi) {
  // The first operand gets no separator; every operand printed after something was emitted gets ",
  // ".
  if (pi->emitted) zan_print_info_append(pi, ", ");
}
