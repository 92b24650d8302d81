#pragma once
// The operand-values interface: the named layer over a record's operand storage. Queries take the
// decoded record and answer in bits and register numbers; setters take its operand storage and store
// exactly the fields they name. Yes-or-no answers are 1 or 0.
#include <cstdint>

#include "zan/enums.h"
#include "zan/record.h"

// Preparing a record. Machine modes: 1 64-bit; 2, 4 32-bit; 3, 5 16-bit; 6 16-bit real mode.
// Stack address widths are in bytes: 64-bit mode always has the 8-byte stack (the width passed is
// not looked at), the other modes a stack of 2 or 4. Any other machine mode (also reported to
// zan_message_sink), or outside 64-bit mode any other stack width, 8 included, marks the record as
// having no mode, whatever it held before: the decode entries answer ZAN_ERROR_INVALID_MODE. The
// refusal stays in the record like any decode error, so a record that is zeroed or reset and given a
// valid mode before its next decode, as decode.h asks, decodes again; one that is only given a valid
// mode still answers ZAN_ERROR_INVALID_MODE.
void zan_operand_values_set_mode(zan_operand_storage_s* storage, const zan_machine_state* state);
void zan_operand_values_zero_and_set_mode(zan_operand_storage_s* storage, const zan_machine_state* state);
void zan_decoded_inst_set_mode(zan_decoded_inst_s* record, uint32_t mode, uint32_t stack_addr_width);
void zan_decoded_inst_set_input_chip(zan_decoded_inst_s* record, zan_chip_enum_t chip);
uint32_t zan_decoded_inst_get_length(const zan_decoded_inst_s* record);

