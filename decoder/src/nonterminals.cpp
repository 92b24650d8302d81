// Nonterminal functions of the capture chains. Every function reads and writes the operand storage
// only through its per-field accessors, and ends a case its table does not list with GENERAL_ERROR.
#include "nonterminals.h"

#include "zan/enums.h"

namespace {

using S = zan_operand_storage_s;

// Every nonterminal works on the operand storage inside the decoded instruction, so this is the
// single way the code below reaches it.
inline S* ops(zan_decoded_inst_s* d) { return &d->_operands; }

// Records the general error code and returns nothing; each caller that fails also returns at once,
// so the output fields it would have written keep their earlier values.
inline void fail(S* o) { zan_storage_set_error(o, ZAN_ERROR_GENERAL_ERROR); }

// Used by the register selectors that reject an encoding. Unlike fail, it also stores the error
// register in outreg, so a later reader of outreg sees the error register and not a stale value.
inline void bad_register(S* o) {
  zan_storage_set_outreg(o, ZAN_REG_ERROR);
  zan_storage_set_error(o, ZAN_ERROR_BAD_REGISTER);
}

// Register n (0-15) of the width that the effective address size names.
void address_register(zan_decoded_inst_s* d, uint32_t n) {
  // The arithmetic needs AX, EAX and RAX to each start a run of 16 consecutive register values.
  // For example, easz 3 with n 13 gives RAX+13, and easz 1 with n 2 gives AX+2. An easz of 0 or
  // above 3 fails and leaves outreg unchanged.
  S* o = ops(d);
  switch (zan_storage_get_easz(o)) {
    case 1: zan_storage_set_outreg(o, ZAN_REG_AX + n); break;
    case 2: zan_storage_set_outreg(o, ZAN_REG_EAX + n); break;
    case 3: zan_storage_set_outreg(o, ZAN_REG_RAX + n); break;
    default: fail(o); break;
  }
}

void ar(zan_decoded_inst_s* d, uint32_t n) { address_register(d, n); }

// Segment of a memory operand: default segment unless an override names another one; in 64-bit
// mode only FS and GS overrides count.
void final_segment(zan_decoded_inst_s* d, uint32_t default_seg, bool operand1, bool mode64) {
  // ovd 0 means no override; 1 to 6 index by_override. Outside 64-bit mode, with default DS: ovd 4
  // gives FS with is_default 0, while ovd 2 names DS itself and counts as the default. In 64-bit
  // mode default_seg is ignored, and any override except FS or GS yields segment 0.
  S* o = ops(d);
  const uint32_t ovd = zan_storage_get_seg_ovd(o);
  static const uint32_t by_override[7] = {0, ZAN_REG_CS, ZAN_REG_DS, ZAN_REG_ES, ZAN_REG_FS, ZAN_REG_GS, ZAN_REG_SS};
  if (ovd > 6) {
    fail(o);
    return;
  }
  uint32_t seg;
  uint32_t is_default;
  if (mode64) {
    if (ovd == 4 || ovd == 5) {
      seg = by_override[ovd];
      is_default = 0;
    } else {
      seg = 0;
      is_default = 1;
    }
  } else if (ovd == 0 || by_override[ovd] == default_seg) {
    seg = default_seg;
    is_default = 1;
  } else {
    seg = by_override[ovd];
    is_default = 0;
  }
  // The chosen segment goes to the shared outreg scratch field, not to seg0; set_seg0_from copies
  // it from there.
  zan_storage_set_outreg(o, seg);
  if (operand1) {
    zan_storage_set_using_default_segment1(o, is_default);
  } else {
    zan_storage_set_using_default_segment0(o, is_default);
  }
}

// Modes 0 and 1 take the non-64-bit rules and mode 2 takes the 64-bit rules. Any higher mode fails
// before final_segment runs.
void final_segment_by_mode(zan_decoded_inst_s* d, uint32_t default_seg, bool operand1) {
  const uint32_t mode = zan_storage_get_mode(ops(d));
  if (mode <= 1) {
    final_segment(d, default_seg, operand1, false);
  } else if (mode == 2) {
    final_segment(d, default_seg, operand1, true);
  } else {
    fail(ops(d));
  }
}

// A segment no override changes: the given one outside 64-bit mode, none in it.
void fixed_segment(zan_decoded_inst_s* d, uint32_t seg, bool operand1) {
  // Any override prefix is ignored here. Mode 2 writes 0 in place of seg, and every accepted mode
  // marks the operand as using its default segment.
  S* o = ops(d);
  const uint32_t mode = zan_storage_get_mode(o);
  if (mode > 2) {
    fail(o);
    return;
  }
  zan_storage_set_outreg(o, mode == 2 ? 0 : seg);
  if (operand1) {
    zan_storage_set_using_default_segment1(o, 1);
  } else {
    zan_storage_set_using_default_segment0(o, 1);
  }
}

// segfn must leave its result in outreg, and the copy must come straight after it, because every
// selector in this file writes outreg.
void set_seg0_from(zan_decoded_inst_s* d, void (*segfn)(zan_decoded_inst_s*)) {
  segfn(d);
  zan_storage_set_seg0(ops(d), zan_storage_get_outreg(ops(d)));
}

// If ar fails on a bad easz, outreg is unchanged, so base0 receives whatever value outreg held
// before.
void set_base_from_ar(zan_decoded_inst_s* d, uint32_t n) {
  ar(d, n);
  zan_storage_set_base0(ops(d), zan_storage_get_outreg(ops(d)));
}

// Register number n of a selector source, by the selector's mode column.
uint32_t src_r(S* o, bool mode64) { return zan_storage_get_reg(o) + (mode64 ? 8 * zan_storage_get_rexr(o) : 0); }
// Each src_ function returns a register number 0 to 31 within a register family. The 64-bit column
// adds REX or EVEX extension bits, and the narrow column uses the raw 3-bit field. src_sb adds
// rexb in every mode.
uint32_t src_b(S* o, bool mode64) { return zan_storage_get_rm(o) + (mode64 ? 8 * zan_storage_get_rexb(o) : 0); }
uint32_t src_sb(S* o) { return zan_storage_get_srm(o) + 8 * zan_storage_get_rexb(o); }
// The VEX/EVEX destination field is stored inverted, hence the subtraction. For example, in 64-bit
// mode vexdest210 7 with vexdest3 1 gives 15 - 15 = 0, and outside it vexdest210 5 gives 7 - 5 =
// 2.
uint32_t src_n(S* o, bool mode64) {
  return mode64 ? 15 - (zan_storage_get_vexdest210(o) + 8 * zan_storage_get_vexdest3(o)) : 7 - zan_storage_get_vexdest210(o);
}
uint32_t src_r3(S* o, bool mode64) {
  return mode64 ? zan_storage_get_reg(o) + 8 * zan_storage_get_rexr(o) + 16 * zan_storage_get_rexrr(o) : zan_storage_get_reg(o);
}
uint32_t src_b3(S* o, bool mode64) {
  return mode64 ? zan_storage_get_rm(o) + 8 * zan_storage_get_rexb(o) + 16 * zan_storage_get_rexx(o) : zan_storage_get_rm(o);
}
uint32_t src_n3(S* o, bool mode64) {
  return mode64 ? 15 - (zan_storage_get_vexdest210(o) + 8 * zan_storage_get_vexdest3(o)) + 16 * zan_storage_get_vexdest4(o)
                : 7 - zan_storage_get_vexdest210(o);
}
// Outside 64-bit mode only the low three bits of esrc are kept, so esrc 12 becomes 4.
uint32_t src_se(S* o, bool mode64) { return mode64 ? zan_storage_get_esrc(o) : zan_storage_get_esrc(o) & 7; }

// Names which src_ function a selector reads, so select_by_mode and select_wide can share one
// dispatch.
enum Source { R, B, SB, N, R3, B3, N3, SE };

// The return after the switch is reached only for a value outside the enum.
uint32_t source(S* o, Source s, bool mode64) {
  switch (s) {
    case R: return src_r(o, mode64);
    case B: return src_b(o, mode64);
    case SB: return src_sb(o);
    case N: return src_n(o, mode64);
    case R3: return src_r3(o, mode64);
    case B3: return src_b3(o, mode64);
    case N3: return src_n3(o, mode64);
    case SE: return src_se(o, mode64);
  }
  return 0;
}

// A selector whose register number depends on the mode: 16- and 32-bit modes use the narrow column.
void select_by_mode(zan_decoded_inst_s* d, uint32_t first, Source s) {
  // Example: with reg 3 and rexr 1, mode 2 selects XMM0+11, while modes 0 and 1 ignore rexr and
  // select XMM0+3. Modes above 2 fail.
  S* o = ops(d);
  const uint32_t mode = zan_storage_get_mode(o);
  if (mode > 2) {
    fail(o);
    return;
  }
  zan_storage_set_outreg(o, first + source(o, s, mode == 2));
}

// A selector without a mode split: the 64-bit-mode column in every mode.
void select_wide(zan_decoded_inst_s* d, uint32_t first, Source s) {
  // No mode check is made, so extension bits are added even in 16- and 32-bit modes.
  S* o = ops(d);
  zan_storage_set_outreg(o, first + source(o, s, true));
}

// Numbers 4 to 7 depend on whether any REX prefix is present. For example, n 5 is SPL+1 with REX
// and AH+1 without it, while n 10 is R8B+2. The additions need each of the AL, SPL, AH and R8B
// runs to be consecutive.
void gpr8(zan_decoded_inst_s* d, uint32_t n) {
  S* o = ops(d);
  uint32_t r;
  if (n < 4) {
    r = ZAN_REG_AL + n;
  } else if (n < 8) {
    r = zan_storage_get_rex(o) ? ZAN_REG_SPL + (n - 4) : ZAN_REG_AH + (n - 4);
  } else {
    r = ZAN_REG_R8B + (n - 8);
  }
  zan_storage_set_outreg(o, r);
}

// Size-dependent selectors call the selector of the width in their eosz column.
void by_eosz(zan_decoded_inst_s* d, void (*w16)(zan_decoded_inst_s*), void (*w32)(zan_decoded_inst_s*),
             void (*w64)(zan_decoded_inst_s*)) {
  // eosz codes 1, 2 and 3 stand for 16, 32 and 64 bits. Callers pass the same selector twice to
  // fold two widths into one.
  switch (zan_storage_get_eosz(ops(d))) {
    case 1: w16(d); break;
    case 2: w32(d); break;
    case 3: w64(d); break;
    default: fail(ops(d)); break;
  }
}

// Same eosz coding as by_eosz, but it stores a fixed register, not one chosen by an encoding
// field.
void fixed_by_eosz(zan_decoded_inst_s* d, uint32_t r16, uint32_t r32, uint32_t r64) {
  S* o = ops(d);
  switch (zan_storage_get_eosz(o)) {
    case 1: zan_storage_set_outreg(o, r16); break;
    case 2: zan_storage_set_outreg(o, r32); break;
    case 3: zan_storage_set_outreg(o, r64); break;
    default: fail(o); break;
  }
}

// value must already be 0, 1 or 2; callers map mode, smode or easz onto that range first.
void fixed_by(zan_decoded_inst_s* d, uint32_t value, uint32_t r0, uint32_t r1, uint32_t r2) {
  S* o = ops(d);
  switch (value) {
    case 0: zan_storage_set_outreg(o, r0); break;
    case 1: zan_storage_set_outreg(o, r1); break;
    case 2: zan_storage_set_outreg(o, r2); break;
    default: fail(o); break;
  }
}

// A result of 0 marks an invalid vl of 3, which callers treat as failure.
uint32_t vector_bits(S* o) {
  switch (zan_storage_get_vl(o)) {
    case 0: return 128;
    case 1: return 256;
    case 2: return 512;
    default: return 0;
  }
}

// nelem = vector bits / divisor / element size, when that is a whole count of at least 1.
void nelem_ratio(zan_decoded_inst_s* d, uint32_t divisor) {
  // The checks require a known vector length and an element size that is a nonzero power of two no
  // larger than the memory share. For example, vl 1 (256 bits), divisor 2 and es 32 give 128/32 =
  // 4. vl 0, divisor 8 and es 32 fail, because 16 < 32.
  S* o = ops(d);
  const uint32_t v = vector_bits(o);
  const uint32_t es = zan_storage_get_element_size(o);
  if (v == 0 || es == 0 || (es & (es - 1)) != 0 || v / divisor < es) {
    fail(o);
    return;
  }
  zan_storage_set_nelem(o, v / divisor / es);
}

void nelem_const(zan_decoded_inst_s* d, uint32_t n) {
  // Only a vl of 3 is rejected; the count n does not depend on the vector length or element size.
  S* o = ops(d);
  if (zan_storage_get_vl(o) == 3) {
    fail(o);
    return;
  }
  zan_storage_set_nelem(o, n);
}

void esize(zan_decoded_inst_s* d, uint32_t bits) {
  // The element size is written only when the rex field is zero; otherwise the call fails and
  // element_size keeps its earlier value.
  S* o = ops(d);
  if (zan_storage_get_rex(o)) {
    fail(o);
    return;
  }
  zan_storage_set_element_size(o, bits);
}

void vsib(zan_decoded_inst_s* d, void (*base)(zan_decoded_inst_s*), void (*index)(zan_decoded_inst_s*)) {
  // The scale is read before base and index run. The index register is taken from outreg right
  // after index(d), because base(d) also overwrites outreg through its address and segment
  // selectors.
  S* o = ops(d);
  static const uint32_t scales[4] = {1, 2, 4, 8};
  const uint32_t scale = scales[zan_storage_get_sibscale(o) & 3];
  base(d);
  index(d);
  zan_storage_set_index(o, zan_storage_get_outreg(o));
  zan_storage_set_scale(o, scale);
}

void vmodrm(zan_decoded_inst_s* d, void (*vsibfn)(zan_decoded_inst_s*)) {
  // mod 0 adds no displacement here; the no-base case inside vsib_base_common requests its own
  // 32-bit displacement. mod 3 has no memory form and fails.
  switch (zan_storage_get_mod(ops(d))) {
    case 0: vsibfn(d); break;
    case 1: vsibfn(d); zan_nt_memdisp8(d); break;
    case 2: vsibfn(d); zan_nt_memdisp32(d); break;
    default: fail(ops(d)); break;
  }
}

void vsib_base_common(zan_decoded_inst_s* d) {
  // The no-base test uses the raw sibbase, so sibbase 5 with rexb 1 and mod 0 also gets no base
  // and a 32-bit displacement. Otherwise b 4 or 5 (SP or BP family) defaults to SS, while b 12 and
  // 13 default to DS.
  S* o = ops(d);
  const uint32_t b = zan_storage_get_sibbase(o) + 8 * zan_storage_get_rexb(o);
  const uint32_t mod = zan_storage_get_mod(o);
  if (zan_storage_get_sibbase(o) == 5 && mod == 0) {
    zan_storage_set_base0(o, 0);
    zan_nt_memdisp32(d);
    set_seg0_from(d, zan_nt_final_dseg);
    return;
  }
  set_base_from_ar(d, b);
  set_seg0_from(d, b == 4 || b == 5 ? zan_nt_final_sseg : zan_nt_final_dseg);
}

void vsib_index(zan_decoded_inst_s* d, uint32_t first, bool wide) {
  // Example: sibindex 2 with rexx 1 gives index 10. In wide form, vexdest4 1 adds 16, giving
  // first+26.
  S* o = ops(d);
  uint32_t n = zan_storage_get_sibindex(o) + 8 * zan_storage_get_rexx(o);
  if (wide) {
    n += 16 * zan_storage_get_vexdest4(o);
  }
  zan_storage_set_outreg(o, first + n);
}

// Operand-size rules share this shape: per mode a new eosz (0 keeps it) and whether osz is cleared.
void size_rule_64(zan_decoded_inst_s* d, bool clear_osz) {
  // eosz becomes 16-bit only with an operand-size prefix and no REX.W; every other combination
  // becomes 64-bit.
  S* o = ops(d);
  const bool narrow = zan_storage_get_osz(o) == 1 && zan_storage_get_rexw(o) == 0;
  zan_storage_set_eosz(o, narrow ? 1 : 3);
  if (clear_osz) {
    zan_storage_set_osz(o, 0);
  }
}

}  // namespace

