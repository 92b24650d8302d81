// The template questions the printers ask: prefixes the template allows, operand widths, the
// memory operand's size and the flag record.
#include "format_internal.h"
#include "zan/operand_values.h"
#include "zan/queries.h"
#include "zan/tables.h"

namespace {

// Attribute numbers handed to zan_inst_has_attribute through zan_fmt_attribute; the prefix queries
// below pair most of them with the decoded rep value.
constexpr uint32_t kAttrByteOp = 3;
constexpr uint32_t kAttrHleAcquire = 40;
constexpr uint32_t kAttrHleRelease = 41;
constexpr uint32_t kAttrLockable = 47;
constexpr uint32_t kAttrBndPrefix = 54;
constexpr uint32_t kAttrRep = 66;

uint32_t rep(const zan_decoded_inst_s* p) { return zan_storage_get_rep(&p->_operands); }

// An operand counts as register-like when its _nt field is nonzero or it is typed as a register;
// such operands take their width from the register path, not from memory elements.
bool register_like(const zan_operand_s* o) { return o->_nt != 0 || o->_type == ZAN_OPERAND_TYPE_REG; }

// Stack and address width codes resolve from the decoded modes; every other code is looked up
// together with the effective operand size code and may yield 0, which callers treat as no fixed
// width.
uint32_t template_operand_bits(const zan_decoded_inst_s* p, const zan_operand_s* o) {
  switch (o->_oc2) {
    case ZAN_OPERAND_WIDTH_SSZ: return zan_operand_values_stack_address_width(p);
    case ZAN_OPERAND_WIDTH_ASZ: return zan_operand_values_effective_address_width(p);
    default: return zan_operand_width_code_bits(o->_oc2, zan_storage_get_eosz(&p->_operands));
  }
}

// With no width code, the width comes from the register actually decoded for this operand name,
// measured with the 64-bit width table only in 64-bit mode.
uint32_t register_operand_bits(const zan_decoded_inst_s* p, const zan_operand_s* o) {
  if (o->_oc2 != 0) return template_operand_bits(p, o);
  return zan_operand_values_is_64bit_mode(p) ? zan_reg_width_in_bits_64(zan_decoded_inst_get_reg(p, o->_name))
                                             : zan_reg_width_in_bits(zan_decoded_inst_get_reg(p, o->_name));
}

// Fallback width when the template gives none: element count times element size, so 4 elements of
// 32 bits give 128.
uint32_t elements_bits(const zan_decoded_inst_s* p) {
  return zan_storage_get_nelem(&p->_operands) * zan_storage_get_element_size(&p->_operands);
}

}  // namespace

uint32_t zan_fmt_attribute(const zan_decoded_inst_s* p, uint32_t attribute) {
  return zan_inst_has_attribute(p->_inst, attribute);
}

uint32_t zan_fmt_has_string_rep(const zan_decoded_inst_s* p) {
  // Only rep values 2 and 3 count; any other value, or a template without the rep attribute,
  // answers 0.
  return zan_fmt_attribute(p, kAttrRep) && (rep(p) == 2 || rep(p) == 3) ? 1 : 0;
}

uint32_t zan_fmt_has_bnd_prefix(const zan_decoded_inst_s* p) {
  return zan_fmt_attribute(p, kAttrBndPrefix) && rep(p) == 2 ? 1 : 0;
}

uint32_t zan_fmt_has_xacquire(const zan_decoded_inst_s* p) {
  // Needs the acquire attribute, the lockable attribute and rep value 2 together.
  return zan_fmt_attribute(p, kAttrHleAcquire) && rep(p) == 2 && zan_fmt_attribute(p, kAttrLockable) ? 1 : 0;
}

uint32_t zan_fmt_has_xrelease(const zan_decoded_inst_s* p) {
  if (!zan_fmt_attribute(p, kAttrHleRelease) || rep(p) != 3) return 0;
  // Release is also allowed on a template that is not lockable when its iclass is MOV.
  return zan_fmt_attribute(p, kAttrLockable) || zan_iform_to_iclass(p->_inst->_iform_enum) == ZAN_ICLASS_MOV ? 1 : 0;
}

uint32_t zan_fmt_operation_width(const zan_decoded_inst_s* p) {
  // Byte-operation templates report 8 whatever the effective operand width is.
  return zan_fmt_attribute(p, kAttrByteOp) ? 8 : zan_operand_values_effective_operand_width(p);
}

