// What the instruction templates carry beyond the operands, read through the queries on decodes of
// real encodings: the broadcast code a broadcast form stores, the write-mask query on the forms where
// each of its tests decides, and the processor-flag records.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "asm_cases_util.h"
#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

struct Case {
  const char* asm_text;  // Intel syntax
  const char* iform;
  uint32_t want;         // what the behaviour under test must give
};

// Decodes each case's instruction, assembled by GNU as, and hands the record to `check`.
template <typename CaseT, typename Check>
void ForEachAssembled(const char* tag, const std::vector<CaseT>& cases, Check check, bool mode64 = true) {
  std::vector<std::string> lines;
  for (const CaseT& c : cases) lines.push_back(c.asm_text);
  const auto insns = asmcases::AssembleIntel(tag, mode64 ? ".code64" : ".code32", lines, "", mode64 ? "" : "-M i386");
  ASSERT_EQ(insns.size(), cases.size()) << "assembling the " << tag << " cases failed";
  for (size_t i = 0; i < cases.size(); ++i) {
    const ildtest::Decoded d = ildtest::Decode(insns[i], mode64 ? ildtest::kMode64 : ildtest::kMode32);
    ASSERT_EQ(d.error, ZAN_ERROR_NONE) << cases[i].asm_text;
    EXPECT_STREQ(zan_iform_enum_t2str(zan_decoded_inst_get_iform_enum(&d.record)), cases[i].iform)
        << cases[i].asm_text;
    check(d.record, cases[i]);
  }
}

class TemplateData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
  void SetUp() override {
    ILDTEST_NEED_GNU_TOOLS();
  }
};

