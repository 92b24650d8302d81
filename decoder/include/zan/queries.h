#pragma once
// Questions a client asks of a decoded instruction. They combine the record's operand storage with
// the template the decode found (_inst). Queries that need the template expect a record whose
// decode returned NONE; those taking a template operand index i expect i below the operand count
// unless stated otherwise.
#include <cstdint>

#include "zan/enums.h"
#include "zan/flags.h"
#include "zan/record.h"
#include "zan/templates.h"

// Identity and modes. A record without a template (no successful decode) answers 0 to every
// question about its instruction form.
const zan_operand_storage_s* zan_decoded_inst_operands(const zan_decoded_inst_s* p);
zan_operand_storage_s* zan_decoded_inst_operands(zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_machine_mode_bits(const zan_decoded_inst_s* p);  // 64, 32, else 16
uint32_t zan_decoded_inst_get_stack_address_mode_bits(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_get_nprefixes(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_get_modrm(const zan_decoded_inst_s* p);  // the ModRM byte
zan_iform_enum_t zan_decoded_inst_get_iform_enum(const zan_decoded_inst_s* p);
zan_iclass_enum_t zan_decoded_inst_get_iclass(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_get_category(const zan_decoded_inst_s* p);   // zan_category_enum_t
uint32_t zan_decoded_inst_get_extension(const zan_decoded_inst_s* p);  // zan_extension_enum_t
uint32_t zan_decoded_inst_isa_set_number(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_get_attribute(const zan_decoded_inst_s* p, uint32_t attribute);
// Copies the template's 128-bit attribute set: bits 0-63 to out[0], 64-127 to out[1].
void zan_decoded_inst_get_attributes(const zan_decoded_inst_s* p, uint64_t out[2]);
uint32_t zan_decoded_inst_has_attribute_63(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_allowed_on_chip(const zan_decoded_inst_s* p, uint32_t chip);
uint32_t zan_decoded_inst_has_xrelease(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_has_xacquire(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_has_bnd_prefix(const zan_decoded_inst_s* p);

// The template the decode found: null before a decode, template 0 (iform 0) when nothing matched.
// Its operand templates (zan/templates.h) tell each operand's visibility and action.
const zan_inst_s* zan_decoded_inst_inst(const zan_decoded_inst_s* p);
// Width in bits of operand template o of the record's template in this record: the stack address
// width for width code SSZ, the effective address width for ASZ, else by the code and `eosz`.
uint32_t zan_decoded_inst_template_operand_bits(const zan_decoded_inst_s* p, const zan_operand_s* o);

// Operands of the instruction form, in template order (explicit, implicit and suppressed alike):
// their number, and the operand-storage row that carries operand i (ZAN_OPERAND_INVALID for i not
// below the count). zan_decoded_inst_get_reg of that row is the operand's register.
uint32_t zan_decoded_inst_noperands(const zan_decoded_inst_s* p);
zan_operand_enum_t zan_decoded_inst_operand_name(const zan_decoded_inst_s* p, uint32_t i);

// Registers and memory operands.
// The register of operand row BASE0, BASE1, INDEX, REG0-REG8, SEG0 or SEG1; 0 for any other row.
zan_reg_enum_t zan_decoded_inst_get_reg(const zan_decoded_inst_s* p, uint32_t operand);
zan_reg_enum_t zan_decoded_inst_get_base_reg(const zan_decoded_inst_s* p, uint32_t memop);
zan_reg_enum_t zan_decoded_inst_get_seg_reg(const zan_decoded_inst_s* p, uint32_t memop);
zan_reg_enum_t zan_decoded_inst_get_index_reg(const zan_decoded_inst_s* p, uint32_t memop);
// Memory operand 0: scale as stored (0 included); memory operand 1: 1; others 0.
uint32_t zan_decoded_inst_get_scale(const zan_decoded_inst_s* p, uint32_t memop);
void zan_decoded_inst_set_scale(zan_decoded_inst_s* p, uint32_t scale);
uint32_t zan_decoded_inst_number_of_memory_operands(const zan_decoded_inst_s* p);  // mem0 + mem1 + agen
// Whether some template operand of memory operand i (MEM0 for 0, MEM1 for 1) is read / written.
uint32_t zan_decoded_inst_mem_read(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_mem_written(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_mem_written_only(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_conditionally_writes(const zan_decoded_inst_s* p);
// Position of the first template operand of memory operand i; 0 when there is none.
uint32_t zan_decoded_inst_memop_operand_index(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_memop_address_width(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_mem_operand_bytes(const zan_decoded_inst_s* p, uint32_t memop);

// Displacements and immediates.
int64_t zan_decoded_inst_get_branch_disp(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_branch_disp_bits(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_branch_disp_bytes(const zan_decoded_inst_s* p);
int64_t zan_decoded_inst_get_mem_disp(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_mem_disp_bits(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_decoded_inst_mem_disp_bytes(const zan_decoded_inst_s* p, uint32_t memop);
int32_t zan_decoded_inst_get_signed_immediate(const zan_decoded_inst_s* p);  // low 32 bits
uint64_t zan_decoded_inst_get_unsigned_immediate(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_imm_bits(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_imm_bytes(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_imm_is_signed(const zan_decoded_inst_s* p);
void zan_decoded_inst_set_mem_disp(zan_decoded_inst_s* p, int64_t value, uint32_t bytes);
void zan_decoded_inst_set_branch_disp(zan_decoded_inst_s* p, int32_t value, uint32_t bytes);
void zan_decoded_inst_set_simm(zan_decoded_inst_s* p, int32_t value, uint32_t bytes);
void zan_decoded_inst_set_uimm(zan_decoded_inst_s* p, uint64_t value, uint32_t bytes);
void zan_decoded_inst_set_mem_disp_bits(zan_decoded_inst_s* p, int64_t value, uint32_t bits);
void zan_decoded_inst_set_branch_disp_bits(zan_decoded_inst_s* p, int32_t value, uint32_t bits);
void zan_decoded_inst_set_simm_bits(zan_decoded_inst_s* p, int32_t value, uint32_t bits);
void zan_decoded_inst_set_uimm_bits(zan_decoded_inst_s* p, uint64_t value, uint32_t bits);

// Operand widths and elements; i is a template operand index.
uint32_t zan_decoded_inst_get_operand_width(const zan_decoded_inst_s* p);  // 8 for byte operations
uint32_t zan_decoded_inst_register_operand_bits(const zan_decoded_inst_s* p, uint32_t i);
uint32_t zan_decoded_inst_operand_bits(const zan_decoded_inst_s* p, uint32_t i);
uint32_t zan_decoded_inst_operand_bytes(const zan_decoded_inst_s* p, uint32_t i);
uint32_t zan_decoded_inst_operand_elements(const zan_decoded_inst_s* p, uint32_t i);
uint32_t zan_decoded_inst_operand_element_bits(const zan_decoded_inst_s* p, uint32_t i);
zan_operand_element_type_enum_t zan_decoded_inst_operand_element_type(const zan_decoded_inst_s* p, uint32_t i);

// Vector length and masking.
uint32_t zan_decoded_inst_vector_length_bits(const zan_decoded_inst_s* p);  // 0 for legacy encodings
uint32_t zan_decoded_inst_masking(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_merging(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_zeroing(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_uses_write_mask(const zan_decoded_inst_s* p);
// The action of template operand i; a merge-masked destination (operand 0) is only conditionally
// written: RW becomes RCW, W becomes CW for memory and RCW for a register.
zan_operand_action_enum_t zan_decoded_inst_operand_action(const zan_decoded_inst_s* p, uint32_t i);
uint32_t zan_decoded_inst_uses_embedded_broadcast(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_is_broadcast_instruction(const zan_decoded_inst_s* p);
uint32_t zan_decoded_inst_is_broadcast(const zan_decoded_inst_s* p);

// The processor-flag record (zan/flags.h) that applies to the instruction; null when none does
// (also before a decode). A shift or rotate by an immediate count picks its record by the count
// (zero: none), a string instruction with a complex record by its repeat prefix.
const zan_inst_flags* zan_decoded_inst_flags_record(const zan_decoded_inst_s* p);
// 1 when a flag record applies and it has at least one flag action.
uint32_t zan_decoded_inst_has_flags(const zan_decoded_inst_s* p);

// The count of a shift by immediate, as the processor masks it (6 bits at 64-bit operand size).
uint32_t zan_decoded_inst_flags_shift_count(const zan_decoded_inst_s* p);

// Operand-action sets (zan_operand_action_enum_t values); any value outside 0-8 is in no set.
uint32_t zan_action_is_read(uint32_t action);
uint32_t zan_action_is_read_only(uint32_t action);
uint32_t zan_action_is_written(uint32_t action);
uint32_t zan_action_is_written_only(uint32_t action);
uint32_t zan_action_is_read_and_written(uint32_t action);
uint32_t zan_action_is_conditional_read(uint32_t action);
uint32_t zan_action_is_conditional_write(uint32_t action);

// Iform rows: class, category, extension, isa-set and mnemonics of an instruction form. An iform
// above 6049 has no row: the numbers answer 0, the mnemonics "unknown".
uint32_t zan_iform_to_iclass(uint32_t iform);
uint32_t zan_iform_to_category(uint32_t iform);
uint32_t zan_iform_to_extension(uint32_t iform);
uint32_t zan_iform_isa_set(uint32_t iform);
// column 0 destination-first, 1 AT&T
const char* zan_iform_mnemonic(uint32_t iform, uint32_t column);
const char* zan_iform_dest_first_mnemonic(uint32_t iform);
const char* zan_iform_att_mnemonic(uint32_t iform);
// The iforms of an iclass are numbered consecutively from its first one.
uint32_t zan_iclass_iform_count_of(uint32_t iclass);
uint32_t zan_iclass_first_iform_of(uint32_t iclass);

// Registers. Every register lookup answers 0 for a number above 281.
zan_reg_class_enum_t zan_reg_class(uint32_t reg);
zan_reg_class_enum_t zan_reg_gpr_subclass(uint32_t reg);
zan_reg_enum_t zan_reg_widest_enclosing(uint32_t reg);
zan_reg_enum_t zan_reg_widest_enclosing32(uint32_t reg);
uint32_t zan_reg_width_in_bits(uint32_t reg);     // outside 64-bit mode
uint32_t zan_reg_width_in_bits_64(uint32_t reg);  // in 64-bit mode
