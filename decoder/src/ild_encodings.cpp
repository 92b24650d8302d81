// Length decoder, second stage: the VEX, EVEX and XOP payloads, the escape bytes, the map and the
// opcode byte.
#include "ild_internal.h"

const uint32_t zan_ild_vex_prefix_map[4] = {0, 1, 3, 2};

namespace {

inline uint32_t bit(uint32_t byte, uint32_t n) { return (byte >> n) & 1; }

// Outside 64-bit mode C4, C5 and 62 are LES, LDS and BOUND unless the next byte has 11 in its top
// bits (a register ModRM those opcodes cannot take). Returns false when the byte is the legacy
// opcode or the check itself ran out of bytes.
bool payload_recognised(zan_decoded_inst_s* d, uint32_t p) {
  if (zan_ild_mode64(d)) return true;
  if (p + 1 >= zan_ild_max(d)) {
    zan_ild_out_of_bytes(d);
    return false;
  }
  return (zan_ild_byte(d, p + 1) & 0xC0) == 0xC0;
}

// Register and prefix fields shared by the three-byte VEX and the XOP payloads.
void take_vex3_fields(zan_decoded_inst_s* d, uint32_t p0, uint32_t p1) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_rexr(s, !bit(p0, 7));
  zan_storage_set_rexx(s, !bit(p0, 6));
  zan_storage_set_rexb(s, zan_ild_mode64(d) ? !bit(p0, 5) : 0);
  zan_storage_set_rexw(s, bit(p1, 7));
  zan_storage_set_vexdest3(s, bit(p1, 6));
  zan_storage_set_vexdest210(s, (p1 >> 3) & 7);
  zan_storage_set_vl(s, bit(p1, 2));
  zan_storage_set_vex_prefix(s, zan_ild_vex_prefix_map[p1 & 3]);
}

}  // namespace

bool zan_ild_xop_allowed(const zan_decoded_inst_s* d) {
  const uint32_t chip = zan_storage_get_chip(zan_ild_ops(d));
  return chip == ZAN_CHIP_INVALID || chip == ZAN_CHIP_AMD || chip == ZAN_CHIP_ALL;
}

void zan_ild_take_vex_family(zan_decoded_inst_s* d) {
  switch (zan_ild_byte(d, zan_ild_pos(d))) {
    case 0xC5: zan_ild_take_vex2(d); break;
    case 0xC4: zan_ild_take_vex3(d); break;
    case 0x8F:
      if (zan_ild_xop_allowed(d)) zan_ild_take_xop(d);
      break;
    default: break;
  }
}