// Every broadcast form names its shape, the general-register and mask-register sources included;
// the code depends on the instruction and the destination's width only.
TEST_F(TemplateData, BroadcastFormsStoreTheirBroadcastCode) {
  const std::vector<Case> cases = {
      {"vbroadcastss zmm1, xmm2", "VBROADCASTSS_ZMMf32_MASKmskw_XMMf32_AVX512", 1},
      {"vbroadcastss zmm1{k1}, dword ptr [rax]", "VBROADCASTSS_ZMMf32_MASKmskw_MEMf32_AVX512", 1},
      {"vpbroadcastd zmm1, eax", "VPBROADCASTD_ZMMu32_MASKmskw_GPR32u32_AVX512", 1},
      {"vpbroadcastd zmm1, xmm2", "VPBROADCASTD_ZMMu32_MASKmskw_XMMu32_AVX512", 1},
      {"vbroadcastf32x4 zmm1, xmmword ptr [rax]", "VBROADCASTF32X4_ZMMf32_MASKmskw_MEMf32_AVX512", 2},
      {"vbroadcasti32x4 zmm1, xmmword ptr [rax]", "VBROADCASTI32X4_ZMMu32_MASKmskw_MEMu32_AVX512", 2},
      {"vbroadcastss ymm1{k1}, xmm2", "VBROADCASTSS_YMMf32_MASKmskw_XMMf32_AVX512", 3},
      {"vpbroadcastd ymm17, eax", "VPBROADCASTD_YMMu32_MASKmskw_GPR32u32_AVX512", 3},
      {"vbroadcasti32x4 ymm1, xmmword ptr [rax]", "VBROADCASTI32X4_YMMu32_MASKmskw_MEMu32_AVX512", 4},
      {"vbroadcastsd zmm1, xmm2", "VBROADCASTSD_ZMMf64_MASKmskw_XMMf64_AVX512", 5},
      {"vpbroadcastq zmm1, rax", "VPBROADCASTQ_ZMMu64_MASKmskw_GPR64u64_AVX512", 5},
      {"vbroadcastf64x4 zmm1, ymmword ptr [rax]", "VBROADCASTF64X4_ZMMf64_MASKmskw_MEMf64_AVX512", 6},
      {"vbroadcastf32x2 zmm1, xmm2", "VBROADCASTF32X2_ZMMf32_MASKmskw_XMMf32_AVX512", 7},
      {"vbroadcasti64x2 zmm1, xmmword ptr [rax]", "VBROADCASTI64X2_ZMMu64_MASKmskw_MEMu64_AVX512", 8},
      {"vbroadcastf32x8 zmm1, ymmword ptr [rax]", "VBROADCASTF32X8_ZMMf32_MASKmskw_MEMf32_AVX512", 9},
      {"vbroadcastss xmm17, dword ptr [rax]", "VBROADCASTSS_XMMf32_MASKmskw_MEMf32_AVX512", 10},
      {"vpbroadcastd xmm1{k1}, eax", "VPBROADCASTD_XMMu32_MASKmskw_GPR32u32_AVX512", 10},
      {"vbroadcastss xmm1, dword ptr [rax]", "VBROADCASTSS_XMMdq_MEMd", 10},
      {"vpbroadcastq xmm17, rax", "VPBROADCASTQ_XMMu64_MASKmskw_GPR64u64_AVX512", 11},
      {"vbroadcasti32x2 xmm1{k1}, xmm2", "VBROADCASTI32X2_XMMu32_MASKmskw_XMMu32_AVX512", 12},
      {"vbroadcastsd ymm17, xmm2", "VBROADCASTSD_YMMf64_MASKmskw_XMMf64_AVX512", 13},
      {"vpbroadcastq ymm1{k1}, qword ptr [rax]", "VPBROADCASTQ_YMMu64_MASKmskw_MEMu64_AVX512", 13},
      {"vpbroadcastw xmm17, eax", "VPBROADCASTW_XMMu16_MASKmskw_GPR32u16_AVX512", 14},
      {"vpbroadcastmw2d ymm1, k2", "VPBROADCASTMW2D_YMMu32_MASKu32_AVX512", 14},
      {"vpbroadcastw ymm17, word ptr [rax]", "VPBROADCASTW_YMMu16_MASKmskw_MEMu16_AVX512", 15},
      {"vpbroadcastmw2d zmm1, k2", "VPBROADCASTMW2D_ZMMu32_MASKu32_AVX512CD", 15},
      {"vpbroadcastw zmm1, xmm2", "VPBROADCASTW_ZMMu16_MASKmskw_XMMu16_AVX512", 16},
      {"vpbroadcastb xmm17, eax", "VPBROADCASTB_XMMu8_MASKmskw_GPR32u8_AVX512", 17},
      {"vpbroadcastb ymm18, xmm2", "VPBROADCASTB_YMMu8_MASKmskw_XMMu8_AVX512", 18},
      {"vpbroadcastb zmm1, byte ptr [rax]", "VPBROADCASTB_ZMMu8_MASKmskw_MEMu8_AVX512", 19},
      {"vbroadcastf64x2 ymm1, xmmword ptr [rax]", "VBROADCASTF64X2_YMMf64_MASKmskw_MEMf64_AVX512", 20},
      {"vbroadcasti128 ymm1, xmmword ptr [rax]", "VBROADCASTI128_YMMqq_MEMdq", 20},
      {"vbroadcasti32x2 ymm1, qword ptr [rax]", "VBROADCASTI32X2_YMMu32_MASKmskw_MEMu32_AVX512", 21},
      {"vbroadcastf32x2 ymm1, xmm2", "VBROADCASTF32X2_YMMf32_MASKmskw_XMMf32_AVX512", 21},
      {"vpbroadcastmb2q xmm1, k1", "VPBROADCASTMB2Q_XMMu64_MASKu64_AVX512", 23},
      {"vpbroadcastmb2q ymm1, k1", "VPBROADCASTMB2Q_YMMu64_MASKu64_AVX512", 24},
      {"vpbroadcastmb2q zmm1, k1", "VPBROADCASTMB2Q_ZMMu64_MASKu64_AVX512CD", 25},
      {"vpbroadcastmw2d xmm1, k2", "VPBROADCASTMW2D_XMMu32_MASKu32_AVX512", 27},
      // an embedded broadcast is the pattern chain's, not a broadcast form's: no code of its own
      {"vaddps zmm1, zmm2, zmm3", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 0},
  };
  ForEachAssembled("bcast", cases, [](const zan_decoded_inst_s& d, const Case& c) {
    EXPECT_EQ(zan_storage_get_bcast(&d._operands), c.want) << c.asm_text;
  });
}

