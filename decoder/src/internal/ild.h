#pragma once
// The instruction length decoder: prefixes, VEX/EVEX/XOP payloads, map and opcode, ModRM, SIB,
// displacement and immediates. It fills the operand storage of a decoded-instruction record and
// leaves the instruction length in `_decoded_length`.
#include <cstdint>

struct zan_decoded_inst_s;

// Runs the length decoder on a record whose `_byte_array`, `max_bytes`, mode and chip switches are
// set (the decode entry does that). Never reads at or beyond `max_bytes`. The length-only entry
// for users of the library is zan_ild_length_only (zan/decode.h).
void zan_ild_run(zan_decoded_inst_s* d);

// Length-decoder mode of a machine mode: 1 -> 2 (64-bit), 2 and 4 -> 1, 3, 5 and 6 -> 0; any other
// value is reported to the message sink and gives 0.
uint32_t zan_ild_cvt_mode(uint32_t machine_mode);

// Marks the record as out of input bytes: BUFFER_TOO_SHORT below 15 available bytes, INSTR_TOO_LONG
// at the 15-byte limit.
void zan_ild_out_of_bytes(zan_decoded_inst_s* d);
// Marks the map as undefined (map 12, BAD_MAP).
void zan_ild_set_bad_map(zan_decoded_inst_s* d);

// Start-up of the length decoder. Its tables (prefix set, address forms, displacement and SIB
// tables, width and size tables) are constant data, ready before any start-up, so these only keep
// their places in the start-up sequence and change nothing.
void zan_ild_startup();
void zan_ild_init_tables();
void zan_ild_tables_hook();
