// The operand-values interface over the operand storage of a decoded record.
#include "zan/operand_values.h"

#include "internal/decode_stages.h"
#include "internal/tables.h"
#include "internal/templates.h"
#include "zan/text.h"

// Maps the caller's machine state onto the storage's mode, smode and realmode codes. The codes are
// read back elsewhere: mode 2 is what zan_operand_values_is_64bit_mode reports as 64-bit, and
// zan_decoded_inst_machine_mode_bits turns 1 into 32 and 0 into 16. So state modes 2 and 4 give
// 32-bit decoding, 3 and 5 give 16-bit, and 6 gives 16-bit with the real-mode flag set.
void zan_operand_values_set_mode(zan_operand_storage_s* s, const zan_machine_state* state) {
  // Realmode is cleared first so that reused storage keeps the flag only when case 6 sets it
  // again.
  zan_storage_set_realmode(s, 0);
  switch (state->mode) {
    case 1:  // 64-bit: the stack is 64-bit whatever width was passed
      zan_storage_set_mode(s, 2);
      zan_storage_set_smode(s, 2);
      return;
    case 2:
    case 4:
      zan_storage_set_mode(s, 1);
      break;
    case 3:
    case 5:
      zan_storage_set_mode(s, 0);
      break;
    case 6:
      zan_storage_set_realmode(s, 1);
      zan_storage_set_mode(s, 0);
      break;
    // An unknown mode is reported to the message sink and stored as zan_no_mode_code. It does not
    // return, so the stack width is still set below.
    default:
      zan_message_sink("Bad machine mode in zan_operand_values_set_mode() call");
      zan_storage_set_mode(s, zan_no_mode_code);
      break;
  }
  // A 2-byte stack becomes smode 0 and a 4-byte stack becomes smode 1.
  // zan_operand_values_stack_address_width reads these back as 16 and 32 bits.
  switch (state->stack_addr_width) {
    case 2: zan_storage_set_smode(s, 0); break;
    case 4: zan_storage_set_smode(s, 1); break;
    // Only 64-bit mode, which ended above, has an 8-byte stack: 8 here names no stack the mode has.
    default: zan_storage_set_smode(s, zan_no_mode_code); break;
  }
}

// Zeroing must come first, because it would otherwise wipe out the mode codes that
// zan_operand_values_set_mode has just written.
void zan_operand_values_zero_and_set_mode(zan_operand_storage_s* storage, const zan_machine_state* state) {
  zan_operand_storage_zero(storage);
  zan_operand_values_set_mode(storage, state);
}

// Builds a temporary machine state from raw numbers, so callers without a zan_machine_state can
// set the mode of a record. The numbers are cast without any checks, and values outside the enums
// reach the default branches of zan_operand_values_set_mode.
void zan_decoded_inst_set_mode(zan_decoded_inst_s* record, uint32_t mode, uint32_t stack_addr_width) {
  const zan_machine_state state{static_cast<zan_machine_mode_enum_t>(mode),
                                static_cast<zan_address_width_enum_t>(stack_addr_width)};
  zan_operand_values_set_mode(&record->_operands, &state);
}

// Stores the chip in the record's operand storage, where the decode stages can read it.
void zan_decoded_inst_set_input_chip(zan_decoded_inst_s* record, zan_chip_enum_t chip) {
  zan_storage_set_chip(&record->_operands, chip);
}

uint32_t zan_decoded_inst_get_length(const zan_decoded_inst_s* record) { return record->_decoded_length; }

