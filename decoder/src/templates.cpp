// Queries over the template, operand-template, attribute and iform tables, and the dispatch of the
// two capture chains.
#include "internal/templates.h"

#include <initializer_list>
#include <iterator>

#include "zan/enums.h"
#include "zan/queries.h"

namespace {

// The actions of one action predicate, one byte per action value (1 = member); the operand
// templates' predicates and the operand-values interface, which applies them to the actions it
// computes, share these seven.
struct ActionSet {
  // One byte for each action value from 0 through ZAN_OPERAND_ACTION_LAST, so any valid action
  // indexes the array directly.
  uint8_t member[ZAN_OPERAND_ACTION_LAST + 1];
  // An action value past the array returns 0, meaning not a member, instead of reading out of
  // bounds.
  uint32_t has(uint32_t action) const { return action < std::size(member) ? member[action] : 0; }
};

// Runs at compile time. The value-initialised set starts with every byte 0, and each listed action
// sets its byte to 1; listing an action twice just sets the same byte again.
constexpr ActionSet action_set(std::initializer_list<zan_operand_action_enum_t> actions) {
  ActionSet set{};
  for (const zan_operand_action_enum_t a : actions) set.member[a] = 1;
  return set;
}

// Conditional forms count as reads too. For example, RCW is a member here, in kWritten and in
// kConditionalWrite, but not in kReadOnly.
constexpr ActionSet kRead = action_set({ZAN_OPERAND_ACTION_RW, ZAN_OPERAND_ACTION_R, ZAN_OPERAND_ACTION_RCW,
                                        ZAN_OPERAND_ACTION_CRW, ZAN_OPERAND_ACTION_CR});
constexpr ActionSet kReadOnly = action_set({ZAN_OPERAND_ACTION_R, ZAN_OPERAND_ACTION_CR});
constexpr ActionSet kWritten = action_set({ZAN_OPERAND_ACTION_RW, ZAN_OPERAND_ACTION_W, ZAN_OPERAND_ACTION_RCW,
                                           ZAN_OPERAND_ACTION_CW, ZAN_OPERAND_ACTION_CRW});
constexpr ActionSet kWrittenOnly = action_set({ZAN_OPERAND_ACTION_W, ZAN_OPERAND_ACTION_CW});
constexpr ActionSet kReadAndWritten =
    action_set({ZAN_OPERAND_ACTION_RW, ZAN_OPERAND_ACTION_RCW, ZAN_OPERAND_ACTION_CRW});
constexpr ActionSet kConditionalRead = action_set({ZAN_OPERAND_ACTION_CRW, ZAN_OPERAND_ACTION_CR});
constexpr ActionSet kConditionalWrite = action_set({ZAN_OPERAND_ACTION_RCW, ZAN_OPERAND_ACTION_CW});

// Pointer difference from the table base. _inst must point into zan_template_table, as
// zan_find_inst leaves it, for this to be a valid index into the chain tables.
uint32_t template_index(const zan_decoded_inst_s* d) {
  return static_cast<uint32_t>(d->_inst - zan_template_table);
}

}  // namespace

// Returns null for an iform at or past the row count; the callers below turn that into a row of
// zeros or the text "unknown".
const zan_iform_row* zan_iform_info_lookup(uint32_t iform) {
  return iform < std::size(zan_iform_rows) ? &zan_iform_rows[iform] : nullptr;
}

namespace {

// The iform's row; for an iform without one, a row of zeros.
const zan_iform_row& iform_row(uint32_t iform) {
  // Static, so the returned reference outlives the call; an unknown iform therefore reports
  // iclass, category, extension and isa_set as 0.
  static constexpr zan_iform_row kNoRow{};
  const zan_iform_row* row = zan_iform_info_lookup(iform);
  return row != nullptr ? *row : kNoRow;
}

}  // namespace

uint32_t zan_iform_to_iclass(uint32_t iform) { return iform_row(iform).iclass; }
uint32_t zan_iform_to_category(uint32_t iform) { return iform_row(iform).category; }
uint32_t zan_iform_to_extension(uint32_t iform) { return iform_row(iform).extension; }
uint32_t zan_iform_isa_set(uint32_t iform) { return iform_row(iform).isa_set; }

const char* zan_iform_mnemonic(uint32_t iform, uint32_t column) {
  const zan_iform_row* row = zan_iform_info_lookup(iform);
  if (row == nullptr) return "unknown";
  // A mnemonic_pair of 0 means the iform has no pair. Otherwise the pair starts at that index and
  // the column picks the entry: pair 6 with column 1 reads zan_mnemonic_pairs[7]. Column 2 or
  // more, or a null entry, falls back to the iclass name.
  if (row->mnemonic_pair != 0 && column < 2) {
    const char* text = zan_mnemonic_pairs[row->mnemonic_pair + column];
    if (text != nullptr) return text;
  }
  return zan_iclass_enum_t2str(row->iclass);
}

const char* zan_iform_dest_first_mnemonic(uint32_t iform) { return zan_iform_mnemonic(iform, 0); }
const char* zan_iform_att_mnemonic(uint32_t iform) { return zan_iform_mnemonic(iform, 1); }
// An iclass past either table yields 0, both for the iform count and for the first iform.
uint32_t zan_iclass_iform_count_of(uint32_t iclass) { return iclass < std::size(zan_iclass_iform_count) ? zan_iclass_iform_count[iclass] : 0; }
uint32_t zan_iclass_first_iform_of(uint32_t iclass) { return iclass < std::size(zan_iclass_first_iform) ? zan_iclass_first_iform[iclass] : 0; }

