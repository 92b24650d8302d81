#pragma once
// The decoded-instruction record: the caller owns it, zeroes it, sets mode and chip, and hands it to
// the decode call; every decoder stage writes its findings into it.
#include <cstdint>

#include "zan/enums.h"
#include "zan_operand_storage.h"

// Machine mode and stack address width in bytes.
struct zan_machine_state {
  zan_machine_mode_enum_t mode;
  zan_address_width_enum_t stack_addr_width;
};

void zan_operand_storage_zero(zan_operand_storage_s* storage);
// Zeroes `storage` but keeps realmode, mode and smode of `source` (which may be `storage` itself).
void zan_operand_storage_reset_from(zan_operand_storage_s* storage, const zan_operand_storage_s* source);

void zan_decoded_inst_zero(zan_decoded_inst_s* record);
void zan_decoded_inst_zero_with_state(zan_decoded_inst_s* record, const zan_machine_state* state);
// Prepares `record` for another decode in the machine mode of `source`: the operand storage is
// zeroed but for realmode, mode and smode, and _decoded_length and _inst are cleared; the reserved
// fields, _byte_array and the user word keep their values.
void zan_decoded_inst_reset_from(zan_decoded_inst_s* record, const zan_decoded_inst_s* source);
void zan_decoded_inst_reset(zan_decoded_inst_s* record);