namespace {

// Shorthand for the operand storage inside a decoded record. Every query below reads its fields
// through this.
const zan_operand_storage_s* ops(const zan_decoded_inst_s* p) { return &p->_operands; }

// Turns a condition into the 0/1 value that the C-style query interface returns.
uint32_t yes(bool b) { return b ? 1u : 0u; }

// Reads immediate 0 as a signed value by passing the raw 64-bit field through the extension helper
// that matches the recorded width. An immediate width of 0, or any width other than these four,
// reads as 0. For example, 8-bit storage from zan_operand_values_set_simm_bits(s, -1, 8) comes
// back as -1.
int64_t signed_imm(const zan_operand_storage_s* s) {
  const uint64_t v = zan_storage_get_uimm0(s);
  switch (zan_storage_get_imm_width(s)) {
    case 8: return zan_sext8_to_64(v);
    case 16: return zan_sext16_to_64(v);
    case 32: return zan_sext32_to_64(v);
    case 64: return static_cast<int64_t>(v);
    default: return 0;
  }
}

// Branch displacements are recorded only as 8, 16 or 32 bits. Any other width, including 0 for no
// branch, reads as 0. The raw disp field is returned unchanged, because the setter already stored
// it sign-extended from int32.
int64_t branch_disp(const zan_operand_storage_s* s) {
  switch (zan_storage_get_brdisp_width(s)) {
    case 8:
    case 16:
    case 32: return static_cast<int64_t>(zan_storage_get_disp(s));
    default: return 0;
  }
}

// The disp field is shared by branch and memory displacements. A memory displacement counts only
// when no branch width is recorded, so a branch is never read as an address offset.
bool has_mem_disp(const zan_operand_storage_s* s) {
  return zan_storage_get_brdisp_width(s) == 0 && zan_storage_get_disp_width(s) != 0;
}

// Gives the bit width used to show the memory displacement. Example: width 8, nelem 2 and element
// size 32 give a product of 64, which is greater than 1, so the result is 16. An uncompressed
// width is returned as stored.
uint32_t mem_disp_bits(const zan_operand_storage_s* s) {
  if (!has_mem_disp(s)) return 0;
  const uint32_t width = zan_storage_get_disp_width(s);
  const uint32_t nelem = zan_storage_get_nelem(s);
  // A compressed 8-bit displacement is scaled, so it needs more than 8 bits once scaled.
  if (width == 8 && nelem != 0 && nelem * zan_storage_get_element_size(s) > 1) return 16;
  return width;
}

// Gives the memory displacement as it is used in the address. An 8-bit displacement is multiplied
// by the scale below, with wrapping arithmetic. Other widths return the stored value unchanged.
int64_t mem_disp_value(const zan_operand_storage_s* s) {
  if (!has_mem_disp(s)) return 0;
  const int64_t disp = static_cast<int64_t>(zan_storage_get_disp(s));
  switch (zan_storage_get_disp_width(s)) {
    case 8: {
      // With no_scale_disp8 set, the element count is replaced by 1, which leaves only the
      // element-size factor.
      const uint64_t n = zan_storage_get_no_scale_disp8(s) ? 1 : zan_storage_get_nelem(s);
      // A zero element count means no compressed scaling applies, so the raw displacement is
      // returned.
      if (n == 0) return disp;
      // Example: nelem 1 and element size 128 give a scale of 16, so a stored disp8 of -2 becomes
      // -32.
      const uint64_t scale = n * (zan_storage_get_element_size(s) / 8);
      return static_cast<int64_t>(static_cast<uint64_t>(disp) * scale);  // wraps, never overflows UB
    }
    case 16:
    case 32:
    case 64: return disp;
    default: return 0;
  }
}

}  // namespace

// Storage mode 2 is the code that zan_operand_values_set_mode writes only for machine-state mode
// 1.
uint32_t zan_operand_values_is_64bit_mode(const zan_decoded_inst_s* p) { return yes(zan_storage_get_mode(ops(p)) == 2); }
uint32_t zan_operand_values_is_real_mode(const zan_decoded_inst_s* p) { return yes(zan_storage_get_realmode(ops(p)) != 0); }

// Converts smode back to bits. Unknown codes, including zan_no_mode_code, give 0 here, whereas
// zan_decoded_inst_get_stack_address_mode_bits gives 16 for them.
uint32_t zan_operand_values_stack_address_width(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_smode(ops(p))) {
    case 0: return 16;
    case 1: return 32;
    case 2: return 64;
    default: return 0;
  }
}

// The easz code is offset by one compared with eosz: 1 means 16 bits and 0 means unset. This
// matches size_code, which writes 0 for any width it does not know.
uint32_t zan_operand_values_effective_address_width(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_easz(ops(p))) {
    case 1: return 16;
    case 2: return 32;
    case 3: return 64;
    default: return 0;
  }
}

// In eosz, code 0 means 8 bits. So zan_operand_values_set_eosz_bits(s, 8) stores 0 through
// size_code and reads back as 8.
uint32_t zan_operand_values_effective_operand_width(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_eosz(ops(p))) {
    case 0: return 8;
    case 1: return 16;
    case 2: return 32;
    case 3: return 64;
    default: return 0;
  }
}

// The rep field holds one code: 3 is reported as REP and 2 as REPNE. Any other value, including 0
// after clearing, is reported as neither.
uint32_t zan_operand_values_has_rep(const zan_decoded_inst_s* p) { return yes(zan_storage_get_rep(ops(p)) == 3); }
uint32_t zan_operand_values_has_repne(const zan_decoded_inst_s* p) { return yes(zan_storage_get_rep(ops(p)) == 2); }
void zan_operand_values_clear_rep(zan_decoded_inst_s* p) { zan_storage_set_rep(&p->_operands, 0); }
// Only the override code is tested. The per-operand seg0 and seg1 registers are not considered.
uint32_t zan_operand_values_has_segment_prefix(const zan_decoded_inst_s* p) { return yes(zan_storage_get_seg_ovd(ops(p)) != 0); }

