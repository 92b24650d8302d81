// Length decoder: prefixes, encodings, maps, operand bytes and the fields each leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "ild_test_util.h"

namespace {

using namespace ildtest;

// One row of the decode table: an input byte string with its mode settings, and the results the
// decoder is expected to give for it. Decodes checks the row's status, length and error, then
// reads back each field listed in the row.
struct IldCase {
  // Used both as the gtest parameter name, through the generator at the instantiation, and as the
  // start of PrintTo output. Names must therefore be unique and made only of letters, digits and
  // underscores, or the suite fails to instantiate.
  const char* name;
  // One of kMode16, kMode32 or kMode64, passed to RunIld. The mode changes how bytes are read: C4
  // 00 decodes as a two-byte instruction in kMode32, but the same C4 starts a five-byte VEX form
  // in kMode64.
  uint32_t mode;
  // Zero or one of the chip constants below. The XOP rows show that it matters: 8F E8 78 A2 C1 10
  // decodes to length 6 with 0, kChipAmd or kChipAll, but to length 2 with vexvalid 0 under
  // kChipKite.
  uint32_t chip;
  // Passed to RunIld. In the table it is true only together with kMode16: C5 F8 77 then gives
  // ZAN_ERROR_INVALID_MODE, while the same bytes with false decode with vexvalid 1.
  bool realmode;
  // Hex byte pairs separated by spaces, turned into the input buffer by Hex before decoding.
  const char* bytes;
  uint32_t status;  // 0 length found or another error stored, 1 out of bytes, 2 bad map
  // Compared with r.length(). When status is 1 this need not equal the input size: "C5 F8" in
  // kMode64 expects 1, "66 66" expects 2, and "62 F1 7C 48" expects 0.
  uint32_t length;
  // Compared with r.error(); 0 where no error is expected. This can be nonzero while status is 0.
  // For example, evex_v_prime_outside_64bit stores ZAN_ERROR_BAD_EVEX_V_PRIME and still reports
  // length 6.
  uint32_t error;
  // Only the fields listed here are checked; any other field of the result is left unexamined. An
  // empty list, as in the prefix-before-VEX rows, checks just status, length and error.
  std::vector<FieldWant> fields;
};

// gtest finds this overload by argument-dependent lookup because it sits in the same namespace as
// IldCase. It prints a failing parameter as its name plus its hex input, e.g. "jmp_rel8 [EB FE]",
// instead of a raw byte dump.
void PrintTo(const IldCase& c, std::ostream* os) { *os << c.name << " [" << c.bytes << "]"; }

// Short local copies of the chip constants so the table rows stay compact. A row uses 0 where no
// chip constant is chosen.
constexpr uint32_t kChipOsprey = ZAN_CHIP_OSPREY;
constexpr uint32_t kChipKite = ZAN_CHIP_KITE;
constexpr uint32_t kChipAmd = ZAN_CHIP_AMD;
constexpr uint32_t kChipAll = ZAN_CHIP_ALL;

// Each row becomes one Decodes test through ValuesIn. Rows are grouped by the decoder stage they
// exercise, and several rows feed the same bytes under different mode or chip values to pin down
// exactly where the results diverge.
const IldCase kCases[] = {
    // ---- legacy prefixes ----
    {"f2_f3_last_wins", kMode64, 0, false, "F2 F3 90", 0, 3, 0,
     {ILD_FIELD(rep, 3), ILD_FIELD(ild_f2, 1), ILD_FIELD(ild_f3, 1), ILD_FIELD(first_f2f3, 2),
      ILD_FIELD(last_f2f3, 3), ILD_FIELD(nprefixes, 2)}},
    {"f2_f3_on_kite_last_wins", kMode64, kChipKite, false, "F2 F3 90", 0, 3, 0, {ILD_FIELD(rep, 3)}},
    {"f2_f3_on_osprey_first_wins", kMode32, kChipOsprey, false, "F2 F3 90", 0, 3, 0,
     {ILD_FIELD(rep, 2), ILD_FIELD(mode_first_prefix, 1)}},
    {"lock_osz_asz_rep", kMode64, 0, false, "F0 66 67 F3 01 00", 0, 6, 0,
     {ILD_FIELD(lock, 1), ILD_FIELD(osz, 1), ILD_FIELD(prefix66, 1), ILD_FIELD(asz, 1), ILD_FIELD(rep, 3),
      ILD_FIELD(nprefixes, 4), ILD_FIELD(pos_nominal_opcode, 4), ILD_FIELD(pos_modrm, 5)}},
    {"segments_64bit_only_fs_gs_count", kMode64, 0, false, "2E 3E 64 8B 00", 0, 5, 0,
     {ILD_FIELD(hint, 2), ILD_FIELD(nseg_prefixes, 3), ILD_FIELD(ild_seg, 0x64), ILD_FIELD(seg_ovd, 4)}},
    {"segments_ignored_in_64bit", kMode64, 0, false, "26 36 8B 00", 0, 4, 0,
     {ILD_FIELD(nseg_prefixes, 2), ILD_FIELD(ild_seg, 0), ILD_FIELD(seg_ovd, 0), ILD_FIELD(hint, 0)}},
    {"last_segment_wins_32bit", kMode32, 0, false, "64 2E 8B 00", 0, 4, 0,
     {ILD_FIELD(seg_ovd, 1), ILD_FIELD(ild_seg, 0x2E), ILD_FIELD(hint, 1)}},
    {"ss_override_32bit", kMode32, 0, false, "36 8B 00", 0, 3, 0, {ILD_FIELD(seg_ovd, 6)}},
    {"es_override_16bit", kMode16, 0, false, "26 8B 07", 0, 3, 0, {ILD_FIELD(seg_ovd, 3)}},
    {"gs_override_64bit", kMode64, 0, false, "65 48 8B 00", 0, 4, 0,
     {ILD_FIELD(seg_ovd, 5), ILD_FIELD(rexw, 1)}},
    // ---- REX placement ----
    {"rex_then_legacy_prefix_is_dropped", kMode64, 0, false, "48 66 90", 0, 3, 0,
     {ILD_FIELD(rex, 0), ILD_FIELD(rexw, 0), ILD_FIELD(nrexes, 1), ILD_FIELD(nprefixes, 2), ILD_FIELD(osz, 1)}},
    {"legacy_prefix_then_rex_counts", kMode64, 0, false, "66 48 90", 0, 3, 0,
     {ILD_FIELD(rex, 1), ILD_FIELD(rexw, 1), ILD_FIELD(nrexes, 1), ILD_FIELD(nprefixes, 2)}},
    {"last_of_two_rex_counts", kMode64, 0, false, "48 41 90", 0, 3, 0,
     {ILD_FIELD(rex, 1), ILD_FIELD(rexw, 0), ILD_FIELD(rexb, 1), ILD_FIELD(nrexes, 2)}},
    {"rex_bits", kMode64, 0, false, "4F 8B 04 24", 0, 4, 0,
     {ILD_FIELD(rexw, 1), ILD_FIELD(rexr, 1), ILD_FIELD(rexx, 1), ILD_FIELD(rexb, 1)}},
    {"rex_before_lock_is_dropped", kMode64, 0, false, "48 F0 01 00", 0, 4, 0,
     {ILD_FIELD(rex, 0), ILD_FIELD(lock, 1), ILD_FIELD(nrexes, 1)}},
    {"rex_byte_is_inc_in_32bit", kMode32, 0, false, "40", 0, 1, 0,
     {ILD_FIELD(nprefixes, 0), ILD_FIELD(map, 0), ILD_FIELD(nominal_opcode, 0x40), ILD_FIELD(srm, 0)}},
    {"rex_byte_is_dec_in_16bit", kMode16, 0, false, "66 4F", 0, 2, 0,
     {ILD_FIELD(nprefixes, 1), ILD_FIELD(nominal_opcode, 0x4F), ILD_FIELD(srm, 7), ILD_FIELD(rex, 0)}},
    // ---- VEX, EVEX, XOP and their legacy aliases outside 64-bit mode ----
    {"c4_is_les_in_32bit", kMode32, 0, false, "C4 00", 0, 2, 0,
     {ILD_FIELD(vexvalid, 0), ILD_FIELD(map, 0), ILD_FIELD(nominal_opcode, 0xC4), ILD_FIELD(modrm_byte, 0)}},
    {"c4_is_vex_in_64bit", kMode64, 0, false, "C4 00 00 00 00", 0, 5, 0,
     {ILD_FIELD(vexvalid, 1), ILD_FIELD(map, 0), ILD_FIELD(rexr, 1), ILD_FIELD(rexx, 1), ILD_FIELD(rexb, 1),
      ILD_FIELD(nominal_opcode, 0), ILD_FIELD(pos_nominal_opcode, 3)}},
    {"c5_is_lds_in_32bit", kMode32, 0, false, "C5 08", 0, 2, 0,
     {ILD_FIELD(vexvalid, 0), ILD_FIELD(nominal_opcode, 0xC5)}},
    {"vex2_in_32bit", kMode32, 0, false, "C5 C8 58 C1", 0, 4, 0,
     {ILD_FIELD(vexvalid, 1), ILD_FIELD(map, 1), ILD_FIELD(nominal_opcode, 0x58), ILD_FIELD(rexr, 0),
      ILD_FIELD(vexdest3, 1), ILD_FIELD(vexdest210, 1), ILD_FIELD(vl, 0), ILD_FIELD(vex_prefix, 0),
      ILD_FIELD(srm, 0)}},
    {"vex2_fields_64bit", kMode64, 0, false, "C5 7D 58 C1", 0, 4, 0,
     {ILD_FIELD(rexr, 1), ILD_FIELD(vexdest3, 1), ILD_FIELD(vexdest210, 7), ILD_FIELD(vl, 1),
      ILD_FIELD(vex_prefix, 1)}},
    {"vex3_fields_and_map", kMode64, 0, false, "C4 A2 F5 00 C1", 0, 5, 0,
     {ILD_FIELD(vexvalid, 1), ILD_FIELD(map, 2), ILD_FIELD(rexr, 0), ILD_FIELD(rexx, 1), ILD_FIELD(rexb, 0),
      ILD_FIELD(rexw, 1), ILD_FIELD(vexdest3, 1), ILD_FIELD(vexdest210, 6), ILD_FIELD(vl, 1),
      ILD_FIELD(vex_prefix, 1)}},
    {"vex3_rexb_only_in_64bit", kMode32, 0, false, "C4 C2 79 00 C1", 0, 5, 0,
     {ILD_FIELD(rexb, 0), ILD_FIELD(rexr, 0), ILD_FIELD(rexx, 0), ILD_FIELD(map, 2)}},
    {"vex3_map3_takes_imm8", kMode64, 0, false, "C4 E3 79 0F C1 03", 0, 6, 0,
     {ILD_FIELD(map, 3), ILD_FIELD(imm_width, 8), ILD_FIELD(uimm0, 3), ILD_FIELD(vex_prefix, 1)}},
    {"vex_pp_f2_f3", kMode64, 0, false, "C5 FB 58 C1", 0, 4, 0, {ILD_FIELD(vex_prefix, 2)}},
    {"vex_0f77_has_no_modrm", kMode64, 0, false, "C5 F8 77", 0, 3, 0,
     {ILD_FIELD(has_modrm, 0), ILD_FIELD(nominal_opcode, 0x77)}},
    {"vex_0fc2_takes_imm8", kMode64, 0, false, "C5 F0 C2 C2 01", 0, 5, 0, {ILD_FIELD(imm_width, 8)}},
    {"bound_in_32bit", kMode32, 0, false, "62 00", 0, 2, 0,
     {ILD_FIELD(vexvalid, 0), ILD_FIELD(nominal_opcode, 0x62)}},
    {"evex_in_32bit", kMode32, 0, false, "62 F1 7C 48 58 C1", 0, 6, 0,
     {ILD_FIELD(vexvalid, 2), ILD_FIELD(map, 1), ILD_FIELD(vl, 2), ILD_FIELD(llrc, 2), ILD_FIELD(vexdest4, 0),
      ILD_FIELD(ubit, 1), ILD_FIELD(rexrr, 0), ILD_FIELD(rexb, 0)}},
    {"evex_v_prime_outside_64bit", kMode32, 0, false, "62 F1 7C 40 58 C1", 0, 6, ZAN_ERROR_BAD_EVEX_V_PRIME,
     {ILD_FIELD(vexdest4, 1), ILD_FIELD(vexvalid, 2)}},
    {"evex_v_prime_in_64bit", kMode64, 0, false, "62 F1 7C 40 58 C1", 0, 6, 0, {ILD_FIELD(vexdest4, 1)}},
    {"evex_payload_bits", kMode64, 0, false, "62 72 FD BD 58 C1", 0, 6, 0,
     {ILD_FIELD(rexr, 1), ILD_FIELD(rexx, 0), ILD_FIELD(rexb, 0), ILD_FIELD(rexrr, 0), ILD_FIELD(map, 2),
      ILD_FIELD(rexw, 1), ILD_FIELD(vexdest3, 1), ILD_FIELD(vexdest210, 7), ILD_FIELD(vex_prefix, 1),
      ILD_FIELD(zeroing, 1), ILD_FIELD(vl, 1), ILD_FIELD(bcrc, 1), ILD_FIELD(vexdest4, 0), ILD_FIELD(mask, 5)}},
    {"evex_r_prime", kMode64, 0, false, "62 E1 7C 48 58 C1", 0, 6, 0, {ILD_FIELD(rexrr, 1)}},
    {"evex_map3_takes_imm8", kMode64, 0, false, "62 F3 7D 48 03 C1 05", 0, 7, 0,
     {ILD_FIELD(map, 3), ILD_FIELD(imm_width, 8), ILD_FIELD(uimm0, 5)}},
    {"evex_u_clear_then_legacy_opcode", kMode64, 0, false, "62 F1 78 48 58 90", 0, 6, ZAN_ERROR_BAD_EVEX_UBIT,
     {ILD_FIELD(vexvalid, 0), ILD_FIELD(ubit, 0), ILD_FIELD(map, 0), ILD_FIELD(nominal_opcode, 0x90)}},
    {"evex_u_clear_out_of_bytes_wins", kMode64, 0, false, "62 F1 78 48 58", 1, 5, ZAN_ERROR_BUFFER_TOO_SHORT,
     {ILD_FIELD(out_of_bytes, 1)}},
    {"evex_map0_prefix_opcode_is_undefined", kMode64, 0, false, "62 F0 7C 48 66 C0", 0, 6,
     ZAN_ERROR_GENERAL_ERROR, {ILD_FIELD(map, 0)}},
    {"pop_when_reg_is_0", kMode32, 0, false, "8F C0", 0, 2, 0,
     {ILD_FIELD(vexvalid, 0), ILD_FIELD(nominal_opcode, 0x8F)}},
    {"xop_not_for_kite", kMode64, kChipKite, false, "8F E8 78 A2 C1 10", 0, 2, 0,
     {ILD_FIELD(vexvalid, 0), ILD_FIELD(nominal_opcode, 0x8F)}},
    {"xop_for_chip_0", kMode64, 0, false, "8F E8 78 A2 C1 10", 0, 6, 0,
     {ILD_FIELD(vexvalid, 3), ILD_FIELD(map, 8), ILD_FIELD(imm_width, 8), ILD_FIELD(nominal_opcode, 0xA2),
      ILD_FIELD(esrc, 1)}},
    {"xop_for_amd", kMode64, kChipAmd, false, "8F E8 78 A2 C1 10", 0, 6, 0, {ILD_FIELD(vexvalid, 3)}},
    {"xop_for_all", kMode64, kChipAll, false, "8F E8 78 A2 C1 10", 0, 6, 0, {ILD_FIELD(vexvalid, 3)}},
    {"xop_map9_no_imm_32bit", kMode32, 0, false, "8F E9 78 80 C1", 0, 5, 0,
     {ILD_FIELD(map, 9), ILD_FIELD(imm_width, 0), ILD_FIELD(rexb, 0)}},
    {"xop_map10_imm32", kMode64, 0, false, "8F EA 78 10 C0 11 22 33 44", 0, 9, 0,
     {ILD_FIELD(map, 10), ILD_FIELD(imm_width, 32), ILD_FIELD(uimm0, 0x44332211)}},
    {"xop_bad_map", kMode64, 0, false, "8F EB 78 00 C0", 2, 5, ZAN_ERROR_BAD_MAP,
     {ILD_FIELD(map, 12), ILD_FIELD(vexvalid, 3)}},
    {"osz_before_vex", kMode64, 0, false, "66 C5 F8 77", 0, 4, ZAN_ERROR_BAD_LEGACY_PREFIX, {}},
    {"rep_before_vex", kMode32, 0, false, "F3 C5 F8 77", 0, 4, ZAN_ERROR_BAD_LEGACY_PREFIX, {}},
    {"rex_before_vex", kMode64, 0, false, "48 C5 F8 77", 0, 4, ZAN_ERROR_BAD_REX_PREFIX, {}},
    {"rex_and_osz_before_vex", kMode64, 0, false, "66 48 C5 F8 77", 0, 5, ZAN_ERROR_BAD_REX_PREFIX, {}},
    {"rex_before_evex", kMode64, 0, false, "40 62 F1 7C 48 58 C1", 0, 7, ZAN_ERROR_BAD_REX_PREFIX, {}},
    {"lock_seg_asz_before_vex_allowed", kMode64, 0, false, "67 64 C5 F8 77", 0, 5, 0, {ILD_FIELD(asz, 1)}},
    {"vex_in_real_mode", kMode16, 0, true, "C5 F8 77", 0, 3, ZAN_ERROR_INVALID_MODE, {}},
    {"vex_in_protected_16bit", kMode16, 0, false, "C5 F8 77", 0, 3, 0, {ILD_FIELD(vexvalid, 1)}},
    {"legacy_prefix_and_real_mode", kMode16, 0, true, "66 C5 F8 77", 0, 4, ZAN_ERROR_INVALID_MODE, {}},
    // ---- escapes and maps ----
    {"map_0f", kMode64, 0, false, "0F A2", 0, 2, 0,
     {ILD_FIELD(map, 1), ILD_FIELD(nominal_opcode, 0xA2), ILD_FIELD(pos_nominal_opcode, 1), ILD_FIELD(srm, 2)}},
    {"map_0f38", kMode64, 0, false, "0F 38 00 C1", 0, 4, 0,
     {ILD_FIELD(map, 2), ILD_FIELD(nominal_opcode, 0), ILD_FIELD(pos_nominal_opcode, 1), ILD_FIELD(pos_modrm, 3)}},
    {"map_0f3a_imm8", kMode64, 0, false, "66 0F 3A 0F C1 03", 0, 6, 0,
     {ILD_FIELD(map, 3), ILD_FIELD(imm_width, 8), ILD_FIELD(uimm0, 3), ILD_FIELD(pos_imm, 5)}},
    {"bad_map_0f39", kMode64, 0, false, "0F 39 00 C0", 2, 4, ZAN_ERROR_BAD_MAP,
     {ILD_FIELD(map, 12), ILD_FIELD(nominal_opcode, 0)}},
    {"bad_map_0f3f", kMode32, 0, false, "0F 3F 00 C0", 2, 4, ZAN_ERROR_BAD_MAP, {ILD_FIELD(map, 12)}},
    {"amd3dnow_register", kMode64, 0, false, "0F 0F C1 B4", 0, 4, 0,
     {ILD_FIELD(map, 7), ILD_FIELD(amd3dnow, 1), ILD_FIELD(nominal_opcode, 0xB4), ILD_FIELD(srm, 7),
      ILD_FIELD(imm_width, 0)}},
    {"amd3dnow_memory", kMode64, 0, false, "0F 0F 40 10 9E", 0, 5, 0,
     {ILD_FIELD(nominal_opcode, 0x9E), ILD_FIELD(disp, 0x10)}},
    {"amd3dnow_sib_disp32_32bit", kMode32, 0, false, "0F 0F 84 98 11 22 33 44 9E", 0, 9, 0,
     {ILD_FIELD(nominal_opcode, 0x9E), ILD_FIELD(disp, 0x44332211)}},
    {"amd3dnow_missing_suffix", kMode64, 0, false, "0F 0F C1", 1, 3, ZAN_ERROR_BUFFER_TOO_SHORT,
     {ILD_FIELD(nominal_opcode, 0x0F)}},
    {"undefined_0f04", kMode64, 0, false, "0F 04 C0", 0, 3, ZAN_ERROR_GENERAL_ERROR, {}},
    {"undefined_0fff", kMode32, 0, false, "0F FF C0", 0, 3, ZAN_ERROR_GENERAL_ERROR, {}},
    // ---- ModRM, SIB, displacement ----
    {"sib_no_base_disp32", kMode64, 0, false, "8B 04 25 11 22 33 44", 0, 7, 0,
     {ILD_FIELD(has_sib, 1), ILD_FIELD(sibbase, 5), ILD_FIELD(sibindex, 4), ILD_FIELD(disp_width, 32),
      ILD_FIELD(pos_sib, 2), ILD_FIELD(pos_disp, 3)}},
    {"rip_relative", kMode64, 0, false, "8B 05 11 22 33 44", 0, 6, 0,
     {ILD_FIELD(mod, 0), ILD_FIELD(rm, 5), ILD_FIELD(has_sib, 0), ILD_FIELD(disp_width, 32)}},
    {"negative_disp8", kMode64, 0, false, "8B 40 F0", 0, 3, 0, {ILD_FIELD(disp_width, 8)}},
    {"sib_base5_mod1_disp8", kMode64, 0, false, "8B 44 25 10", 0, 4, 0, {ILD_FIELD(disp_width, 8)}},
    {"asz_16bit_form_in_32bit", kMode32, 0, false, "67 8B 06 34 12", 0, 5, 0,
     {ILD_FIELD(disp_width, 16), ILD_FIELD(disp, 0x1234), ILD_FIELD(has_sib, 0)}},
    {"asz_32bit_form_in_16bit", kMode16, 0, false, "67 8B 04 25 11 22 33 44", 0, 8, 0,
     {ILD_FIELD(has_sib, 1), ILD_FIELD(disp_width, 32)}},
    {"form16_bp_disp8", kMode16, 0, false, "8B 46 12", 0, 3, 0, {ILD_FIELD(disp_width, 8)}},
    {"form16_disp16_alone", kMode16, 0, false, "8B 06 34 12", 0, 4, 0, {ILD_FIELD(disp_width, 16)}},
    {"form16_rm4_has_no_sib", kMode16, 0, false, "8B 04", 0, 2, 0, {ILD_FIELD(has_sib, 0)}},
    {"cr_move_ignores_mod", kMode64, 0, false, "0F 20 05", 0, 3, 0,
     {ILD_FIELD(has_modrm, 2), ILD_FIELD(disp_width, 0), ILD_FIELD(has_sib, 0)}},
    {"dr_move_ignores_mod", kMode32, 0, false, "0F 23 04", 0, 3, 0, {ILD_FIELD(has_modrm, 2)}},
    // ---- immediates and branch displacements ----
    {"osz_imm16_in_32bit", kMode32, 0, false, "66 B8 34 12", 0, 4, 0, {ILD_FIELD(imm_width, 16)}},
    {"rexw_imm64", kMode64, 0, false, "48 B8 11 22 33 44 55 66 77 88", 0, 10, 0,
     {ILD_FIELD(imm_width, 64), ILD_FIELD(pos_imm, 2)}},
    {"push_imm32_in_64bit", kMode64, 0, false, "68 11 22 33 44", 0, 5, 0, {ILD_FIELD(imm_width, 32)}},
    {"push_osz_imm16_in_64bit", kMode64, 0, false, "66 68 11 22", 0, 4, 0, {ILD_FIELD(imm_width, 16)}},
    {"call_osz_ignored_in_64bit", kMode64, 0, false, "66 E8 11 22 33 44", 0, 6, 0, {ILD_FIELD(disp_width, 32)}},
    {"call_osz_rel16_in_32bit", kMode32, 0, false, "66 E8 11 22", 0, 4, 0,
     {ILD_FIELD(disp_width, 16), ILD_FIELD(disp, 0x2211)}},
    {"call_rel16_in_16bit", kMode16, 0, false, "E8 11 22", 0, 3, 0, {ILD_FIELD(disp_width, 16)}},
    {"jcc_rel32_osz_in_64bit", kMode64, 0, false, "66 0F 85 11 22 33 44", 0, 7, 0, {ILD_FIELD(disp_width, 32)}},
    {"jcc_rel16_in_32bit", kMode32, 0, false, "66 0F 85 11 22", 0, 5, 0, {ILD_FIELD(disp_width, 16)}},
    {"jmp_rel8", kMode64, 0, false, "EB FE", 0, 2, 0, {ILD_FIELD(disp_width, 8)}},
    {"jrcxz", kMode64, 0, false, "E3 10", 0, 2, 0, {ILD_FIELD(disp_width, 8)}},
    {"xbegin_rel32", kMode32, 0, false, "C7 F8 11 22 33 44", 0, 6, 0,
     {ILD_FIELD(disp_width, 32), ILD_FIELD(imm_width, 0)}},
    {"mov_c7_imm32", kMode32, 0, false, "C7 C0 11 22 33 44", 0, 6, 0,
     {ILD_FIELD(disp_width, 0), ILD_FIELD(imm_width, 32)}},
    {"mov_c7_rexw_imm32", kMode64, 0, false, "48 C7 40 08 FF FF FF FF", 0, 8, 0, {ILD_FIELD(imm_width, 32)}},
    {"test_f6_imm8", kMode64, 0, false, "F6 C0 12", 0, 3, 0, {ILD_FIELD(imm_width, 8)}},
    {"not_f6_no_imm", kMode64, 0, false, "F6 D0", 0, 2, 0, {ILD_FIELD(imm_width, 0)}},
    {"test_f7_imm32", kMode64, 0, false, "F7 C0 11 22 33 44", 0, 6, 0, {ILD_FIELD(imm_width, 32)}},
    {"test_f7_osz_imm16", kMode64, 0, false, "66 F7 C0 11 22", 0, 5, 0, {ILD_FIELD(imm_width, 16)}},
    {"neg_f7_no_imm", kMode64, 0, false, "F7 D8", 0, 2, 0, {ILD_FIELD(imm_width, 0)}},
    {"enter_two_immediates", kMode64, 0, false, "C8 11 22 33", 0, 4, 0,
     {ILD_FIELD(imm_width, 16), ILD_FIELD(imm1_bytes, 1), ILD_FIELD(uimm0, 0x2211), ILD_FIELD(uimm1, 0x33),
      ILD_FIELD(pos_imm, 1), ILD_FIELD(pos_imm1, 3)}},
    {"extrq_two_imm8", kMode64, 0, false, "66 0F 78 C0 01 02", 0, 6, 0,
     {ILD_FIELD(imm_width, 8), ILD_FIELD(uimm0, 1), ILD_FIELD(uimm1, 2), ILD_FIELD(pos_imm1, 5)}},
    {"insertq_two_imm8", kMode64, 0, false, "F2 0F 78 C1 01 02", 0, 6, 0, {ILD_FIELD(imm1_bytes, 1)}},
    {"vmread_no_imm", kMode64, 0, false, "0F 78 C0", 0, 3, 0, {ILD_FIELD(imm_width, 0)}},
    {"imm8_upper_nibble", kMode64, 0, false, "04 F3", 0, 2, 0, {ILD_FIELD(esrc, 15), ILD_FIELD(uimm0, 0xF3)}},
    {"ret_imm16", kMode64, 0, false, "C2 08 00", 0, 3, 0, {ILD_FIELD(imm_width, 16)}},
    {"far_call_32bit", kMode32, 0, false, "9A 11 22 33 44 55 66", 0, 7, 0,
     {ILD_FIELD(disp_width, 32), ILD_FIELD(imm_width, 16), ILD_FIELD(uimm0, 0x6655)}},
    {"far_jmp_osz_32bit", kMode32, 0, false, "66 EA 11 22 33 44", 0, 6, 0, {ILD_FIELD(disp_width, 16)}},
    {"far_call_16bit", kMode16, 0, false, "9A 11 22 33 44", 0, 5, 0, {ILD_FIELD(disp_width, 16)}},
    {"aam_imm8", kMode32, 0, false, "D4 0A", 0, 2, 0, {ILD_FIELD(imm_width, 8)}},
    {"bt_imm8_0f", kMode64, 0, false, "0F BA E0 03", 0, 4, 0, {ILD_FIELD(imm_width, 8)}},
    // ---- moffs ----
    {"moffs64", kMode64, 0, false, "A1 11 22 33 44 55 66 77 88", 0, 9, 0,
     {ILD_FIELD(disp_width, 64), ILD_FIELD(has_modrm, 0)}},
    {"moffs64_store_rexw", kMode64, 0, false, "48 A3 11 22 33 44 55 66 77 88", 0, 10, 0,
     {ILD_FIELD(disp_width, 64)}},
    {"moffs32_asz_in_64bit", kMode64, 0, false, "67 A0 11 22 33 44", 0, 6, 0, {ILD_FIELD(disp_width, 32)}},
    {"moffs32", kMode32, 0, false, "A1 11 22 33 44", 0, 5, 0, {ILD_FIELD(disp_width, 32)}},
    {"moffs16_asz_in_32bit", kMode32, 0, false, "67 A2 11 22", 0, 4, 0, {ILD_FIELD(disp_width, 16)}},
    {"moffs16", kMode16, 0, false, "A3 11 22", 0, 3, 0, {ILD_FIELD(disp_width, 16)}},
    {"moffs_osz_does_not_matter", kMode64, 0, false, "66 A1 11 22 33 44 55 66 77 88", 0, 10, 0,
     {ILD_FIELD(disp_width, 64)}},
    // ---- running out of bytes ----
    {"empty_buffer", kMode64, 0, false, "", 1, 0, ZAN_ERROR_BUFFER_TOO_SHORT, {ILD_FIELD(out_of_bytes, 1)}},
    {"prefixes_only", kMode64, 0, false, "66 66", 1, 2, ZAN_ERROR_BUFFER_TOO_SHORT, {ILD_FIELD(nprefixes, 2)}},
    {"vex2_last_byte_64bit", kMode64, 0, false, "C5", 1, 1, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"vex2_no_opcode_64bit", kMode64, 0, false, "C5 F8", 1, 1, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"vex2_last_byte_32bit", kMode32, 0, false, "C5", 1, 0, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"vex3_no_opcode", kMode64, 0, false, "C4 E2 79", 1, 1, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"evex_short_payload", kMode64, 0, false, "62 F1 7C 48", 1, 0, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"bound_check_needs_byte_32bit", kMode32, 0, false, "62", 1, 0, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"xop_check_needs_byte", kMode64, 0, false, "8F", 1, 0, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"xop_short_payload", kMode64, 0, false, "8F E8 78", 1, 1, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    // The later steps still run: the ModRM step takes the lone 0F as its byte.
    {"escape_alone", kMode64, 0, false, "0F", 1, 1, ZAN_ERROR_BUFFER_TOO_SHORT,
     {ILD_FIELD(pos_nominal_opcode, 1)}},
    {"escape_0f38_alone", kMode64, 0, false, "0F 38", 1, 2, ZAN_ERROR_BUFFER_TOO_SHORT, {ILD_FIELD(map, 2)}},
    {"modrm_missing", kMode64, 0, false, "8B", 1, 1, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"sib_missing", kMode64, 0, false, "8B 04", 1, 2, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"disp_short", kMode64, 0, false, "8B 05 11 22 33", 1, 2, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    {"imm1_missing", kMode64, 0, false, "C8 11 22", 1, 3, ZAN_ERROR_BUFFER_TOO_SHORT, {}},
    // The undefined slot's GENERAL_ERROR is stored after the ModRM step ran out of bytes.
    {"undefined_slot_and_short", kMode64, 0, false, "0F 04", 1, 2, ZAN_ERROR_GENERAL_ERROR,
     {ILD_FIELD(out_of_bytes, 1)}},
};

// The fixture is empty; TEST_P and INSTANTIATE_TEST_SUITE_P need a TestWithParam type to bind the
// IldCase parameter to.
class IldFields : public ::testing::TestWithParam<IldCase> {};

// Runs a single table row through the decoder and compares each expected column.
TEST_P(IldFields, Decodes) {
  const IldCase& c = GetParam();
  // The row's bytes, mode, chip and realmode flag are handed to RunIld. Every later check reads
  // from the IldResult it returns.
  const IldResult r = RunIld(Hex(c.bytes), c.mode, c.chip, c.realmode);
  // Status is compared first. Because EXPECT_EQ does not stop the test, a wrong status still
  // reports the length, error and field mismatches that follow.
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.length(), c.length);
  EXPECT_EQ(r.error(), c.error);
  // Each FieldWant reads its own value from r.ops() through get. The field name is streamed into
  // the message, so a failure says which field differed, e.g. "field rep".
  for (const FieldWant& f : c.fields) EXPECT_EQ(f.get(r.ops()), f.want) << "field " << f.name;
}

// The name generator turns each row's const char* name into the test's suffix, giving test names
// such as Cases/IldFields.Decodes/jmp_rel8 rather than numeric indices.
INSTANTIATE_TEST_SUITE_P(Cases, IldFields, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<IldCase>& info) { return std::string(info.param.name); });

// Displacements are sign-extended; immediates are zero-extended.
TEST(IldValues, DisplacementSignExtendsImmediateZeroExtends) {
  // The disp8 byte F0 is sign-extended to 64 bits: 0xF0 is -16, stored as 0xFFFFFFFFFFFFFFF0.
  IldResult r = RunIld(Hex("8B 40 F0"), kMode64);
  EXPECT_EQ(zan_storage_get_disp(r.ops()), static_cast<uint64_t>(int64_t{-16}));
  // A disp32 with its top bit set, bytes 00 00 00 80, read little-endian as 0x80000000, extends to
  // 0xFFFFFFFF80000000.
  r = RunIld(Hex("8B 80 00 00 00 80"), kMode64);
  EXPECT_EQ(zan_storage_get_disp(r.ops()), 0xFFFFFFFF80000000ull);
  // In kMode32 the 67 prefix selects the 16-bit ModRM form, so FE FF is a disp16 of 0xFFFE, which
  // reads back as -2 across all 64 bits.
  r = RunIld(Hex("67 8B 87 FE FF"), kMode32);
  EXPECT_EQ(zan_storage_get_disp(r.ops()), static_cast<uint64_t>(int64_t{-2}));
  // The moffs form in kMode64 reads all eight bytes little-endian, so the top byte F1 appears
  // unchanged as the high byte of the value.
  r = RunIld(Hex("A1 88 77 66 55 44 33 22 F1"), kMode64);
  EXPECT_EQ(zan_storage_get_disp(r.ops()), 0xF122334455667788ull);
  // An imm32 of FF FF FF FF stays 0xFFFFFFFF rather than being sign-extended, unlike the disp32
  // case above.
  r = RunIld(Hex("05 FF FF FF FF"), kMode64);
  EXPECT_EQ(zan_storage_get_uimm0(r.ops()), 0xFFFFFFFFull);
  // With REX.W, B8 takes a full imm64, read little-endian into uimm0 exactly as the moffs
  // displacement was.
  r = RunIld(Hex("48 B8 88 77 66 55 44 33 22 F1"), kMode64);
  EXPECT_EQ(zan_storage_get_uimm0(r.ops()), 0xF122334455667788ull);
}

// Exactly the eleven legacy prefixes, and 40-4F in 64-bit mode only, are taken as prefixes.
TEST(IldPrefixes, PrefixByteSet) {
  // The eleven bytes that must count as prefixes in every mode. Whether F0, 66, 67, F2 and F3 are
  // listed once each here matters only for membership, not for counting.
  const std::vector<uint8_t> legacy = {0xF0, 0x66, 0x67, 0xF2, 0xF3, 0x2E, 0x3E, 0x26, 0x36, 0x64, 0x65};
  // Checks 3 modes × 256 bytes, 768 decodes in total. Each decode must report exactly one prefix
  // or none.
  for (uint32_t mode : {kMode16, kMode32, kMode64}) {
    for (uint32_t b = 0; b < 256; ++b) {
      bool prefix = false;
      for (uint8_t l : legacy) prefix = prefix || l == b;
      // Bytes 40 through 4F are added to the set only in kMode64. For example, 0x48 expects
      // nprefixes 1 in kMode64 and 0 in kMode16 or kMode32.
      if (mode == kMode64 && (b & 0xF0) == 0x40) prefix = true;
      // 0x90 follows the byte under test, so a prefix byte still has an opcode after it. Bytes
      // outside the set, such as 0F, then act as the instruction themselves and must report 0
      // prefixes.
      const IldResult r = RunIld({static_cast<uint8_t>(b), 0x90}, mode);
      // The message carries the byte and the mode, so a failure names the exact pair out of the
      // 768 decodes.
      EXPECT_EQ(zan_storage_get_nprefixes(r.ops()), prefix ? 1u : 0u) << "byte " << b << " mode " << mode;
    }
  }
}

// Feeds zan_ild_cvt_mode every input from 0 through 7. Only 1, 2 and 4 give a nonzero result: 1
// gives 2, while 2 and 4 both give 1.
TEST(IldModes, CvtMode) {
  EXPECT_EQ(zan_ild_cvt_mode(1), 2u);
  EXPECT_EQ(zan_ild_cvt_mode(2), 1u);
  EXPECT_EQ(zan_ild_cvt_mode(4), 1u);
  // The inputs 3, 5, 6, 0 and 7, which are not among 1, 2 and 4, all map to 0. Any change that
  // lets one of them through would fail here.
  EXPECT_EQ(zan_ild_cvt_mode(3), 0u);
  EXPECT_EQ(zan_ild_cvt_mode(5), 0u);
  EXPECT_EQ(zan_ild_cvt_mode(6), 0u);
  EXPECT_EQ(zan_ild_cvt_mode(0), 0u);
  EXPECT_EQ(zan_ild_cvt_mode(7), 0u);
}

}  // namespace
