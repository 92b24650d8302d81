// VEX 0F38 and 0F3A template choice from hand-built encodings: which prefix, W, L, vvvv, ModRM form,
// address size and machine mode select which template, and which combinations are no instruction.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/operand_values.h"
#include "zan/record.h"
#include "zan/tables_init.h"

namespace {

using ildtest::kMode16;
using ildtest::kMode32;
using ildtest::kMode64;

// Three-byte VEX prefix with no register extension: map 2 (0F38) or 3 (0F3A), W, the register
// number in vvvv (stored inverted, so 0 encodes 1111), L and pp (0 none, 1 66, 2 F3, 3 F2).
std::vector<uint8_t> Vex3(uint32_t map, uint32_t w, uint32_t vvvv, uint32_t l, uint32_t pp, uint8_t opcode,
                          std::vector<uint8_t> rest) {
  // Prepends C4, then 0xE0|map (the inverted R, X and B bits all 1, so no register extension, and
  // the map in the low bits), then W, inverted vvvv, L and pp, then the opcode. Example: Vex3(2,
  // 0, 2, 0, k66, 0x00, {0xC1}) gives C4 E2 69 00 C1, because (~2 & 0xF) << 3 is 0x68 and pp 1
  // adds 1. With vvvv 0, L 1 and pp 1 the third byte becomes 0x7D.
  rest.insert(rest.begin(), {0xC4, static_cast<uint8_t>(0xE0 | map),
                              static_cast<uint8_t>((w << 7) | ((~vvvv & 0xF) << 3) | (l << 2) | pp), opcode});
  // rest is taken by value and grown in place, so the caller's ModRM, SIB and immediate bytes come
  // after the four prefix and opcode bytes.
  return rest;
}

// pp values in VEX bit order, where F3 is 2 and F2 is 3. The finder record in the 0F test stores
// F2 and F3 the other way round, so these constants belong only to raw bytes built by Vex3.
constexpr uint32_t kNone = 0, k66 = 1, kF3 = 2, kF2 = 3;
// Vex3 inverts vvvv, so register number 0 is written as 1111, the value that forms without a vvvv
// operand demand. The values 1, 2, 4 and 8 used below each leave at least one vvvv bit clear
// (1110, 1101, 1011, 0111).
constexpr uint32_t kNoV = 0;  // encodes as 1111: vvvv names no register

// One table row: a description, the machine mode handed to PreparedRecord, the complete
// instruction bytes and the expected outcome.
struct Case {
  const char* what;
  uint32_t mode;
  std::vector<uint8_t> bytes;
  // Because 0 marks failure, no case can expect template 0 itself; the dispatcher test in the 0F
  // file shows that null slots resolve to that entry.
  uint32_t tmpl;       // expected template index, 0: the decode fails with GENERAL_ERROR
  // nullptr in every failing case; it is read only after a successful decode.
  const char* iform;   // expected iform when tmpl is not 0
};

// Parameterized over Case: each INSTANTIATE_TEST_SUITE_P below adds one test per listed value.
class Vex0F38And0F3AFinders : public ::testing::TestWithParam<Case> {
 protected:
  // Runs once before any test of the suite, so the decode tables exist before the first
  // zan_decode_bytes call.
  static void SetUpTestSuite() { zan_tables_init(); }
};

TEST_P(Vex0F38And0F3AFinders, SelectTemplate) {
  const Case& c = GetParam();
  // A fresh record for the case's machine mode, so nothing from an earlier case carries over.
  zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode);
  const zan_error_enum_t err = zan_decode_bytes(&d, c.bytes.data(), c.bytes.size());
  // Failing cases must fail with exactly GENERAL_ERROR. Another error, such as GATHER_REGS from
  // the register check further down, would mean a template was found and the case is not testing
  // template choice.
  if (c.tmpl == 0) {
    EXPECT_EQ(err, ZAN_ERROR_GENERAL_ERROR) << c.what;
    return;
  }
  // ASSERT ends the test on failure because the checks below dereference d._inst.
  ASSERT_EQ(err, ZAN_ERROR_NONE) << c.what;
  // The whole byte vector must be one instruction, so a template whose layout skips or adds a SIB
  // or immediate byte fails here.
  EXPECT_EQ(d._decoded_length, c.bytes.size()) << c.what;
  // The template index is the pointer's offset into zan_template_table; for example, VPSHUFB's
  // register form must land on entry 3683.
  EXPECT_EQ(static_cast<uint32_t>(d._inst - zan_template_table), c.tmpl) << c.what;
  // Cross-checks the index against the iform name, which stays readable when an index number is
  // wrong.
  EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform) << c.what;
}