// Turns the override code 1 to 6 into its segment register. Code 0 (no override) and unknown codes
// give ZAN_REG_INVALID.
zan_reg_enum_t zan_operand_values_segment_prefix(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_seg_ovd(ops(p))) {
    case 1: return ZAN_REG_CS;
    case 2: return ZAN_REG_DS;
    case 3: return ZAN_REG_ES;
    case 4: return ZAN_REG_FS;
    case 5: return ZAN_REG_GS;
    case 6: return ZAN_REG_SS;
    default: return ZAN_REG_INVALID;
  }
}

// Reports the lock field as stored. The lockable and atomic queries further down also look at
// template attributes.
uint32_t zan_operand_values_has_lock(const zan_decoded_inst_s* p) { return yes(zan_storage_get_lock(ops(p)) != 0); }

// Only memory operands 0 and 1 exist. Any other index returns 0 rather than failing.
uint32_t zan_operand_values_default_segment_used(const zan_decoded_inst_s* p, uint32_t memop) {
  if (memop == 0) return zan_storage_get_using_default_segment0(ops(p));
  if (memop == 1) return zan_storage_get_using_default_segment1(ops(p));
  return 0;
}

// These return only the stored prefix flags and do not look at the effective widths computed from
// them.
uint32_t zan_operand_values_has_asz(const zan_decoded_inst_s* p) { return yes(zan_storage_get_asz(ops(p)) != 0); }
uint32_t zan_operand_values_has_osz(const zan_decoded_inst_s* p) { return yes(zan_storage_get_osz(ops(p)) != 0); }
uint32_t zan_operand_values_has_66_prefix(const zan_decoded_inst_s* p) { return yes(zan_storage_get_prefix66(ops(p)) != 0); }
uint32_t zan_operand_values_has_rexw(const zan_decoded_inst_s* p) { return yes(zan_storage_get_rexw(ops(p)) != 0); }
// The hint field is a code: 3 reads as not-taken and 4 as taken. Other values match neither.
uint32_t zan_operand_values_hint_not_taken(const zan_decoded_inst_s* p) { return yes(zan_storage_get_hint(ops(p)) == 3); }
uint32_t zan_operand_values_hint_taken(const zan_decoded_inst_s* p) { return yes(zan_storage_get_hint(ops(p)) == 4); }

// Returns the iclass held in the storage, which callers can overwrite with
// zan_operand_values_set_iclass. zan_decoded_inst_get_iclass instead derives it from the
// template's iform.
zan_iclass_enum_t zan_operand_values_get_iclass(const zan_decoded_inst_s* p) {
  return static_cast<zan_iclass_enum_t>(zan_storage_get_iclass(ops(p)));
}

// Counts as a NOP either an iclass in the NOP..NOP9 enum range or an XCHG whose two register
// operands are the same. This relies on the NOP iclasses being numbered next to each other.
uint32_t zan_operand_values_is_nop(const zan_decoded_inst_s* p) {
  const uint32_t iclass = zan_storage_get_iclass(ops(p));
  if (iclass >= ZAN_ICLASS_NOP && iclass <= ZAN_ICLASS_NOP9) return 1;
  // Any class that is neither a NOP nor an XCHG is never a NOP, so the register checks are
  // skipped.
  if (iclass != ZAN_ICLASS_XCHG) return 0;
  const uint32_t reg = zan_storage_get_reg0(ops(p));
  if (reg != zan_storage_get_reg1(ops(p))) return 0;
  // In 64-bit decoding XCHG of a 32-bit register with itself clears the upper half: real work.
  if (zan_operand_values_is_64bit_mode(p) && zan_reg_gpr_subclass(static_cast<zan_reg_enum_t>(reg)) == ZAN_REG_CLASS_GPR32) return 0;
  return 1;
}

// These return the stored modrm and sib fields directly rather than as normalised 0/1 values.
uint32_t zan_operand_values_has_modrm_operand(const zan_decoded_inst_s* p) { return zan_storage_get_modrm(ops(p)); }
uint32_t zan_operand_values_has_sib_operand(const zan_decoded_inst_s* p) { return zan_storage_get_sib(ops(p)); }

// True for a memory operand 0 that has a displacement but no modrm, which is the encoding that
// uses only a direct address.
uint32_t zan_operand_values_memop_without_modrm(const zan_decoded_inst_s* p) {
  const zan_operand_storage_s* s = ops(p);
  return yes(zan_storage_get_mem0(s) != 0 && zan_storage_get_disp_width(s) != 0 && zan_storage_get_modrm(s) == 0);
}

uint32_t zan_operand_values_has_immediate(const zan_decoded_inst_s* p) { return yes(zan_storage_get_imm_width(ops(p)) != 0); }

