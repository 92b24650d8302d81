// The length decoder's driver, its failure helpers and its length-only entry.
#include "ild_internal.h"

#include "internal/decode_stages.h"
#include "internal/tables.h"
#include "zan/decode.h"
#include "zan/text.h"

void zan_ild_out_of_bytes(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_out_of_bytes(s, 1);
  // Running into the architectural 15-byte limit is a different fault from a short buffer.
  zan_ild_set_error(d, zan_ild_max(d) < 15 ? ZAN_ERROR_BUFFER_TOO_SHORT : ZAN_ERROR_INSTR_TOO_LONG);
}

void zan_ild_set_bad_map(zan_decoded_inst_s* d) {
  zan_storage_set_map(zan_ild_ops(d), 12);
  zan_ild_set_error(d, ZAN_ERROR_BAD_MAP);
}

// Steps store errors over one another without testing `error` in between; only running out of
// bytes ends the walk early, and only before the operand bytes.
void zan_ild_run(zan_decoded_inst_s* d) {
  const zan_operand_storage_s* s = zan_ild_ops(d);
  zan_ild_take_prefixes(d);
  if (zan_storage_get_out_of_bytes(s)) return;
  zan_ild_take_vex_family(d);
  if (zan_storage_get_vexvalid(s) == 0) {
    if (zan_storage_get_out_of_bytes(s)) return;
    zan_ild_take_evex(d);
  }
  if (zan_storage_get_out_of_bytes(s)) return;
  if (zan_storage_get_vexvalid(s) == 0) zan_ild_take_opcode(d);
  zan_ild_take_modrm(d);
  zan_ild_take_sib(d);
  zan_ild_take_disp(d);
  zan_ild_take_imm(d);
}

uint32_t zan_ild_length_only(zan_decoded_inst_s* d, const uint8_t* bytes, uint32_t length) {
  zan_tables_ensure();
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_apply_chip_settings(d, zan_storage_get_chip(s), nullptr);
  d->_byte_array = bytes;
  zan_storage_set_max_bytes(s, bytes == nullptr ? 0 : (length < 15 ? length : 15));
  if (zan_refuse_invalid_mode(d)) return 0;  // the error stays in `error`, the length 0
  zan_ild_run(d);
  if (zan_storage_get_out_of_bytes(s)) return 1;
  if (zan_storage_get_map(s) == 12) return 2;
  // Other stored errors (an undefined opcode slot, a clear EVEX U bit...) stay in `error` for the
  // caller to read; the answer only tells a short buffer and an invalid map apart.
  return 0;
}

uint32_t zan_ild_cvt_mode(uint32_t machine_mode) {
  switch (machine_mode) {
    case 1: return 2;
    case 2: case 4: return 1;
    case 3: case 5: case 6: return 0;
    default:
      zan_message_sink("Bad machine mode in zan_ild_cvt_mode() call");
      return 0;
  }
}

void zan_ild_tables_hook() {}

void zan_ild_init_tables() {}

void zan_ild_startup() { zan_ild_init_tables(); }
