// The decoded-instruction query interface.
#include "zan/queries.h"

#include <iterator>

#include "internal/tables.h"
#include "internal/templates.h"
#include "zan/chip_features.h"
#include "zan/operand_values.h"

namespace {

uint32_t yes(bool b) { return b ? 1u : 0u; }

const zan_operand_storage_s* ops(const zan_decoded_inst_s* p) { return &p->_operands; }

}  // namespace

const zan_inst_s* zan_decoded_inst_inst(const zan_decoded_inst_s* p) { return p->_inst; }
const zan_operand_storage_s* zan_decoded_inst_operands(const zan_decoded_inst_s* p) { return &p->_operands; }
zan_operand_storage_s* zan_decoded_inst_operands(zan_decoded_inst_s* p) { return &p->_operands; }

// Storage mode 2 is 64 and 1 is 32. Everything else, including zan_no_mode_code, falls to 16.
uint32_t zan_decoded_inst_machine_mode_bits(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_mode(ops(p))) {
    case 2: return 64;
    case 1: return 32;
    default: return 16;
  }
}

// Unknown smode codes fall to 16 here, while zan_operand_values_stack_address_width gives 0 for
// them.
uint32_t zan_decoded_inst_get_stack_address_mode_bits(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_smode(ops(p))) {
    case 2: return 64;
    case 1: return 32;
    default: return 16;
  }
}

uint32_t zan_decoded_inst_get_nprefixes(const zan_decoded_inst_s* p) { return zan_storage_get_nprefixes(ops(p)); }
uint32_t zan_decoded_inst_get_modrm(const zan_decoded_inst_s* p) { return zan_storage_get_modrm_byte(ops(p)); }

// Reads only fields that hold registers. Any other operand enum gives ZAN_REG_INVALID, so a
// non-register field is never reinterpreted as a register.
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

// Memory operand 1 has no index, so its scale is reported as 1. Any index above 1 gives 0. For
// memop 0 the stored scale is returned, even when it is 0.
uint32_t zan_decoded_inst_get_scale(const zan_decoded_inst_s* p, uint32_t memop) {
  if (memop == 0) return zan_storage_get_scale(ops(p));
  return memop == 1 ? 1 : 0;
}

void zan_decoded_inst_set_scale(zan_decoded_inst_s* p, uint32_t scale) { zan_storage_set_scale(&p->_operands, scale); }

// Unlike zan_operand_values_memory_operand_count, this also counts agen, so a LEA-style address
// computation counts as one operand.
uint32_t zan_decoded_inst_number_of_memory_operands(const zan_decoded_inst_s* p) {
  return zan_storage_get_mem0(ops(p)) + zan_storage_get_mem1(ops(p)) + zan_storage_get_agen(ops(p));
}

int64_t zan_decoded_inst_get_branch_disp(const zan_decoded_inst_s* p) { return zan_operand_values_get_branch_disp(p); }
uint32_t zan_decoded_inst_branch_disp_bits(const zan_decoded_inst_s* p) { return zan_storage_get_brdisp_width(ops(p)); }
uint32_t zan_decoded_inst_branch_disp_bytes(const zan_decoded_inst_s* p) { return zan_storage_get_brdisp_width(ops(p)) >> 3; }

// Only memory operand 0 can have a displacement. The value returned is the disp8-scaled one.
int64_t zan_decoded_inst_get_mem_disp(const zan_decoded_inst_s* p, uint32_t memop) {
  return memop == 0 && zan_operand_values_has_mem_disp(p) ? zan_operand_values_mem_disp_value(p) : 0;
}

uint32_t zan_decoded_inst_mem_disp_bits(const zan_decoded_inst_s* p, uint32_t memop) {
  return memop == 0 && zan_operand_values_has_mem_disp(p) ? zan_operand_values_mem_disp_bits(p) : 0;
}

// The byte count follows the widened bit width, so a compressed disp8 is reported as 2 bytes.
uint32_t zan_decoded_inst_mem_disp_bytes(const zan_decoded_inst_s* p, uint32_t memop) {
  return zan_decoded_inst_mem_disp_bits(p, memop) / 8;
}

// Keeps the low 32 bits of the sign-extended immediate. A 64-bit immediate loses its upper half.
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