// Only the mem0 and mem1 flags count. An address computation (agen) does not access memory here.
uint32_t zan_operand_values_accesses_memory(const zan_decoded_inst_s* p) {
  return yes(zan_storage_get_mem0(ops(p)) != 0 || zan_storage_get_mem1(ops(p)) != 0);
}

// Adds the two flags, so the result is 0 to 2 when each flag is 0 or 1.
// zan_decoded_inst_number_of_memory_operands also adds agen.
uint32_t zan_operand_values_memory_operand_count(const zan_decoded_inst_s* p) {
  return zan_storage_get_mem0(ops(p)) + zan_storage_get_mem1(ops(p));
}

// Any index other than 0 or 1 gives ZAN_REG_INVALID.
zan_reg_enum_t zan_operand_values_get_base_reg(const zan_decoded_inst_s* p, uint32_t memop) {
  if (memop == 0) return static_cast<zan_reg_enum_t>(zan_storage_get_base0(ops(p)));
  if (memop == 1) return static_cast<zan_reg_enum_t>(zan_storage_get_base1(ops(p)));
  return ZAN_REG_INVALID;
}

zan_reg_enum_t zan_operand_values_get_seg_reg(const zan_decoded_inst_s* p, uint32_t memop) {
  if (memop == 0) return static_cast<zan_reg_enum_t>(zan_storage_get_seg0(ops(p)));
  if (memop == 1) return static_cast<zan_reg_enum_t>(zan_storage_get_seg1(ops(p)));
  return ZAN_REG_INVALID;
}

// Only memory operand 0 has an index register, so memop 1 also gives ZAN_REG_INVALID.
zan_reg_enum_t zan_operand_values_get_index_reg(const zan_decoded_inst_s* p, uint32_t memop) {
  return memop == 0 ? static_cast<zan_reg_enum_t>(zan_storage_get_index(ops(p))) : ZAN_REG_INVALID;
}

// Returns 0 when there is neither a memory operand 0 nor an address computation. Otherwise the
// scale is at least 1.
uint32_t zan_operand_values_get_scale(const zan_decoded_inst_s* p) {
  const zan_operand_storage_s* s = ops(p);
  if (zan_storage_get_mem0(s) == 0 && zan_storage_get_agen(s) == 0) return 0;
  const uint32_t scale = zan_storage_get_scale(s);
  // A stored scale of 0 means no scaling was recorded, so it is reported as the neutral factor 1.
  return scale == 0 ? 1 : scale;
}

uint32_t zan_operand_values_get_mem_width(const zan_decoded_inst_s* p) { return zan_storage_get_mem_width(ops(p)); }

// True for either kind of displacement, because each has its own width field even though they
// share the disp value.
uint32_t zan_operand_values_has_displacement(const zan_decoded_inst_s* p) {
  return yes(zan_storage_get_disp_width(ops(p)) != 0 || zan_storage_get_brdisp_width(ops(p)) != 0);
}

// Two names for the same test. Both mean a memory displacement, not a branch displacement.
uint32_t zan_operand_values_has_mem_disp(const zan_decoded_inst_s* p) { return yes(has_mem_disp(ops(p))); }
uint32_t zan_operand_values_has_memory_displacement(const zan_decoded_inst_s* p) { return yes(has_mem_disp(ops(p))); }
uint32_t zan_operand_values_has_branch_disp(const zan_decoded_inst_s* p) { return yes(zan_storage_get_brdisp_width(ops(p)) != 0); }
uint32_t zan_operand_values_branch_disp_bits(const zan_decoded_inst_s* p) { return zan_storage_get_brdisp_width(ops(p)); }
// Converts bits to bytes by shifting right 3, so an 8-bit branch displacement is 1 byte.
uint32_t zan_operand_values_branch_disp_bytes(const zan_decoded_inst_s* p) { return zan_storage_get_brdisp_width(ops(p)) >> 3; }

// Returns the width as encoded, without the compressed-disp8 widening that mem_disp_bits applies.
uint32_t zan_operand_values_mem_disp_raw_bits(const zan_decoded_inst_s* p) {
  return has_mem_disp(ops(p)) ? zan_storage_get_disp_width(ops(p)) : 0;
}

// Returns the displacement as stored, before disp8 scaling. mem_disp_value gives the scaled one.
int64_t zan_operand_values_mem_disp_raw(const zan_decoded_inst_s* p) {
  if (!has_mem_disp(ops(p))) return 0;
  switch (zan_storage_get_disp_width(ops(p))) {
    case 8:
    case 16:
    case 32:
    case 64: return static_cast<int64_t>(zan_storage_get_disp(ops(p)));
    default: return 0;
  }
}