// The values line of the long summary shows the stored code.
TEST_F(TemplateData, SummaryValuesLineShowsTheBroadcastCode) {
  const ildtest::Decoded d = ildtest::Decode(ildtest::Hex("62 f2 7d 48 18 c1"));  // vbroadcastss zmm0, xmm1
  ASSERT_EQ(d.error, ZAN_ERROR_NONE);
  char buf[2048];
  zan_decoded_inst_write_summary(&d.record, buf, sizeof buf);
  const std::string text(buf);
  const std::string values = text.substr(0, text.find('\n'));
  EXPECT_NE((" " + values + ",").find(" BCAST:1,"), std::string::npos) << values;
}

// Every attribute number the decoder defines is carried by some template, and no other bit is set.
TEST(TemplateAttributes, EveryAttributeNumberIsCarried) {
  uint64_t any[2] = {0, 0};
  for (unsigned r = 0; r < zan_attribute_table_rows; ++r) {
    any[0] |= zan_attribute_table[r][0];
    any[1] |= zan_attribute_table[r][1];
  }
  for (uint32_t a = 0; a < 128; ++a) {
    EXPECT_EQ((any[a / 64] >> (a % 64)) & 1, a >= 1 && a <= 86 ? 1u : 0u) << "attribute " << a;
  }
}

struct AttributeCase {
  const char* asm_text;
  const char* iform;
  uint32_t attribute;
  uint32_t want;
};

// Attributes of telling forms, each beside a form that lacks it.
TEST_F(TemplateData, AttributesOfTellingForms) {
  const std::vector<AttributeCase> cases = {
      {"vmovntps [rax], xmm1", "VMOVNTPS_MEMdq_XMMdq", 58, 1},  // non-temporal
      {"movups xmm1, [rax]", "MOVUPS_XMMps_MEMps", 58, 0},
      {"movups xmm1, [rax]", "MOVUPS_XMMps_MEMps", 79, 1},      // unaligned
      {"movaps xmm1, [rax]", "MOVAPS_XMMps_MEMps", 67, 1},      // must be aligned
      {"movaps xmm1, [rax]", "MOVAPS_XMMps_MEMps", 79, 0},
      {"addps xmm1, [rax]", "ADDPS_XMMps_MEMps", 67, 1},        // legacy 16-byte operands are aligned
      {"vaddps xmm1, xmm2, [rax]", "VADDPS_XMMdq_XMMdq_MEMdq", 67, 0},
      {"pcmpistri xmm1, [rax], 0", "PCMPISTRI_XMMdq_MEMdq_IMMb", 67, 0},
      {"cmpxchg16b [rax]", "CMPXCHG16B_MEMdq", 67, 1},
      {"cpuid", "CPUID", 60, 1},                                // always aborts a transaction
      {"wbinvd", "WBINVD", 61, 1},                              // may abort one
      {"wbinvd", "WBINVD", 68, 1},                              // privileged
      {"cpuid", "CPUID", 68, 0},
      {"prefetcht0 [rax]", "PREFETCHT0_MEMmprefetch", 63, 1},
      {"vcvtps2pd zmm1, ymm2", "VCVTPS2PD_ZMMf64_MASKmskw_YMMf32_AVX512", 30, 1},  // widening
      {"vcvtpd2ps ymm1, zmm2", "VCVTPD2PS_YMMf32_MASKmskw_ZMMf64_AVX512_VL512", 39, 1},  // narrowing
      {"stmxcsr [rax]", "STMXCSR_MEMd", 57, 1},
      {"addps xmm1, xmm2", "ADDPS_XMMps_XMMps", 56, 1},         // updates MXCSR
      {"paddd xmm0, xmm1", "PADDD_XMMdq_XMMdq", 56, 0},
      {"paddd mm0, mm1", "PADDD_MMXq_MMXq", 53, 1},             // MMX
      {"paddd xmm0, xmm1", "PADDD_XMMdq_XMMdq", 53, 0},
      {"vaddps zmm1{k1}, zmm2, [rax]", "VADDPS_ZMMf32_MASKmskw_ZMMf32_MEMf32_AVX512", 52, 1},  // fault suppression
      {"vaddps zmm1{k1}, zmm2, zmm3", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 52, 0},
      {"cmpxchg8b [rax]", "CMPXCHG8B_MEMq", 29, 1},             // double-wide memory operand
      {"mov cr0, rax", "MOV_CR_CR_GPR64", 42, 1},               // operand size fixed
      {"v4fmaddps zmm1, zmm4, [rax]", "V4FMADDPS_ZMMf32_MASKmskw_ZMMf32_MEMf32_AVX512", 55, 1},
      {"xsave [rax]", "XSAVE_MEMmxsave", 85, 1},                // reads XMM state
      {"xrstor [rax]", "XRSTOR_MEMmxsave", 86, 1},              // writes it
      {"xrstor [rax]", "XRSTOR_MEMmxsave", 81, 1},              // writes x87 state by the mask
      {"fnstcw [rax]", "FNSTCW_MEMmem16", 80, 1},               // x87 control
      {"fnstcw [rax]", "FNSTCW_MEMmem16", 84, 1},               // without a wait
  };
  ForEachAssembled("attrs", cases, [](const zan_decoded_inst_s& d, const AttributeCase& c) {
    EXPECT_EQ(zan_decoded_inst_get_attribute(&d, c.attribute), c.want) << c.asm_text << " attribute " << c.attribute;
  });
}

