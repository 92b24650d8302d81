#pragma once
// The effective-size inputs of the pattern keys. Keys read the sizes the prefixes and mode imply,
// from the OSZ_NONTERM, DF64 and ASZ_NONTERM tables, not the eosz/easz fields a capture chain may
// change later; a field outside the tables reads 0, which no stored key holds.
#include <cstdint>

#include "internal/eff_sizes.h"
#include "zan/record.h"

inline uint32_t zan_key_input_eosz(const zan_operand_storage_s* o) {
  return zan_osz_nonterm_lookup(zan_storage_get_osz(o), zan_storage_get_rexw(o), zan_storage_get_mode(o));
}

inline uint32_t zan_key_input_eosz_df64(const zan_operand_storage_s* o) {
  return zan_df64_lookup(zan_storage_get_osz(o), zan_storage_get_rexw(o), zan_storage_get_mode(o));
}

inline uint32_t zan_key_input_easz(const zan_operand_storage_s* o) {
  return zan_asz_nonterm_lookup(zan_storage_get_asz(o), zan_storage_get_mode(o));
}
