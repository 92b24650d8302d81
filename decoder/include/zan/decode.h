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

// Length decoding alone: applies the chip settings of the record's chip, stores the bytes and
// max_bytes = min(length, 15), runs the length decoder. Returns 1 when it ran out of bytes, else 2
// for an undefined map, else 0; any other error it stored stays in `error` (without one,
// `_decoded_length` is the length).
uint32_t zan_ild_length_only(zan_decoded_inst_s* d, const uint8_t* bytes, uint32_t length);
