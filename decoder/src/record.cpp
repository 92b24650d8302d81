// Zeroing and resetting the decoded-instruction record.
#include <cstring>

#include "zan/operand_values.h"
#include "zan/record.h"

// Clears every byte of the storage, so all modes and operand values read back as zero afterwards.
void zan_operand_storage_zero(zan_operand_storage_s* storage) { std::memset(storage, 0, sizeof *storage); }

void zan_operand_storage_reset_from(zan_operand_storage_s* storage, const zan_operand_storage_s* source) {
  // Read first: the source may be the storage being cleared.
  const uint32_t realmode = zan_storage_get_realmode(source);
  const uint32_t mode = zan_storage_get_mode(source);
  const uint32_t smode = zan_storage_get_smode(source);
  // The three modes were copied into locals first, so zeroing here cannot lose them even when
  // storage and source are one object, as in zan_decoded_inst_reset.
  zan_operand_storage_zero(storage);
  zan_storage_set_realmode(storage, realmode);
  zan_storage_set_mode(storage, mode);
  zan_storage_set_smode(storage, smode);
}

void zan_decoded_inst_zero(zan_decoded_inst_s* record) { std::memset(record, 0, sizeof *record); }

void zan_decoded_inst_zero_with_state(zan_decoded_inst_s* record, const zan_machine_state* state) {
  // Zeroing comes first, so the mode taken from state is the only operand state left in the
  // record.
  zan_decoded_inst_zero(record);
  zan_operand_values_set_mode(&record->_operands, state);
}

void zan_decoded_inst_reset_from(zan_decoded_inst_s* record, const zan_decoded_inst_s* source) {
  // Only the source's three operand modes survive; every other operand field is zeroed, and the
  // length and template pointer are cleared below.
  zan_operand_storage_reset_from(&record->_operands, &source->_operands);
  record->_decoded_length = 0;
  record->_inst = nullptr;
}

// Passing the record as its own source works because the reset reads the modes before it clears
// anything.
void zan_decoded_inst_reset(zan_decoded_inst_s* record) { zan_decoded_inst_reset_from(record, record); }
