#pragma once
// The operand-values interface: the named layer over a record's operand storage. Queries take the
// decoded record; setters take its operand storage.
#include <cstdint>

#include "zan/enums.h"
#include "zan/record.h"

void zan_operand_values_set_mode(zan_operand_storage_s* storage, const zan_machine_state* state);
void zan_operand_values_zero_and_set_mode(zan_operand_storage_s* storage, const zan_machine_state* state);
// Machine modes: 1 64-bit; 2, 4 32-bit; 3, 5 16-bit; 6 16-bit real mode. Stack widths in bytes.
void zan_decoded_inst_set_mode(zan_decoded_inst_s* record, uint32_t mode, uint32_t stack_addr_width);
void zan_decoded_inst_set_input_chip(zan_decoded_inst_s* record, zan_chip_enum_t chip);
uint32_t zan_decoded_inst_get_length(const zan_decoded_inst_s* record);