// Returns 0 when vexvalid is clear. Otherwise vl 0 to 3 gives 128, 256, 512 or 1024 bits.
uint32_t zan_decoded_inst_vector_length_bits(const zan_decoded_inst_s* p) {
  if (zan_storage_get_vexvalid(ops(p)) == 0) return 0;
  const uint32_t vl = zan_storage_get_vl(ops(p));
  // vl is a two-bit code; a stray larger value must not become an oversized shift.
  return vl <= 3 ? 1u << (vl + 7) : 0;
}

uint32_t zan_decoded_inst_masking(const zan_decoded_inst_s* p) { return yes(zan_storage_get_mask(ops(p)) != 0); }

// Merging needs a mask and a zeroing field of exactly 0. Zeroing needs exactly 1, so any other
// zeroing value reports neither.
uint32_t zan_decoded_inst_merging(const zan_decoded_inst_s* p) {
  return yes(zan_storage_get_mask(ops(p)) != 0 && zan_storage_get_zeroing(ops(p)) == 0);
}

uint32_t zan_decoded_inst_zeroing(const zan_decoded_inst_s* p) {
  return yes(zan_storage_get_mask(ops(p)) != 0 && zan_storage_get_zeroing(ops(p)) == 1);
}

// Masks the immediate to the count the shift can use. Example: uimm0 0x41 with a 32-bit operand
// gives 0x41 & 0x1F = 1, which picks the count1 row in zan_decoded_inst_flags_record.
uint32_t zan_decoded_inst_flags_shift_count(const zan_decoded_inst_s* p) {
  const uint64_t mask = zan_operand_values_effective_operand_width(p) == 64 ? 0x3F : 0x1F;
  return static_cast<uint32_t>(zan_storage_get_uimm0(ops(p)) & mask);
}

// ---- Queries that read the template found by the decode.

namespace {

uint32_t has_attr(const zan_decoded_inst_s* p, uint32_t attribute) {
  return p->_inst != nullptr ? zan_inst_has_attribute(p->_inst, attribute) : 0;
}

// With no template the count is 0, so every loop over template operands does nothing.
uint32_t noperands(const zan_decoded_inst_s* p) { return p->_inst != nullptr ? zan_inst_noperands(p->_inst) : 0; }

// Template operand i, or null when there is no template or no such operand.
const zan_operand_s* template_operand(const zan_decoded_inst_s* p, uint32_t i) {
  return i < noperands(p) ? zan_inst_operand(p->_inst, i) : nullptr;
}

// Iform 0 stands for no template, so the iclass, category, extension and ISA-set lookups all
// receive 0 in that case.
uint32_t iform(const zan_decoded_inst_s* p) { return p->_inst != nullptr ? zan_inst_iform_enum(p->_inst) : 0; }

// Turns a memory operand index into its operand enum row. Any index other than 0 or 1 gives
// ZAN_OPERAND_INVALID.
uint32_t memop_row(uint32_t memop) {
  if (memop == 0) return ZAN_OPERAND_MEM0;
  if (memop == 1) return ZAN_OPERAND_MEM1;
  return ZAN_OPERAND_INVALID;
}

// Whether some template operand of memory operand i has an action in the set.
uint32_t mem_action(const zan_decoded_inst_s* p, uint32_t memop, uint32_t (*in_set)(uint32_t)) {
  // An invalid memop is refused before the scan, because INVALID could otherwise match a template
  // operand name.
  const uint32_t row = memop_row(memop);
  if (row == ZAN_OPERAND_INVALID) return 0;
  for (uint32_t i = 0; i < noperands(p); ++i)
    if (zan_operand_name(template_operand(p, i)) == row && in_set(zan_decoded_inst_operand_action(p, i))) return 1;
  return 0;
}

// The template operand that describes memory operand i: its MEM0/MEM1 operand, or for operand 0
// of an address computation (LEA) its AGEN operand.
const zan_operand_s* memory_template_operand(const zan_decoded_inst_s* p, uint32_t memop) {
  const uint32_t row = memop_row(memop);
  if (row == ZAN_OPERAND_INVALID) return nullptr;
  for (uint32_t i = 0; i < noperands(p); ++i)
    if (zan_operand_name(template_operand(p, i)) == row) return template_operand(p, i);
  // The agen fallback applies only to memop 0, and only when there is no MEM0 operand.
  if (memop == 0) {
    for (uint32_t i = 0; i < noperands(p); ++i)
      if (zan_operand_name(template_operand(p, i)) == ZAN_OPERAND_AGEN) return template_operand(p, i);
  }
  return nullptr;
}

// Bounds-checks the xtype index against zan_xtype_info and gives null for any value outside the
// table.
const zan_xtype_row* xtype_row(const zan_operand_s* o) {
  return zan_operand_xtype(o) < std::size(zan_xtype_info) ? &zan_xtype_info[zan_operand_xtype(o)] : nullptr;
}

}  // namespace