// ---- Memory operands and addressing ----

void zan_nt_modrm(zan_decoded_inst_s* d) {
  // The key packs easz (1 to 3) and mode (0 to 2). For example, mode 1 with easz 1 gives 5 and the
  // 16-bit form, and mode 2 with easz 3 gives 11. Pairs such as mode 2 with easz 1 (key 9) fail.
  // After the form-specific decoder, memdisp turns need_memdisp into the displacement width.
  S* o = ops(d);
  switch (zan_storage_get_easz(o) + 4 * zan_storage_get_mode(o)) {
    case 1: case 5: zan_nt_modrm16(d); break;
    case 2: case 6: zan_nt_modrm32(d); break;
    case 10: case 11: zan_nt_modrm64alt32(d); break;
    default: fail(o); return;
  }
  zan_nt_memdisp(d);
  zan_storage_set_modrm(o, 1);
}

// mod 3 is a register operand and is rejected. rm 6 with mod 0 has no base and a 16-bit
// displacement. rm 0 to 3 pair a base with an index at scale 1, and rm 4 to 7 write no index or
// scale. BP-based forms (rm 2, 3 and 6 with a base) default to SS. For example, rm 2 with mod 1
// gives BP+SI, SS and an 8-bit displacement.
void zan_nt_modrm16(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t mod = zan_storage_get_mod(o);
  const uint32_t rm = zan_storage_get_rm(o);
  if (mod == 3) {
    fail(o);
    return;
  }
  static const uint32_t base[8] = {ZAN_REG_BX, ZAN_REG_BX, ZAN_REG_BP, ZAN_REG_BP, ZAN_REG_SI, ZAN_REG_DI, ZAN_REG_BP, ZAN_REG_BX};
  static const uint32_t index[4] = {ZAN_REG_SI, ZAN_REG_DI, ZAN_REG_SI, ZAN_REG_DI};
  const bool no_base = rm == 6 && mod == 0;
  zan_storage_set_base0(o, no_base ? 0 : base[rm]);
  if (rm < 4) {
    zan_storage_set_index(o, index[rm]);
    zan_storage_set_scale(o, 1);
  }
  const bool ss = (rm == 2 || rm == 3 || rm == 6) && !no_base;
  set_seg0_from(d, ss ? zan_nt_final_sseg : zan_nt_final_dseg);
  if (mod == 1) {
    zan_storage_set_need_memdisp(o, 8);
  } else if (mod == 2 || no_base) {
    zan_storage_set_need_memdisp(o, 16);
  }
}

