#pragma once
// Effective operand and address sizes, and the three size tables they come from.
#include <cstdint>

struct zan_decoded_inst_s;

// Size codes: 1 = 16 bits, 2 = 32 bits, 3 = 64 bits (0 = not set).
// The tables are row-major: OSZ_NONTERM and DF64 at osz * 6 + rexw * 3 + mode, ASZ_NONTERM at
// asz * 3 + mode, with mode 0-2 and the prefix bits 0-1.
extern const uint32_t zan_osz_nonterm[12];
extern const uint32_t zan_df64[12];
extern const uint32_t zan_asz_nonterm[6];

// Bounds-checked readers of the tables; an index outside the tables reads 0.
uint32_t zan_osz_nonterm_lookup(uint32_t osz, uint32_t rexw, uint32_t mode);
uint32_t zan_df64_lookup(uint32_t osz, uint32_t rexw, uint32_t mode);
uint32_t zan_asz_nonterm_lookup(uint32_t asz, uint32_t mode);

// Stores `eosz` from mode, 66 prefix and REX.W, or GENERAL_ERROR in `error` for a mode outside 0-2.
void zan_compute_eosz(zan_decoded_inst_s* d);
// Stores `easz` from mode and 67 prefix, or GENERAL_ERROR in `error` for a mode outside 0-2.
void zan_compute_easz(zan_decoded_inst_s* d);
// Both, operand size first; returns `error`.
uint32_t zan_compute_effective_sizes(zan_decoded_inst_s* d);
