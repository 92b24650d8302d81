#pragma once
// Internals of the length decoder shared by its stage files and its generated opcode tables.
#include <cstdint>

#include "internal/ild.h"
#include "zan_enums.h"
#include "zan_operand_storage.h"

// Stage scanners; each reports only through the record.
void zan_ild_take_prefixes(zan_decoded_inst_s* d);
void zan_ild_take_vex_family(zan_decoded_inst_s* d);
void zan_ild_take_vex2(zan_decoded_inst_s* d);
void zan_ild_take_vex3(zan_decoded_inst_s* d);
void zan_ild_take_xop(zan_decoded_inst_s* d);
bool zan_ild_xop_allowed(const zan_decoded_inst_s* d);
void zan_ild_take_evex(zan_decoded_inst_s* d);
void zan_ild_take_vex_opcode(zan_decoded_inst_s* d);
void zan_ild_check_vex_prefixes(zan_decoded_inst_s* d);
void zan_ild_check_vex_mode(zan_decoded_inst_s* d);
void zan_ild_take_opcode(zan_decoded_inst_s* d);
void zan_ild_take_escaped_opcode(zan_decoded_inst_s* d);
void zan_ild_take_modrm(zan_decoded_inst_s* d);
void zan_ild_take_sib(zan_decoded_inst_s* d);
void zan_ild_take_disp(zan_decoded_inst_s* d);
void zan_ild_take_imm(zan_decoded_inst_s* d);
uint32_t zan_ild_lookup_has_modrm(const zan_decoded_inst_s* d);
void zan_ild_lookup_imm_width(zan_decoded_inst_s* d);

// Prefix byte set: bit b % 32 of word b / 32 stands for byte value b.
struct zan_ild_prefix_set_s {
  uint32_t words[8];
};
extern const uint8_t zan_ild_prefix_bytes[12];  // zero-terminated
extern const zan_ild_prefix_set_s zan_ild_prefix_set;
bool zan_ild_prefix_set_test(const zan_ild_prefix_set_s* set, uint32_t byte);

// pp bits of a VEX/EVEX/XOP payload (none, 66, F3, F2) -> vex_prefix code (none, 66, F2, F3).
extern const uint32_t zan_ild_vex_prefix_map[4];

// Width rules of the one-byte and 0F maps; the generated tables name one per opcode.
using zan_ild_disp_fn = void (*)(zan_decoded_inst_s*);
using zan_ild_imm_fn = void (*)(zan_decoded_inst_s*);
extern const uint8_t zan_ild_has_modrm_tables[2][256];
extern const zan_ild_disp_fn zan_ild_disp_fns[2][256];
extern const zan_ild_imm_fn zan_ild_imm_fns[2][256];

void zan_ild_disp_none(zan_decoded_inst_s* d);
void zan_ild_disp_rel8(zan_decoded_inst_s* d);
void zan_ild_disp_relz(zan_decoded_inst_s* d);
void zan_ild_disp_moffs(zan_decoded_inst_s* d);
void zan_ild_disp_near_branch(zan_decoded_inst_s* d);
void zan_ild_disp_group_c7(zan_decoded_inst_s* d);
void zan_ild_imm_none(zan_decoded_inst_s* d);
void zan_ild_imm_ib(zan_decoded_inst_s* d);
void zan_ild_imm_iw(zan_decoded_inst_s* d);
void zan_ild_imm_iz(zan_decoded_inst_s* d);
void zan_ild_imm_iz_df64(zan_decoded_inst_s* d);
void zan_ild_imm_iv(zan_decoded_inst_s* d);
void zan_ild_imm_enter(zan_decoded_inst_s* d);
void zan_ild_imm_group_c7(zan_decoded_inst_s* d);
void zan_ild_imm_group_f6(zan_decoded_inst_s* d);
void zan_ild_imm_group_f7(zan_decoded_inst_s* d);
void zan_ild_imm_0f78(zan_decoded_inst_s* d);

// Address form [asz][mode] (0 16-bit, 1 32-bit, 2 64-bit addressing) and the displacement bytes and
// SIB presence a ModRM byte implies in each form, indexed [form][mod][rm].
extern const uint8_t zan_ild_ea_mode[2][3];
extern const uint8_t zan_ild_disp_bytes[3][4][8];
extern const uint8_t zan_ild_has_sib[3][4][8];

// Operand-byte width by size code 0-3: z caps at 32 bits, v follows the size.
extern const uint32_t zan_ild_width_z[4];
extern const uint32_t zan_ild_width_v[4];

// Shorthands over the record for the stage files.
inline zan_operand_storage_s* zan_ild_ops(zan_decoded_inst_s* d) { return &d->_operands; }
inline const zan_operand_storage_s* zan_ild_ops(const zan_decoded_inst_s* d) { return &d->_operands; }
// The byte at position i; callers have checked i < max_bytes.
inline uint8_t zan_ild_byte(const zan_decoded_inst_s* d, uint32_t i) { return d->_byte_array[i]; }
inline uint32_t zan_ild_pos(const zan_decoded_inst_s* d) { return d->_decoded_length; }
inline void zan_ild_set_pos(zan_decoded_inst_s* d, uint32_t p) {
  d->_decoded_length = static_cast<uint8_t>(p);
}
inline uint32_t zan_ild_max(const zan_decoded_inst_s* d) { return zan_storage_get_max_bytes(&d->_operands); }
inline bool zan_ild_mode64(const zan_decoded_inst_s* d) { return zan_storage_get_mode(&d->_operands) == 2; }
inline void zan_ild_set_error(zan_decoded_inst_s* d, zan_error_enum_t e) { zan_storage_set_error(&d->_operands, e); }