// rm 4 hands base, index and segment to the SIB path. rm 5 with mod 0 means no base and a 32-bit
// displacement, and returns early so the mod checks below are skipped. EBP (rm 5) defaults to SS,
// and the other bases default to DS. Only rm is added to EAX, so REX.B is not used.
void zan_nt_modrm32(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t mod = zan_storage_get_mod(o);
  const uint32_t rm = zan_storage_get_rm(o);
  if (mod == 3) {
    fail(o);
    return;
  }
  if (rm == 4) {
    zan_nt_sib(d);
  } else if (rm == 5 && mod == 0) {
    zan_storage_set_base0(o, 0);
    zan_storage_set_need_memdisp(o, 32);
    set_seg0_from(d, zan_nt_final_dseg);
    return;
  } else {
    zan_storage_set_base0(o, ZAN_REG_EAX + rm);
    set_seg0_from(d, rm == 5 ? zan_nt_final_sseg : zan_nt_final_dseg);
  }
  if (mod == 1) {
    zan_storage_set_need_memdisp(o, 8);
  } else if (mod == 2) {
    zan_storage_set_need_memdisp(o, 32);
  }
}

// rm is tested before REX.B is added, so rm 4 always goes to SIB and rm 5 with mod 0 is always
// RIP-relative. In the general case n = rm + 8*rexb is sized by easz. Only n 5 defaults to SS, so
// R13 (n 13) gets DS.
void zan_nt_modrm64alt32(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t mod = zan_storage_get_mod(o);
  const uint32_t rm = zan_storage_get_rm(o);
  const uint32_t rexb = zan_storage_get_rexb(o);
  if (mod == 3) {
    fail(o);
    return;
  }
  if (rm == 4) {
    zan_nt_sib(d);
  } else if (rm == 5 && mod == 0) {
    // RIP-relative for 32- and 64-bit addressing alike, with or without REX.B.
    zan_storage_set_base0(o, ZAN_REG_RIP);
    zan_storage_set_need_memdisp(o, 32);
    set_seg0_from(d, zan_nt_final_dseg);
    return;
  } else {
    const uint32_t n = rm + 8 * rexb;
    set_base_from_ar(d, n);
    set_seg0_from(d, n == 5 ? zan_nt_final_sseg : zan_nt_final_dseg);
  }
  if (mod == 1) {
    zan_storage_set_need_memdisp(o, 8);
  } else if (mod == 2) {
    zan_storage_set_need_memdisp(o, 32);
  }
}

