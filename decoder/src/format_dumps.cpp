// The decoder's own views of an instruction: the one-line dump and the long summary.
#include "format_internal.h"
#include "zan/operand_values.h"
#include "zan/queries.h"

namespace {

// The values line and the operand-template line both start by replacing the text they are given,
// so they are handed the end of the text already written, never the buffer's start.
char* text_end(char* buf) { return buf + zan_string_length(buf); }

const char* iclass_name(const zan_decoded_inst_s* p) {
  return zan_iclass_enum_t2str(zan_iform_to_iclass(zan_inst_iform_enum(p->_inst)));
}

}  // namespace

int32_t zan_dump_zan_syntax(const zan_decoded_inst_s* p, char* buf, int32_t blen, uint64_t /*runtime_address*/) {
  if (p == nullptr || p->_inst == nullptr || buf == nullptr || blen < 16) return 0;
  int32_t room = zan_text_copy(buf, iclass_name(p), blen);
  room = zan_text_append(buf, " ", room);
  zan_decoded_inst_dump_operand_values(p, text_end(buf), room);
  return 1;
}

int32_t zan_decoded_inst_write_summary(const zan_decoded_inst_s* p, char* buf, int32_t blen) {
  if (buf == nullptr) return 0;
  if (p == nullptr || p->_inst == nullptr) return zan_text_copy(buf, "NOT DECODED YET", blen);
  const zan_inst_s* t = p->_inst;
  int32_t room = zan_text_copy(buf, iclass_name(p), blen);
  room = zan_text_append(buf, " ", room);
  room = zan_text_append(buf, zan_iform_enum_t2str(zan_inst_iform_enum(t)), room);
  room = zan_text_append(buf, " ", room);
  // The dump and the operand-template text answer for their own piece of the buffer, not for the
  // whole text: the room left is taken again from what the buffer now holds, so that a cut summary
  // still gets its line break.
  zan_decoded_inst_dump_operand_values(p, text_end(buf), room);
  room = blen - static_cast<int32_t>(zan_string_length(buf));
  room = zan_text_append(buf, "\n", room);
  for (uint32_t i = 0; i < zan_inst_noperands(t); ++i) {
    room = zan_print_decimal(text_end(buf), i, room);
    room = zan_text_append(buf, "\t\t", room);
    zan_operand_template_print(zan_inst_operand(t, i), text_end(buf), room);
    room = blen - static_cast<int32_t>(zan_string_length(buf));
    room = zan_text_append(buf, "\n", room);
  }
  char text[200];
  if (zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, p, text, sizeof text, 0, nullptr, nullptr) == 0) return 0;
  room = zan_text_append(buf, "YDIS: ", room);
  return zan_text_append(buf, text, room);
}