uint32_t zan_operand_values_mem_disp_bits(const zan_decoded_inst_s* p) { return mem_disp_bits(ops(p)); }
int64_t zan_operand_values_mem_disp_value(const zan_decoded_inst_s* p) { return mem_disp_value(ops(p)); }
uint32_t zan_operand_values_mem_disp_bytes(const zan_decoded_inst_s* p) { return mem_disp_bits(ops(p)) / 8; }
int64_t zan_operand_values_get_branch_disp(const zan_decoded_inst_s* p) { return branch_disp(ops(p)); }
int64_t zan_operand_values_get_signed_imm(const zan_decoded_inst_s* p) { return signed_imm(ops(p)); }
uint64_t zan_operand_values_get_uimm0(const zan_decoded_inst_s* p) { return zan_storage_get_uimm0(ops(p)); }
uint32_t zan_operand_values_imm_is_signed(const zan_decoded_inst_s* p) { return zan_storage_get_imm0signed(ops(p)); }

// Takes byte i of the 64-bit uimm0. It returns 0 when the imm0 flag is clear, whatever uimm0
// holds.
uint8_t zan_operand_values_get_imm_byte(const zan_decoded_inst_s* p, uint32_t i) {
  if (zan_storage_get_imm0(ops(p)) == 0) return 0;
  return static_cast<uint8_t>(zan_nth_byte(zan_storage_get_uimm0(ops(p)), i, 64));
}

// The second immediate is read as a single byte, and only when imm1 is set.
uint8_t zan_operand_values_get_second_imm(const zan_decoded_inst_s* p) {
  return zan_storage_get_imm1(ops(p)) ? static_cast<uint8_t>(zan_storage_get_uimm1(ops(p))) : 0;
}

// Uses the scaled displacement, so the bytes are those of the effective offset rather than of the
// encoded disp8.
uint8_t zan_operand_values_get_mem_disp_byte(const zan_decoded_inst_s* p, uint32_t i) {
  return static_cast<uint8_t>(zan_nth_byte(static_cast<uint64_t>(mem_disp_value(ops(p))), i, 64));
}

// The branch displacement is sign-extended from 32 bits before its bytes are taken, so the upper
// bytes of a negative displacement read as 0xFF.
uint8_t zan_operand_values_get_branch_disp_byte(const zan_decoded_inst_s* p, uint32_t i) {
  const int64_t disp = zan_sext32_to_64(static_cast<uint64_t>(branch_disp(ops(p))));
  return static_cast<uint8_t>(zan_nth_byte(static_cast<uint64_t>(disp), i, 64));
}

// Clearing the width alone would leave a stale value, so both the width and the value are zeroed.
void zan_operand_values_erase_imm(zan_operand_storage_s* s) {
  zan_storage_set_imm_width(s, 0);
  zan_storage_set_uimm0(s, 0);
}

void zan_operand_values_erase_branch_disp(zan_operand_storage_s* s) {
  zan_storage_set_brdisp_width(s, 0);
  zan_storage_set_disp(s, 0);
}

void zan_operand_values_erase_mem_disp(zan_operand_storage_s* s) {
  zan_storage_set_disp_width(s, 0);
  zan_storage_set_disp(s, 0);
}

// Clears the override code and both per-operand segment registers. Otherwise the text dump would
// still show a segment.
void zan_operand_values_erase_segment_prefixes(zan_operand_storage_s* s) {
  zan_storage_set_seg_ovd(s, 0);
  zan_storage_set_seg0(s, 0);
  zan_storage_set_seg1(s, 0);
}

void zan_operand_values_set_lock(zan_operand_storage_s* s) { zan_storage_set_lock(s, 1); }
void zan_operand_values_set_relbr(zan_operand_storage_s* s) { zan_storage_set_relbr(s, 1); }
void zan_operand_values_set_iclass(zan_operand_storage_s* s, zan_iclass_enum_t iclass) { zan_storage_set_iclass(s, iclass); }
// The value is stored unchanged, and zan_size_word later treats it as a byte count.
void zan_operand_values_set_mem_width(zan_operand_storage_s* s, uint32_t bytes) { zan_storage_set_mem_width(s, bytes); }

namespace {
// Turns a bit width into the two-bit code used by eosz and easz. Any width it does not know,
// including 8, becomes 0.
uint32_t size_code(uint32_t bits) {
  switch (bits) {
    case 16: return 1;
    case 32: return 2;
    case 64: return 3;
    default: return 0;
  }
}
}  // namespace

void zan_operand_values_set_eosz_bits(zan_operand_storage_s* s, uint32_t bits) { zan_storage_set_eosz(s, size_code(bits)); }
void zan_operand_values_set_easz_bits(zan_operand_storage_s* s, uint32_t bits) { zan_storage_set_easz(s, size_code(bits)); }