// The base is decoded first. Index 4 (sibindex 4 without rexx) means no index and forces scale 1.
// Index 12 is a real register because rexx is included. The index is read from outreg at once,
// since ar writes outreg.
void zan_nt_sib(zan_decoded_inst_s* d) {
  S* o = ops(d);
  zan_nt_sib_base0(d);
  const uint32_t i = zan_storage_get_sibindex(o) + 8 * zan_storage_get_rexx(o);
  if (i == 4) {
    zan_storage_set_index(o, 0);
    zan_storage_set_scale(o, 1);
    return;
  }
  ar(d, i);
  zan_storage_set_index(o, zan_storage_get_outreg(o));
  static const uint32_t scales[4] = {1, 2, 4, 8};
  zan_storage_set_scale(o, scales[zan_storage_get_sibscale(o) & 3]);
}

// b 4 is the SP-family base and defaults to SS. b 5 and 13 with mod 0 have no base and a 32-bit
// displacement; with mod 1 or 2 they have a base, and only b 5 defaults to SS. That branch sets
// disp_width directly, and the modrm32 or modrm64 caller still records need_memdisp. Every other
// b, including 12, is a base with DS.
void zan_nt_sib_base0(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t mod = zan_storage_get_mod(o);
  const uint32_t b = zan_storage_get_sibbase(o) + 8 * zan_storage_get_rexb(o);
  if (b == 4) {
    set_base_from_ar(d, 4);
    set_seg0_from(d, zan_nt_final_sseg);
    return;
  }
  if (b == 5 || b == 13) {
    switch (mod) {
      case 0:
        zan_storage_set_base0(o, 0);
        zan_storage_set_need_memdisp(o, 32);
        set_seg0_from(d, zan_nt_final_dseg);
        return;
      case 1:
      case 2:
        set_base_from_ar(d, b);
        set_seg0_from(d, b == 5 ? zan_nt_final_sseg : zan_nt_final_dseg);
        zan_storage_set_disp_width(o, mod == 1 ? 8 : 32);
        return;
      default:
        fail(o);
        return;
    }
  }
  set_base_from_ar(d, b);
  set_seg0_from(d, zan_nt_final_dseg);
}

// Each vmodrm and vsib wrapper fixes one combination of base selector and index family. The uisa
// forms differ only in using the wide index, which adds vexdest4.
void zan_nt_vmodrm_xmm(zan_decoded_inst_s* d) { vmodrm(d, zan_nt_vsib_xmm); }
void zan_nt_vmodrm_ymm(zan_decoded_inst_s* d) { vmodrm(d, zan_nt_vsib_ymm); }
void zan_nt_uisa_vmodrm_xmm(zan_decoded_inst_s* d) { vmodrm(d, zan_nt_uisa_vsib_xmm); }
void zan_nt_uisa_vmodrm_ymm(zan_decoded_inst_s* d) { vmodrm(d, zan_nt_uisa_vsib_ymm); }
void zan_nt_uisa_vmodrm_zmm(zan_decoded_inst_s* d) { vmodrm(d, zan_nt_uisa_vsib_zmm); }
void zan_nt_vsib_xmm(zan_decoded_inst_s* d) { vsib(d, zan_nt_vsib_base, zan_nt_vsib_index_xmm); }
void zan_nt_vsib_ymm(zan_decoded_inst_s* d) { vsib(d, zan_nt_vsib_base, zan_nt_vsib_index_ymm); }
void zan_nt_uisa_vsib_xmm(zan_decoded_inst_s* d) { vsib(d, zan_nt_uisa_vsib_base, zan_nt_uisa_vsib_index_xmm); }
void zan_nt_uisa_vsib_ymm(zan_decoded_inst_s* d) { vsib(d, zan_nt_uisa_vsib_base, zan_nt_uisa_vsib_index_ymm); }
void zan_nt_uisa_vsib_zmm(zan_decoded_inst_s* d) { vsib(d, zan_nt_uisa_vsib_base, zan_nt_uisa_vsib_index_zmm); }
void zan_nt_vsib_base(zan_decoded_inst_s* d) { vsib_base_common(d); }
void zan_nt_uisa_vsib_base(zan_decoded_inst_s* d) { vsib_base_common(d); }
void zan_nt_vsib_index_xmm(zan_decoded_inst_s* d) { vsib_index(d, ZAN_REG_XMM0, false); }
void zan_nt_vsib_index_ymm(zan_decoded_inst_s* d) { vsib_index(d, ZAN_REG_YMM0, false); }
void zan_nt_uisa_vsib_index_xmm(zan_decoded_inst_s* d) { vsib_index(d, ZAN_REG_XMM0, true); }
void zan_nt_uisa_vsib_index_ymm(zan_decoded_inst_s* d) { vsib_index(d, ZAN_REG_YMM0, true); }
void zan_nt_uisa_vsib_index_zmm(zan_decoded_inst_s* d) { vsib_index(d, ZAN_REG_ZMM0, true); }

// need_memdisp stays 0 when no displacement was requested, and 0 is copied through as a valid
// width. Any value other than 0, 8, 16 or 32 fails.
void zan_nt_memdisp(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t need = zan_storage_get_need_memdisp(o);
  if (need == 0 || need == 8 || need == 16 || need == 32) {
    zan_storage_set_disp_width(o, need);
  } else {
    fail(o);
  }
}

