#pragma once
// The decode entry's own stages around the length decoder, the lookup and the capture chains: the
// per-chip switches stored before the length decoder runs, and the checks after the operands are
// captured.
#include <cstdint>

struct zan_decoded_inst_s;
struct zan_chip_features;

// What the mode setter stores in `mode` or `smode` for a machine mode or stack width it does not
// know: no mode has this code, so the decode entries refuse the record (INVALID_MODE) instead of
// decoding it in whatever mode it held before.
inline constexpr uint32_t zan_no_mode_code = 3;

// Stores INVALID_MODE in `error` and answers 1 when `mode` or `smode` holds no mode; else 0.
uint32_t zan_refuse_invalid_mode(zan_decoded_inst_s* d);

// Stores the per-chip switches (modep5, modep55c, mode_first_prefix, p4, lzcnt, tzcnt).
void zan_apply_chip_settings(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features);
// Per-chip hook of the chip settings; does nothing.
void zan_chip_mode_hook(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features);
// The lock, gather-register and RIP-relative checks after the operands are captured; stores its
// finding in `error`.
void zan_post_decode_checks(zan_decoded_inst_s* d);
