// The 0F map's SSE/MMX opcodes 70-7F, C2, C4-C6 and D0-FF: how the mandatory prefixes (none, 66, F3,
// F2), MOD, REX.W, the mode and the ModRM reg field choose the template, which forms have none, and
// what the chosen templates capture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/eff_sizes.h"
#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/tables_init.h"

namespace {

std::string HexText(const std::vector<uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (uint8_t b : bytes) {
    s += ' ';
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

uint32_t TemplateIndex(const zan_decoded_inst_s& d) {
  return static_cast<uint32_t>(d._inst - zan_inst_table_base());
}

class Legacy0F70ToFEDecode : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

// Raw bytes to template index (0: no template, the decode fails with GENERAL_ERROR). The index, not
// only the iform, is checked: several rows share an iform (the MOVD rows of 0F 7E per mode).
struct IndexCase {
  uint32_t mode;
  std::vector<uint8_t> bytes;
  uint32_t index;
  const char* iform;
};

TEST_F(Legacy0F70ToFEDecode, PrefixesModeAndRexWChooseTheTemplateRow) {
  using ildtest::kMode16;
  using ildtest::kMode32;
  using ildtest::kMode64;
  const std::vector<IndexCase> cases = {
      // 66 alone picks the XMM form; F2 or F3 leaves these opcodes without a template
      {kMode64, {0x66, 0x0f, 0xfe, 0xc1}, 1382, "PADDD_XMMdq_XMMdq"},
      {kMode64, {0x0f, 0xfe, 0x00}, 1379, "PADDD_MMXq_MEMq"},
      {kMode64, {0x66, 0x48, 0x0f, 0xfe, 0xc1}, 1382, "PADDD_XMMdq_XMMdq"},  // REX.W is not an input
      {kMode64, {0xf3, 0x0f, 0xef, 0xc1}, 0, nullptr},
      {kMode64, {0xf2, 0x66, 0x0f, 0xef, 0xc1}, 0, nullptr},
      {kMode64, {0x66, 0xf2, 0x0f, 0xef, 0xc1}, 0, nullptr},
      {kMode64, {0xf3, 0x0f, 0xc4, 0xc0, 0x01}, 0, nullptr},
      // shift groups: REG picks the operation, only register forms, the byte shifts only with 66
      {kMode64, {0x0f, 0x73, 0xd8, 0x01}, 0, nullptr},
      {kMode64, {0x66, 0x0f, 0x73, 0xf8, 0x01}, 705, "PSLLDQ_XMMdq_IMMb"},
      {kMode64, {0x66, 0x0f, 0x73, 0xd8, 0x01}, 1749, "PSRLDQ_XMMdq_IMMb"},
      {kMode64, {0x0f, 0x73, 0xd0, 0x01}, 1031, "PSRLQ_MMXq_IMMb"},
      {kMode64, {0x0f, 0x71, 0x10, 0x01}, 0, nullptr},
      {kMode64, {0x0f, 0x72, 0xc0, 0x01}, 0, nullptr},
      {kMode64, {0x0f, 0x72, 0xe0, 0x01}, 78, "PSRAD_MMXq_IMMb"},
      {kMode64, {0x66, 0x0f, 0x71, 0xf0, 0x01}, 1636, "PSLLW_XMMdq_IMMb"},
      {kMode64, {0xf3, 0x0f, 0x71, 0xf0, 0x01}, 0, nullptr},
      // EMMS takes no prefix; MOD is not an input
      {kMode64, {0x0f, 0x77}, 1505, "EMMS"},
      {kMode64, {0x66, 0x0f, 0x77}, 0, nullptr},
      {kMode64, {0xf3, 0x0f, 0x77}, 0, nullptr},
      // one MOD form only
      {kMode64, {0x0f, 0xd7, 0x00}, 0, nullptr},
      {kMode64, {0x0f, 0xc5, 0x00, 0x01}, 0, nullptr},
      {kMode64, {0x66, 0x0f, 0xf7, 0x00}, 0, nullptr},
      {kMode64, {0x0f, 0xe7, 0xc0}, 0, nullptr},
      {kMode64, {0x66, 0x0f, 0xe7, 0x00}, 407, "MOVNTDQ_MEMdq_XMMdq"},
      {kMode64, {0x66, 0x0f, 0xd7, 0xc1}, 969, "PMOVMSKB_GPR32_XMMdq"},
      // no prefix is the single-precision SSE form, 66 the double-precision one
      {kMode64, {0x0f, 0xc6, 0xc1, 0x00}, 1265, "SHUFPS_XMMps_XMMps_IMMb"},
      {kMode64, {0x66, 0x0f, 0xc6, 0xc1, 0x00}, 1531, "SHUFPD_XMMpd_XMMpd_IMMb"},
      {kMode64, {0x0f, 0xff, 0xc0}, 0, nullptr},
      // F2 and F3 decide before 66
      {kMode64, {0x66, 0xf2, 0x0f, 0x70, 0xc1, 0x00}, 1609, "PSHUFLW_XMMdq_XMMdq_IMMb"},
      {kMode64, {0xf3, 0x66, 0x0f, 0x70, 0xc1, 0x00}, 928, "PSHUFHW_XMMdq_XMMdq_IMMb"},
      {kMode64, {0x66, 0xf3, 0x0f, 0x7f, 0x00}, 851, "MOVDQU_MEMdq_XMMdq"},
      {kMode64, {0x66, 0xf2, 0x0f, 0xc2, 0xc1, 0x00}, 913, "CMPSD_XMM_XMMsd_XMMsd_IMMb"},
      {kMode64, {0x66, 0x0f, 0xc2, 0x00, 0x00}, 1657, "CMPPD_XMMpd_MEMpd_IMMb"},
      // prefixes an opcode has no instruction for
      {kMode64, {0x0f, 0xe6, 0xc1}, 0, nullptr},
      {kMode64, {0x0f, 0x7c, 0xc1}, 0, nullptr},
      {kMode64, {0xf3, 0x0f, 0x7c, 0xc1}, 0, nullptr},
      {kMode64, {0xf2, 0x0f, 0x7f, 0xc1}, 0, nullptr},
      {kMode64, {0x0f, 0xd6, 0xc1}, 0, nullptr},
      {kMode64, {0xf3, 0x0f, 0xd6, 0x00}, 0, nullptr},
      {kMode64, {0xf2, 0x0f, 0xd6, 0x00}, 0, nullptr},
      {kMode64, {0x66, 0xf2, 0x0f, 0xd6, 0xc1}, 716, "MOVDQ2Q_MMXq_XMMq"},
      {kMode64, {0x0f, 0x7a, 0xc1}, 0, nullptr},
      {kMode64, {0x0f, 0x7b, 0xc1}, 0, nullptr},
      // 0F 7E: F3 first, then 66, then REX.W in 64-bit mode; one row set per mode group
      {kMode64, {0x0f, 0x7e, 0xc0}, 1232, "MOVD_GPR32_MMXd"},
      {kMode64, {0x0f, 0x7e, 0x00}, 1231, "MOVD_MEMd_MMXd"},
      {kMode64, {0x48, 0x0f, 0x7e, 0xc0}, 427, "MOVQ_GPR64_MMXq"},
      {kMode64, {0x48, 0x0f, 0x7e, 0x00}, 426, "MOVQ_MEMq_MMXq_0F7E"},
      {kMode32, {0x0f, 0x7e, 0xc0}, 1234, "MOVD_GPR32_MMXd"},
      {kMode16, {0x0f, 0x7e, 0x00}, 1233, "MOVD_MEMd_MMXd"},
      {kMode64, {0x66, 0x0f, 0x7e, 0xc0}, 1224, "MOVD_GPR32_XMMd"},
      {kMode64, {0x66, 0x0f, 0x7e, 0x00}, 1223, "MOVD_MEMd_XMMd"},
      {kMode64, {0x66, 0x48, 0x0f, 0x7e, 0xc0}, 419, "MOVQ_GPR64_XMMq"},
      {kMode32, {0x66, 0x0f, 0x7e, 0xc0}, 1226, "MOVD_GPR32_XMMd"},
      {kMode32, {0x66, 0x0f, 0x7e, 0x00}, 1225, "MOVD_MEMd_XMMd"},
      {kMode64, {0xf3, 0x48, 0x0f, 0x7e, 0xc1}, 423, "MOVQ_XMMdq_XMMq_0F7E"},
      {kMode64, {0x66, 0xf3, 0x0f, 0x7e, 0x00}, 422, "MOVQ_XMMdq_MEMq_0F7E"},
      {kMode32, {0xf3, 0x0f, 0x7e, 0xc1}, 423, "MOVQ_XMMdq_XMMq_0F7E"},
      {kMode64, {0xf2, 0x0f, 0x7e, 0xc0}, 0, nullptr},
      // 0F 78 and 79: VMREAD/VMWRITE by mode, EXTRQ with 66, INSERTQ with F2
      {kMode64, {0x0f, 0x78, 0x00}, 897, "VMREAD_MEMq_GPR64"},
      {kMode32, {0x0f, 0x78, 0x00}, 899, "VMREAD_MEMd_GPR32"},
      {kMode16, {0x0f, 0x78, 0xc0}, 900, "VMREAD_GPR32_GPR32"},
      {kMode64, {0x0f, 0x78, 0xd8}, 898, "VMREAD_GPR64_GPR64"},
      {kMode64, {0x66, 0x0f, 0x78, 0xc0, 0x04, 0x08}, 725, "EXTRQ_XMMq_IMMb_IMMb"},
      {kMode64, {0x66, 0x0f, 0x78, 0xc8, 0x04, 0x08}, 0, nullptr},  // REG 1
      {kMode64, {0x66, 0x0f, 0x78, 0x00, 0x04, 0x08}, 0, nullptr},
      {kMode64, {0xf2, 0x0f, 0x78, 0xd9, 0x04, 0x08}, 789, "INSERTQ_XMMq_XMMq_IMMb_IMMb"},
      {kMode32, {0x66, 0xf2, 0x0f, 0x78, 0xc1, 0x04, 0x08}, 789, "INSERTQ_XMMq_XMMq_IMMb_IMMb"},
      {kMode64, {0xf2, 0x0f, 0x78, 0x00, 0x04, 0x08}, 0, nullptr},
      {kMode64, {0xf3, 0x0f, 0x78, 0xc0}, 0, nullptr},
      {kMode64, {0x0f, 0x79, 0x00}, 1291, "VMWRITE_GPR64_MEMq"},
      {kMode32, {0x0f, 0x79, 0xc0}, 1294, "VMWRITE_GPR32_GPR32"},
      {kMode64, {0x66, 0x0f, 0x79, 0xd9}, 726, "EXTRQ_XMMq_XMMdq"},  // any REG here
      {kMode64, {0x66, 0x0f, 0x79, 0x00}, 0, nullptr},
      {kMode64, {0xf2, 0x0f, 0x79, 0xc1}, 790, "INSERTQ_XMMq_XMMdq"},
      {kMode64, {0xf3, 0x0f, 0x79, 0xc1}, 0, nullptr},
      // LDDQU: F2 and a memory operand, 66 beside F2 changes nothing
      {kMode64, {0x66, 0xf2, 0x0f, 0xf0, 0x00}, 1775, "LDDQU_XMMpd_MEMdq"},
      {kMode64, {0x0f, 0xf0, 0x00}, 0, nullptr},
      {kMode64, {0xf3, 0x0f, 0xf0, 0x00}, 0, nullptr},
      {kMode64, {0xf2, 0x0f, 0xf0, 0xc0}, 0, nullptr},
  };
  for (const IndexCase& c : cases) {
    zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode);
    const zan_error_enum_t err = zan_decode_bytes(&d, c.bytes.data(), c.bytes.size());
    const std::string where = HexText(c.bytes) + " in mode " + std::to_string(c.mode);
    if (c.index == 0) {
      EXPECT_EQ(err, ZAN_ERROR_GENERAL_ERROR) << where;
      continue;
    }
    ASSERT_EQ(err, ZAN_ERROR_NONE) << where;
    EXPECT_EQ(TemplateIndex(d), c.index) << where;
    EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform) << where;
    EXPECT_EQ(d._decoded_length, c.bytes.size()) << where;
  }
}

// What the templates capture: register files (MMX ignores REX.B and REX.R), the fixed rDI base of
// the byte-masked stores with its overridable DS default (no segment in 64-bit mode unless
// overridden), general-purpose widths and immediates.
struct FieldCase {
  uint32_t mode;
  std::vector<uint8_t> bytes;
  const char* text;
  std::vector<std::pair<std::string, uint32_t>> fields;
};

uint32_t Field(const zan_decoded_inst_s& d, const std::string& name) {
  const zan_operand_storage_s* o = &d._operands;
  if (name == "reg0") return zan_storage_get_reg0(o);
  if (name == "reg1") return zan_storage_get_reg1(o);
  if (name == "reg2") return zan_storage_get_reg2(o);
  if (name == "base0") return zan_storage_get_base0(o);
  if (name == "index") return zan_storage_get_index(o);
  if (name == "seg0") return zan_storage_get_seg0(o);
  if (name == "uimm0") return static_cast<uint32_t>(zan_storage_get_uimm0(o));
  if (name == "uimm1") return zan_storage_get_uimm1(o);
  if (name == "mem0") return zan_storage_get_mem0(o);
  return 0xFFFFFFFFu;
}

TEST_F(Legacy0F70ToFEDecode, TemplatesCaptureTheirOperands) {
  const std::vector<FieldCase> cases = {
      {ildtest::kMode64, {0x66, 0x45, 0x0f, 0xfe, 0xca}, "paddd xmm9, xmm10", {{"reg0", ZAN_REG_XMM9}, {"reg1", ZAN_REG_XMM10}}},
      {ildtest::kMode64, {0x45, 0x0f, 0xfe, 0xca}, "paddd mm1, mm2 (REX ignored)", {{"reg0", ZAN_REG_MMX1}, {"reg1", ZAN_REG_MMX2}}},
      {ildtest::kMode64, {0x41, 0x0f, 0x71, 0xd0, 0x05}, "psrlw mm0, 5", {{"reg0", ZAN_REG_MMX0}, {"uimm0", 5}}},
      {ildtest::kMode64, {0x66, 0x41, 0x0f, 0x73, 0xfa, 0x04}, "pslldq xmm10, 4", {{"reg0", ZAN_REG_XMM10}, {"uimm0", 4}}},
      {ildtest::kMode64, {0x0f, 0xf7, 0xca}, "maskmovq mm1, mm2",
       {{"reg0", ZAN_REG_MMX1}, {"reg1", ZAN_REG_MMX2}, {"base0", ZAN_REG_RDI}, {"seg0", 0}}},
      {ildtest::kMode32, {0x0f, 0xf7, 0xca}, "maskmovq mm1, mm2 in 32-bit mode",
       {{"base0", ZAN_REG_EDI}, {"seg0", ZAN_REG_DS}}},
      {ildtest::kMode64, {0x67, 0x66, 0x0f, 0xf7, 0xca}, "maskmovdqu xmm1, xmm2 with addr32",
       {{"reg0", ZAN_REG_XMM1}, {"reg1", ZAN_REG_XMM2}, {"base0", ZAN_REG_EDI}, {"seg0", 0}}},
      {ildtest::kMode64, {0x64, 0x0f, 0xf7, 0xca}, "fs maskmovq", {{"base0", ZAN_REG_RDI}, {"seg0", ZAN_REG_FS}}},
      {ildtest::kMode64, {0x0f, 0xc5, 0xc1, 0x03}, "pextrw eax, mm1, 3", {{"reg0", ZAN_REG_EAX}, {"reg1", ZAN_REG_MMX1}, {"uimm0", 3}}},
      {ildtest::kMode64, {0x66, 0x45, 0x0f, 0xc4, 0xca, 0x07}, "pinsrw xmm9, r10d, 7",
       {{"reg0", ZAN_REG_XMM9}, {"reg1", ZAN_REG_R10D}, {"uimm0", 7}}},
      {ildtest::kMode64, {0x48, 0x0f, 0x7e, 0xc8}, "movq rax, mm1", {{"reg0", ZAN_REG_RAX}, {"reg1", ZAN_REG_MMX1}}},
      {ildtest::kMode64, {0x66, 0x44, 0x0f, 0x7e, 0xc8}, "movd eax, xmm9", {{"reg0", ZAN_REG_EAX}, {"reg1", ZAN_REG_XMM9}}},
      {ildtest::kMode64, {0xf3, 0x0f, 0xd6, 0xc1}, "movq2dq xmm0, mm1", {{"reg0", ZAN_REG_XMM0}, {"reg1", ZAN_REG_MMX1}}},
      {ildtest::kMode64, {0xf2, 0x41, 0x0f, 0xd6, 0xc7}, "movdq2q mm0, xmm15", {{"reg0", ZAN_REG_MMX0}, {"reg1", ZAN_REG_XMM15}}},
      {ildtest::kMode64, {0x66, 0x0f, 0x7f, 0x0c, 0x24}, "movdqa [rsp], xmm1",
       {{"mem0", 1}, {"base0", ZAN_REG_RSP}, {"reg0", ZAN_REG_XMM1}}},
      {ildtest::kMode64, {0x66, 0x0f, 0x78, 0xc1, 0x04, 0x08}, "extrq xmm1, 4, 8", {{"reg0", ZAN_REG_XMM1}, {"uimm0", 4}, {"uimm1", 8}}},
      {ildtest::kMode64, {0x48, 0x0f, 0x78, 0xd8}, "vmread rax, rbx", {{"reg0", ZAN_REG_RAX}, {"reg1", ZAN_REG_RBX}}},
      {ildtest::kMode64, {0xf2, 0x0f, 0xc2, 0x0c, 0x88, 0x05}, "cmpnltsd xmm1, [rax+rcx*4]",
       {{"reg0", ZAN_REG_XMM1}, {"base0", ZAN_REG_RAX}, {"index", ZAN_REG_RCX}, {"uimm0", 5}}},
  };
  for (const FieldCase& c : cases) {
    zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode);
    ASSERT_EQ(zan_decode_bytes(&d, c.bytes.data(), c.bytes.size()), ZAN_ERROR_NONE) << c.text;
    EXPECT_EQ(d._decoded_length, c.bytes.size()) << c.text;
    for (const auto& [name, value] : c.fields) {
      EXPECT_EQ(Field(d, name), value) << c.text << ": " << name;
    }
  }
}