// Set the width unconditionally, overwriting any earlier disp_width.
void zan_nt_memdisp8(zan_decoded_inst_s* d) { zan_storage_set_disp_width(ops(d), 8); }
void zan_nt_memdisp32(zan_decoded_inst_s* d) { zan_storage_set_disp_width(ops(d), 32); }

// The displacement is as wide as the address size, reaching 64 bits when easz is 3.
void zan_nt_memdispv(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_easz(o)) {
    case 1: zan_storage_set_disp_width(o, 16); break;
    case 2: zan_storage_set_disp_width(o, 32); break;
    case 3: zan_storage_set_disp_width(o, 64); break;
    default: fail(o); break;
  }
}

// Fixed address registers by number; the width still follows easz, so arsp gives SP, ESP or RSP.
void zan_nt_arax(zan_decoded_inst_s* d) { ar(d, 0); }
void zan_nt_arcx(zan_decoded_inst_s* d) { ar(d, 1); }
void zan_nt_ardx(zan_decoded_inst_s* d) { ar(d, 2); }
void zan_nt_arbx(zan_decoded_inst_s* d) { ar(d, 3); }
void zan_nt_arsp(zan_decoded_inst_s* d) { ar(d, 4); }
void zan_nt_arbp(zan_decoded_inst_s* d) { ar(d, 5); }
void zan_nt_arsi(zan_decoded_inst_s* d) { ar(d, 6); }
void zan_nt_ardi(zan_decoded_inst_s* d) { ar(d, 7); }
void zan_nt_ar8(zan_decoded_inst_s* d) { ar(d, 8); }
void zan_nt_ar9(zan_decoded_inst_s* d) { ar(d, 9); }
void zan_nt_ar10(zan_decoded_inst_s* d) { ar(d, 10); }
void zan_nt_ar11(zan_decoded_inst_s* d) { ar(d, 11); }
void zan_nt_ar12(zan_decoded_inst_s* d) { ar(d, 12); }
void zan_nt_ar13(zan_decoded_inst_s* d) { ar(d, 13); }
void zan_nt_ar14(zan_decoded_inst_s* d) { ar(d, 14); }
void zan_nt_ar15(zan_decoded_inst_s* d) { ar(d, 15); }

// Plain names choose the 64-bit rules by mode, _not64 and _mode64 force one set of rules, and
// names ending in 1 record the default-segment flag of the second memory operand.
void zan_nt_final_dseg(zan_decoded_inst_s* d) { final_segment_by_mode(d, ZAN_REG_DS, false); }
void zan_nt_final_dseg_not64(zan_decoded_inst_s* d) { final_segment(d, ZAN_REG_DS, false, false); }
void zan_nt_final_dseg_mode64(zan_decoded_inst_s* d) { final_segment(d, ZAN_REG_DS, false, true); }
void zan_nt_final_sseg(zan_decoded_inst_s* d) { final_segment_by_mode(d, ZAN_REG_SS, false); }
void zan_nt_final_sseg_not64(zan_decoded_inst_s* d) { final_segment(d, ZAN_REG_SS, false, false); }
void zan_nt_final_sseg_mode64(zan_decoded_inst_s* d) { final_segment(d, ZAN_REG_SS, false, true); }
void zan_nt_final_dseg1(zan_decoded_inst_s* d) { final_segment_by_mode(d, ZAN_REG_DS, true); }
void zan_nt_final_dseg1_not64(zan_decoded_inst_s* d) { final_segment(d, ZAN_REG_DS, true, false); }
void zan_nt_final_dseg1_mode64(zan_decoded_inst_s* d) { final_segment(d, ZAN_REG_DS, true, true); }
// ES and the fixed SS variants take no override, so an override prefix cannot change them.
void zan_nt_final_eseg(zan_decoded_inst_s* d) { fixed_segment(d, ZAN_REG_ES, false); }
void zan_nt_final_eseg1(zan_decoded_inst_s* d) { fixed_segment(d, ZAN_REG_ES, true); }
void zan_nt_final_sseg0(zan_decoded_inst_s* d) { fixed_segment(d, ZAN_REG_SS, false); }
void zan_nt_final_sseg1(zan_decoded_inst_s* d) { fixed_segment(d, ZAN_REG_SS, true); }

// Clears seg0 directly; outreg and the default-segment flags are untouched.
void zan_nt_remove_segment(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (zan_storage_get_mode(o) > 2) {
    fail(o);
    return;
  }
  zan_storage_set_seg0(o, 0);
}

// Only checks the mode; for valid modes no field is written.
void zan_nt_override_seg0(zan_decoded_inst_s* d) {
  if (zan_storage_get_mode(ops(d)) > 2) fail(ops(d));
}

void zan_nt_override_seg1(zan_decoded_inst_s* d) {
  if (zan_storage_get_mode(ops(d)) > 2) fail(ops(d));
}

// ---- Register selectors ----

void zan_nt_xmm_r(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, R); }
// All selectors in this group split on mode, so extension bits count only in 64-bit mode.
void zan_nt_xmm_b(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, B); }
void zan_nt_xmm_n(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, N); }
void zan_nt_xmm_se(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, SE); }
void zan_nt_xmm_r3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, R3); }
void zan_nt_xmm_b3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, B3); }
void zan_nt_xmm_n3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_XMM0, N3); }
void zan_nt_ymm_r(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, R); }
void zan_nt_ymm_b(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, B); }
void zan_nt_ymm_n(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, N); }
void zan_nt_ymm_se(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, SE); }
void zan_nt_ymm_r3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, R3); }
void zan_nt_ymm_b3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, B3); }
void zan_nt_ymm_n3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_YMM0, N3); }
void zan_nt_zmm_r3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_ZMM0, R3); }
void zan_nt_zmm_b3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_ZMM0, B3); }
void zan_nt_zmm_n3(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_ZMM0, N3); }
void zan_nt_vgpr32_r(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_EAX, R); }
void zan_nt_vgpr32_b(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_EAX, B); }
void zan_nt_vgpr32_n(zan_decoded_inst_s* d) { select_by_mode(d, ZAN_REG_EAX, N); }
// The vgpr64, gpr and dr selectors always use the 64-bit column, so REX bits are added in every
// mode.
void zan_nt_vgpr64_r(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_RAX, R); }
void zan_nt_vgpr64_b(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_RAX, B); }
void zan_nt_vgpr64_n(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_RAX, N); }
void zan_nt_gpr16_r(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_AX, R); }
void zan_nt_gpr16_b(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_AX, B); }
void zan_nt_gpr16_sb(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_AX, SB); }
void zan_nt_gpr32_r(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_EAX, R); }
void zan_nt_gpr32_b(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_EAX, B); }
void zan_nt_gpr32_sb(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_EAX, SB); }
void zan_nt_gpr64_r(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_RAX, R); }
void zan_nt_gpr64_b(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_RAX, B); }
void zan_nt_gpr64_sb(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_RAX, SB); }
// The register number is computed with REX bits and then passed to gpr8 for the byte-register
// mapping.
void zan_nt_gpr8_r(zan_decoded_inst_s* d) { gpr8(d, src_r(ops(d), true)); }
void zan_nt_gpr8_b(zan_decoded_inst_s* d) { gpr8(d, src_b(ops(d), true)); }
void zan_nt_gpr8_sb(zan_decoded_inst_s* d) { gpr8(d, src_sb(ops(d))); }
// MMX and x87 selectors use only the raw 3-bit field; REX bits are ignored.
void zan_nt_mmx_r(zan_decoded_inst_s* d) { zan_storage_set_outreg(ops(d), ZAN_REG_MMX0 + zan_storage_get_reg(ops(d))); }
void zan_nt_mmx_b(zan_decoded_inst_s* d) { zan_storage_set_outreg(ops(d), ZAN_REG_MMX0 + zan_storage_get_rm(ops(d))); }
void zan_nt_x87(zan_decoded_inst_s* d) { zan_storage_set_outreg(ops(d), ZAN_REG_ST0 + zan_storage_get_rm(ops(d))); }
void zan_nt_dr_r(zan_decoded_inst_s* d) { select_wide(d, ZAN_REG_DR0, R); }

