#pragma once
// The decode entry. Before a decode the caller zeroes the record, sets machine mode and stack
// address width, and the chip; after NONE the record describes one instruction of
// `_decoded_length` bytes.
#include <cstddef>
#include <cstdint>

#include "zan_enums.h"

struct zan_decoded_inst_s;
struct zan_chip_features;

// Decodes the instruction at buffer + offset; `length` is the number of bytes available from
// there. At most min(length, 15) bytes are read.
zan_error_enum_t zan_decode_with_offset(zan_decoded_inst_s* d, const uint8_t* buffer, size_t offset,
                                size_t length);
// zan_decode_for_chip without a feature set.
zan_error_enum_t zan_decode_bytes(zan_decoded_inst_s* d, const uint8_t* bytes, size_t length);
// The whole decode; `features`, when not null, replaces the chip's isa-set table in the final chip
// test and for the LZCNT/TZCNT switches.
zan_error_enum_t zan_decode_for_chip(zan_decoded_inst_s* d, const uint8_t* bytes, uint32_t length,
                             const zan_chip_features* features);

// Stores the per-chip switches (modep5, modep55c, mode_first_prefix, p4, lzcnt, tzcnt).
void zan_apply_chip_settings(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features);
// Per-chip hook of the chip settings; does nothing.
void zan_chip_mode_hook(zan_decoded_inst_s* d, uint32_t chip, const zan_chip_features* features);
// The lock, gather-register and RIP-relative checks after the operands are captured; stores its
// finding in `error`.
void zan_post_decode_checks(zan_decoded_inst_s* d);
