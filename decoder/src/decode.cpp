// The decode entry: chip switches, the stage order of one decode, and the checks after the
// operands are captured.
#include "zan/decode.h"

#include <cstdint>

#include "internal/decode_stages.h"
#include "internal/eff_sizes.h"
#include "internal/ild.h"
#include "internal/tables.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/chip_features.h"
#include "zan_enums.h"
#include "zan_operand_storage.h"

namespace {

// The template-level questions the final checks and the chip test ask of the found template.
uint32_t has_attribute(const zan_decoded_inst_s* d, uint32_t attribute) {
  // Valid only once zan_find_inst has set _inst; both callers run after the template check in
  // zan_decode_for_chip.
  return zan_inst_has_attribute(d->_inst, attribute);
}
uint32_t iform_of(const zan_decoded_inst_s* d) { return zan_inst_iform_enum(d->_inst); }

// Stages report failure by writing the error row of the storage, so the decode reads it back after
// each stage.
zan_error_enum_t error_of(const zan_decoded_inst_s* d) {
  return static_cast<zan_error_enum_t>(zan_storage_get_error(&d->_operands));
}

}  // namespace

void zan_chip_mode_hook(zan_decoded_inst_s*, uint32_t, const zan_chip_features*) {}

// An explicit feature set decides lzcnt and tzcnt over the chip's own row; ZAN_CHIP_INVALID
// without features turns p4, lzcnt and tzcnt all on, so an unnamed chip restricts nothing.
void zan_apply_chip_settings(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features) {
  zan_operand_storage_s* s = &d->_operands;
  // The oldest chips let the first of several F2/F3 prefixes win; the Osprey line also has
  // decode differences of its own that some templates key on.
  if (chip >= ZAN_CHIP_ROOK && chip <= ZAN_CHIP_OSPREYMMX) zan_storage_set_mode_first_prefix(s, 1);
  if (chip == ZAN_CHIP_OSPREY_REAL || chip == ZAN_CHIP_OSPREY || chip == ZAN_CHIP_OSPREYMMX_REAL ||
      chip == ZAN_CHIP_OSPREYMMX) {
    zan_storage_set_modep5(s, 1);
  }
  if (chip == ZAN_CHIP_OSPREYMMX_REAL || chip == ZAN_CHIP_OSPREYMMX) zan_storage_set_modep55c(s, 1);
  zan_chip_mode_hook(d, chip, features);
  zan_storage_set_p4(s, chip == ZAN_CHIP_INVALID ? 1 : zan_isa_set_valid_for_chip(ZAN_ISA_SET_PAUSE, chip) != 0);
  if (features != nullptr) {
    zan_storage_set_lzcnt(s, zan_isa_mask_test(features, ZAN_ISA_SET_LZCNT) != 0);
    zan_storage_set_tzcnt(s, zan_isa_mask_test(features, ZAN_ISA_SET_TZCNT) != 0);
  } else if (chip == ZAN_CHIP_INVALID) {
    zan_storage_set_lzcnt(s, 1);
    zan_storage_set_tzcnt(s, 1);
  } else {
    zan_storage_set_lzcnt(s, zan_isa_set_valid_for_chip(ZAN_ISA_SET_LZCNT, chip) != 0);
    zan_storage_set_tzcnt(s, zan_isa_set_valid_for_chip(ZAN_ISA_SET_TZCNT, chip) != 0);
  }
}

// Both mode and smode must be below zan_no_mode_code; either one at or above it stores and reports
// ZAN_ERROR_INVALID_MODE.
uint32_t zan_refuse_invalid_mode(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = &d->_operands;
  if (zan_storage_get_mode(s) < zan_no_mode_code && zan_storage_get_smode(s) < zan_no_mode_code) return 0;
  zan_storage_set_error(s, ZAN_ERROR_INVALID_MODE);
  return 1;
}