// gprv follows eosz fully. gpry raises 16 to 32 bits, and gprz caps 64 at 32 bits. For example,
// gprz_r with eosz 3 selects the 32-bit register.
void zan_nt_gprv_r(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr16_r, zan_nt_gpr32_r, zan_nt_gpr64_r); }
void zan_nt_gprv_b(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr16_b, zan_nt_gpr32_b, zan_nt_gpr64_b); }
void zan_nt_gprv_sb(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr16_sb, zan_nt_gpr32_sb, zan_nt_gpr64_sb); }
void zan_nt_gpry_r(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr32_r, zan_nt_gpr32_r, zan_nt_gpr64_r); }
void zan_nt_gpry_b(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr32_b, zan_nt_gpr32_b, zan_nt_gpr64_b); }
void zan_nt_gprz_r(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr16_r, zan_nt_gpr32_r, zan_nt_gpr32_r); }
void zan_nt_gprz_b(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_gpr16_b, zan_nt_gpr32_b, zan_nt_gpr32_b); }
void zan_nt_vgpry_n(zan_decoded_inst_s* d) { by_eosz(d, zan_nt_vgpr32_n, zan_nt_vgpr32_n, zan_nt_vgpr64_n); }
// oeax keeps EAX for 64-bit operand size, and the others grow to their 64-bit register.
void zan_nt_oeax(zan_decoded_inst_s* d) { fixed_by_eosz(d, ZAN_REG_AX, ZAN_REG_EAX, ZAN_REG_EAX); }
void zan_nt_orax(zan_decoded_inst_s* d) { fixed_by_eosz(d, ZAN_REG_AX, ZAN_REG_EAX, ZAN_REG_RAX); }
void zan_nt_ordx(zan_decoded_inst_s* d) { fixed_by_eosz(d, ZAN_REG_DX, ZAN_REG_EDX, ZAN_REG_RDX); }
void zan_nt_orbp(zan_decoded_inst_s* d) { fixed_by_eosz(d, ZAN_REG_BP, ZAN_REG_EBP, ZAN_REG_RBP); }
void zan_nt_orsp(zan_decoded_inst_s* d) { fixed_by_eosz(d, ZAN_REG_SP, ZAN_REG_ESP, ZAN_REG_RSP); }
// Uses smode, not eosz, so the stack pointer width is independent of operand size.
void zan_nt_srsp(zan_decoded_inst_s* d) {
  fixed_by(d, zan_storage_get_smode(ops(d)), ZAN_REG_SP, ZAN_REG_ESP, ZAN_REG_RSP);
}
void zan_nt_rflags(zan_decoded_inst_s* d) {
  fixed_by(d, zan_storage_get_mode(ops(d)), ZAN_REG_FLAGS, ZAN_REG_EFLAGS, ZAN_REG_RFLAGS);
}
// easz 1, 2 and 3 map to 0, 1 and 2. easz 0 maps to 3, which fixed_by rejects.
void zan_nt_rip(zan_decoded_inst_s* d) {
  const uint32_t easz = zan_storage_get_easz(ops(d));
  fixed_by(d, easz == 0 ? 3 : easz - 1, ZAN_REG_IP, ZAN_REG_EIP, ZAN_REG_RIP);
}

// Only k0 to k7 exist, so reg with either extension bit set pushes n above 7 and fails with the
// general error, not a bad-register error.
void zan_nt_mask_r(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t n = zan_storage_get_reg(o) + 8 * zan_storage_get_rexr(o) + 16 * zan_storage_get_rexrr(o);
  if (n > 7) {
    fail(o);
    return;
  }
  zan_storage_set_outreg(o, ZAN_REG_K0 + n);
}

void zan_nt_mask_b(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (zan_storage_get_rexb(o)) {
    fail(o);
    return;
  }
  zan_storage_set_outreg(o, ZAN_REG_K0 + zan_storage_get_rm(o));
}

// The vexdest field is stored inverted, so vexdest210 7 selects K0. A clear vexdest3 fails.
void zan_nt_mask_n(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (!zan_storage_get_vexdest3(o)) {
    fail(o);
    return;
  }
  zan_storage_set_outreg(o, ZAN_REG_K0 + 7 - zan_storage_get_vexdest210(o));
}

// Only the low three bits of the mask field select the register.
void zan_nt_mask1(zan_decoded_inst_s* d) {
  S* o = ops(d);
  zan_storage_set_outreg(o, ZAN_REG_K0 + (zan_storage_get_mask(o) & 7));
}

// Mask 0 is refused here with a bad-register error, unlike mask1, which accepts it.
void zan_nt_masknot0(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t m = zan_storage_get_mask(o) & 7;
  if (m == 0) {
    bad_register(o);
    return;
  }
  zan_storage_set_outreg(o, ZAN_REG_K0 + m);
}

// Only BND0 to BND3 exist; a larger n, including any with rexr set, is a bad register.
void zan_nt_bnd_r(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t n = zan_storage_get_reg(o) + 8 * zan_storage_get_rexr(o);
  if (n > 3) {
    bad_register(o);
    return;
  }
  zan_storage_set_outreg(o, ZAN_REG_BND0 + n);
}

void zan_nt_bnd_b(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t rm = zan_storage_get_rm(o);
  if (zan_storage_get_rexb(o) || rm > 3) {
    bad_register(o);
    return;
  }
  zan_storage_set_outreg(o, ZAN_REG_BND0 + rm);
}