const zan_inst_s* zan_inst_table_base() { return zan_template_table; }
uint32_t zan_inst_noperands(const zan_inst_s* t) { return t->_noperands; }
uint32_t zan_inst_iform_enum(const zan_inst_s* t) { return t->_iform_enum; }
// These go through the template's iform row, so a template whose iform has no row reports 0.
uint32_t zan_inst_iclass(const zan_inst_s* t) { return zan_iform_to_iclass(t->_iform_enum); }
uint32_t zan_inst_category(const zan_inst_s* t) { return zan_iform_to_category(t->_iform_enum); }
uint32_t zan_inst_isa_set(const zan_inst_s* t) { return zan_iform_isa_set(t->_iform_enum); }

const zan_operand_s* zan_inst_operand(const zan_inst_s* t, uint32_t i) {
  // Two-level lookup: _operand_base plus i selects an entry of the index list, and that entry
  // selects the operand template. Nothing here checks i against zan_inst_noperands(t).
  return &zan_operand_table[zan_operand_index_list[t->_operand_base + i]];
}

uint32_t zan_inst_has_attribute(const zan_inst_s* t, uint32_t attribute) {
  // The attribute set is two 64-bit words, so attributes above 127 report 0.
  if (attribute > 127) return 0;
  // attribute >> 6 picks the word and attribute & 63 the bit; attribute 70 reads bit 6 of word 1.
  const uint64_t word = zan_attribute_table[t->_attributes][attribute >> 6];
  return static_cast<uint32_t>((word >> (attribute & 63)) & 1);
}

void zan_inst_get_attributes(const zan_inst_s* t, uint64_t out[2]) {
  out[0] = zan_attribute_table[t->_attributes][0];
  out[1] = zan_attribute_table[t->_attributes][1];
}

// The attributes are numbered 1 .. LAST - 1 without a gap (the generator refuses a gap).
uint32_t zan_attribute_count() { return ZAN_ATTRIBUTE_LAST - 1; }
// Maps position 0 .. count-1 onto attributes 1 .. LAST-1; position 0 gives attribute 1, and a
// position past the end gives 0.
uint32_t zan_attribute_at(uint32_t i) { return i < zan_attribute_count() ? i + 1 : 0; }

uint32_t zan_operand_name(const zan_operand_s* o) { return o->_name; }
uint32_t zan_operand_visibility(const zan_operand_s* o) { return o->_operand_visibility; }
uint32_t zan_operand_rw(const zan_operand_s* o) { return o->_rw; }
uint32_t zan_operand_width(const zan_operand_s* o) { return o->_oc2; }
uint32_t zan_operand_type(const zan_operand_s* o) { return o->_type; }
uint32_t zan_operand_xtype(const zan_operand_s* o) { return o->_xtype; }
// An operand counts as register-like when it names a nonterminal or has the fixed-register type.
uint32_t zan_operand_is_register_like(const zan_operand_s* o) {
  return o->_nt != 0 || o->_type == ZAN_OPERAND_TYPE_REG ? 1 : 0;
}
// _u holds different data by type: a register for REG and a constant for IMM_CONST. These two
// getters return 0 for any other type, while zan_operand_nonterminal returns _u with no type test.
uint32_t zan_operand_reg(const zan_operand_s* o) { return o->_type == ZAN_OPERAND_TYPE_REG ? o->_u : 0; }
uint32_t zan_operand_imm(const zan_operand_s* o) { return o->_type == ZAN_OPERAND_TYPE_IMM_CONST ? o->_u : 0; }
uint32_t zan_operand_nonterminal(const zan_operand_s* o) { return o->_u; }
uint32_t zan_action_is_read(uint32_t a) { return kRead.has(a); }
uint32_t zan_action_is_read_only(uint32_t a) { return kReadOnly.has(a); }
uint32_t zan_action_is_written(uint32_t a) { return kWritten.has(a); }
uint32_t zan_action_is_written_only(uint32_t a) { return kWrittenOnly.has(a); }
uint32_t zan_action_is_read_and_written(uint32_t a) { return kReadAndWritten.has(a); }
uint32_t zan_action_is_conditional_read(uint32_t a) { return kConditionalRead.has(a); }
uint32_t zan_action_is_conditional_write(uint32_t a) { return kConditionalWrite.has(a); }

// Same seven sets as above, applied to the operand template's _rw action.
uint32_t zan_operand_read(const zan_operand_s* o) { return kRead.has(o->_rw); }
uint32_t zan_operand_read_only(const zan_operand_s* o) { return kReadOnly.has(o->_rw); }
uint32_t zan_operand_written(const zan_operand_s* o) { return kWritten.has(o->_rw); }
uint32_t zan_operand_written_only(const zan_operand_s* o) { return kWrittenOnly.has(o->_rw); }
uint32_t zan_operand_read_and_written(const zan_operand_s* o) { return kReadAndWritten.has(o->_rw); }
uint32_t zan_operand_conditional_read(const zan_operand_s* o) { return kConditionalRead.has(o->_rw); }
uint32_t zan_operand_conditional_write(const zan_operand_s* o) { return kConditionalWrite.has(o->_rw); }

// Both chain tables are indexed by the template's position, so each template has its own entry in
// each chain.
uint32_t zan_run_pattern_chain(zan_decoded_inst_s* d) { return zan_pattern_chains[template_index(d)](d); }
uint32_t zan_run_operand_chain(zan_decoded_inst_s* d) { return zan_operand_chains[template_index(d)](d); }

// The chain tables need no start-up fill; the table initialisation calls this first all the same.
void zan_tables_init_hook() {}
