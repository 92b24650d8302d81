// The decoded-instruction query interface.
#include "zan/queries.h"

#include "zan/operand_values.h"

namespace {

uint32_t yes(bool b) { return b ? 1u : 0u; }

const zan_operand_storage_s* ops(const zan_decoded_inst_s* p) { return &p->_operands; }

// One byte per action value INVALID, RW, R, W, RCW, CW, CRW, CR, LAST.
constexpr uint8_t kRead[9] = {0, 1, 1, 0, 1, 0, 1, 1, 0};
constexpr uint8_t kReadOnly[9] = {0, 0, 1, 0, 0, 0, 0, 1, 0};
constexpr uint8_t kWritten[9] = {0, 1, 0, 1, 1, 1, 1, 0, 0};
constexpr uint8_t kWrittenOnly[9] = {0, 0, 0, 1, 0, 1, 0, 0, 0};
constexpr uint8_t kReadAndWritten[9] = {0, 1, 0, 0, 1, 0, 1, 0, 0};
constexpr uint8_t kConditionalRead[9] = {0, 0, 0, 0, 0, 0, 1, 1, 0};
constexpr uint8_t kConditionalWrite[9] = {0, 0, 0, 0, 1, 1, 0, 0, 0};

uint32_t in_set(const uint8_t (&set)[9], uint32_t action) { return action < 9 ? set[action] : 0; }

}  // namespace

uint32_t zan_action_is_read(uint32_t a) { return in_set(kRead, a); }
uint32_t zan_action_is_read_only(uint32_t a) { return in_set(kReadOnly, a); }
uint32_t zan_action_is_written(uint32_t a) { return in_set(kWritten, a); }
uint32_t zan_action_is_written_only(uint32_t a) { return in_set(kWrittenOnly, a); }
uint32_t zan_action_is_read_and_written(uint32_t a) { return in_set(kReadAndWritten, a); }
uint32_t zan_action_is_conditional_read(uint32_t a) { return in_set(kConditionalRead, a); }
uint32_t zan_action_is_conditional_write(uint32_t a) { return in_set(kConditionalWrite, a); }

const zan_inst_s* zan_decoded_inst_inst(const zan_decoded_inst_s* p) { return p->_inst; }
const zan_operand_storage_s* zan_decoded_inst_operands(const zan_decoded_inst_s* p) { return &p->_operands; }
zan_operand_storage_s* zan_decoded_inst_operands(zan_decoded_inst_s* p) { return &p->_operands; }

uint32_t zan_decoded_inst_machine_mode_bits(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_mode(ops(p))) {
    case 2: return 64;
    case 1: return 32;
    default: return 16;
  }
}

uint32_t zan_decoded_inst_get_stack_address_mode_bits(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_smode(ops(p))) {
    case 2: return 64;
    case 1: return 32;
    default: return 16;
  }
}

uint32_t zan_decoded_inst_get_nprefixes(const zan_decoded_inst_s* p) { return zan_storage_get_nprefixes(ops(p)); }
uint32_t zan_decoded_inst_get_modrm(const zan_decoded_inst_s* p) { return zan_storage_get_modrm_byte(ops(p)); }

zan_reg_enum_t zan_decoded_inst_get_reg(const zan_decoded_inst_s* p, uint32_t operand) {
  switch (operand) {
    case ZAN_OPERAND_BASE0: case ZAN_OPERAND_BASE1: case ZAN_OPERAND_INDEX:
    case ZAN_OPERAND_REG0: case ZAN_OPERAND_REG1: case ZAN_OPERAND_REG2: case ZAN_OPERAND_REG3:
    case ZAN_OPERAND_REG4: case ZAN_OPERAND_REG5: case ZAN_OPERAND_REG6: case ZAN_OPERAND_REG7:
    case ZAN_OPERAND_REG8: case ZAN_OPERAND_SEG0: case ZAN_OPERAND_SEG1:
      return static_cast<zan_reg_enum_t>(zan_operand_storage_field_value(ops(p), operand));
    default:
      return ZAN_REG_INVALID;
  }
}

zan_reg_enum_t zan_decoded_inst_get_base_reg(const zan_decoded_inst_s* p, uint32_t memop) {
  return zan_operand_values_get_base_reg(p, memop);
}
zan_reg_enum_t zan_decoded_inst_get_seg_reg(const zan_decoded_inst_s* p, uint32_t memop) {
  return zan_operand_values_get_seg_reg(p, memop);
}
zan_reg_enum_t zan_decoded_inst_get_index_reg(const zan_decoded_inst_s* p, uint32_t memop) {
  return zan_operand_values_get_index_reg(p, memop);
}

uint32_t zan_decoded_inst_get_scale(const zan_decoded_inst_s* p, uint32_t memop) {
  if (memop == 0) return zan_storage_get_scale(ops(p));
  return memop == 1 ? 1 : 0;
}

void zan_decoded_inst_set_scale(zan_decoded_inst_s* p, uint32_t scale) { zan_storage_set_scale(&p->_operands, scale); }