// Only 0, 2, 3, 4 and 8 are accepted, and CR0+n needs consecutive control-register values. For
// example, reg 0 with rexr 1 gives CR8, while reg 1 is a bad register.
void zan_nt_cr_r(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t n = zan_storage_get_reg(o) + 8 * zan_storage_get_rexr(o);
  if (n == 0 || n == 2 || n == 3 || n == 4 || n == 8) {
    zan_storage_set_outreg(o, ZAN_REG_CR0 + n);
  } else {
    bad_register(o);
  }
}

// The table follows the encoding order of the reg field; 6 and 7 name no segment register.
void zan_nt_seg(zan_decoded_inst_s* d) {
  S* o = ops(d);
  static const uint32_t segs[6] = {ZAN_REG_ES, ZAN_REG_CS, ZAN_REG_SS, ZAN_REG_DS, ZAN_REG_FS, ZAN_REG_GS};
  const uint32_t r = zan_storage_get_reg(o);
  if (r > 5) {
    bad_register(o);
    return;
  }
  zan_storage_set_outreg(o, segs[r]);
}

// The check must precede zan_nt_seg, which would otherwise accept reg 1 as CS.
void zan_nt_seg_mov(zan_decoded_inst_s* d) {
  S* o = ops(d);
  // CS cannot be loaded by MOV.
  if (zan_storage_get_reg(o) == 1) {
    bad_register(o);
    return;
  }
  zan_nt_seg(d);
}

// ---- Operand-size rules ----

void zan_nt_df64(zan_decoded_inst_s* d) {
  // Modes 0 and 1 leave eosz as it was. Mode 2 defaults the operand size to 64 bits, keeps 16 bits
  // for a 66 prefix without REX.W, and sets the df64 flag.
  S* o = ops(d);
  switch (zan_storage_get_mode(o)) {
    case 0: case 1: break;
    case 2:
      size_rule_64(d, false);
      zan_storage_set_df64(o, 1);
      break;
    default: fail(o); break;
  }
}

// Modes other than 2 leave the storage unchanged and never fail, even for invalid modes.
void zan_nt_force64(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (zan_storage_get_mode(o) == 2) {
    zan_storage_set_eosz(o, 3);
    zan_storage_set_osz(o, 0);
  }
}

// Same effect as force64 in mode 2, but modes above 2 fail.
void zan_nt_immune66_loop64(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_mode(o)) {
    case 0: case 1: break;
    case 2:
      zan_storage_set_eosz(o, 3);
      zan_storage_set_osz(o, 0);
      break;
    default: fail(o); break;
  }
}

// The 66 prefix never changes the size: modes 0 and 1 get 32 bits, and mode 2 gets 64 bits only
// with REX.W. osz is cleared afterwards so later rules see no prefix.
void zan_nt_immune66(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_mode(o)) {
    case 0: case 1: zan_storage_set_eosz(o, 2); break;
    case 2: zan_storage_set_eosz(o, zan_storage_get_rexw(o) ? 3 : 2); break;
    default: fail(o); return;
  }
  zan_storage_set_osz(o, 0);
}

// In mode 2 REX.W cannot select 64 bits: the result is 16 bits with a 66 prefix and no REX.W, and
// 32 bits otherwise. osz is kept.
void zan_nt_immune_rexw(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_mode(o)) {
    case 0: case 1: break;
    case 2:
      zan_storage_set_eosz(o, zan_storage_get_osz(o) == 1 && zan_storage_get_rexw(o) == 0 ? 1 : 2);
      break;
    default: fail(o); break;
  }
}

// Differs from immune66 in mode 0, which gets 16 bits.
void zan_nt_ignore66(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_mode(o)) {
    case 0: zan_storage_set_eosz(o, 1); break;
    case 1: zan_storage_set_eosz(o, 2); break;
    case 2: zan_storage_set_eosz(o, zan_storage_get_rexw(o) ? 3 : 2); break;
    default: fail(o); return;
  }
  zan_storage_set_osz(o, 0);
}

void zan_nt_refining66(zan_decoded_inst_s* d) { zan_nt_ignore66(d); }

// The width is fixed by mode alone, with df32 or df64 marking the default, and any 66 prefix is
// discarded.
void zan_nt_cr_width(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_mode(o)) {
    case 0: case 1:
      zan_storage_set_eosz(o, 2);
      zan_storage_set_df32(o, 1);
      break;
    case 2:
      zan_storage_set_eosz(o, 3);
      zan_storage_set_df64(o, 1);
      break;
    default: fail(o); return;
  }
  zan_storage_set_osz(o, 0);
}

// ---- Immediates and branch displacements ----

void zan_nt_uimm8(zan_decoded_inst_s* d) { zan_storage_set_imm_width(ops(d), 8); }
// Same width as uimm8, but the immediate is marked signed.
void zan_nt_simm8(zan_decoded_inst_s* d) {
  zan_storage_set_imm_width(ops(d), 8);
  zan_storage_set_imm0signed(ops(d), 1);
}
// Sets only the 8-bit width and does not mark the immediate signed.
void zan_nt_se_imm8(zan_decoded_inst_s* d) { zan_storage_set_imm_width(ops(d), 8); }
void zan_nt_uimm16(zan_decoded_inst_s* d) { zan_storage_set_imm_width(ops(d), 16); }
void zan_nt_uimm32(zan_decoded_inst_s* d) { zan_storage_set_imm_width(ops(d), 32); }

// The immediate matches the operand size, up to 64 bits for eosz 3.
void zan_nt_uimmv(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_eosz(o)) {
    case 1: zan_storage_set_imm_width(o, 16); break;
    case 2: zan_storage_set_imm_width(o, 32); break;
    case 3: zan_storage_set_imm_width(o, 64); break;
    default: fail(o); break;
  }
}

// Even with 64-bit operand size the immediate stays 32 bits, and it is marked signed.
void zan_nt_simmz(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_eosz(o)) {
    case 1: zan_storage_set_imm_width(o, 16); break;
    case 2: case 3: zan_storage_set_imm_width(o, 32); break;
    default: fail(o); return;
  }
  zan_storage_set_imm0signed(o, 1);
}

// Sets only the dummy field; no immediate width is written.
void zan_nt_uimm8_1(zan_decoded_inst_s* d) { zan_storage_set_dummy(ops(d), 0); }

// No immediate bytes are requested by name, but the width is 8 bits and the value is fixed at 1,
// with a mode check.
void zan_nt_one(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (zan_storage_get_mode(o) > 2) {
    fail(o);
    return;
  }
  zan_storage_set_imm_width(o, 8);
  zan_storage_set_uimm0(o, 1);
}

