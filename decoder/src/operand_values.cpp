// The operand-values interface over the operand storage of a decoded record.
#include "zan/operand_values.h"

#include "zan/text.h"

void zan_operand_values_set_mode(zan_operand_storage_s* s, const zan_machine_state* state) {
  zan_storage_set_realmode(s, 0);
  switch (state->mode) {
    case 1:  // 64-bit: the stack is 64-bit whatever width was passed
      zan_storage_set_mode(s, 2);
      zan_storage_set_smode(s, 2);
      return;
    case 2:
    case 4:
      zan_storage_set_mode(s, 1);
      break;
    case 3:
    case 5:
      zan_storage_set_mode(s, 0);
      break;
    case 6:
      zan_storage_set_realmode(s, 1);
      zan_storage_set_mode(s, 0);
      break;
    default:
      zan_message_sink("Bad machine mode in zan_operand_values_set_mode() call");
      break;
  }
  switch (state->stack_addr_width) {
    case 2: zan_storage_set_smode(s, 0); break;
    case 4: zan_storage_set_smode(s, 1); break;
    default: break;
  }
}

void zan_operand_values_zero_and_set_mode(zan_operand_storage_s* storage, const zan_machine_state* state) {
  zan_operand_storage_zero(storage);
  zan_operand_values_set_mode(storage, state);
}

void zan_decoded_inst_set_mode(zan_decoded_inst_s* record, uint32_t mode, uint32_t stack_addr_width) {
  const zan_machine_state state{static_cast<zan_machine_mode_enum_t>(mode),
                                static_cast<zan_address_width_enum_t>(stack_addr_width)};
  zan_operand_values_set_mode(&record->_operands, &state);
}

void zan_decoded_inst_set_input_chip(zan_decoded_inst_s* record, zan_chip_enum_t chip) {
  zan_storage_set_chip(&record->_operands, chip);
}

uint32_t zan_decoded_inst_get_length(const zan_decoded_inst_s* record) { return record->_decoded_length; }