// The chips the analyzer decodes for have every form but the AMD-only EXTRQ and INSERTQ; older chips
// have the MMX forms before the SSE and SSE2 ones.
TEST_F(Legacy0F70ToFEDecode, ChipsAdmitTheFormsOfTheirInstructionSets) {
  struct Case {
    std::vector<uint8_t> bytes;
    zan_chip_enum_t chip;
    bool decodes;
  };
  const std::vector<Case> cases = {
      {{0x0f, 0xfe, 0xc1}, ZAN_CHIP_OSPREYMMX, true},          // PADDD mm
      {{0x66, 0x0f, 0xfe, 0xc1}, ZAN_CHIP_OSPREYMMX, false},   // PADDD xmm is SSE2
      {{0x0f, 0x70, 0xc1, 0x00}, ZAN_CHIP_OSPREY3, true},      // PSHUFW came with SSE
      {{0x66, 0x0f, 0x70, 0xc1, 0x00}, ZAN_CHIP_OSPREY3, false},
      {{0x0f, 0xd4, 0xc1}, ZAN_CHIP_OSPREY3, false},           // PADDQ mm came with SSE2
      {{0x0f, 0xd4, 0xc1}, ZAN_CHIP_OSPREY4, true},
      {{0x66, 0x0f, 0x7c, 0xc1}, ZAN_CHIP_OSPREY4, false},     // HADDPD is SSE3
      {{0x66, 0x0f, 0x7c, 0xc1}, ZAN_CHIP_GANNET, true},
      {{0x66, 0x0f, 0x78, 0xc0, 0x04, 0x08}, ZAN_CHIP_KITE, false},
      {{0x66, 0x0f, 0x78, 0xc0, 0x04, 0x08}, ZAN_CHIP_AMD, true},
      {{0x0f, 0x78, 0xd8}, ZAN_CHIP_WREN, true},
      {{0xf2, 0x0f, 0xf0, 0x00}, ZAN_CHIP_LARK, true},
      {{0x0f, 0x77}, ZAN_CHIP_KITE_SERVER, true},
  };
  for (const Case& c : cases) {
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, c.chip);
    const zan_error_enum_t err = zan_decode_bytes(&d, c.bytes.data(), c.bytes.size());
    EXPECT_EQ(err, c.decodes ? ZAN_ERROR_NONE : ZAN_ERROR_INVALID_FOR_CHIP)
        << HexText(c.bytes) << " for chip " << zan_chip_enum_t2str(c.chip);
  }
}