void zan_ild_take_vex2(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t p = zan_ild_pos(d);
  if (!payload_recognised(d, p)) return;
  if (p + 3 > zan_ild_max(d)) {  // payload and opcode
    zan_ild_set_pos(d, p + 1);
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t p0 = zan_ild_byte(d, p + 1);
  zan_storage_set_rexr(s, !bit(p0, 7));
  zan_storage_set_vexdest3(s, bit(p0, 6));
  zan_storage_set_vexdest210(s, (p0 >> 3) & 7);
  zan_storage_set_vl(s, bit(p0, 2));
  zan_storage_set_vex_prefix(s, zan_ild_vex_prefix_map[p0 & 3]);
  zan_storage_set_map(s, 1);
  zan_storage_set_vexvalid(s, 1);
  zan_ild_set_pos(d, p + 2);
  zan_ild_take_vex_opcode(d);
}

void zan_ild_take_vex3(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t p = zan_ild_pos(d);
  if (!payload_recognised(d, p)) return;
  if (p + 4 > zan_ild_max(d)) {  // two payload bytes and the opcode
    zan_ild_set_pos(d, p + 1);
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t p0 = zan_ild_byte(d, p + 1);
  const uint32_t p1 = zan_ild_byte(d, p + 2);
  take_vex3_fields(d, p0, p1);
  zan_storage_set_map(s, p0 & 0x1F);
  if ((p0 & 3) == 3) zan_storage_set_imm_width(s, 8);  // the 0F3A map always takes an imm8
  zan_storage_set_vexvalid(s, 1);
  zan_ild_set_pos(d, p + 3);
  zan_ild_take_vex_opcode(d);
}

void zan_ild_take_xop(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t p = zan_ild_pos(d);
  if (p + 1 >= zan_ild_max(d)) {
    zan_ild_out_of_bytes(d);
    return;
  }
  // POP Ev has reg 0 in its ModRM; XOP map numbers never leave those bits 000.
  if (((zan_ild_byte(d, p + 1) >> 3) & 7) == 0) return;
  if (p + 4 > zan_ild_max(d)) {
    zan_ild_set_pos(d, p + 1);
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t p0 = zan_ild_byte(d, p + 1);
  const uint32_t p1 = zan_ild_byte(d, p + 2);
  switch (p0 & 0x1F) {
    case 8:
      zan_storage_set_map(s, 8);
      zan_storage_set_imm_width(s, 8);
      break;
    case 9:
      zan_storage_set_map(s, 9);
      zan_storage_set_imm_width(s, 0);
      break;
    case 10:
      zan_storage_set_map(s, 10);
      zan_storage_set_imm_width(s, 32);
      break;
    default: zan_ild_set_bad_map(d); break;
  }
  take_vex3_fields(d, p0, p1);
  zan_storage_set_vexvalid(s, 3);
  zan_ild_set_pos(d, p + 3);
  zan_ild_take_vex_opcode(d);
}

void zan_ild_take_evex(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t p = zan_ild_pos(d);
  if (zan_ild_byte(d, p) != 0x62) return;
  if (!payload_recognised(d, p)) return;
  if (p + 5 > zan_ild_max(d)) {  // three payload bytes and the opcode
    zan_ild_out_of_bytes(d);
    return;
  }
  const bool mode64 = zan_ild_mode64(d);
  const uint32_t p0 = zan_ild_byte(d, p + 1);
  const uint32_t p1 = zan_ild_byte(d, p + 2);
  zan_storage_set_rexr(s, !bit(p0, 7));
  zan_storage_set_rexx(s, !bit(p0, 6));
  zan_storage_set_rexb(s, mode64 ? !bit(p0, 5) : 0);
  zan_storage_set_rexrr(s, !bit(p0, 4));
  zan_storage_set_map(s, p0 & 0xF);
  zan_storage_set_rexw(s, bit(p1, 7));
  zan_storage_set_vexdest3(s, bit(p1, 6));
  zan_storage_set_vexdest210(s, (p1 >> 3) & 7);
  const uint32_t ubit = bit(p1, 2);
  zan_storage_set_ubit(s, ubit);
  if (ubit) zan_storage_set_vexvalid(s, 2);
  else zan_ild_set_error(d, ZAN_ERROR_BAD_EVEX_UBIT);
  zan_storage_set_vex_prefix(s, zan_ild_vex_prefix_map[p1 & 3]);
  if ((p0 & 0xF) == 3) zan_storage_set_imm_width(s, 8);
  if (ubit) {
    const uint32_t p2 = zan_ild_byte(d, p + 3);
    zan_storage_set_zeroing(s, bit(p2, 7));
    zan_storage_set_llrc(s, (p2 >> 5) & 3);
    zan_storage_set_vl(s, (p2 >> 5) & 3);
    zan_storage_set_bcrc(s, bit(p2, 4));
    zan_storage_set_vexdest4(s, !bit(p2, 3));
    zan_storage_set_mask(s, p2 & 7);
    // Registers 16-31 do not exist outside 64-bit mode.
    if (!mode64 && !bit(p2, 3)) zan_ild_set_error(d, ZAN_ERROR_BAD_EVEX_V_PRIME);
  }
  zan_ild_set_pos(d, p + 4);
  zan_ild_take_vex_opcode(d);
}

void zan_ild_take_vex_opcode(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t q = zan_ild_pos(d);
  zan_storage_set_nominal_opcode(s, zan_ild_byte(d, q));
  zan_storage_set_pos_nominal_opcode(s, q);
  zan_ild_set_pos(d, q + 1);
  zan_ild_check_vex_prefixes(d);
  zan_ild_check_vex_mode(d);
}

// The payload carries its own REX bits and implied prefix; the legacy ones may not precede it.
void zan_ild_check_vex_prefixes(zan_decoded_inst_s* d) {
  const zan_operand_storage_s* s = zan_ild_ops(d);
  if (zan_ild_mode64(d) && zan_storage_get_rex(s)) {
    zan_ild_set_error(d, ZAN_ERROR_BAD_REX_PREFIX);
  } else if (zan_storage_get_osz(s) || zan_storage_get_ild_f3(s) || zan_storage_get_ild_f2(s)) {
    zan_ild_set_error(d, ZAN_ERROR_BAD_LEGACY_PREFIX);
  }
}

void zan_ild_check_vex_mode(zan_decoded_inst_s* d) {
  if (zan_storage_get_realmode(zan_ild_ops(d))) zan_ild_set_error(d, ZAN_ERROR_INVALID_MODE);
}

void zan_ild_take_opcode(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t a = zan_ild_pos(d);
  const uint32_t max = zan_ild_max(d);
  if (a >= max) {  // only after an EVEX payload with U clear used up the bytes
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t b = zan_ild_byte(d, a);
  if (b != 0x0F) {
    zan_storage_set_map(s, 0);
    zan_storage_set_nominal_opcode(s, b);
    zan_storage_set_pos_nominal_opcode(s, a);
    zan_storage_set_srm(s, b & 7);
    zan_ild_set_pos(d, a + 1);
    return;
  }
  zan_storage_set_pos_nominal_opcode(s, a + 1);
  if (a + 1 >= max) {
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t second = zan_ild_byte(d, a + 1);
  zan_ild_set_pos(d, a + 2);
  switch (second) {
    case 0x0F:
      // 3DNow: the real opcode trails the operands; the immediate step reads it.
      zan_storage_set_amd3dnow(s, 1);
      zan_storage_set_map(s, 7);
      zan_storage_set_nominal_opcode(s, 0x0F);
      zan_storage_set_srm(s, 7);
      break;
    case 0x38:
      zan_storage_set_map(s, 2);
      zan_ild_take_escaped_opcode(d);
      break;
    case 0x3A:
      zan_storage_set_map(s, 3);
      zan_storage_set_imm_width(s, 8);
      zan_ild_take_escaped_opcode(d);
      break;
    case 0x39: case 0x3B: case 0x3C: case 0x3D: case 0x3E: case 0x3F:
      zan_ild_set_bad_map(d);
      zan_ild_take_escaped_opcode(d);
      break;
    default:
      zan_storage_set_map(s, 1);
      zan_storage_set_nominal_opcode(s, second);
      zan_storage_set_srm(s, second & 7);
      break;
  }
}

void zan_ild_take_escaped_opcode(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t r = zan_ild_pos(d);
  if (r >= zan_ild_max(d)) {
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t b = zan_ild_byte(d, r);
  zan_storage_set_nominal_opcode(s, b);
  zan_storage_set_srm(s, b & 7);
  zan_ild_set_pos(d, r + 1);
}