zan_iform_enum_t zan_decoded_inst_get_iform_enum(const zan_decoded_inst_s* p) {
  return static_cast<zan_iform_enum_t>(iform(p));
}
// Goes through the template's iform, so it can differ from the storage iclass that
// zan_operand_values_get_iclass returns.
zan_iclass_enum_t zan_decoded_inst_get_iclass(const zan_decoded_inst_s* p) {
  return static_cast<zan_iclass_enum_t>(zan_iform_to_iclass(iform(p)));
}
uint32_t zan_decoded_inst_get_category(const zan_decoded_inst_s* p) { return zan_iform_to_category(iform(p)); }
uint32_t zan_decoded_inst_get_extension(const zan_decoded_inst_s* p) { return zan_iform_to_extension(iform(p)); }
uint32_t zan_decoded_inst_isa_set_number(const zan_decoded_inst_s* p) { return zan_iform_isa_set(iform(p)); }
uint32_t zan_decoded_inst_get_attribute(const zan_decoded_inst_s* p, uint32_t attribute) { return has_attr(p, attribute); }

// Fills both 64-bit words with the attribute bits, or with zeros when there is no template.
void zan_decoded_inst_get_attributes(const zan_decoded_inst_s* p, uint64_t out[2]) {
  if (p->_inst == nullptr) {
    out[0] = out[1] = 0;
    return;
  }
  zan_inst_get_attributes(p->_inst, out);
}

uint32_t zan_decoded_inst_has_attribute_63(const zan_decoded_inst_s* p) { return has_attr(p, 63); }

// Goes through the ISA set from the iform, so a record without a template is checked against ISA
// set 0.
uint32_t zan_decoded_inst_allowed_on_chip(const zan_decoded_inst_s* p, uint32_t chip) {
  return zan_isa_set_valid_for_chip(zan_decoded_inst_isa_set_number(p), chip);
}

// Requires rep code 3, the code that zan_operand_values_has_rep reports, on an HLE-release-capable
// template that is lockable or is a MOV.
uint32_t zan_decoded_inst_has_xrelease(const zan_decoded_inst_s* p) {
  return yes(has_attr(p, ZAN_ATTRIBUTE_HLE_REL_ABLE) && zan_storage_get_rep(ops(p)) == 3 &&
             (has_attr(p, ZAN_ATTRIBUTE_LOCKABLE) || zan_decoded_inst_get_iclass(p) == ZAN_ICLASS_MOV));
}

// Requires rep code 2, the code that zan_operand_values_has_repne reports, on an
// HLE-acquire-capable template that is also lockable.
uint32_t zan_decoded_inst_has_xacquire(const zan_decoded_inst_s* p) {
  return yes(has_attr(p, ZAN_ATTRIBUTE_HLE_ACQ_ABLE) && zan_storage_get_rep(ops(p)) == 2 && has_attr(p, ZAN_ATTRIBUTE_LOCKABLE));
}

// The BND prefix is read from rep code 2, and only where the template allows the MPX prefix.
uint32_t zan_decoded_inst_has_bnd_prefix(const zan_decoded_inst_s* p) {
  return yes(has_attr(p, ZAN_ATTRIBUTE_MPX_PREFIX_ABLE) && zan_storage_get_rep(ops(p)) == 2);
}

uint32_t zan_decoded_inst_noperands(const zan_decoded_inst_s* p) { return noperands(p); }

// Out-of-range indices and records without a template give ZAN_OPERAND_INVALID.
zan_operand_enum_t zan_decoded_inst_operand_name(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  return o != nullptr ? static_cast<zan_operand_enum_t>(zan_operand_name(o)) : ZAN_OPERAND_INVALID;
}