// The mandatory-prefix rule over every opcode and every key of the finders: a 66 prefix beside F2 or
// F3 changes nothing, the 66-selected opcodes give nothing with F2 or F3, and no finder answers a key
// of another encoding space.
zan_decoded_inst_s KeyRecord(uint32_t opcode, uint32_t mode, uint32_t mod, uint32_t reg, uint32_t osz,
                             uint32_t rep, uint32_t rexw, uint32_t vexvalid) {
  zan_decoded_inst_s d;
  std::memset(&d, 0, sizeof d);
  zan_operand_storage_s* o = &d._operands;
  zan_storage_set_mode(o, mode);
  zan_storage_set_smode(o, mode);
  zan_storage_set_map(o, 1);
  zan_storage_set_nominal_opcode(o, opcode);
  zan_storage_set_srm(o, opcode & 7);
  zan_storage_set_mod(o, mod);
  zan_storage_set_reg(o, reg);
  zan_storage_set_osz(o, osz);
  zan_storage_set_rep(o, rep);
  zan_storage_set_rexw(o, rexw);
  zan_storage_set_vexvalid(o, vexvalid);
  zan_compute_effective_sizes(&d);
  return d;
}

std::vector<uint32_t> OpcodesSelectedBy66() {
  std::vector<uint32_t> ops = {0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0xc4, 0xc5, 0xc6};
  for (uint32_t op = 0xd1; op <= 0xfe; ++op) {
    if (op != 0xd6 && op != 0xe6 && op != 0xf0) ops.push_back(op);
  }
  return ops;
}