// A bound make takes its address as the operand, and not a RIP-relative one: the decode refuses that.
TEST_F(TemplateData, BoundMakeRefusesRipRelativeAddresses) {
  const auto decode = [](const char* hex, zan_decoded_inst_s* d) {
    *d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
    zan_storage_set_mpxmode(&d->_operands, 1);
    const std::vector<uint8_t> bytes = ildtest::Hex(hex);
    return zan_decode_bytes(d, bytes.data(), bytes.size());
  };
  zan_decoded_inst_s d;
  ASSERT_EQ(decode("f3 0f 1b 40 10", &d), ZAN_ERROR_NONE);  // bndmk bnd0, [rax+0x10]
  EXPECT_STREQ(zan_iform_enum_t2str(zan_decoded_inst_get_iform_enum(&d)), "BNDMK_BND_AGEN");
  EXPECT_EQ(zan_decoded_inst_get_attribute(&d, 62), 1u);
  EXPECT_EQ(zan_decoded_inst_get_attribute(&d, 74), 1u);
  EXPECT_EQ(decode("f3 0f 1b 05 10 00 00 00", &d), ZAN_ERROR_GENERAL_ERROR);  // bndmk bnd0, [rip+0x10]
}

struct WriteMaskCase {
  const char* asm_text;
  const char* iform;
  uint32_t uses;     // zan_decoded_inst_uses_write_mask
  uint32_t decider;  // the attribute whose test decides (48 set, 49 missing, 50 set); 0: the operand's register
};