// Modes, widths and prefixes.
uint32_t zan_operand_values_is_64bit_mode(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_is_real_mode(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_stack_address_width(const zan_decoded_inst_s* p);      // 16, 32, 64 or 0
uint32_t zan_operand_values_effective_address_width(const zan_decoded_inst_s* p);  // 16, 32, 64 or 0
uint32_t zan_operand_values_effective_operand_width(const zan_decoded_inst_s* p);  // 8, 16, 32, 64 or 0
uint32_t zan_decoded_inst_has_string_rep(const zan_decoded_inst_s* p);  // string op with F2/F3
uint32_t zan_operand_values_has_rep(const zan_decoded_inst_s* p);    // F3
uint32_t zan_operand_values_has_repne(const zan_decoded_inst_s* p);  // F2
void zan_operand_values_clear_rep(zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_segment_prefix(const zan_decoded_inst_s* p);
zan_reg_enum_t zan_operand_values_segment_prefix(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_lock(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_lockable(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_is_atomic(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_default_segment_used(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_operand_values_has_asz(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_osz(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_66_prefix(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_rexw(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_hint_not_taken(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_hint_taken(const zan_decoded_inst_s* p);
zan_iclass_enum_t zan_operand_values_get_iclass(const zan_decoded_inst_s* p);
// NOP, NOP2-NOP9, and XCHG of a register with itself unless that is a 32-bit register in 64-bit
// decoding (which zero-extends, so it is not a no-op).
uint32_t zan_operand_values_is_nop(const zan_decoded_inst_s* p);

// Memory operands, displacements, immediates.
uint32_t zan_operand_values_has_modrm_operand(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_sib_operand(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_memop_without_modrm(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_immediate(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_accesses_memory(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_memory_operand_count(const zan_decoded_inst_s* p);  // agen not counted
zan_reg_enum_t zan_operand_values_get_base_reg(const zan_decoded_inst_s* p, uint32_t memop);
zan_reg_enum_t zan_operand_values_get_seg_reg(const zan_decoded_inst_s* p, uint32_t memop);
zan_reg_enum_t zan_operand_values_get_index_reg(const zan_decoded_inst_s* p, uint32_t memop);
uint32_t zan_operand_values_get_scale(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_get_mem_width(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_displacement(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_mem_disp(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_memory_displacement(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_has_branch_disp(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_branch_disp_bits(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_branch_disp_bytes(const zan_decoded_inst_s* p);
// Memory displacement, with EVEX compressed 8-bit displacements scaled by the memory operand size.
uint32_t zan_operand_values_mem_disp_raw_bits(const zan_decoded_inst_s* p);
int64_t zan_operand_values_mem_disp_raw(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_mem_disp_bits(const zan_decoded_inst_s* p);
int64_t zan_operand_values_mem_disp_value(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_mem_disp_bytes(const zan_decoded_inst_s* p);
int64_t zan_operand_values_get_branch_disp(const zan_decoded_inst_s* p);
int64_t zan_operand_values_get_signed_imm(const zan_decoded_inst_s* p);
uint64_t zan_operand_values_get_uimm0(const zan_decoded_inst_s* p);
uint32_t zan_operand_values_imm_is_signed(const zan_decoded_inst_s* p);
uint8_t zan_operand_values_get_imm_byte(const zan_decoded_inst_s* p, uint32_t i);
uint8_t zan_operand_values_get_second_imm(const zan_decoded_inst_s* p);
uint8_t zan_operand_values_get_mem_disp_byte(const zan_decoded_inst_s* p, uint32_t i);
uint8_t zan_operand_values_get_branch_disp_byte(const zan_decoded_inst_s* p, uint32_t i);

// Setters.
void zan_operand_values_erase_imm(zan_operand_storage_s* s);
void zan_operand_values_erase_branch_disp(zan_operand_storage_s* s);
void zan_operand_values_erase_mem_disp(zan_operand_storage_s* s);
void zan_operand_values_erase_segment_prefixes(zan_operand_storage_s* s);
void zan_operand_values_set_lock(zan_operand_storage_s* s);
void zan_operand_values_set_relbr(zan_operand_storage_s* s);
void zan_operand_values_set_iclass(zan_operand_storage_s* s, zan_iclass_enum_t iclass);
void zan_operand_values_set_mem_width(zan_operand_storage_s* s, uint32_t bytes);
void zan_operand_values_set_eosz_bits(zan_operand_storage_s* s, uint32_t bits);  // 16/32/64 -> 1/2/3, else 0
void zan_operand_values_set_easz_bits(zan_operand_storage_s* s, uint32_t bits);
void zan_operand_values_set_mem_disp_bits(zan_operand_storage_s* s, int64_t value, uint32_t bits);
void zan_operand_values_set_branch_disp_bits(zan_operand_storage_s* s, int32_t value, uint32_t bits);
void zan_operand_values_set_uimm_bits(zan_operand_storage_s* s, uint64_t value, uint32_t bits);
void zan_operand_values_set_simm_bits(zan_operand_storage_s* s, int32_t value, uint32_t bits);
void zan_operand_values_set_mem_disp(zan_operand_storage_s* s, int64_t value, uint32_t bytes);
void zan_operand_values_set_branch_disp(zan_operand_storage_s* s, int32_t value, uint32_t bytes);
void zan_operand_values_set_uimm(zan_operand_storage_s* s, uint64_t value, uint32_t bytes);
void zan_operand_values_set_simm(zan_operand_storage_s* s, int32_t value, uint32_t bytes);
void zan_operand_values_set_base_reg(zan_operand_storage_s* s, uint32_t memop, zan_reg_enum_t reg);
void zan_operand_values_set_seg_reg(zan_operand_storage_s* s, uint32_t memop, zan_reg_enum_t reg);
void zan_operand_values_set_index_reg(zan_operand_storage_s* s, uint32_t memop, zan_reg_enum_t reg);
void zan_operand_values_set_scale(zan_operand_storage_s* s, uint32_t memop, uint32_t scale);
// Stores into the register field of operand row BASE0, BASE1, INDEX, REG0-REG8, SEG0 or SEG1.
void zan_operand_values_set_reg(zan_operand_storage_s* s, uint32_t operand, zan_reg_enum_t reg);

// Text.
const char* zan_size_word(uint32_t bytes);  // "byte ", "word ", ...; "" where there is none
// The values line: every set field of the storage as NAME or NAME:value, separated by ", ", written
// at `buf` (which is first made empty) through bounded appends. Returns the room left.
int32_t zan_operand_storage_write_fields(const zan_operand_storage_s* s, char* buf, int32_t room);
int32_t zan_decoded_inst_dump_operand_values(const zan_decoded_inst_s* p, char* buf, int32_t room);
