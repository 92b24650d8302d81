// Processor-flag records: flag sets, flag-action pairs and simple records, with their text forms;
// and the one-line text of an operand template.
#include <cstring>

#include "internal/templates.h"
#include "zan/enums.h"
#include "zan/text.h"

namespace {

// The action value of a pair, read through one helper so that every query in this file gets it the
// same way.
uint32_t action_of(const zan_flag_action_pair* p) { return p->action; }

// The U, MOD, 0, 1, POP and AH actions count as writes. TST and every other action, INVALID
// included, count as not writing the flag.
bool writes(uint32_t action) {
  return action == ZAN_FLAG_ACTION_U || action == ZAN_FLAG_ACTION_MOD || action == ZAN_FLAG_ACTION_0 ||
         action == ZAN_FLAG_ACTION_POP || action == ZAN_FLAG_ACTION_AH || action == ZAN_FLAG_ACTION_1;
}

}  // namespace

uint32_t zan_flag_set_value(const zan_flag_bits* set) { return set->value; }

// Returns 1 when every bit of a is also set in b. Clearing b's bits from a must leave nothing:
// a=0101 and b=0111 give 0101 & 1000 = 0, so 1. An empty a is a subset of any b.
uint32_t zan_flag_set_subset(const zan_flag_bits* a, const zan_flag_bits* b) {
  return (a->value & ~b->value) == 0 ? 1 : 0;
}

// Replaces the buffer's text, then walks each flag value strictly between INVALID and LAST. For
// each flag whose mask bit is in the set, it writes the flag's name and a space, so a non-empty
// result ends in a space and an empty set yields "". The return value is the room the text helpers
// report as left.
int32_t zan_flag_set_write(const zan_flag_bits* set, char* buf, int32_t room) {
  room = zan_text_copy(buf, "", room);
  for (uint32_t f = ZAN_FLAG_INVALID + 1; f < ZAN_FLAG_LAST; ++f) {
    if (set->value & zan_flag_set_masks[f]) {
      room = zan_text_append(buf, zan_flag_enum2str(f), room);
      room = zan_text_append(buf, " ", room);
    }
  }
  return room;
}

uint32_t zan_flag_action_flag(const zan_flag_action_pair* p) { return p->flag; }
uint32_t zan_flag_action_action(const zan_flag_action_pair* p) { return action_of(p); }
uint32_t zan_flag_action_is_invalid(uint32_t action) { return action == ZAN_FLAG_ACTION_INVALID ? 1 : 0; }
// Only TST counts as a read; a pair whose action is INVALID neither reads nor writes.
uint32_t zan_flag_action_reads_flag(const zan_flag_action_pair* p) { return action_of(p) == ZAN_FLAG_ACTION_TST ? 1 : 0; }
uint32_t zan_flag_action_writes_flag(const zan_flag_action_pair* p) { return writes(action_of(p)) ? 1 : 0; }

// Writes the flag name alone when the action is INVALID, otherwise the flag name, a dash and the
// action name.
int32_t zan_flag_action_write(const zan_flag_action_pair* p, char* buf, int32_t room) {
  room = zan_text_copy(buf, zan_flag_enum2str(p->flag), room);
  if (p->action != ZAN_FLAG_ACTION_INVALID) {
    room = zan_text_append(buf, "-", room);
    room = zan_text_append(buf, zan_flag_action_enum2str(p->action), room);
  }
  return room;
}

uint32_t zan_inst_flags_action_count(const zan_inst_flags* r) { return r->action_count; }
// A record's actions are a run of the shared table that starts at first_action; nothing here
// checks i, so callers keep it below action_count.
const zan_flag_action_pair* zan_inst_flags_action(const zan_inst_flags* r, uint32_t i) {
  return &zan_flag_action_table[r->first_action + i];
}
uint32_t zan_inst_flags_may_write(const zan_inst_flags* r) { return r->may_write; }
uint32_t zan_inst_flags_must_write(const zan_inst_flags* r) { return r->must_write; }
const zan_flag_bits* zan_inst_flags_read_set(const zan_inst_flags* r) { return &r->read; }
const zan_flag_bits* zan_inst_flags_written_set(const zan_inst_flags* r) { return &r->written; }
const zan_flag_bits* zan_inst_flags_undefined_set(const zan_inst_flags* r) { return &r->undefined; }