// An out-of-range index gives 0. AGEN operands report the address width; other operands fall back
// to elements_bits when their width code resolves to 0.
uint32_t zan_fmt_operand_bits(const zan_decoded_inst_s* p, uint32_t i) {
  if (i >= zan_inst_noperands(p->_inst)) return 0;
  const zan_operand_s* o = zan_inst_operand(p->_inst, i);
  if (register_like(o)) return register_operand_bits(p, o);
  if (o->_name == ZAN_OPERAND_AGEN) return zan_operand_values_effective_address_width(p);
  const uint32_t bits = template_operand_bits(p, o);
  return bits != 0 ? bits : elements_bits(p);
}

uint32_t zan_fmt_operand_element_bits(const zan_decoded_inst_s* p, uint32_t i) {
  if (i >= zan_inst_noperands(p->_inst)) return 0;
  const zan_operand_s* o = zan_inst_operand(p->_inst, i);
  // Only xtype values up to 20 are looked up; larger ones give 0. A fixed row width wins,
  // otherwise the row's element type picks the source.
  if (o->_xtype > 20) return 0;
  const zan_xtype_row& row = zan_xtype_info[o->_xtype];
  if (row.bits != 0) return row.bits;
  switch (row.element_type) {
    case 7:
    case 2:
    case 1: return zan_fmt_operand_bits(p, i);
    case 8: return zan_storage_get_element_size(&p->_operands);
    default: return register_like(o) ? register_operand_bits(p, o) : 0;
  }
}

// The size of memory operand i: the template operand that carries it (for memory operand 0 of an
// address computation that is the AGEN operand, never the destination register in front of it).
uint32_t zan_fmt_mem_operand_bytes(const zan_decoded_inst_s* p, uint32_t i) {
  // Only memory operands 0 and 1 are answered, and only when the decoded instruction has at least
  // i + 1 memory operands.
  if (i >= zan_decoded_inst_number_of_memory_operands(p) || i > 1) return 0;
  const uint32_t wanted = i == 0 ? ZAN_OPERAND_MEM0 : ZAN_OPERAND_MEM1;
  const zan_operand_s* memory = nullptr;
  for (uint32_t k = 0; k < zan_inst_noperands(p->_inst) && memory == nullptr; ++k) {
    const zan_operand_s* o = zan_inst_operand(p->_inst, k);
    if (o->_name == wanted) memory = o;
  }
  // The AGEN search runs only for operand 0 and only when no MEM0 operand was found.
  for (uint32_t k = 0; i == 0 && k < zan_inst_noperands(p->_inst) && memory == nullptr; ++k) {
    const zan_operand_s* o = zan_inst_operand(p->_inst, k);
    if (o->_name == ZAN_OPERAND_AGEN) memory = o;
  }
  const uint32_t bits = memory != nullptr ? template_operand_bits(p, memory) : 0;
  // Bits become bytes by dividing by 8, so a 0 width gives 0 bytes.
  return (bits != 0 ? bits : elements_bits(p)) / 8;
}

const zan_inst_flags* zan_fmt_flags_record(const zan_decoded_inst_s* p) {
  const zan_inst_s* t = p->_inst;
  // Index 0 means the template has no flag record.
  uint32_t simple = t->_flag_info_index;
  if (simple == 0) return nullptr;
  if (t->_flag_complex) {
    if (simple >= zan_complex_flags_table_rows) return nullptr;
    const zan_complex_flags& c = zan_complex_flags_table[simple];
    // Selector bit 1 picks by string rep, bit 2 by shift count (0, 1 or larger); with neither bit
    // set, or a chosen index of 0, there is no record.
    if (c.selector & 1) {
      simple = zan_fmt_has_string_rep(p) ? c.with_rep : c.without_rep;
    } else if (c.selector & 2) {
      const uint32_t count = zan_decoded_inst_flags_shift_count(p);
      simple = count == 0 ? c.count0 : count == 1 ? c.count1 : c.count_large;
    } else {
      return nullptr;
    }
    if (simple == 0) return nullptr;
  }
  // The final index is checked against the simple table; out of range gives nullptr.
  return simple < zan_inst_flags_table_rows ? &zan_inst_flags_table[simple] : nullptr;
}