// When bits is 0 the value is stored as 0, so a cleared width never leaves a stale displacement
// behind.
void zan_operand_values_set_mem_disp_bits(zan_operand_storage_s* s, int64_t value, uint32_t bits) {
  zan_storage_set_disp(s, bits == 0 ? 0 : static_cast<uint64_t>(value));
  zan_storage_set_disp_width(s, bits);
}

// The int32 is widened to int64 before the unsigned cast, so negative displacements are stored
// sign-extended to 64 bits.
void zan_operand_values_set_branch_disp_bits(zan_operand_storage_s* s, int32_t value, uint32_t bits) {
  zan_storage_set_disp(s, bits == 0 ? 0 : static_cast<uint64_t>(int64_t{value}));
  zan_storage_set_brdisp_width(s, bits);
}

// Every unsigned set clears the signed flag. A later zan_operand_values_set_simm_bits relies on
// setting it again afterwards.
void zan_operand_values_set_uimm_bits(zan_operand_storage_s* s, uint64_t value, uint32_t bits) {
  zan_storage_set_uimm0(s, bits == 0 ? 0 : value);
  zan_storage_set_imm_width(s, bits);
  zan_storage_set_imm0signed(s, 0);
}

// Example: value -1 with 8 bits stores uimm0 as all ones, width 8 and the signed flag set.
void zan_operand_values_set_simm_bits(zan_operand_storage_s* s, int32_t value, uint32_t bits) {
  zan_operand_values_set_uimm_bits(s, static_cast<uint64_t>(int64_t{value}), bits);
  // This must follow the call above, because zan_operand_values_set_uimm_bits has just cleared the
  // flag.
  zan_storage_set_imm0signed(s, 1);
}

// These byte-count wrappers multiply by 8 and pass the result to the bit-width setters. A bytes
// value of 0 therefore clears the field.
void zan_operand_values_set_mem_disp(zan_operand_storage_s* s, int64_t value, uint32_t bytes) {
  zan_operand_values_set_mem_disp_bits(s, value, 8 * bytes);
}
void zan_operand_values_set_branch_disp(zan_operand_storage_s* s, int32_t value, uint32_t bytes) {
  zan_operand_values_set_branch_disp_bits(s, value, 8 * bytes);
}
void zan_operand_values_set_uimm(zan_operand_storage_s* s, uint64_t value, uint32_t bytes) {
  zan_operand_values_set_uimm_bits(s, value, 8 * bytes);
}
void zan_operand_values_set_simm(zan_operand_storage_s* s, int32_t value, uint32_t bytes) {
  zan_operand_values_set_simm_bits(s, value, 8 * bytes);
}

// An index other than 0 or 1 is ignored and nothing is written.
void zan_operand_values_set_base_reg(zan_operand_storage_s* s, uint32_t memop, zan_reg_enum_t reg) {
  if (memop == 0) zan_storage_set_base0(s, reg);
  else if (memop == 1) zan_storage_set_base1(s, reg);
}

void zan_operand_values_set_seg_reg(zan_operand_storage_s* s, uint32_t memop, zan_reg_enum_t reg) {
  if (memop == 0) zan_storage_set_seg0(s, reg);
  else if (memop == 1) zan_storage_set_seg1(s, reg);
}

// Only memory operand 0 has index and scale fields. Calls for any other memop do nothing.
void zan_operand_values_set_index_reg(zan_operand_storage_s* s, uint32_t memop, zan_reg_enum_t reg) {
  if (memop == 0) zan_storage_set_index(s, reg);
}

void zan_operand_values_set_scale(zan_operand_storage_s* s, uint32_t memop, uint32_t scale) {
  if (memop == 0) zan_storage_set_scale(s, scale);
}

// Writes a register into the storage field named by the operand enum. An operand that is not
// listed is silently ignored.
void zan_operand_values_set_reg(zan_operand_storage_s* s, uint32_t operand, zan_reg_enum_t reg) {
  switch (operand) {
    case ZAN_OPERAND_BASE0: zan_storage_set_base0(s, reg); break;
    case ZAN_OPERAND_BASE1: zan_storage_set_base1(s, reg); break;
    case ZAN_OPERAND_INDEX: zan_storage_set_index(s, reg); break;
    case ZAN_OPERAND_REG0: zan_storage_set_reg0(s, reg); break;
    case ZAN_OPERAND_REG1: zan_storage_set_reg1(s, reg); break;
    case ZAN_OPERAND_REG2: zan_storage_set_reg2(s, reg); break;
    case ZAN_OPERAND_REG3: zan_storage_set_reg3(s, reg); break;
    case ZAN_OPERAND_REG4: zan_storage_set_reg4(s, reg); break;
    case ZAN_OPERAND_REG5: zan_storage_set_reg5(s, reg); break;
    case ZAN_OPERAND_REG6: zan_storage_set_reg6(s, reg); break;
    case ZAN_OPERAND_REG7: zan_storage_set_reg7(s, reg); break;
    case ZAN_OPERAND_REG8: zan_storage_set_reg8(s, reg); break;
    case ZAN_OPERAND_SEG0: zan_storage_set_seg0(s, reg); break;
    case ZAN_OPERAND_SEG1: zan_storage_set_seg1(s, reg); break;
    default: break;
  }
}

