// Effective operand and address sizes from mode, 66/67 prefixes and REX.W.
#include "internal/eff_sizes.h"

#include "zan_enums.h"
#include "zan_operand_storage.h"

// [osz][rexw][mode]: 66 toggles between 16 and 32 bits; W forces 64 bits, in 64-bit mode only.
const uint32_t zan_osz_nonterm[12] = {1, 2, 2, 1, 2, 3, 2, 1, 1, 2, 1, 3};
// As OSZ_NONTERM, but the 64-bit-mode default is 64 bits (push, pop, near branches...).
const uint32_t zan_df64[12] = {1, 2, 3, 1, 2, 3, 2, 1, 1, 2, 1, 3};
// [asz][mode]: 67 toggles 16 <-> 32 bits, and turns 64-bit addressing into 32-bit.
const uint32_t zan_asz_nonterm[6] = {1, 2, 3, 2, 1, 2};

uint32_t zan_osz_nonterm_lookup(uint32_t osz, uint32_t rexw, uint32_t mode) {
  if (osz > 1 || rexw > 1 || mode > 2) return 0;
  return zan_osz_nonterm[osz * 6 + rexw * 3 + mode];
}

uint32_t zan_df64_lookup(uint32_t osz, uint32_t rexw, uint32_t mode) {
  if (osz > 1 || rexw > 1 || mode > 2) return 0;
  return zan_df64[osz * 6 + rexw * 3 + mode];
}

uint32_t zan_asz_nonterm_lookup(uint32_t asz, uint32_t mode) {
  if (asz > 1 || mode > 2) return 0;
  return zan_asz_nonterm[asz * 3 + mode];
}

// The fields are 0-1 and 0-2 when the length decoder and the mode setter wrote them; any other
// value (a record filled by hand) is refused instead of aliasing onto another table entry.
void zan_compute_eosz(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = &d->_operands;
  const uint32_t code = zan_osz_nonterm_lookup(zan_storage_get_osz(s), zan_storage_get_rexw(s),
                                               zan_storage_get_mode(s));
  if (code == 0) zan_storage_set_error(s, ZAN_ERROR_GENERAL_ERROR);
  else zan_storage_set_eosz(s, code);
}

void zan_compute_easz(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = &d->_operands;
  const uint32_t code = zan_asz_nonterm_lookup(zan_storage_get_asz(s), zan_storage_get_mode(s));
  if (code == 0) zan_storage_set_error(s, ZAN_ERROR_GENERAL_ERROR);
  else zan_storage_set_easz(s, code);
}

uint32_t zan_compute_effective_sizes(zan_decoded_inst_s* d) {
  zan_compute_eosz(d);
  if (zan_storage_get_error(&d->_operands) != ZAN_ERROR_NONE) return zan_storage_get_error(&d->_operands);
  zan_compute_easz(d);
  return zan_storage_get_error(&d->_operands);
}