void zan_post_decode_checks(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = &d->_operands;
  // Returns at once, so a record with a bad lock prefix reports only that error and skips the
  // gather and addressing checks.
  if (zan_storage_get_lock(s) && !has_attribute(d, ZAN_ATTRIBUTE_LOCKABLE)) {
    zan_storage_set_error(s, ZAN_ERROR_BAD_LOCK_PREFIX);
    return;
  }
  if (has_attribute(d, ZAN_ATTRIBUTE_GATHER)) {
    const uint32_t index = zan_storage_get_index(s);
    const uint32_t reg0 = zan_storage_get_reg0(s);
    const uint32_t reg1 = zan_storage_get_reg1(s);
    // the VEX gathers' index, destination and mask must all differ
    if (zan_iform_to_extension(iform_of(d)) == ZAN_EXTENSION_AVX2GATHER) {
      if (index == reg0 || index == reg1 || reg0 == reg1) zan_storage_set_error(s, ZAN_ERROR_GATHER_REGS);
    } else if (has_attribute(d, ZAN_ATTRIBUTE_MASKOP_EVEX) && index == reg0) {
      zan_storage_set_error(s, ZAN_ERROR_GATHER_REGS);
    }
  }
  // Templates marked NO_RIP_REL refuse the rm 5, mod 0 form when the mode code is 2.
  if (has_attribute(d, ZAN_ATTRIBUTE_NO_RIP_REL) && zan_storage_get_rm(s) == 5 &&
      zan_storage_get_mod(s) == 0 && zan_storage_get_mode(s) == 2) {
    zan_storage_set_error(s, ZAN_ERROR_GENERAL_ERROR);
  }
}

// Stages run in a fixed order and the first stored error ends the decode, so no later stage sees a
// failed record; the chip and features tests come last, after all operands are captured.
zan_error_enum_t zan_decode_for_chip(zan_decoded_inst_s* d, const uint8_t* bytes, uint32_t length,
                             const zan_chip_features* features) {
  if (d == nullptr) return ZAN_ERROR_NO_OUTPUT_POINTER;
  zan_tables_ensure();
  zan_operand_storage_s* s = &d->_operands;
  const uint32_t chip = zan_storage_get_chip(s);
  zan_apply_chip_settings(d, chip, features);
  d->_byte_array = bytes;
  // A missing buffer has no bytes to read, whatever length came with it.
  zan_storage_set_max_bytes(s, bytes == nullptr ? 0 : (length <= 15 ? length : 15));
  if (zan_refuse_invalid_mode(d)) return ZAN_ERROR_INVALID_MODE;

  zan_ild_run(d);
  if (error_of(d) != ZAN_ERROR_NONE) return error_of(d);
  zan_compute_effective_sizes(d);
  if (error_of(d) != ZAN_ERROR_NONE) return error_of(d);

  zan_find_inst(d);
  // No template or template 0 means nothing matched; this returns the error without writing it
  // into the storage.
  if (d->_inst == nullptr || zan_inst_iform_enum(d->_inst) == 0) return ZAN_ERROR_GENERAL_ERROR;

  zan_run_pattern_chain(d);
  if (error_of(d) != ZAN_ERROR_NONE) return error_of(d);
  zan_run_operand_chain(d);
  if (error_of(d) != ZAN_ERROR_NONE) return error_of(d);
  zan_post_decode_checks(d);
  if (error_of(d) != ZAN_ERROR_NONE) return error_of(d);

  // A named chip's row and, when given, the explicit feature set must both allow the iform's
  // isa-set; failing either gives ZAN_ERROR_INVALID_FOR_CHIP.
  if (chip != ZAN_CHIP_INVALID && !zan_isa_set_valid_for_chip(zan_iform_isa_set(iform_of(d)), chip)) return ZAN_ERROR_INVALID_FOR_CHIP;
  if (features != nullptr && !zan_isa_mask_test(features, zan_iform_isa_set(iform_of(d)))) {
    return ZAN_ERROR_INVALID_FOR_CHIP;
  }
  return ZAN_ERROR_NONE;
}

zan_error_enum_t zan_decode_bytes(zan_decoded_inst_s* d, const uint8_t* bytes, size_t length) {
  // Only the first 15 bytes matter; capping first keeps a huge length from wrapping when narrowed.
  return zan_decode_for_chip(d, bytes, length > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(length),
                             nullptr);
}

// The offset is added only to a non-null buffer; a null buffer stays null and so gets a byte limit
// of 0.
zan_error_enum_t zan_decode_with_offset(zan_decoded_inst_s* d, const uint8_t* buffer, size_t offset, size_t length) {
  return zan_decode_bytes(d, buffer == nullptr ? nullptr : buffer + offset, length);
}