// Returns the size word for a memory width in bytes. Widths past the table or without an entry
// give an empty string, so callers can always append the result.
const char* zan_size_word(uint32_t bytes) {
  // The tables are built lazily, so this comes before the index into zan_size_words.
  zan_tables_ensure();
  const char* word = bytes < zan_size_word_slots ? zan_size_words[bytes] : nullptr;
  return word != nullptr ? word : "";
}

namespace {

// Bounded appends into one line; once a piece does not fit the room is 0 and nothing more is added.
struct line_writer {
  // Start of the output line. Each append goes through zan_text_append with the room that is left.
  char* buf;
  // The room left in buf, updated after every append. It is the value that
  // zan_operand_storage_write_fields returns.
  int32_t room;

  void text(const char* piece) { room = zan_text_append(buf, piece, room); }
  // 24 characters are enough for the 20 decimal digits of the largest uint64_t plus the
  // terminator.
  void decimal(uint64_t v) {
    char digits[24];
    zan_print_decimal(digits, v, sizeof digits);
    text(digits);
  }
  // The bits argument tells the printer how wide the value is. Memory displacements pass the
  // mem_disp_bits width here.
  void hex(uint64_t v, uint32_t bits) {
    char digits[24];
    zan_print_hex_lower(digits, v, bits, 0, sizeof digits);
    text(digits);
  }
};

// Writes a memory operand as ":<size word>ptr <seg>[base+index*scale±0x disp]". with_segment is
// false for agen, which has no segment.
void memory_text(line_writer& w, const zan_operand_storage_s* s, bool with_segment) {
  w.text(":");
  w.text(zan_size_word(zan_storage_get_mem_width(s)));
  w.text("ptr ");
  if (with_segment && zan_storage_get_seg0(s) != 0) w.text(zan_reg_enum_name(zan_storage_get_seg0(s)));
  w.text("[");
  // Records whether a register was written, so that '+' appears only between terms and a
  // displacement gets a sign only after a register.
  bool wrote_reg = false;
  if (zan_storage_get_base0(s) != 0) {
    w.text(zan_reg_enum_name(zan_storage_get_base0(s)));
    wrote_reg = true;
  }
  if (zan_storage_get_index(s) != 0) {
    if (wrote_reg) w.text("+");
    w.text(zan_reg_enum_name(zan_storage_get_index(s)));
    w.text("*");
    w.decimal(zan_storage_get_scale(s));
    wrote_reg = true;
  }
  const int64_t disp = mem_disp_value(s);
  // A zero displacement is left out. Example: base rax, index rbx, scale 4 and displacement -8
  // print with the terms base, +index*4, -0x and then the hex digits of 8.
  if (disp != 0) {
    uint64_t shown = static_cast<uint64_t>(disp);
    if (wrote_reg) {
      if (disp < 0) {
        w.text("-");
        // The value is negated in unsigned arithmetic, which avoids overflow even for the most
        // negative displacement.
        shown = uint64_t{0} - shown;
      } else {
        w.text("+");
      }
    }
    w.text("0x");
    // With no register before it, a negative displacement is printed as its two's-complement bits
    // at the mem_disp_bits width.
    w.hex(shown, mem_disp_bits(s));
  }
  w.text("]");
}

}  // namespace

