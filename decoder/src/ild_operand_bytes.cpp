// Length decoder, last stage: ModRM, SIB, displacement and immediates.
#include "ild_internal.h"

#include "internal/eff_sizes.h"

// Without 67 the address form follows the mode; with it 16 <-> 32 bits, and 64 -> 32 bits.
const uint8_t zan_ild_ea_mode[2][3] = {{0, 1, 2}, {1, 0, 1}};

const uint8_t zan_ild_disp_bytes[3][4][8] = {
    // 16-bit addressing: [bp] without displacement is encoded as disp16 alone.
    {{0, 0, 0, 0, 0, 0, 2, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, {2, 2, 2, 2, 2, 2, 2, 2}, {}},
    // 32- and 64-bit addressing: rm 5 with mod 0 is disp32 alone (RIP-relative in 64-bit mode).
    {{0, 0, 0, 0, 0, 4, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, {4, 4, 4, 4, 4, 4, 4, 4}, {}},
    {{0, 0, 0, 0, 0, 4, 0, 0}, {1, 1, 1, 1, 1, 1, 1, 1}, {4, 4, 4, 4, 4, 4, 4, 4}, {}},
};

const uint8_t zan_ild_has_sib[3][4][8] = {
    {},
    {{0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {}},
    {{0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}, {}},
};

const uint32_t zan_ild_width_z[4] = {0, 16, 32, 32};
const uint32_t zan_ild_width_v[4] = {0, 16, 32, 64};

namespace {

// Size codes are 0-3, but a record a caller filled by hand could hold anything.
inline uint32_t width_z(uint32_t code) { return code < 4 ? zan_ild_width_z[code] : 0; }
inline uint32_t width_v(uint32_t code) { return code < 4 ? zan_ild_width_v[code] : 0; }

uint32_t osz_code(const zan_operand_storage_s* s) {
  return zan_osz_nonterm_lookup(zan_storage_get_osz(s), zan_storage_get_rexw(s), zan_storage_get_mode(s));
}

// Little-endian read of n bytes at p (n at most 8), which the caller has checked are available.
uint64_t read_le(const zan_decoded_inst_s* d, uint32_t p, uint32_t n) {
  uint64_t v = 0;
  for (uint32_t i = 0; i < n && i < 8; ++i) v |= uint64_t{zan_ild_byte(d, p + i)} << (8 * i);
  return v;
}

uint64_t sign_extend(uint64_t v, uint32_t nbytes) {
  if (nbytes == 0 || nbytes >= 8) return v;
  const uint64_t sign = uint64_t{1} << (8 * nbytes - 1);
  return (v ^ sign) - sign;
}

}  // namespace

// ---- displacement-width rules ----

void zan_ild_disp_none(zan_decoded_inst_s*) {}

void zan_ild_disp_rel8(zan_decoded_inst_s* d) { zan_storage_set_disp_width(zan_ild_ops(d), 8); }

void zan_ild_disp_relz(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_disp_width(s, width_z(osz_code(s)));
}

void zan_ild_disp_moffs(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_disp_width(
      s, width_v(zan_asz_nonterm_lookup(zan_storage_get_asz(s), zan_storage_get_mode(s))));
}

// Near CALL/JMP/Jcc ignore 66 in 64-bit mode and always take rel32 there.
void zan_ild_disp_near_branch(zan_decoded_inst_s* d) {
  if (zan_ild_mode64(d)) zan_storage_set_disp_width(zan_ild_ops(d), 32);
  else zan_ild_disp_relz(d);
}

// C7 /7 is XBEGIN with a relative displacement; the other C7 forms have none.
void zan_ild_disp_group_c7(zan_decoded_inst_s* d) {
  if (zan_storage_get_reg(zan_ild_ops(d)) == 7) zan_ild_disp_relz(d);
}

// ---- immediate-width rules ----

void zan_ild_imm_none(zan_decoded_inst_s* d) { zan_storage_set_imm_width(zan_ild_ops(d), 0); }
void zan_ild_imm_ib(zan_decoded_inst_s* d) { zan_storage_set_imm_width(zan_ild_ops(d), 8); }
void zan_ild_imm_iw(zan_decoded_inst_s* d) { zan_storage_set_imm_width(zan_ild_ops(d), 16); }

void zan_ild_imm_iz(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_imm_width(s, width_z(osz_code(s)));
}

void zan_ild_imm_iz_df64(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_imm_width(
      s, width_z(zan_df64_lookup(zan_storage_get_osz(s), zan_storage_get_rexw(s), zan_storage_get_mode(s))));
}

void zan_ild_imm_iv(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_imm_width(s, width_v(osz_code(s)));
}

// ENTER: iw frame size, then an ib nesting level.
void zan_ild_imm_enter(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_storage_set_imm_width(s, 16);
  zan_storage_set_imm1_bytes(s, 1);
}

void zan_ild_imm_group_c7(zan_decoded_inst_s* d) {
  const uint32_t reg = zan_storage_get_reg(zan_ild_ops(d));
  if (reg == 0) zan_ild_imm_iz(d);
  else if (reg == 7) zan_ild_imm_none(d);
}

// Only TEST (/0, /1) of the F6/F7 groups has an immediate.
void zan_ild_imm_group_f6(zan_decoded_inst_s* d) {
  if (zan_storage_get_reg(zan_ild_ops(d)) <= 1) zan_ild_imm_ib(d);
  else zan_ild_imm_none(d);
}

void zan_ild_imm_group_f7(zan_decoded_inst_s* d) {
  if (zan_storage_get_reg(zan_ild_ops(d)) <= 1) zan_ild_imm_iz(d);
  else zan_ild_imm_none(d);
}

// 66 0F 78 (EXTRQ) and F2 0F 78 (INSERTQ) take two imm8; plain 0F 78 (VMREAD) none.
void zan_ild_imm_0f78(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  if (zan_storage_get_osz(s) || zan_storage_get_ild_f2(s)) {
    zan_storage_set_imm_width(s, 8);
    zan_storage_set_imm1_bytes(s, 1);
  }
}

// ---- the four steps ----

uint32_t zan_ild_lookup_has_modrm(const zan_decoded_inst_s* d) {
  const zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t map = zan_storage_get_map(s);
  if (map > 1) return 1;  // every opcode of the other maps has a ModRM byte
  return zan_ild_has_modrm_tables[map][zan_storage_get_nominal_opcode(s) & 0xFF];
}

void zan_ild_take_modrm(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t has_modrm = zan_ild_lookup_has_modrm(d);
  zan_storage_set_has_modrm(s, has_modrm);
  if (has_modrm == 0) return;
  const uint32_t p = zan_ild_pos(d);
  if (p >= zan_ild_max(d)) {
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t b = zan_ild_byte(d, p);
  zan_storage_set_modrm_byte(s, b);
  zan_storage_set_pos_modrm(s, p);
  zan_ild_set_pos(d, p + 1);
  const uint32_t mod = b >> 6, rm = b & 7;
  zan_storage_set_mod(s, mod);
  zan_storage_set_reg(s, (b >> 3) & 7);
  zan_storage_set_rm(s, rm);
  if (has_modrm == 2) return;  // MOV to/from CR/DR: always a register, whatever mod says
  const uint32_t asz = zan_storage_get_asz(s), mode = zan_storage_get_mode(s);
  const uint32_t form = (asz < 2 && mode < 3) ? zan_ild_ea_mode[asz][mode] : 0;
  zan_storage_set_disp_width(s, 8u * zan_ild_disp_bytes[form][mod][rm]);
  zan_storage_set_has_sib(s, zan_ild_has_sib[form][mod][rm]);
}

void zan_ild_take_sib(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  if (!zan_storage_get_has_sib(s)) return;
  const uint32_t p = zan_ild_pos(d);
  if (p >= zan_ild_max(d)) {
    zan_ild_out_of_bytes(d);
    return;
  }
  const uint32_t b = zan_ild_byte(d, p);
  zan_storage_set_pos_sib(s, p);
  zan_storage_set_sibscale(s, b >> 6);
  zan_storage_set_sibindex(s, (b >> 3) & 7);
  zan_storage_set_sibbase(s, b & 7);
  zan_ild_set_pos(d, p + 1);
  // Base 101 with mod 00 means no base register and a disp32 instead.
  if ((b & 7) == 5 && zan_storage_get_mod(s) == 0) zan_storage_set_disp_width(s, 32);
}

void zan_ild_take_disp(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t map = zan_storage_get_map(s);
  if (map <= 1) {
    const zan_ild_disp_fn rule = zan_ild_disp_fns[map][zan_storage_get_nominal_opcode(s) & 0xFF];
    if (rule == nullptr) {
      zan_ild_set_error(d, ZAN_ERROR_GENERAL_ERROR);
      return;
    }
    rule(d);
  }
  const uint32_t n = zan_storage_get_disp_width(s) / 8;
  if (n == 0) return;
  const uint32_t p = zan_ild_pos(d);
  if (p + n > zan_ild_max(d)) {
    zan_ild_out_of_bytes(d);
    return;
  }
  zan_storage_set_disp(s, sign_extend(read_le(d, p, n), n));
  zan_storage_set_pos_disp(s, p);
  zan_ild_set_pos(d, p + n);
}

void zan_ild_lookup_imm_width(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  const uint32_t map = zan_storage_get_map(s);
  // A width fixed by the payload or the escape (0F 3A, XOP) is final.
  if (zan_storage_get_imm_width(s) != 0 || map > 1) return;
  const zan_ild_imm_fn rule = zan_ild_imm_fns[map][zan_storage_get_nominal_opcode(s) & 0xFF];
  if (rule == nullptr) {
    zan_ild_set_error(d, ZAN_ERROR_GENERAL_ERROR);
    return;
  }
  rule(d);
}

void zan_ild_take_imm(zan_decoded_inst_s* d) {
  zan_operand_storage_s* s = zan_ild_ops(d);
  zan_ild_lookup_imm_width(d);
  uint32_t p = zan_ild_pos(d);
  const uint32_t max = zan_ild_max(d);
  if (zan_storage_get_amd3dnow(s)) {
    // The trailing byte is the real opcode, and what the map-7 lookup indexes by.
    if (p < max) {
      zan_storage_set_nominal_opcode(s, zan_ild_byte(d, p));
      zan_ild_set_pos(d, p + 1);
    } else {
      zan_ild_out_of_bytes(d);
    }
    return;
  }
  const uint32_t n = zan_storage_get_imm_width(s) / 8;
  const uint32_t m = zan_storage_get_imm1_bytes(s);
  if (n > 0) {
    if (p + n > max) {
      zan_ild_out_of_bytes(d);
      return;
    }
    zan_storage_set_pos_imm(s, p);
    p += n;
    zan_ild_set_pos(d, p);
  }
  if (m > 0) {
    if (p + m > max) {
      zan_ild_out_of_bytes(d);
      return;
    }
    zan_storage_set_pos_imm1(s, p);
    zan_ild_set_pos(d, p + m);
    zan_storage_set_uimm1(s, zan_ild_byte(d, p));
  }
  if (n == 0) return;
  const uint64_t imm = read_le(d, zan_storage_get_pos_imm(s), n);
  zan_storage_set_uimm0(s, imm);
  // An 8-bit immediate can carry a fourth register operand in its upper nibble.
  if (n == 1) zan_storage_set_esrc(s, static_cast<uint32_t>(imm >> 4));
}
