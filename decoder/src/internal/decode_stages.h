#pragma once
// The decode entry's own stages around the length decoder, the lookup and the capture chains: the
// per-chip switches stored before the length decoder runs, and the checks after the operands are
// captured.
#include <cstdint>

struct zan_decoded_inst_s;
struct zan_chip_features;

// Stores the per-chip switches (modep5, modep55c, mode_first_prefix, p4, lzcnt, tzcnt).
void zan_apply_chip_settings(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features);
// Per-chip hook of the chip settings; does nothing.
void zan_chip_mode_hook(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features);
// The lock, gather-register and RIP-relative checks after the operands are captured; stores its
// finding in `error`.
void zan_post_decode_checks(zan_decoded_inst_s* d);