// Writes every non-zero operand field as name or name:value, separated by ", ". It returns the
// room left, or 0 when room was not positive, in which case buf is left untouched.
int32_t zan_operand_storage_write_fields(const zan_operand_storage_s* s, char* buf, int32_t room) {
  if (room <= 0) return 0;
  // The buffer starts as an empty string so that the appends have a terminated string to extend.
  buf[0] = '\0';
  line_writer w{buf, room};
  bool first = true;
  // Row 0 is skipped. The loop runs over every operand enum up to ZAN_OPERAND_LAST.
  for (uint32_t row = 1; row < ZAN_OPERAND_LAST; ++row) {
    // These rows are never printed alone. Base, index, scale and segment appear inside the memory
    // text, and the uimm values appear with their immediates.
    switch (row) {
      case ZAN_OPERAND_BASE0: case ZAN_OPERAND_BASE1: case ZAN_OPERAND_DISP: case ZAN_OPERAND_ICLASS:
      case ZAN_OPERAND_INDEX: case ZAN_OPERAND_SCALE: case ZAN_OPERAND_SEG0: case ZAN_OPERAND_SEG1:
      case ZAN_OPERAND_UIMM0: case ZAN_OPERAND_UIMM1: case ZAN_OPERAND_TYPE:
        continue;
      default:
        break;
    }
    const uint64_t value = zan_operand_storage_field_value(s, row);
    // Fields whose value is 0 are left out, which keeps the dump down to what the decode actually
    // set.
    if (value == 0) continue;
    if (!first) w.text(", ");
    first = false;
    w.text(zan_operand_enum_t2str(row));
    switch (row) {
      case ZAN_OPERAND_AGEN: memory_text(w, s, false); continue;
      case ZAN_OPERAND_MEM0: memory_text(w, s, true); continue;
      // Memory operand 1 is printed with only its segment and base, because it has no index, scale
      // or displacement.
      case ZAN_OPERAND_MEM1:
        w.text(":");
        if (zan_storage_get_seg1(s) != 0) w.text(zan_reg_enum_name(zan_storage_get_seg1(s)));
        w.text("[");
        if (zan_storage_get_base1(s) != 0) w.text(zan_reg_enum_name(zan_storage_get_base1(s)));
        w.text("]");
        continue;
      case ZAN_OPERAND_IMM0: {
        // A signed immediate is printed sign-extended and an unsigned one raw. Both use the
        // recorded immediate width.
        const uint64_t imm = zan_storage_get_imm0signed(s) ? static_cast<uint64_t>(signed_imm(s)) : zan_storage_get_uimm0(s);
        w.text(":0x");
        w.hex(imm, zan_storage_get_imm_width(s));
        continue;
      }
      case ZAN_OPERAND_IMM1:
        w.text(":0x");
        w.hex(zan_storage_get_uimm1(s), 8);
        continue;
      // Shows the branch displacement sign-extended from 32 bits, at 64 bits when the storage mode
      // is 2 and at 32 bits otherwise.
      case ZAN_OPERAND_PTR:
      case ZAN_OPERAND_RELBR:
        w.text(":0x");
        w.hex(static_cast<uint64_t>(zan_sext32_to_64(static_cast<uint64_t>(branch_disp(s)))),
              zan_storage_get_mode(s) == 2 ? 64 : 32);
        continue;
      default:
        break;
    }
    // A one-bit field is a flag, so its name alone says it is set.
    if (zan_operand_field_bits(row) == 1) continue;
    w.text(":");
    // Register, chip and error fields are printed by name. Every other field is printed in
    // decimal.
    switch (zan_operand_field_ctype(row)) {
      case ZAN_OPERAND_CTYPE_ZAN_REG_ENUM_T: w.text(zan_reg_enum_name(static_cast<uint32_t>(value))); break;
      case ZAN_OPERAND_CTYPE_ZAN_CHIP_ENUM_T: w.text(zan_chip_enum_t2str(static_cast<uint32_t>(value))); break;
      case ZAN_OPERAND_CTYPE_ZAN_ERROR_ENUM_T: w.text(zan_error_enum_t2str(static_cast<uint32_t>(value))); break;
      default: w.decimal(value); break;
    }
  }
  return w.room;
}

// Dumps the operand storage of a decoded record with the same format and return value as
// zan_operand_storage_write_fields.
int32_t zan_decoded_inst_dump_operand_values(const zan_decoded_inst_s* p, char* buf, int32_t room) {
  return zan_operand_storage_write_fields(&p->_operands, buf, room);
}

namespace {
// Gives 0 when no template was found, so attribute queries on an undecoded record report false.
uint32_t has_attr(const zan_decoded_inst_s* p, uint32_t attribute) {
  return p->_inst != nullptr ? zan_inst_has_attribute(p->_inst, attribute) : 0;
}
}  // namespace

// Counts REP or REPNE only on instructions whose template carries the REP attribute.
uint32_t zan_decoded_inst_has_string_rep(const zan_decoded_inst_s* p) {
  const uint32_t rep = zan_storage_get_rep(ops(p));
  return yes(has_attr(p, ZAN_ATTRIBUTE_REP) && (rep == 2 || rep == 3));
}

// Depends only on the template. A record without one reports 0.
uint32_t zan_operand_values_lockable(const zan_decoded_inst_s* p) { return has_attr(p, ZAN_ATTRIBUTE_LOCKABLE); }

// Atomic means either the template is marked LOCKED, or the instruction is an XCHG with a memory
// operand 0.
uint32_t zan_operand_values_is_atomic(const zan_decoded_inst_s* p) {
  if (has_attr(p, ZAN_ATTRIBUTE_LOCKED)) return 1;
  return yes(zan_storage_get_iclass(ops(p)) == ZAN_ICLASS_XCHG && zan_storage_get_mem0(ops(p)) != 0);
}