// gtest uses this overload to print a parameter, so messages show the description rather than a
// dump of the struct. It shares Case's namespace, so argument-dependent lookup finds it.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// ModRM bytes: C1 register form (reg 0, rm 1); 08 memory [rax] in 64-bit mode with reg 1;
// 04 24 a SIB byte with no index; 04 88 VSIB [rax + xmm1*4].
INSTANTIATE_TEST_SUITE_P(
    Map0F38, Vex0F38And0F3AFinders,
    ::testing::Values(
        Case{"VPSHUFB register form", kMode64, Vex3(2, 0, 2, 0, k66, 0x00, {0xC1}), 3683, "VPSHUFB_XMMdq_XMMdq_XMMdq"},
        Case{"VPSHUFB ignores W", kMode64, Vex3(2, 1, 2, 0, k66, 0x00, {0xC1}), 3683, "VPSHUFB_XMMdq_XMMdq_XMMdq"},
        Case{"VPSHUFB needs the 66 prefix", kMode64, Vex3(2, 0, 2, 0, kNone, 0x00, {0x08}), 0, nullptr},
        Case{"VPSHUFB 256-bit memory form", kMode32, Vex3(2, 0, 2, 1, k66, 0x00, {0x08}), 3684, "VPSHUFB_YMMqq_YMMqq_MEMqq"},
        Case{"VPERMILPS variable has no W1 form", kMode64, Vex3(2, 1, 2, 0, k66, 0x0C, {0xC1}), 0, nullptr},
        Case{"VPERMPS has no 128-bit form", kMode64, Vex3(2, 0, 2, 0, k66, 0x16, {0xC1}), 0, nullptr},
        Case{"VPERMPS 256-bit register form", kMode64, Vex3(2, 0, 2, 1, k66, 0x16, {0xC1}), 2982, "VPERMPS_YMMqq_YMMqq_YMMqq"},
        Case{"VPTEST needs vvvv 1111: high bit", kMode64, Vex3(2, 0, 8, 0, k66, 0x17, {0xC1}), 0, nullptr},
        Case{"VPTEST needs vvvv 1111: low bits", kMode64, Vex3(2, 0, 1, 0, k66, 0x17, {0xC1}), 0, nullptr},
        Case{"VPTEST register form", kMode64, Vex3(2, 0, kNoV, 0, k66, 0x17, {0xC1}), 2905, "VPTEST_XMMdq_XMMdq"},
        Case{"VBROADCASTSS register form", kMode64, Vex3(2, 0, kNoV, 0, k66, 0x18, {0xC1}), 2189, "VBROADCASTSS_XMMdq_XMMdq"},
        Case{"VBROADCASTSS has no W1 form", kMode64, Vex3(2, 1, kNoV, 0, k66, 0x18, {0xC1}), 0, nullptr},
        Case{"VBROADCASTSD has no 128-bit form", kMode64, Vex3(2, 0, kNoV, 0, k66, 0x19, {0xC1}), 0, nullptr},
        Case{"VBROADCASTF128 memory form", kMode64, Vex3(2, 0, kNoV, 1, k66, 0x1A, {0x08}), 2192, "VBROADCASTF128_YMMqq_MEMdq"},
        Case{"VBROADCASTF128 has no register form", kMode64, Vex3(2, 0, kNoV, 1, k66, 0x1A, {0xC1}), 0, nullptr},
        Case{"VBROADCASTF128 has no 128-bit form", kMode64, Vex3(2, 0, kNoV, 0, k66, 0x1A, {0x08}), 0, nullptr},
        Case{"VMOVNTDQA has no register form", kMode64, Vex3(2, 0, kNoV, 0, k66, 0x2A, {0xC1}), 0, nullptr},
        Case{"VMASKMOVPS load has no register form", kMode64, Vex3(2, 0, 2, 0, k66, 0x2C, {0xC1}), 0, nullptr},
        Case{"VPMASKMOVQ register form with W1", kMode64, Vex3(2, 1, 2, 0, k66, 0x8C, {0xC1}), 0, nullptr},
        Case{"VPHMINPOSUW 256-bit register form", kMode64, Vex3(2, 0, kNoV, 1, k66, 0x41, {0xC1}), 3284, "VPHMINPOSUW_YMMqq_YMMqq"},
        Case{"VPSRLVQ by W1", kMode64, Vex3(2, 1, 2, 1, k66, 0x45, {0xC1}), 3129, "VPSRLVQ_YMMqq_YMMqq_YMMqq"},
        Case{"VPMASKMOVQ store", kMode64, Vex3(2, 1, 2, 1, k66, 0x8E, {0x08}), 2551, "VPMASKMOVQ_MEMqq_YMMqq_YMMqq"},
        Case{"gather with 32-bit addressing", kMode64, [] { auto b = Vex3(2, 0, 2, 0, k66, 0x90, {0x04, 0x88}); b.insert(b.begin(), 0x67); return b; }(),
             2925, "VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128"},
        Case{"gather in 32-bit mode", kMode32, Vex3(2, 0, 2, 0, k66, 0x90, {0x04, 0x88}), 2925, "VPGATHERDD_XMMu32_MEMdq_XMMi32_VL128"},
        Case{"gather has no register form", kMode64, Vex3(2, 0, 2, 0, k66, 0x90, {0xC1}), 0, nullptr},
        Case{"gather needs a SIB byte", kMode64, Vex3(2, 0, 2, 0, k66, 0x90, {0x08}), 0, nullptr},
        Case{"gather has no 16-bit addressing", kMode32, [] { auto b = Vex3(2, 0, 2, 0, k66, 0x90, {0x04}); b.insert(b.begin(), 0x67); return b; }(),
             0, nullptr},
        Case{"VPGATHERQD 256 keeps an XMM destination", kMode64, Vex3(2, 0, 2, 1, k66, 0x91, {0x04, 0x88}), 3380,
             "VPGATHERQD_XMMu32_MEMdq_XMMi32_VL256"},
        Case{"VGATHERQPD 256", kMode64, Vex3(2, 1, 2, 1, k66, 0x93, {0x04, 0x88}), 2928, "VGATHERQPD_YMMf64_MEMqq_YMMi64_VL256"},
        Case{"scalar FMA ignores L", kMode64, Vex3(2, 0, 2, 1, k66, 0x99, {0xC1}), 2527, "VFMADD132SS_XMMdq_XMMd_XMMd"},
        Case{"scalar FMA needs the 66 prefix", kMode64, Vex3(2, 0, 2, 0, kNone, 0x99, {0xC1}), 0, nullptr},
        Case{"packed FMA with F2 is nothing", kMode64, Vex3(2, 0, 2, 1, kF2, 0x9C, {0xC1}), 0, nullptr},
        Case{"VFMADD132PD 256 register form", kMode64, Vex3(2, 1, 2, 1, k66, 0x98, {0xC1}), 2336, "VFMADD132PD_YMMqq_YMMqq_YMMqq"},
        Case{"VFNMSUB231SD memory form", kMode16, Vex3(2, 1, 2, 0, k66, 0xBF, {0x07}), 3188, "VFNMSUB231SD_XMMdq_XMMq_MEMq"},
        Case{"VAESIMC needs vvvv 1111", kMode64, Vex3(2, 0, 4, 0, k66, 0xDB, {0xC1}), 0, nullptr},
        Case{"VAESENC has no 256-bit VEX form here", kMode64, Vex3(2, 0, 2, 1, k66, 0xDC, {0xC1}), 0, nullptr},
        Case{"ANDN 64-bit", kMode64, Vex3(2, 1, 2, 0, kNone, 0xF2, {0xC1}), 2730, "ANDN_VGPR64q_VGPR64q_VGPR64q"},
        Case{"ANDN 32-bit in 64-bit mode", kMode64, Vex3(2, 0, 2, 0, kNone, 0xF2, {0xC1}), 2728, "ANDN_VGPR32d_VGPR32d_VGPR32d"},
        Case{"ANDN in 32-bit mode ignores W", kMode32, Vex3(2, 1, 2, 0, kNone, 0xF2, {0xC1}), 2727, "ANDN_VGPR32d_VGPR32d_VGPR32d"},
        Case{"ANDN has no 256-bit form", kMode64, Vex3(2, 0, 2, 1, kNone, 0xF2, {0xC1}), 0, nullptr},
        Case{"ANDN with the 66 prefix is nothing", kMode64, Vex3(2, 0, 2, 0, k66, 0xF2, {0xC1}), 0, nullptr},
        Case{"BLSR by reg 1", kMode64, Vex3(2, 1, 2, 0, kNone, 0xF3, {0xC9}), 2575, "BLSR_VGPR64q_VGPR64q"},
        Case{"F3 group reg 0 is nothing", kMode64, Vex3(2, 1, 2, 0, kNone, 0xF3, {0xC1}), 0, nullptr},
        Case{"F3 group reg 4 is nothing", kMode64, Vex3(2, 1, 2, 0, kNone, 0xF3, {0xE1}), 0, nullptr},
        Case{"BLSI memory form in 16-bit mode", kMode16, Vex3(2, 1, 2, 0, kNone, 0xF3, {0x1F}), 3494, "BLSI_VGPR32d_MEMd"},
        Case{"BZHI without prefix", kMode16, Vex3(2, 0, 2, 0, kNone, 0xF5, {0x07}), 3225, "BZHI_VGPR32d_MEMd_VGPR32d"},
        Case{"F5 with the 66 prefix is nothing", kMode16, Vex3(2, 0, 2, 0, k66, 0xF5, {0x07}), 0, nullptr},
        Case{"SHLX at F7 with the 66 prefix", kMode16, Vex3(2, 0, 2, 0, k66, 0xF7, {0x07}), 3465, "SHLX_VGPR32d_MEMd_VGPR32d"},
        Case{"PDEP with F2", kMode64, Vex3(2, 0, 2, 0, kF2, 0xF5, {0xC1}), 3629, "PDEP_VGPR32d_VGPR32d_VGPR32d"},
        Case{"PEXT with F3", kMode64, Vex3(2, 1, 2, 0, kF3, 0xF5, {0xC1}), 2645, "PEXT_VGPR64q_VGPR64q_VGPR64q"},
        Case{"MULX needs F2", kMode64, Vex3(2, 0, 2, 0, kNone, 0xF6, {0xC1}), 0, nullptr},
        Case{"MULX memory form in 16-bit mode", kMode16, Vex3(2, 0, 2, 0, kF2, 0xF6, {0x07}), 3154, "MULX_VGPR32d_VGPR32d_MEMd"},
        Case{"SARX 64-bit", kMode64, Vex3(2, 1, 2, 0, kF3, 0xF7, {0xC1}), 3125, "SARX_VGPR64q_VGPR64q_VGPR64q"},
        Case{"VAESIMC has no 256-bit form", kMode64, Vex3(2, 0, kNoV, 1, k66, 0xDB, {0xC1}), 0, nullptr},
        Case{"empty slot 10", kMode64, Vex3(2, 0, 2, 0, k66, 0x10, {0xC1}), 0, nullptr},
        Case{"empty slot 42", kMode64, Vex3(2, 0, 2, 0, k66, 0x42, {0xC1}), 0, nullptr},
        Case{"empty slot 94", kMode64, Vex3(2, 0, 2, 0, k66, 0x94, {0x04, 0x88}), 0, nullptr},
        Case{"empty slot DA", kMode64, Vex3(2, 0, 2, 0, k66, 0xDA, {0xC1}), 0, nullptr},
        Case{"empty slot F4", kMode64, Vex3(2, 0, 2, 0, kNone, 0xF4, {0xC1}), 0, nullptr}));

