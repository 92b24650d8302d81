// VEX 0F map: the pattern keys and template indices of its finders, and whole decodes of VEX 0F
// instructions the assembler cannot be asked for (VEX.W1 on forms that ignore W, the 6E/7E move
// forms that GNU as never picks, vector lengths and vvvv values that no form accepts, other modes
// and chips).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/zan.h"
#include "zan_finders.h"
#include "zan_key_builders.h"

namespace {

// The inputs a VEX 0F finder reads, as the length decoder leaves them.
struct Vex {
  // The stored order differs from the VEX pp bits, where 10 is F3 and 11 is F2. The 0F 2A row with
  // prefix 2 expects template 2493, the same one that the bytes c5 eb 2a c8 (pp 11) decode to in
  // 32-bit mode.
  uint32_t prefix = 0;  // 0 none, 1 66, 2 F2, 3 F3
  // Nonzero sets mod 3, the register form; zero sets mod 0, a memory form.
  uint32_t mod3 = 1;
  // VEX.L as a number: 0 is 128-bit and 1 is 256-bit. Rows also pass 2 and 3. 0F 58 F3, a scalar
  // form, still finds 3018 with vl3, while 0F 58 66 with vl2 finds nothing.
  uint32_t vl = 0;
  // True writes vexdest3 1 and vexdest210 7, which together are vvvv 1111 and name no register.
  bool vvvv1111 = true;  // false: vexdest3 0, vexdest210 0
  // Judged by the whole decodes below, mode 2 selects the same templates as 64-bit mode and mode 1
  // those of 32-bit mode (0F 2A F2 gives 2495 and 2493).
  uint32_t mode = 2;
  uint32_t rexw = 0;
  // ModRM.reg, which the group opcodes 71, 73 and AE use to choose an instruction.
  uint32_t reg = 0;
};

// Builds a record the way the length decoder would leave it for a VEX 0F instruction, without
// decoding any bytes. The record is zeroed first, so inputs the Vex struct does not cover, such as
// the osz and rep inputs of the 0F AE key, stay 0.
zan_decoded_inst_s VexRecord(const Vex& v, uint32_t opcode) {
  zan_decoded_inst_s d;
  std::memset(&d, 0, sizeof d);
  zan_operand_storage_s* o = &d._operands;
  // vexvalid 1 together with map 1 places the record in the VEX 0F map that every finder here
  // serves.
  zan_storage_set_vexvalid(o, 1);
  zan_storage_set_map(o, 1);
  zan_storage_set_nominal_opcode(o, opcode);
  zan_storage_set_vex_prefix(o, v.prefix);
  zan_storage_set_mod(o, v.mod3 ? 3 : 0);
  zan_storage_set_vl(o, v.vl);
  zan_storage_set_vexdest3(o, v.vvvv1111 ? 1 : 0);
  zan_storage_set_vexdest210(o, v.vvvv1111 ? 7 : 0);
  zan_storage_set_mode(o, v.mode);
  zan_storage_set_rexw(o, v.rexw);
  zan_storage_set_reg(o, v.reg);
  return d;
}

using Finder = uint32_t (*)(const zan_decoded_inst_s*);
using KeyFn = uint64_t (*)(const zan_decoded_inst_s*);

// One row: the inputs, the key builder the opcode's finder uses, its expected key, the finder and
// the expected template index.
struct KeyCase {
  const char* what;
  uint32_t opcode;
  Vex in;
  KeyFn key;
  uint64_t want_key;
  Finder finder;
  uint32_t want_index;  // 0: no template
};

// Rows list Vex fields in declaration order (prefix, mod3, vl, vvvv1111, mode, rexw, reg); omitted
// fields keep their defaults. 0F 10 F3 in register form finds 3338 with vvvv 1111 and with 0000,
// although the keys differ (3313 and 3217), while the memory form with 0000 finds nothing. The key
// for 0F 58, 60 and C4 with 66, register form and vl0 is 305 each time, so the finder, not the
// key, tells these opcodes apart.
const KeyCase kKeyCases[] = {
    {"0F 10 F3 reg vl0 vvvv 1111", 0x10, {3, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 3313, zan_find_vex_0f_op10, 3338},
    {"0F 10 F3 mem vl0 vvvv 1111", 0x10, {3, 0, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 3297, zan_find_vex_0f_op10, 3337},
    {"0F 10 F3 mem names a vvvv register", 0x10, {3, 0, 0, false}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 3201, zan_find_vex_0f_op10, 0},
    {"0F 10 F3 reg any vvvv", 0x10, {3, 1, 0, false}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 3217, zan_find_vex_0f_op10, 3338},
    {"0F 10 none reg vl1", 0x10, {0, 1, 1, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 4337, zan_find_vex_0f_op10, 3666},
    {"0F 10 none reg vvvv not 1111", 0x10, {0, 1, 0, false}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 145, zan_find_vex_0f_op10, 0},
    {"0F 58 F2 reg vl1", 0x58, {2, 1, 1}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 1585, zan_find_vex_0f_op58, 3265},
    {"0F 58 F2 reg vl0", 0x58, {2, 1, 0}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 561, zan_find_vex_0f_op58, 3265},
    {"0F 58 F3 mem vl3", 0x58, {3, 0, 3}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 3873, zan_find_vex_0f_op58, 3018},
    {"0F 58 66 reg vl0", 0x58, {1, 1, 0}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 305, zan_find_vex_0f_op58, 3541},
    {"0F 58 66 reg vl2", 0x58, {1, 1, 2}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 2353, zan_find_vex_0f_op58, 0},
    {"0F 2A F2 reg mode1 W1", 0x2A, {2, 1, 0, true, 1, 1}, zan_key_map_mod3_mode_rexw_vexvalid_vex_prefix, 4529, zan_find_vex_0f_op2a, 2493},
    {"0F 2A F2 reg mode2 W0", 0x2A, {2, 1, 0, true, 2, 0}, zan_key_map_mod3_mode_rexw_vexvalid_vex_prefix, 4433, zan_find_vex_0f_op2a, 2495},
    {"0F 2A F2 reg mode2 W1", 0x2A, {2, 1, 0, true, 2, 1}, zan_key_map_mod3_mode_rexw_vexvalid_vex_prefix, 4561, zan_find_vex_0f_op2a, 2497},
    {"0F 2A no prefix", 0x2A, {0, 1, 0, true, 2, 1}, zan_key_map_mod3_mode_rexw_vexvalid_vex_prefix, 465, zan_find_vex_0f_op2a, 0},
    {"0F 2C F3 reg mode2 W1", 0x2C, {3, 1, 0, true, 2, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix, 26577, zan_find_vex_0f_op2c, 3261},
    {"0F 2C F3 reg vvvv named", 0x2C, {3, 1, 0, false, 2, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix, 25809, zan_find_vex_0f_op2c, 0},
    {"0F 2E F2", 0x2E, {2, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix, 2289, zan_find_vex_0f_op2e, 0},
    {"0F 13 none mem", 0x13, {0, 0, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 225, zan_find_vex_0f_op13, 3255},
    {"0F 13 none reg", 0x13, {0, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 241, zan_find_vex_0f_op13, 0},
    {"0F 50 none mem", 0x50, {0, 0, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 225, zan_find_vex_0f_op50, 0},
    {"0F 60 66 reg vl0", 0x60, {1, 1, 0}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 305, zan_find_vex_0f_op60, 3623},
    {"0F 60 66 mem vl1", 0x60, {1, 0, 1}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 1313, zan_find_vex_0f_op60, 3624},
    {"0F 60 no prefix", 0x60, {0, 1, 0}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 49, zan_find_vex_0f_op60, 0},
    {"0F 71 reg2", 0x71, {1, 1, 0, true, 2, 0, 2}, zan_key_map_mod3_reg_vexvalid_vex_prefix_vl, 2385, zan_find_vex_0f_op71, 3314},
    {"0F 71 reg3", 0x71, {1, 1, 0, true, 2, 0, 3}, zan_key_map_mod3_reg_vexvalid_vex_prefix_vl, 2417, zan_find_vex_0f_op71, 0},
    {"0F 71 mem reg2", 0x71, {1, 0, 0, true, 2, 0, 2}, zan_key_map_mod3_reg_vexvalid_vex_prefix_vl, 2369, zan_find_vex_0f_op71, 0},
    {"0F 73 reg7 vl1", 0x73, {1, 1, 1, true, 2, 0, 7}, zan_key_map_mod3_reg_vexvalid_vex_prefix_vl, 10737, zan_find_vex_0f_op73, 2577},
    {"0F 77 vl0", 0x77, {0, 1, 0, true}, zan_key_map_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 113, zan_find_vex_0f_op77, 3483},
    {"0F 77 vl1", 0x77, {0, 1, 1, true}, zan_key_map_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 2161, zan_find_vex_0f_op77, 2514},
    {"0F 77 66", 0x77, {1, 1, 0, true}, zan_key_map_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 625, zan_find_vex_0f_op77, 0},
    {"0F 6E reg mode2 W1", 0x6E, {1, 1, 0, true, 2, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 10193, zan_find_vex_0f_op6e, 2651},
    {"0F 6E reg mode1 W1", 0x6E, {1, 1, 0, true, 1, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 10161, zan_find_vex_0f_op6e, 2455},
    {"0F 6E reg mode2 W0", 0x6E, {1, 1, 0, true, 2, 0}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 10065, zan_find_vex_0f_op6e, 2459},
    {"0F 6E reg mode2 W1 vl1", 0x6E, {1, 1, 1, true, 2, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 42961, zan_find_vex_0f_op6e, 0},
    {"0F 7E F3 mem mode0 W1", 0x7E, {3, 0, 0, true, 0, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 26497, zan_find_vex_0f_op7e, 2654},
    {"0F 7E 66 mem mode2 W1", 0x7E, {1, 0, 0, true, 2, 1}, zan_key_map_mod3_mode_rexw_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 10177, zan_find_vex_0f_op7e, 2652},
    {"0F 12 none reg vvvv 0000", 0x12, {0, 1, 0, false}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 145, zan_find_vex_0f_op12, 3636},
    {"0F 12 66 reg vvvv 0000", 0x12, {1, 1, 0, false}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1169, zan_find_vex_0f_op12, 0},
    {"0F 12 none reg vl1", 0x12, {0, 1, 1, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 4337, zan_find_vex_0f_op12, 0},
    {"0F AE reg2", 0xAE, {0, 0, 0, true, 2, 0, 2}, zan_key_map_mod3_osz_reg_rep_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 14465, zan_find_vex_0f_opae, 3621},
    {"0F AE reg3", 0xAE, {0, 0, 0, true, 2, 0, 3}, zan_key_map_mod3_osz_reg_rep_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 14529, zan_find_vex_0f_opae, 3558},
    {"0F AE register form", 0xAE, {0, 1, 0, true, 2, 0, 2}, zan_key_map_mod3_osz_reg_rep_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 14481, zan_find_vex_0f_opae, 0},
    {"0F AE vl1", 0xAE, {0, 0, 1, true, 2, 0, 2}, zan_key_map_mod3_osz_reg_rep_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 276609, zan_find_vex_0f_opae, 0},
    {"0F C2 F3 reg vl1", 0xC2, {3, 1, 1}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 1841, zan_find_vex_0f_opc2, 3614},
    {"0F C4 66 reg vl0", 0xC4, {1, 1, 0}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 305, zan_find_vex_0f_opc4, 3098},
    {"0F C4 66 reg vl1", 0xC4, {1, 1, 1}, zan_key_map_mod3_vexvalid_vex_prefix_vl, 1329, zan_find_vex_0f_opc4, 0},
    {"0F C5", 0xC5, {1, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1265, zan_find_vex_0f_opc5, 2536},
    {"0F C5 vl1", 0xC5, {1, 1, 1, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 5361, zan_find_vex_0f_opc5, 0},
    {"0F C5 mem", 0xC5, {1, 0, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1249, zan_find_vex_0f_opc5, 0},
    {"0F F7", 0xF7, {1, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1265, zan_find_vex_0f_opf7, 2314},
    {"0F D6", 0xD6, {1, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1265, zan_find_vex_0f_opd6, 2657},
    {"0F E7 register form", 0xE7, {1, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1265, zan_find_vex_0f_ope7, 0},
    {"0F E7 mem vl0", 0xE7, {1, 0, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 1249, zan_find_vex_0f_ope7, 4179},
    {"0F E7 mem vl1", 0xE7, {1, 0, 1, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 5345, zan_find_vex_0f_ope7, 4180},
    {"0F D7 vl1", 0xD7, {1, 1, 1, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 5361, zan_find_vex_0f_opd7, 2661},
    {"0F F0 F2 reg", 0xF0, {2, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 2289, zan_find_vex_0f_opf0, 0},
    {"0F F0 F2 mem vl1", 0xF0, {2, 0, 1, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 6369, zan_find_vex_0f_opf0, 2999},
    {"0F 70 no prefix", 0x70, {0, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 241, zan_find_vex_0f_op70, 0},
    {"0F 6F F2", 0x6F, {2, 1, 0, true}, zan_key_map_mod3_vexdest210_7_vexdest3_vexvalid_vex_prefix_vl, 2289, zan_find_vex_0f_op6f, 0},
};

// Calls each key builder and finder directly on a built record, with no byte decode, so a failure
// points at the key value or the pattern lookup and not at the length decoder.
TEST(Vex0fFinders, StatedKeysSelectStatedTemplates) {
  for (const KeyCase& c : kKeyCases) {
    const zan_decoded_inst_s d = VexRecord(c.in, c.opcode);
    EXPECT_EQ(c.key(&d), c.want_key) << c.what;
    EXPECT_EQ(c.finder(&d), c.want_index) << c.what;
  }
}

// zan_find_inst dispatches on map and opcode. A null slot of the map array resolves to entry 0 of
// the template table, which is the same entry that index 0 stands for in the tables above.
TEST(Vex0fFinders, DispatcherReachesTheMapArrayAndItsNullSlots) {
  zan_tables_init();
  // 0F 58 66 reg vl0 through the dispatcher; 0F 18 and 0F FF are null slots of the array.
  zan_decoded_inst_s d = VexRecord({1, 1, 0}, 0x58);
  zan_find_inst(&d);
  EXPECT_EQ(d._inst, &zan_template_table[3541]);
  // Each of these opcodes must end at entry 0 rather than at some other template.
  for (uint32_t op : {0x18u, 0x40u, 0xFFu, 0x0Fu}) {
    zan_decoded_inst_s n = VexRecord({1, 1, 0}, op);
    zan_find_inst(&n);
    EXPECT_EQ(n._inst, &zan_template_table[0]) << std::hex << op;
  }
}

// Whole decodes from bytes.
struct DecodeCase {
  // Hex text, turned into bytes by ildtest::Hex.
  const char* bytes;
  uint32_t mode;
  const char* iform;  // nullptr: the decode must fail with `error`
  // Compared only when iform is nullptr; successful rows leave it at NONE.
  zan_error_enum_t error = ZAN_ERROR_NONE;
  uint32_t template_index = 0;  // checked when nonzero
};

// Traced example: c5 f9 6e c8 is two-byte VEX. f9 holds R 1, vvvv 1111, L 0 and pp 01 (66), and
// ModRM c8 is mod 11, reg 1, rm 0. It gives template 2459 in 64-bit mode and 2455 in 32-bit mode.
// The three-byte c4 e1 f9 sets W1, which gives VMOVQ 2651 in 64-bit mode but stays at 2455 in
// 32-bit mode. In c5 b8 77, b8 leaves vvvv 0111, which names a register, so VZEROUPPER is refused.
const DecodeCase kDecodes[] = {
    // VEX.W1 (three-byte form) where W is ignored: the same templates as W0.
    {"c4 e1 f4 58 c2", ildtest::kMode64, "VADDPS_YMMqq_YMMqq_YMMqq"},
    {"c4 c1 7d fe 44 24 08", ildtest::kMode64, "VPADDD_YMMqq_YMMqq_MEMqq"},
    {"c4 41 fc 28 c7", ildtest::kMode64, "VMOVAPS_YMMqq_YMMqq_28"},
    {"c4 e1 fe 6f 00", ildtest::kMode64, "VMOVDQU_YMMqq_MEMqq"},
    // the 6E/7E forms with W1 in 64-bit mode and in 32-bit mode (W ignored there)
    {"c4 e1 f9 6e 00", ildtest::kMode64, "VMOVQ_XMMdq_MEMq_6E", ZAN_ERROR_NONE, 2650},
    {"c4 e1 f9 7e 08", ildtest::kMode64, "VMOVQ_MEMq_XMMq_7E", ZAN_ERROR_NONE, 2652},
    {"c4 e1 f9 6e c8", ildtest::kMode64, "VMOVQ_XMMdq_GPR64q", ZAN_ERROR_NONE, 2651},
    {"c5 f9 6e c8", ildtest::kMode64, "VMOVD_XMMdq_GPR32d", ZAN_ERROR_NONE, 2459},
    {"c5 f9 6e c8", ildtest::kMode32, "VMOVD_XMMdq_GPR32d", ZAN_ERROR_NONE, 2455},
    {"c4 e1 f9 6e c8", ildtest::kMode32, "VMOVD_XMMdq_GPR32d", ZAN_ERROR_NONE, 2455},
    {"c5 f9 7e c8", ildtest::kMode32, "VMOVD_GPR32d_XMMd", ZAN_ERROR_NONE, 2457},
    {"c4 e1 fa 7e 00", ildtest::kMode64, "VMOVQ_XMMdq_MEMq_7E", ZAN_ERROR_NONE, 2654},
    // the conversions with a general register: pairs of templates by mode and W
    {"c5 eb 2a c8", ildtest::kMode32, "VCVTSI2SD_XMMdq_XMMdq_GPR32d", ZAN_ERROR_NONE, 2493},
    {"c5 eb 2a c8", ildtest::kMode64, "VCVTSI2SD_XMMdq_XMMdq_GPR32d", ZAN_ERROR_NONE, 2495},
    {"c4 e1 eb 2a c8", ildtest::kMode64, "VCVTSI2SD_XMMdq_XMMdq_GPR64q", ZAN_ERROR_NONE, 2497},
    {"c4 e1 fa 2c c1", ildtest::kMode64, "VCVTTSS2SI_GPR64q_XMMd", ZAN_ERROR_NONE, 3261},
    // forms that do not exist: VEX.L1 on 128-bit-only forms, a vvvv register where none is named,
    // the register form of a store-only opcode, a missing prefix
    {"c5 fd 6e c8", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    {"c5 fd c5 c1 03", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    {"c5 f0 28 c2", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    {"c5 f8 2b c1", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    {"c5 f8 fe c1", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    {"c5 f8 77", ildtest::kMode64, "VZEROUPPER", ZAN_ERROR_NONE, 3483},
    {"c5 fc 77", ildtest::kMode64, "VZEROALL", ZAN_ERROR_NONE, 2514},
    {"c5 b8 77", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    {"c5 f8 ae 10", ildtest::kMode64, "VLDMXCSR_MEMd", ZAN_ERROR_NONE, 3621},
    {"c5 f8 ae d0", ildtest::kMode64, nullptr, ZAN_ERROR_GENERAL_ERROR},
    // 32-bit mode: the same tables
    {"c5 f4 58 c2", ildtest::kMode32, "VADDPS_YMMqq_YMMqq_YMMqq"},
    {"c5 f5 ef 00", ildtest::kMode32, "VPXOR_YMMqq_YMMqq_MEMqq"},
};

TEST(Vex0fDecode, BytesDecodeToTheirForms) {
  zan_tables_init();
  for (const DecodeCase& c : kDecodes) {
    const std::vector<uint8_t> b = ildtest::Hex(c.bytes);
    // ZAN_CHIP_ALL keeps chip admission out of these results; the chip test below covers it
    // separately.
    zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode, ZAN_CHIP_ALL);
    const zan_error_enum_t err = zan_decode_bytes(&d, b.data(), static_cast<uint32_t>(b.size()));
    // Failing rows check only the error code, because no template or length exists to compare.
    if (c.iform == nullptr) {
      EXPECT_EQ(err, c.error) << c.bytes;
      continue;
    }
    ASSERT_EQ(err, ZAN_ERROR_NONE) << c.bytes;
    // The whole hex string must decode as exactly one instruction.
    EXPECT_EQ(d._decoded_length, b.size()) << c.bytes;
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform) << c.bytes;
    if (c.template_index != 0) {
      EXPECT_EQ(d._inst, &zan_template_table[c.template_index]) << c.bytes;
    }
  }
}

// The analyzer decodes with KITE: it has AVX and AVX2 but not the AVX-512 mask instructions; a
// chip of an older generation has no AVX at all.
TEST(Vex0fDecode, ChipsAdmitTheirVectorExtensions) {
  // A plain TEST outside any fixture, so it initializes the tables itself.
  zan_tables_init();
  struct ChipCase {
    const char* bytes;
    zan_chip_enum_t chip;
    zan_error_enum_t want;
  };
  // The same vpaddd bytes pass on four chips. The vaddps bytes that pass on KITE fail on GANNET
  // with INVALID_FOR_CHIP, an error distinct from the GENERAL_ERROR of an encoding with no form,
  // so only the chip separates those rows.
  const ChipCase cases[] = {
      {"c5 f4 58 c2", ZAN_CHIP_KITE, ZAN_ERROR_NONE},           // vaddps ymm (AVX)
      {"c5 f5 fe c2", ZAN_CHIP_KITE, ZAN_ERROR_NONE},           // vpaddd ymm (AVX2)
      {"c5 f8 77", ZAN_CHIP_KITE, ZAN_ERROR_NONE},              // vzeroupper
      {"c5 f5 fe c2", ZAN_CHIP_WREN, ZAN_ERROR_NONE},
      {"c5 f5 fe c2", ZAN_CHIP_LARK, ZAN_ERROR_NONE},
      {"c5 f5 fe c2", ZAN_CHIP_KITE_SERVER, ZAN_ERROR_NONE},
      {"c5 f4 58 c2", ZAN_CHIP_GANNET, ZAN_ERROR_INVALID_FOR_CHIP},
  };
  for (const ChipCase& c : cases) {
    const std::vector<uint8_t> b = ildtest::Hex(c.bytes);
    // 64-bit mode for every row; only the chip varies.
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, c.chip);
    EXPECT_EQ(zan_decode_bytes(&d, b.data(), static_cast<uint32_t>(b.size())), c.want)
        << c.bytes << " on " << zan_chip_enum_t2str(c.chip);
  }
}

// Operands land in the registers the encoding names: ModRM.reg, VEX.vvvv, ModRM.rm, with the high
// registers of VEX.R, VEX.B and vvvv bit 3; the shifts by an immediate write vvvv.
TEST(Vex0fDecode, OperandsComeFromRegVvvvAndRm) {
  // A plain TEST, so the tables are initialized here as well.
  zan_tables_init();
  struct OpCase {
    const char* bytes;
    std::vector<zan_reg_enum_t> regs;
  };
  // Traced example: in c4 41 34 58 c7, byte 41 has inverted R and B clear, so R and B are 1, with
  // map 1. Byte 34 gives W0, vvvv 0110 (register 9 once inverted), L1 and no prefix. ModRM c7
  // gives reg 0 plus R = 8 and rm 7 plus B = 15. In c5 fa 11 ca, vvvv 1111 reads as register 0, so
  // the middle operand is xmm0. In c5 e9 72 f1 05, ModRM.reg 6 picks the shift, and vvvv, inverted
  // to 0010, is the destination xmm2.
  const OpCase cases[] = {
      {"c4 41 34 58 c7", {ZAN_REG_YMM8, ZAN_REG_YMM9, ZAN_REG_YMM15}},  // vaddps ymm8, ymm9, ymm15
      {"c5 f1 ef d3", {ZAN_REG_XMM2, ZAN_REG_XMM1, ZAN_REG_XMM3}},      // vpxor xmm2, xmm1, xmm3
      {"c5 e9 72 f1 05", {ZAN_REG_XMM2, ZAN_REG_XMM1}},                  // vpslld xmm2, xmm1, 5
      {"c5 fa 11 ca", {ZAN_REG_XMM2, ZAN_REG_XMM0, ZAN_REG_XMM1}},      // {store} vmovss xmm2, xmm0, xmm1
      {"c4 c1 79 7e c5", {ZAN_REG_R13D, ZAN_REG_XMM0}},                  // vmovd r13d, xmm0
  };
  for (const OpCase& c : cases) {
    const std::vector<uint8_t> b = ildtest::Hex(c.bytes);
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
    ASSERT_EQ(zan_decode_bytes(&d, b.data(), static_cast<uint32_t>(b.size())), ZAN_ERROR_NONE) << c.bytes;
    // Operand slots are read in order as ZAN_OPERAND_REG0 plus i. Each row lists only as many
    // registers as it checks, so the shift row stops at two.
    for (size_t i = 0; i < c.regs.size(); ++i) {
      EXPECT_EQ(zan_decoded_inst_get_reg(&d, static_cast<uint32_t>(ZAN_OPERAND_REG0 + i)), c.regs[i])
          << c.bytes << " operand " << i;
    }
  }
}

}  // namespace
