// What the instruction templates carry beyond the operands, read through the queries on decodes of
// real encodings: the broadcast code a broadcast form stores, the write-mask query on the forms where
// each of its tests decides, and the processor-flag records.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "asm_cases_util.h"
#include "ild_test_util.h"
#include "zan/templates.h"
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
    if (!ildtest::HaveGnuTools()) GTEST_SKIP() << "GNU as and objdump are needed";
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