void zan_nt_brdisp8(zan_decoded_inst_s* d) { zan_storage_set_brdisp_width(ops(d), 8); }
void zan_nt_brdisp32(zan_decoded_inst_s* d) { zan_storage_set_brdisp_width(ops(d), 32); }

// As with simmz, a 64-bit operand size still reads a 32-bit displacement.
void zan_nt_brdispz(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_eosz(o)) {
    case 1: zan_storage_set_brdisp_width(o, 16); break;
    case 2: case 3: zan_storage_set_brdisp_width(o, 32); break;
    default: fail(o); break;
  }
}

// Rewrites hint 1 as 3 and 2 as 4; any value above 2, including 3 and 4, fails. A second call on
// the same storage therefore fails.
void zan_nt_branch_hint(zan_decoded_inst_s* d) {
  S* o = ops(d);
  switch (zan_storage_get_hint(o)) {
    case 0: break;
    case 1: zan_storage_set_hint(o, 3); break;
    case 2: zan_storage_set_hint(o, 4); break;
    default: fail(o); break;
  }
}

// ---- EVEX element size, counts and rounding ----

void zan_nt_esize_8_bits(zan_decoded_inst_s* d) { esize(d, 8); }
// Each esize wrapper passes its element width in bits to esize.
void zan_nt_esize_16_bits(zan_decoded_inst_s* d) { esize(d, 16); }
void zan_nt_esize_32_bits(zan_decoded_inst_s* d) { esize(d, 32); }
void zan_nt_esize_64_bits(zan_decoded_inst_s* d) { esize(d, 64); }

// These force the vector-length code used with embedded rounding: 0 for the 128-bit form and 2 for
// the 512-bit form.
void zan_nt_fix_round_len128(zan_decoded_inst_s* d) {
  if (zan_storage_get_mode(ops(d)) > 2) {
    fail(ops(d));
    return;
  }
  zan_storage_set_vl(ops(d), 0);
}

void zan_nt_fix_round_len512(zan_decoded_inst_s* d) {
  if (zan_storage_get_mode(ops(d)) > 2) {
    fail(ops(d));
    return;
  }
  zan_storage_set_vl(ops(d), 2);
}

// Suppress-all-exceptions is accepted only when the bcrc bit is set.
void zan_nt_sae(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (!zan_storage_get_bcrc(o)) {
    fail(o);
    return;
  }
  zan_storage_set_sae(o, 1);
}

// roundc is the llrc field plus one, so codes 0 to 3 become 1 to 4, and sae is always set.
void zan_nt_avx512_round(zan_decoded_inst_s* d) {
  S* o = ops(d);
  zan_storage_set_roundc(o, zan_storage_get_llrc(o) + 1);
  zan_storage_set_sae(o, 1);
}

// Without bcrc the count is vector bits over element size; for example, vl 2 with es 32 gives
// 512/32 = 16. With bcrc the count is 1 and bcast comes from the table, with the row chosen by
// element size and the column by vl.
void zan_nt_nelem_full(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t es = zan_storage_get_element_size(o);
  const uint32_t vl = zan_storage_get_vl(o);
  if ((es != 16 && es != 32 && es != 64) || vl > 2) {
    fail(o);
    return;
  }
  if (!zan_storage_get_bcrc(o)) {
    zan_storage_set_nelem(o, vector_bits(o) / es);
    return;
  }
  static const uint32_t bcast[3][3] = {{14, 15, 16}, {10, 3, 1}, {11, 13, 5}};
  zan_storage_set_nelem(o, 1);
  zan_storage_set_bcast(o, bcast[es == 16 ? 0 : es == 32 ? 1 : 2][vl]);
}

// Only 32-bit elements are allowed. The count is half the full-vector count (for example, vl 1
// gives 256/64 = 4), and the broadcast table is indexed by vl.
void zan_nt_nelem_half(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t vl = zan_storage_get_vl(o);
  if (zan_storage_get_element_size(o) != 32 || vl > 2) {
    fail(o);
    return;
  }
  if (!zan_storage_get_bcrc(o)) {
    zan_storage_set_nelem(o, vector_bits(o) / 64);
    return;
  }
  static const uint32_t bcast[3] = {22, 10, 3};
  zan_storage_set_nelem(o, 1);
  zan_storage_set_bcast(o, bcast[vl]);
}

// These divide the vector into 1, 2, 4 or 8 memory shares before dividing by the element size.
void zan_nt_nelem_fullmem(zan_decoded_inst_s* d) { nelem_ratio(d, 1); }
void zan_nt_nelem_halfmem(zan_decoded_inst_s* d) { nelem_ratio(d, 2); }
void zan_nt_nelem_quartermem(zan_decoded_inst_s* d) { nelem_ratio(d, 4); }
void zan_nt_nelem_eighthmem(zan_decoded_inst_s* d) { nelem_ratio(d, 8); }

// The count per vl is 1, 4 and 8 for vl 0 to 2, and needs 64-bit elements.
void zan_nt_nelem_movddup(zan_decoded_inst_s* d) {
  S* o = ops(d);
  const uint32_t vl = zan_storage_get_vl(o);
  if (zan_storage_get_element_size(o) != 64 || vl > 2) {
    fail(o);
    return;
  }
  static const uint32_t n[3] = {1, 4, 8};
  zan_storage_set_nelem(o, n[vl]);
}

// Overwrites element_size with 64 and sets the count to 2, whatever earlier esize rules stored.
// Broadcast and vl 3 fail.
void zan_nt_nelem_mem128(zan_decoded_inst_s* d) {
  S* o = ops(d);
  if (zan_storage_get_bcrc(o) || zan_storage_get_vl(o) == 3) {
    fail(o);
    return;
  }
  zan_storage_set_element_size(o, 64);
  zan_storage_set_nelem(o, 2);
}

// Each wrapper passes a fixed element count; only vl 3 is rejected.
void zan_nt_nelem_tuple2(zan_decoded_inst_s* d) { nelem_const(d, 2); }
void zan_nt_nelem_tuple4(zan_decoded_inst_s* d) { nelem_const(d, 4); }
void zan_nt_nelem_tuple1_4x(zan_decoded_inst_s* d) { nelem_const(d, 4); }
void zan_nt_nelem_tuple8(zan_decoded_inst_s* d) { nelem_const(d, 8); }
void zan_nt_nelem_tuple1(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_tuple1_byte(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_tuple1_word(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_scalar(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gscat(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_reader(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_reader_byte(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_reader_word(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_writer_ldop_d(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_writer_ldop_q(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_writer_store(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_writer_store_byte(zan_decoded_inst_s* d) { nelem_const(d, 1); }
void zan_nt_nelem_gpr_writer_store_word(zan_decoded_inst_s* d) { nelem_const(d, 1); }