// Each test of the write-mask query decides on some form: the always-masked gathers and scatters by
// their attribute; forms that are not EVEX-masked, or use the mask as a selector, never; the others by
// the register in operand 1, k0 meaning no mask.
TEST_F(TemplateData, WriteMaskUseDecidedByEachTest) {
  const std::vector<WriteMaskCase> cases = {
      {"vpgatherdd zmm1{k1}, [rax+zmm2*4]", "VPGATHERDD_ZMMu32_MASKmskw_MEMu32_AVX512_VL512", 1, 48},
      {"vscatterdps [rax+zmm2*4]{k1}, zmm1", "VSCATTERDPS_MEMf32_MASKmskw_ZMMf32_AVX512_VL512", 1, 48},
      {"vgatherpf0dps [rax+zmm2*4]{k1}", "VGATHERPF0DPS_MEMf32_MASKmskw_AVX512PF_VL512", 1, 48},
      {"vaddps ymm1, ymm2, ymm3", "VADDPS_YMMqq_YMMqq_YMMqq", 0, 49},
      {"vpbroadcastmb2q zmm1, k1", "VPBROADCASTMB2Q_ZMMu64_MASKu64_AVX512CD", 0, 49},
      {"kandw k1, k2, k3", "KANDW_MASKmskw_MASKmskw_MASKmskw_AVX512", 0, 49},
      {"vblendmps zmm1{k1}, zmm2, zmm3", "VBLENDMPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 0, 50},
      {"vpblendmq ymm1{k2}{z}, ymm2, [rax]", "VPBLENDMQ_YMMu64_MASKmskw_YMMu64_MEMu64_AVX512", 0, 50},
      {"vaddps zmm1{k1}, zmm2, zmm3", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 1, 0},
      {"vaddps zmm1, zmm2, zmm3", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 0, 0},
      {"vmovaps zmmword ptr [rax]{k2}, zmm1", "VMOVAPS_MEMf32_MASKmskw_ZMMf32_AVX512", 1, 0},
      {"vpcmpd k1{k2}, zmm1, zmm2, 1", "VPCMPD_MASKmskw_MASKmskw_ZMMi32_ZMMi32_IMM8_AVX512", 1, 0},
      {"vpcmpd k1, zmm1, zmm2, 1", "VPCMPD_MASKmskw_MASKmskw_ZMMi32_ZMMi32_IMM8_AVX512", 0, 0},
  };
  ForEachAssembled("wmask", cases, [](const zan_decoded_inst_s& d, const WriteMaskCase& c) {
    EXPECT_EQ(zan_decoded_inst_uses_write_mask(&d), c.uses) << c.asm_text;
    // attributes 48, 49, 50 as the tests before the deciding one need them (-1: not looked at)
    const int want[3] = {c.decider == 48 ? 1 : 0, c.decider == 48 ? -1 : c.decider == 49 ? 0 : 1,
                         c.decider == 48 || c.decider == 49 ? -1 : c.decider == 50 ? 1 : 0};
    for (uint32_t a = 48; a <= 50; ++a) {
      if (want[a - 48] >= 0) {
        EXPECT_EQ(zan_decoded_inst_get_attribute(&d, a), static_cast<uint32_t>(want[a - 48])) << c.asm_text << " " << a;
      }
    }
  });
}

struct FlagCase {
  const char* asm_text;
  const char* iform;
  const char* record;  // the first line of the record's text; null: no flag record applies
};

std::string FlagRecordLine(const zan_decoded_inst_s& d) {
  const zan_inst_flags* r = zan_decoded_inst_flags_record(&d);
  char buf[512] = "";
  zan_inst_flags_print(r, buf, sizeof buf);
  const std::string text(buf);
  return text.substr(0, text.find('\n'));
}

void ExpectFlagRecords(const char* tag, const std::vector<FlagCase>& cases, bool mode64) {
  ForEachAssembled(
      tag, cases,
      [](const zan_decoded_inst_s& d, const FlagCase& c) {
        EXPECT_EQ(zan_decoded_inst_has_flags(&d), c.record != nullptr ? 1u : 0u) << c.asm_text;
        if (c.record != nullptr) {
          EXPECT_EQ(FlagRecordLine(d), c.record) << c.asm_text;
        }
      },
      mode64);
}

constexpr const char* kVmxOutcome = "of-0 sf-0 zf-mod af-0 pf-0 cf-mod";

// The system and transactional forms that write flags have a record, and the record says what the
// instruction does to each flag; a sample of the other records rides along.
TEST_F(TemplateData, FlagRecordsOfSystemForms) {
  const std::string vmx_must = std::string("MUST-WRITE ") + kVmxOutcome;
  const std::string vmx_may = std::string("MAY-WRITE ") + kVmxOutcome;
  const std::string popped =
      "of-pop sf-pop zf-pop af-pop pf-pop cf-pop df-pop vif-pop iopl-pop if-pop ac-pop vm-pop rf-pop nt-pop "
      "tf-pop id-pop vip-pop";
  const std::string rsm = "MUST-WRITE " + popped;
  const std::string sysret = "MUST-WRITE " + std::regex_replace(popped, std::regex("(vm|rf)-pop"), "$1-0");
  const std::vector<FlagCase> cases = {
      {"clac", "CLAC", "MUST-WRITE ac-0"},
      {"stac", "STAC", "MUST-WRITE ac-1"},
      {"xtest", "XTEST", "MUST-WRITE of-0 sf-0 zf-mod af-0 pf-0 cf-0"},
      {"syscall", "SYSCALL",
       "MUST-WRITE of-mod sf-mod zf-mod af-mod pf-mod cf-mod df-mod vif-mod iopl-mod if-mod ac-mod rf-mod nt-mod "
       "tf-mod id-mod vip-mod"},
      {"sysretd", "SYSRET", sysret.c_str()},
      {"sysretq", "SYSRET", sysret.c_str()},
      {"sysenter", "SYSENTER", "MUST-WRITE vm-0 if-0 rf-0"},
      {"rsm", "RSM", rsm.c_str()},
      {"vmcall", "VMCALL", vmx_may.c_str()},
      {"vmlaunch", "VMLAUNCH", vmx_may.c_str()},
      {"vmresume", "VMRESUME", vmx_may.c_str()},
      {"vmxoff", "VMXOFF", vmx_must.c_str()},
      {"vmptrld qword ptr [rax]", "VMPTRLD_MEMq", vmx_must.c_str()},
      {"vmread rax, rbx", "VMREAD_GPR64_GPR64", vmx_must.c_str()},
      {"invvpid rax, xmmword ptr [rbx]", "INVVPID_GPR64_MEMdq", vmx_must.c_str()},
      {"cmpxchg16b xmmword ptr [rax]", "CMPXCHG16B_MEMdq", "MUST-WRITE zf-mod"},
      {"lsl eax, ebx", "LSL_GPRv_GPRz", "MUST-WRITE zf-mod"},
      {"verw ax", "VERW_GPR16", "MUST-WRITE zf-mod"},
      {"rstorssp qword ptr [rax]", "RSTORSSP_MEMu64", "MUST-WRITE of-0 sf-0 zf-0 af-0 pf-0 cf-mod"},
      {"clrssbsy qword ptr [rax]", "CLRSSBSY_MEMu64", "MUST-WRITE of-0 sf-0 zf-0 af-0 pf-0 cf-mod"},
      {"kortestw k1, k2", "KORTESTW_MASKmskw_MASKmskw_AVX512", "MUST-WRITE of-0 sf-0 zf-mod af-0 pf-0 cf-mod"},
      {"vtestps ymm1, ymm2", "VTESTPS_YMMqq_YMMqq", "MUST-WRITE of-0 sf-0 zf-mod af-0 pf-0 cf-mod"},
      {"rcr eax, 1", "RCR_GPRv_ONE", "MUST-WRITE of-mod cf-tst cf-mod"},
      // records written before, for comparison: a plain arithmetic record, a record that only tests,
      // the ones that may leave the flags alone, and an x87 one
      {"add eax, ecx", "ADD_GPRv_GPRv_01", "MUST-WRITE of-mod sf-mod zf-mod af-mod pf-mod cf-mod"},
      {"cmovz eax, ebx", "CMOVZ_GPRv_GPRv", "zf-tst"},
      {"lodsb", "LODSB", "df-tst"},
      {"repe cmpsb", "REPE_CMPSB", "MAY-WRITE of-mod sf-mod zf-mod af-mod pf-mod cf-mod df-tst"},
      {"shl eax, cl", "SHL_GPRv_CL_D3r4", "MAY-WRITE of-u sf-mod zf-mod af-u pf-mod cf-mod"},
      {"fcmove st, st(1)", "FCMOVE_ST0_X87", "MUST-WRITE zf-tst fc0-u fc1-mod fc2-u fc3-u"},
      {"mov eax, ebx", "MOV_GPRv_GPRv_89", nullptr},
  };
  ExpectFlagRecords("flags64", cases, true);
}

// Outside 64-bit mode SYSCALL and SYSRET are the legacy-mode forms, which change fewer flags.
TEST_F(TemplateData, FlagRecordsOfLegacyModeSystemCalls) {
  const std::vector<FlagCase> cases = {
      {"syscall", "SYSCALL_AMD", "MUST-WRITE vm-0 if-0 rf-0"},
      {"sysret", "SYSRET_AMD", "MUST-WRITE if-1"},
  };
  ExpectFlagRecords("flags32", cases, false);
}

}  // namespace