uint32_t zan_decoded_inst_mem_read(const zan_decoded_inst_s* p, uint32_t memop) {
  return mem_action(p, memop, zan_action_is_read);
}
uint32_t zan_decoded_inst_mem_written(const zan_decoded_inst_s* p, uint32_t memop) {
  return mem_action(p, memop, zan_action_is_written);
}
uint32_t zan_decoded_inst_mem_written_only(const zan_decoded_inst_s* p, uint32_t memop) {
  return mem_action(p, memop, zan_action_is_written_only);
}

// True when any template operand, after the merge-masking adjustment, has a conditional-write
// action.
uint32_t zan_decoded_inst_conditionally_writes(const zan_decoded_inst_s* p) {
  for (uint32_t i = 0; i < noperands(p); ++i)
    if (zan_action_is_conditional_write(zan_decoded_inst_operand_action(p, i))) return 1;
  return 0;
}

// Gives the position of the first template operand named MEM0 or MEM1. It also returns 0 when no
// operand matches or memop is invalid.
uint32_t zan_decoded_inst_memop_operand_index(const zan_decoded_inst_s* p, uint32_t memop) {
  const uint32_t row = memop_row(memop);
  if (row == ZAN_OPERAND_INVALID) return 0;
  for (uint32_t i = 0; i < noperands(p); ++i)
    if (zan_operand_name(template_operand(p, i)) == row) return i;
  return 0;
}

// Stack-relative width codes use the stack address width, and all other codes use the effective
// address width. Without a template operand the code is 0, so the effective width is used.
uint32_t zan_decoded_inst_memop_address_width(const zan_decoded_inst_s* p, uint32_t memop) {
  const zan_operand_s* o = memory_template_operand(p, memop);
  const uint32_t code = o != nullptr ? zan_operand_width(o) : 0;
  const bool stack = code == ZAN_OPERAND_WIDTH_SSZ ||
                     (code >= ZAN_OPERAND_WIDTH_SPW8 && code <= ZAN_OPERAND_WIDTH_SPW2);
  return stack ? zan_operand_values_stack_address_width(p) : zan_operand_values_effective_address_width(p);
}

// Returns 0 for memory operands the record does not have. Otherwise it prefers the template's
// width and falls back to nelem times element size. Example: nelem 4 and element size 32 give 128
// bits, which is 16 bytes.
uint32_t zan_decoded_inst_mem_operand_bytes(const zan_decoded_inst_s* p, uint32_t memop) {
  if (memop >= zan_decoded_inst_number_of_memory_operands(p)) return 0;
  const zan_operand_s* o = memory_template_operand(p, memop);
  const uint32_t bits = o != nullptr ? zan_decoded_inst_template_operand_bits(p, o) : 0;
  if (bits != 0) return bits / 8;
  return zan_storage_get_nelem(ops(p)) * zan_storage_get_element_size(ops(p)) / 8;
}

// Byte-operation templates are always 8 bits wide. The rest follow eosz.
uint32_t zan_decoded_inst_get_operand_width(const zan_decoded_inst_s* p) {
  return has_attr(p, ZAN_ATTRIBUTE_BYTEOP) ? 8 : zan_operand_values_effective_operand_width(p);
}

// SSZ and ASZ widths follow the stack and address modes. Every other code is resolved against the
// current eosz.
uint32_t zan_decoded_inst_template_operand_bits(const zan_decoded_inst_s* p, const zan_operand_s* o) {
  const uint32_t code = zan_operand_width(o);
  if (code == ZAN_OPERAND_WIDTH_SSZ) return zan_operand_values_stack_address_width(p);
  if (code == ZAN_OPERAND_WIDTH_ASZ) return zan_operand_values_effective_address_width(p);
  return zan_operand_width_code_bits(code, zan_storage_get_eosz(ops(p)));
}

// A width code of 0 means the template gives no size, so the width of the decoded register is
// used, measured with the 64-bit table in 64-bit mode.
uint32_t zan_decoded_inst_register_operand_bits(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  if (o == nullptr) return 0;
  if (zan_operand_width(o) != 0) return zan_decoded_inst_template_operand_bits(p, o);
  const uint32_t reg = zan_decoded_inst_get_reg(p, zan_operand_name(o));
  return zan_decoded_inst_machine_mode_bits(p) == 64 ? zan_reg_width_in_bits_64(reg) : zan_reg_width_in_bits(reg);
}