// Returns 1 at the first action that reads; a record with no actions yields 0.
// zan_inst_flags_writes_flags below works the same way for writes.
uint32_t zan_inst_flags_reads_flags(const zan_inst_flags* r) {
  for (uint32_t i = 0; i < r->action_count; ++i) {
    if (zan_flag_action_reads_flag(zan_inst_flags_action(r, i))) return 1;
  }
  return 0;
}

uint32_t zan_inst_flags_writes_flags(const zan_inst_flags* r) {
  for (uint32_t i = 0; i < r->action_count; ++i) {
    if (zan_flag_action_writes_flag(zan_inst_flags_action(r, i))) return 1;
  }
  return 0;
}

// Appends to whatever the buffer already holds and never resets it. Each action and flag set is
// first written into the 100-byte scratch, so an overlong piece is cut there before it is appended
// within the caller's room.
int32_t zan_inst_flags_print(const zan_inst_flags* r, char* buf, int32_t room) {
  char scratch[100];
  if (r->may_write) room = zan_text_append(buf, "MAY-WRITE ", room);
  if (r->must_write) room = zan_text_append(buf, "MUST-WRITE ", room);
  for (uint32_t i = 0; i < r->action_count; ++i) {
    if (i > 0) room = zan_text_append(buf, " ", room);
    zan_flag_action_write(zan_inst_flags_action(r, i), scratch, sizeof scratch);
    room = zan_text_append(buf, scratch, room);
  }
  room = zan_text_append(buf, "\n\tFlags read: ", room);
  zan_flag_set_write(&r->read, scratch, sizeof scratch);
  room = zan_text_append(buf, scratch, room);
  room = zan_text_append(buf, "\n\tFlags written: ", room);
  zan_flag_set_write(&r->written, scratch, sizeof scratch);
  return zan_text_append(buf, scratch, room);
}

// Builds name/action/width/visibility/type. A REG operand then gets its register name, an
// IMM_CONST its constant in hex, and any other operand with _nt set its nonterminal name.
int32_t zan_operand_template_print(const zan_operand_s* o, char* buf, int32_t room) {
  room = zan_text_copy(buf, zan_operand_enum_t2str(o->_name), room);
  room = zan_text_append(buf, "/", room);
  room = zan_text_append(buf, zan_operand_action_enum_t2str(o->_rw), room);
  room = zan_text_append(buf, "/", room);
  room = zan_text_append(buf, zan_operand_width_enum2str(o->_oc2), room);
  room = zan_text_append(buf, "/", room);
  room = zan_text_append(buf, zan_operand_visibility_enum2str(o->_operand_visibility), room);
  room = zan_text_append(buf, "/", room);
  room = zan_text_append(buf, zan_operand_type_enum2str(o->_type), room);
  if (o->_type == ZAN_OPERAND_TYPE_REG) {
    room = zan_text_append(buf, "/", room);
    room = zan_text_append(buf, zan_reg_enum_name(o->_u), room);
  } else if (o->_type == ZAN_OPERAND_TYPE_IMM_CONST) {
    // The constant goes through a scratch buffer so that it never writes past the caller's room.
    char hex[50];
    zan_print_hex_lower(hex, o->_u, 64, 0, sizeof hex);
    room = zan_text_append(buf, "/", room);
    room = zan_text_append(buf, hex, room);
  } else if (o->_nt) {
    room = zan_text_append(buf, "/", room);
    room = zan_text_append(buf, zan_nonterminal_enum2str(o->_u), room);
  }
  return room;
}
