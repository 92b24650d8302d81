#pragma once
// Instruction templates and operand templates: what the decoder knows of one encoding of an
// instruction form and of each of its operands, in template order (explicit, implicit and
// suppressed alike). The records are opaque; a decoded record names its template through
// zan_decoded_inst_inst (zan/queries.h). Every query takes a template or operand template that is
// not null. Yes-or-no answers are 1 or 0.
#include <cstdint>

struct zan_inst_s;     // one encoding of one instruction form
struct zan_operand_s;  // one operand of a template, shared between templates

// Templates.
const zan_inst_s* zan_inst_table_base();  // template 0: no operands, iform 0 (no match)
uint32_t zan_inst_noperands(const zan_inst_s* t);
uint32_t zan_inst_iform_enum(const zan_inst_s* t);  // zan_iform_enum_t
// The iform-row fields of the template's iform (zan_iform_to_iclass, ... in zan/queries.h).
uint32_t zan_inst_iclass(const zan_inst_s* t);
uint32_t zan_inst_category(const zan_inst_s* t);
uint32_t zan_inst_isa_set(const zan_inst_s* t);
// Operand i of the template; i must be below zan_inst_noperands.
const zan_operand_s* zan_inst_operand(const zan_inst_s* t, uint32_t i);
// Attribute 0-127 (zan_attribute_enum_t) of the template; 0 for a larger number.
uint32_t zan_inst_has_attribute(const zan_inst_s* t, uint32_t attribute);
// Copies the template's 128-bit attribute set: bits 0-63 to out[0], 64-127 to out[1].
void zan_inst_get_attributes(const zan_inst_s* t, uint64_t out[2]);
// The attribute numbers in use, 1 to zan_attribute_count(): zan_attribute_at(i) for i below it.
uint32_t zan_attribute_count();
uint32_t zan_attribute_at(uint32_t i);

// Operand templates.
uint32_t zan_operand_name(const zan_operand_s* o);        // zan_operand_enum_t: the storage row carrying it
uint32_t zan_operand_visibility(const zan_operand_s* o);  // zan_operand_visibility_enum
uint32_t zan_operand_rw(const zan_operand_s* o);          // zan_operand_action_enum_t
uint32_t zan_operand_width(const zan_operand_s* o);       // zan_operand_width_enum
uint32_t zan_operand_type(const zan_operand_s* o);        // zan_operand_type_enum: what the value is
uint32_t zan_operand_xtype(const zan_operand_s* o);       // element-type row
// 1 for an operand filled by a nonterminal or naming a fixed register.
uint32_t zan_operand_is_register_like(const zan_operand_s* o);
uint32_t zan_operand_reg(const zan_operand_s* o);          // the fixed register of type REG, else 0
uint32_t zan_operand_imm(const zan_operand_s* o);          // the constant of type IMM_CONST, else 0
uint32_t zan_operand_nonterminal(const zan_operand_s* o);  // the value as stored, whatever the type
// Width in bits at effective operand size eosz (0 = 8-bit, 1 = 16, 2 = 32, 3 = 64), by the width
// code; 0 for a null operand or a code without a width. zan_decoded_inst_template_operand_bits
// (zan/queries.h) answers it for a decoded record, stack and address widths included.
uint32_t zan_operand_width_bits(const zan_operand_s* o, uint32_t eosz);
// The operand's action in the action sets of zan_action_is_read ... (zan/queries.h).
uint32_t zan_operand_read(const zan_operand_s* o);
uint32_t zan_operand_read_only(const zan_operand_s* o);
uint32_t zan_operand_written(const zan_operand_s* o);
uint32_t zan_operand_written_only(const zan_operand_s* o);
uint32_t zan_operand_read_and_written(const zan_operand_s* o);
uint32_t zan_operand_conditional_read(const zan_operand_s* o);
uint32_t zan_operand_conditional_write(const zan_operand_s* o);
// One line: row, action, width code, visibility and type names, then by type the register, the
// constant in hexadecimal or the nonterminal ("REG2/W/Y/SUPPRESSED/NT_LOOKUP_FN/RFLAGS"). Written
// into buf through the bounded operations of zan/text.h; returns the room left.
int32_t zan_operand_template_print(const zan_operand_s* o, char* buf, int32_t room);