uint32_t zan_decoded_inst_number_of_memory_operands(const zan_decoded_inst_s* p) {
  return zan_storage_get_mem0(ops(p)) + zan_storage_get_mem1(ops(p)) + zan_storage_get_agen(ops(p));
}

int64_t zan_decoded_inst_get_branch_disp(const zan_decoded_inst_s* p) { return zan_operand_values_get_branch_disp(p); }
uint32_t zan_decoded_inst_branch_disp_bits(const zan_decoded_inst_s* p) { return zan_storage_get_brdisp_width(ops(p)); }
uint32_t zan_decoded_inst_branch_disp_bytes(const zan_decoded_inst_s* p) { return zan_storage_get_brdisp_width(ops(p)) >> 3; }

int64_t zan_decoded_inst_get_mem_disp(const zan_decoded_inst_s* p, uint32_t memop) {
  return memop == 0 && zan_operand_values_has_mem_disp(p) ? zan_operand_values_mem_disp_value(p) : 0;
}

uint32_t zan_decoded_inst_mem_disp_bits(const zan_decoded_inst_s* p, uint32_t memop) {
  return memop == 0 && zan_operand_values_has_mem_disp(p) ? zan_operand_values_mem_disp_bits(p) : 0;
}

uint32_t zan_decoded_inst_mem_disp_bytes(const zan_decoded_inst_s* p, uint32_t memop) {
  return zan_decoded_inst_mem_disp_bits(p, memop) / 8;
}

int32_t zan_decoded_inst_get_signed_immediate(const zan_decoded_inst_s* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(zan_operand_values_get_signed_imm(p)));
}

uint64_t zan_decoded_inst_get_unsigned_immediate(const zan_decoded_inst_s* p) { return zan_storage_get_uimm0(ops(p)); }
uint32_t zan_decoded_inst_imm_bits(const zan_decoded_inst_s* p) { return zan_storage_get_imm_width(ops(p)); }
uint32_t zan_decoded_inst_imm_bytes(const zan_decoded_inst_s* p) { return zan_storage_get_imm_width(ops(p)) >> 3; }
uint32_t zan_decoded_inst_imm_is_signed(const zan_decoded_inst_s* p) { return zan_storage_get_imm0signed(ops(p)); }

void zan_decoded_inst_set_mem_disp(zan_decoded_inst_s* p, int64_t value, uint32_t bytes) {
  zan_operand_values_set_mem_disp(&p->_operands, value, bytes);
}
void zan_decoded_inst_set_branch_disp(zan_decoded_inst_s* p, int32_t value, uint32_t bytes) {
  zan_operand_values_set_branch_disp(&p->_operands, value, bytes);
}
void zan_decoded_inst_set_simm(zan_decoded_inst_s* p, int32_t value, uint32_t bytes) {
  zan_operand_values_set_simm(&p->_operands, value, bytes);
}
void zan_decoded_inst_set_uimm(zan_decoded_inst_s* p, uint64_t value, uint32_t bytes) {
  zan_operand_values_set_uimm(&p->_operands, value, bytes);
}
void zan_decoded_inst_set_mem_disp_bits(zan_decoded_inst_s* p, int64_t value, uint32_t bits) {
  zan_operand_values_set_mem_disp_bits(&p->_operands, value, bits);
}
void zan_decoded_inst_set_branch_disp_bits(zan_decoded_inst_s* p, int32_t value, uint32_t bits) {
  zan_operand_values_set_branch_disp_bits(&p->_operands, value, bits);
}
void zan_decoded_inst_set_simm_bits(zan_decoded_inst_s* p, int32_t value, uint32_t bits) {
  zan_operand_values_set_simm_bits(&p->_operands, value, bits);
}
void zan_decoded_inst_set_uimm_bits(zan_decoded_inst_s* p, uint64_t value, uint32_t bits) {
  zan_operand_values_set_uimm_bits(&p->_operands, value, bits);
}

uint32_t zan_decoded_inst_vector_length_bits(const zan_decoded_inst_s* p) {
  if (zan_storage_get_vexvalid(ops(p)) == 0) return 0;
  const uint32_t vl = zan_storage_get_vl(ops(p));
  // vl is a two-bit code; a stray larger value must not become an oversized shift.
  return vl <= 3 ? 1u << (vl + 7) : 0;
}

uint32_t zan_decoded_inst_masking(const zan_decoded_inst_s* p) { return yes(zan_storage_get_mask(ops(p)) != 0); }

uint32_t zan_decoded_inst_merging(const zan_decoded_inst_s* p) {
  return yes(zan_storage_get_mask(ops(p)) != 0 && zan_storage_get_zeroing(ops(p)) == 0);
}

uint32_t zan_decoded_inst_zeroing(const zan_decoded_inst_s* p) {
  return yes(zan_storage_get_mask(ops(p)) != 0 && zan_storage_get_zeroing(ops(p)) == 1);
}

uint32_t zan_decoded_inst_flags_shift_count(const zan_decoded_inst_s* p) {
  const uint64_t mask = zan_operand_values_effective_operand_width(p) == 64 ? 0x3F : 0x1F;
  return static_cast<uint32_t>(zan_storage_get_uimm0(ops(p)) & mask);
}