// Every 0F3A case carries an immediate byte after ModRM, so even failing cases present a complete
// instruction. VPEXTRD and VPEXTRQ share opcode 16: W splits them in 64-bit mode (3057 and 3084),
// while W1 in 32-bit mode still yields VPEXTRD (3059). The VFMADDPS cases use an immediate of
// 0x30, whose high four bits name the fourth register.
INSTANTIATE_TEST_SUITE_P(
    Map0F3A, Vex0F38And0F3AFinders,
    ::testing::Values(
        Case{"VPERMQ needs W1", kMode64, Vex3(3, 0, kNoV, 1, k66, 0x00, {0xC1, 0x1B}), 0, nullptr},
        Case{"VPERMQ has no 128-bit form", kMode64, Vex3(3, 1, kNoV, 0, k66, 0x00, {0xC1, 0x1B}), 0, nullptr},
        Case{"VPERMQ register form", kMode64, Vex3(3, 1, kNoV, 1, k66, 0x00, {0xC1, 0x1B}), 3642, "VPERMQ_YMMqq_YMMqq_IMMb"},
        Case{"VPERMILPS immediate", kMode64, Vex3(3, 0, kNoV, 1, k66, 0x04, {0xC1, 0x1B}), 2180, "VPERMILPS_YMMqq_YMMqq_IMMb"},
        Case{"VCVTPS2PH 256", kMode64, Vex3(3, 0, kNoV, 1, k66, 0x1D, {0xC1, 0x04}), 3608, "VCVTPS2PH_XMMdq_YMMqq_IMMb"},
        Case{"VROUNDSS ignores L and W", kMode64, Vex3(3, 1, 2, 1, k66, 0x0A, {0xC1, 0x04}), 2355, "VROUNDSS_XMMdq_XMMdq_XMMd_IMMb"},
        Case{"VBLENDPS needs the 66 prefix", kMode64, Vex3(3, 0, 2, 0, kNone, 0x0C, {0xC1, 0x01}), 0, nullptr},
        Case{"VDPPD has no 256-bit form", kMode64, Vex3(3, 0, 2, 1, k66, 0x41, {0xC1, 0x01}), 0, nullptr},
        Case{"VPBLENDD has no W1 form", kMode64, Vex3(3, 1, 2, 0, k66, 0x02, {0xC1, 0x01}), 0, nullptr},
        Case{"VINSERTI128 has no 128-bit form", kMode64, Vex3(3, 0, 2, 0, k66, 0x38, {0xC1, 0x01}), 0, nullptr},
        Case{"VPEXTRB has no 256-bit form", kMode64, Vex3(3, 0, kNoV, 1, k66, 0x14, {0xC1, 0x01}), 0, nullptr},
        Case{"VPCMPISTRM needs vvvv 1111", kMode64, Vex3(3, 0, 8, 0, k66, 0x62, {0xC1, 0x01}), 0, nullptr},
        Case{"VPEXTRD in 32-bit mode ignores W", kMode32, Vex3(3, 1, kNoV, 0, k66, 0x16, {0xC1, 0x01}), 3059, "VPEXTRD_GPR32d_XMMdq_IMMb"},
        Case{"VPEXTRD in 64-bit mode with W0", kMode64, Vex3(3, 0, kNoV, 0, k66, 0x16, {0xC1, 0x01}), 3057, "VPEXTRD_GPR32d_XMMdq_IMMb"},
        Case{"VPEXTRQ in 64-bit mode with W1", kMode64, Vex3(3, 1, kNoV, 0, k66, 0x16, {0xC1, 0x01}), 3084, "VPEXTRQ_GPR64q_XMMdq_IMMb"},
        Case{"VPINSRD in 16-bit mode with W1", kMode16, Vex3(3, 1, 2, 0, k66, 0x22, {0xC1, 0x01}), 3143, "VPINSRD_XMMdq_XMMdq_GPR32d_IMMb"},
        Case{"VPINSRQ in 64-bit mode", kMode64, Vex3(3, 1, 2, 0, k66, 0x22, {0xC1, 0x01}), 3079, "VPINSRQ_XMMdq_XMMdq_GPR64q_IMMb"},
        Case{"VPCMPESTRM 64-bit lengths", kMode64, Vex3(3, 1, kNoV, 0, k66, 0x60, {0x08, 0x0C}), 3054, "VPCMPESTRM_XMMdq_MEMdq_IMMb"},
        Case{"KSHIFTRW has no memory form", kMode64, Vex3(3, 1, kNoV, 0, k66, 0x30, {0x08, 0x01}), 0, nullptr},
        Case{"KSHIFTRW register form", kMode64, Vex3(3, 1, kNoV, 0, k66, 0x30, {0xC1, 0x01}), 2768, "KSHIFTRW_MASKmskw_MASKmskw_IMM8_AVX512"},
        Case{"KSHIFTRW has no 256-bit form", kMode64, Vex3(3, 1, kNoV, 1, k66, 0x30, {0xC1, 0x01}), 0, nullptr},
        Case{"VFMADDPS W0", kMode64, Vex3(3, 0, 2, 0, k66, 0x68, {0xC1, 0x30}), 3524, "VFMADDPS_XMMdq_XMMdq_XMMdq_XMMdq"},
        Case{"VFMADDPS W1", kMode64, Vex3(3, 1, 2, 0, k66, 0x68, {0xC1, 0x30}), 3526, "VFMADDPS_XMMdq_XMMdq_XMMdq_XMMdq"},
        Case{"VBLENDVPS has no W1 form", kMode64, Vex3(3, 1, 2, 0, k66, 0x4A, {0xC1, 0x30}), 0, nullptr},
        Case{"VFMADDSS W1 register form", kMode64, Vex3(3, 1, 2, 1, k66, 0x6A, {0xC1, 0x30}), 2348, "VFMADDSS_XMMdq_XMMdq_XMMdq_XMMd"},
        Case{"RORX needs F2", kMode64, Vex3(3, 1, kNoV, 0, k66, 0xF0, {0xC1, 0x01}), 0, nullptr},
        Case{"RORX in 32-bit mode ignores W", kMode32, Vex3(3, 1, kNoV, 0, kF2, 0xF0, {0xC1, 0x01}), 2787, "RORX_VGPR32d_VGPR32d_IMMb"},
        Case{"RORX 64-bit", kMode64, Vex3(3, 1, kNoV, 0, kF2, 0xF0, {0xC1, 0x01}), 2791, "RORX_VGPR64q_VGPR64q_IMMb"},
        Case{"VBLENDPS 256-bit register form", kMode64, Vex3(3, 0, 2, 1, k66, 0x0C, {0xC1, 0x01}), 2996, "VBLENDPS_YMMqq_YMMqq_YMMqq_IMMb"},
        Case{"empty slot 03", kMode64, Vex3(3, 0, 2, 0, k66, 0x03, {0xC1, 0x01}), 0, nullptr},
        Case{"empty slot 45", kMode64, Vex3(3, 0, 2, 0, k66, 0x45, {0xC1, 0x01}), 0, nullptr},
        Case{"empty slot F1", kMode64, Vex3(3, 0, kNoV, 0, kF2, 0xF1, {0xC1, 0x01}), 0, nullptr}));