// Register-like operands use their register width and agen uses the address width. Any other
// operand whose template width resolves to 0 uses nelem times element size.
uint32_t zan_decoded_inst_operand_bits(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  if (o == nullptr) return 0;
  if (zan_operand_is_register_like(o)) return zan_decoded_inst_register_operand_bits(p, i);
  if (zan_operand_name(o) == ZAN_OPERAND_AGEN) return zan_operand_values_effective_address_width(p);
  const uint32_t bits = zan_decoded_inst_template_operand_bits(p, o);
  return bits != 0 ? bits : zan_storage_get_nelem(ops(p)) * zan_storage_get_element_size(ops(p));
}

uint32_t zan_decoded_inst_operand_bytes(const zan_decoded_inst_s* p, uint32_t i) {
  return zan_decoded_inst_operand_bits(p, i) / 8;
}

// Widths at or past ZAN_OPERAND_WIDTH_LAST have no element data and give 0. Example: a 256-bit
// operand with 32-bit xtype elements gives 8.
uint32_t zan_decoded_inst_operand_elements(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  if (o == nullptr || zan_operand_width(o) >= ZAN_OPERAND_WIDTH_LAST) return 0;
  const zan_xtype_row* row = xtype_row(o);
  if (row == nullptr) return 0;
  if (row->bits != 0) return zan_decoded_inst_operand_bits(p, i) / row->bits;
  // A row without a fixed element size has nelem elements if it is variable, and otherwise has one
  // element covering the whole operand.
  return row->element_type == ZAN_OPERAND_ELEMENT_TYPE_VARIABLE ? zan_storage_get_nelem(ops(p)) : 1;
}

// A fixed xtype size wins. Struct and integer types span the whole operand, variable types take
// the element size from the storage, and any other type uses the register width, or 0 when the
// operand is not register-like.
uint32_t zan_decoded_inst_operand_element_bits(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  if (o == nullptr) return 0;
  const zan_xtype_row* row = xtype_row(o);
  if (row == nullptr) return 0;
  if (row->bits != 0) return row->bits;
  switch (row->element_type) {
    case ZAN_OPERAND_ELEMENT_TYPE_STRUCT:
    case ZAN_OPERAND_ELEMENT_TYPE_INT:
    case ZAN_OPERAND_ELEMENT_TYPE_UINT: return zan_decoded_inst_operand_bits(p, i);
    case ZAN_OPERAND_ELEMENT_TYPE_VARIABLE: return zan_storage_get_element_size(ops(p));
    default: return zan_operand_is_register_like(o) ? zan_decoded_inst_register_operand_bits(p, i) : 0;
  }
}

// An unset element type in the row is reported as INT. A variable one takes the type recorded in
// the decoded storage.
zan_operand_element_type_enum_t zan_decoded_inst_operand_element_type(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  if (o == nullptr || zan_operand_width(o) >= ZAN_OPERAND_WIDTH_LAST) return ZAN_OPERAND_ELEMENT_TYPE_INVALID;
  const zan_xtype_row* row = xtype_row(o);
  if (row == nullptr) return ZAN_OPERAND_ELEMENT_TYPE_INVALID;
  if (row->element_type == ZAN_OPERAND_ELEMENT_TYPE_INVALID) return ZAN_OPERAND_ELEMENT_TYPE_INT;
  if (row->element_type == ZAN_OPERAND_ELEMENT_TYPE_VARIABLE)
    return static_cast<zan_operand_element_type_enum_t>(zan_storage_get_type(ops(p)));
  return static_cast<zan_operand_element_type_enum_t>(row->element_type);
}