const std::vector<uint32_t> kOpcodesWithF2F3 = {0x70, 0x78, 0x79, 0x7c, 0x7d, 0x7e, 0x7f, 0xc2, 0xd0, 0xd6, 0xe6, 0xf0};

TEST(Legacy0F70ToFEFinders, RepeatPrefixDecidesBeforeTheOperandSizePrefix) {
  const zan_finder_fn* map1 = zan_finder_arrays[0][1];
  ASSERT_NE(map1, nullptr);
  std::vector<uint32_t> all = OpcodesSelectedBy66();
  all.insert(all.end(), kOpcodesWithF2F3.begin(), kOpcodesWithF2F3.end());
  for (uint32_t op : all) {
    ASSERT_NE(map1[op], nullptr) << "0F " << std::hex << op;
    for (uint32_t mode = 0; mode < 3; ++mode)
      for (uint32_t mod : {0u, 3u})
        for (uint32_t reg = 0; reg < 8; ++reg)
          for (uint32_t rexw = 0; rexw < (mode == 2 ? 2u : 1u); ++rexw)
            for (uint32_t rep : {2u, 3u}) {
              const zan_decoded_inst_s plain = KeyRecord(op, mode, mod, reg, 0, rep, rexw, 0);
              const zan_decoded_inst_s with66 = KeyRecord(op, mode, mod, reg, 1, rep, rexw, 0);
              EXPECT_EQ(map1[op](&plain), map1[op](&with66))
                  << "0F " << std::hex << op << std::dec << " mode " << mode << " mod " << mod << " reg " << reg
                  << " rep " << rep;
            }
  }
  for (uint32_t op : OpcodesSelectedBy66()) {
    for (uint32_t mod : {0u, 3u})
      for (uint32_t reg = 0; reg < 8; ++reg)
        for (uint32_t osz = 0; osz < 2; ++osz)
          for (uint32_t rep : {2u, 3u}) {
            const zan_decoded_inst_s d = KeyRecord(op, 2, mod, reg, osz, rep, 0, 0);
            EXPECT_EQ(map1[op](&d), 0u) << "0F " << std::hex << op << " with rep " << rep;
          }
  }
  for (uint32_t op : all) {
    for (uint32_t vexvalid = 1; vexvalid < 4; ++vexvalid)
      for (uint32_t mod : {0u, 3u})
        for (uint32_t osz = 0; osz < 2; ++osz)
          for (uint32_t rep : {0u, 2u, 3u}) {
            const zan_decoded_inst_s d = KeyRecord(op, 2, mod, 0, osz, rep, 0, vexvalid);
            EXPECT_EQ(map1[op](&d), 0u) << "0F " << std::hex << op << " vexvalid " << vexvalid;
          }
  }
  for (uint32_t op : {0x7au, 0x7bu, 0xffu}) EXPECT_EQ(map1[op], nullptr) << "0F " << std::hex << op;
}

}  // namespace