// A gather whose destination, mask and vector index are not three different registers is refused
// after its template is found.
TEST(Vex0F38Gathers, RegisterConflictsAreRefused) {
  // This plain TEST is outside the fixture and cannot rely on SetUpTestSuite having run, so it
  // initializes the tables itself.
  zan_tables_init();
  struct Conflict {
    const char* what;
    // modrm 0x1C splits into mod 00, reg 011 (xmm3) and rm 100 (a SIB byte follows). sib 0x88 is
    // scale 10 (times 4), index 001 (xmm1) and base 000 (rax); 0x98 differs only in index 011
    // (xmm3).
    uint32_t mask, modrm, sib;  // mask register in vvvv; destination in ModRM.reg; index in the SIB byte
    zan_error_enum_t want;
  };
  // Each conflicting row changes one number from the first row, and that first row succeeds, so
  // the encoding itself is valid.
  const Conflict cases[] = {
      {"three different registers", 2, 0x1C, 0x88, ZAN_ERROR_NONE},          // xmm3, [rax+xmm1*4], xmm2
      {"destination is the mask", 3, 0x1C, 0x88, ZAN_ERROR_GATHER_REGS},     // xmm3, [rax+xmm1*4], xmm3
      {"destination is the index", 2, 0x1C, 0x98, ZAN_ERROR_GATHER_REGS},    // xmm3, [rax+xmm3*4], xmm2
      {"mask is the index", 1, 0x1C, 0x88, ZAN_ERROR_GATHER_REGS},           // xmm3, [rax+xmm1*4], xmm1
  };
  for (const Conflict& c : cases) {
    // VEX 0F38 90 with 66, W0 and L0 is the 128-bit VPGATHERDD form that the parameterized cases
    // expect as template 2925; only vvvv, ModRM.reg and the SIB index vary.
    const std::vector<uint8_t> b = Vex3(2, 0, c.mask, 0, k66, 0x90, {static_cast<uint8_t>(c.modrm), static_cast<uint8_t>(c.sib)});
    // A new record for each case, so state from the previous decode cannot affect the next one.
    zan_decoded_inst_s d = ildtest::PreparedRecord(kMode64);
    // Expecting GATHER_REGS rather than GENERAL_ERROR keeps this refusal apart from an encoding
    // that has no template at all.
    EXPECT_EQ(zan_decode_bytes(&d, b.data(), b.size()), c.want) << c.what;
  }
}

}  // namespace