uint32_t zan_decoded_inst_uses_write_mask(const zan_decoded_inst_s* p) {
  // an always-masked form uses its mask; a blend's mask selects, it does not mask a write
  if (has_attr(p, ZAN_ATTRIBUTE_MASKOP)) return 1;
  // Without an EVEX mask attribute, or where the mask acts as a control, no write mask is used.
  if (!has_attr(p, ZAN_ATTRIBUTE_MASKOP_EVEX) || has_attr(p, ZAN_ATTRIBUTE_MASK_AS_CONTROL)) return 0;
  // The mask register is taken from template operand 1, which must be REG0 or REG1.
  const zan_operand_s* o = template_operand(p, 1);
  if (o == nullptr) return 0;
  const uint32_t name = zan_operand_name(o);
  if (name != ZAN_OPERAND_REG0 && name != ZAN_OPERAND_REG1) return 0;
  const uint32_t reg = zan_decoded_inst_get_reg(p, name);
  // K0 is excluded, so a mask-class operand counts only when it names one of the other mask
  // registers.
  return yes(zan_reg_class(reg) == ZAN_REG_CLASS_MASK && reg != ZAN_REG_K0);
}

// Takes the template's read/write action. For operand 0 under merge masking, elements that are not
// selected keep their old contents, so the action becomes conditional.
zan_operand_action_enum_t zan_decoded_inst_operand_action(const zan_decoded_inst_s* p, uint32_t i) {
  const zan_operand_s* o = template_operand(p, i);
  if (o == nullptr) return ZAN_OPERAND_ACTION_INVALID;
  const uint32_t action = zan_operand_rw(o);
  if (i == 0 && zan_decoded_inst_merging(p)) {
    if (action == ZAN_OPERAND_ACTION_RW) return ZAN_OPERAND_ACTION_RCW;
    // A memory destination becomes a conditional write only. A register destination that was
    // written only becomes read plus conditional write.
    if (action == ZAN_OPERAND_ACTION_W)
      return zan_operand_name(o) == ZAN_OPERAND_MEM0 ? ZAN_OPERAND_ACTION_CW : ZAN_OPERAND_ACTION_RCW;
  }
  return static_cast<zan_operand_action_enum_t>(action);
}

// Embedded broadcast needs both the attribute on the template and a non-zero bcast field in the
// storage.
uint32_t zan_decoded_inst_uses_embedded_broadcast(const zan_decoded_inst_s* p) {
  return yes(has_attr(p, ZAN_ATTRIBUTE_BROADCAST_ENABLED) && zan_storage_get_bcast(ops(p)) != 0);
}

uint32_t zan_decoded_inst_is_broadcast_instruction(const zan_decoded_inst_s* p) {
  return yes(zan_decoded_inst_get_category(p) == ZAN_CATEGORY_BROADCAST);
}

uint32_t zan_decoded_inst_is_broadcast(const zan_decoded_inst_s* p) {
  return yes(zan_decoded_inst_uses_embedded_broadcast(p) || zan_decoded_inst_is_broadcast_instruction(p));
}

// Finds the flags-table row for the template. Index 0 means no flags. Complex rows select a row by
// REP presence when selector bit 1 is set, or by shift count when bit 2 is set. Every index is
// bounds-checked before it is used.
const zan_inst_flags* zan_decoded_inst_flags_record(const zan_decoded_inst_s* p) {
  if (p->_inst == nullptr) return nullptr;
  const uint32_t k = p->_inst->_flag_info_index;
  if (k == 0) return nullptr;
  uint32_t chosen = k;
  if (p->_inst->_flag_complex != 0) {
    if (k >= zan_complex_flags_table_rows) return nullptr;
    const zan_complex_flags& cx = zan_complex_flags_table[k];
    if (cx.selector & 1) {
      chosen = zan_decoded_inst_has_string_rep(p) ? cx.with_rep : cx.without_rep;
    } else if (cx.selector & 2) {
      const uint32_t count = zan_decoded_inst_flags_shift_count(p);
      // Example: a masked shift count of 1 picks count1, and a count of 5 picks count_large.
      chosen = count == 0 ? cx.count0 : count == 1 ? cx.count1 : cx.count_large;
    } else {
      return nullptr;
    }
  }
  // A selected row of 0 means no flag record, just as a plain index of 0 does.
  if (chosen == 0 || chosen >= zan_inst_flags_table_rows) return nullptr;
  return &zan_inst_flags_table[chosen];
}

// A flag record that lists no actions counts as having no flags.
uint32_t zan_decoded_inst_has_flags(const zan_decoded_inst_s* p) {
  const zan_inst_flags* f = zan_decoded_inst_flags_record(p);
  return yes(f != nullptr && f->action_count != 0);
}
