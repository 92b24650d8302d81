#pragma once
// The effective-size inputs of the pattern keys. Keys read the sizes the prefixes and mode imply,
// from the OSZ_NONTERM, DF64 and ASZ_NONTERM tables, not the eosz/easz fields a capture chain may
// change later. Rows are indexed osz * 6 + rexw * 3 + mode and asz * 3 + mode; an index outside the
// tables (mode 3) reads 0, which no stored key holds.
#include <cstdint>

#include "zan/record.h"

namespace zan_key_tables {
// eosz codes 1, 2, 3 = 16, 32, 64 bits
inline constexpr uint32_t osz_nonterm[12] = {1, 2, 2, 1, 2, 3, 2, 1, 1, 2, 1, 3};
inline constexpr uint32_t df64[12] = {1, 2, 3, 1, 2, 3, 2, 1, 1, 2, 1, 3};
inline constexpr uint32_t asz_nonterm[6] = {1, 2, 3, 2, 1, 2};
}  // namespace zan_key_tables

inline uint32_t zan_key_input_eosz(const zan_operand_storage_s* o) {
  const uint32_t i = zan_storage_get_osz(o) * 6 + zan_storage_get_rexw(o) * 3 + zan_storage_get_mode(o);
  return zan_storage_get_mode(o) < 3 && i < 12 ? zan_key_tables::osz_nonterm[i] : 0;
}

inline uint32_t zan_key_input_eosz_df64(const zan_operand_storage_s* o) {
  const uint32_t i = zan_storage_get_osz(o) * 6 + zan_storage_get_rexw(o) * 3 + zan_storage_get_mode(o);
  return zan_storage_get_mode(o) < 3 && i < 12 ? zan_key_tables::df64[i] : 0;
}

inline uint32_t zan_key_input_easz(const zan_operand_storage_s* o) {
  const uint32_t i = zan_storage_get_asz(o) * 3 + zan_storage_get_mode(o);
  return zan_storage_get_mode(o) < 3 && i < 6 ? zan_key_tables::asz_nonterm[i] : 0;
}
