// The operand-size rules the pattern chains apply for particular instruction groups: whole decodes
// of assembled bytes, with the effective operand width and the operand-size prefix as the decode
// leaves them. Where objdump shows the width (the register names), it agrees: adcx eax,ecx for
// 66 0F 38 F6 C1 in 16-bit code, invept rcx,[rax] in 64-bit code.
#include <gtest/gtest.h>

#include <string>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/queries.h"
#include "zan/zan.h"

namespace {

using ildtest::kMode16;
using ildtest::kMode32;
using ildtest::kMode64;

struct SizeCase {
  const char* what;
  uint32_t mode;
  const char* bytes;
  const char* iform;
  uint32_t width;  // effective operand width in bits
  uint32_t osz;    // whether the 66 prefix still counts as an operand-size prefix
};

const SizeCase kCases[] = {
    // IMMUNE66: 32 bits whatever 66 says, 64 with REX.W; the prefix no longer counts
    {"cmpxchg8b with 66, 32-bit", kMode32, "66 0F C7 08", "CMPXCHG8B_MEMq", 32, 0},
    {"cmpxchg8b with 66, 16-bit", kMode16, "66 0F C7 08", "CMPXCHG8B_MEMq", 32, 0},
    {"cmpxchg8b, 16-bit", kMode16, "0F C7 08", "CMPXCHG8B_MEMq", 32, 0},
    {"lock cmpxchg8b with 66", kMode32, "F0 66 0F C7 08", "CMPXCHG8B_LOCK_MEMq", 32, 0},
    {"cmpxchg16b", kMode64, "48 0F C7 08", "CMPXCHG16B_MEMdq", 64, 0},
    {"cmpxchg16b with 66", kMode64, "66 48 0F C7 08", "CMPXCHG16B_MEMdq", 64, 0},
    {"adcx with 66, 16-bit", kMode16, "66 0F 38 F6 C1", "ADCX_GPR32d_GPR32d", 32, 0},
    {"adcx, 64-bit", kMode64, "66 0F 38 F6 C1", "ADCX_GPR32d_GPR32d", 32, 0},
    {"adcx with REX.W", kMode64, "66 48 0F 38 F6 C1", "ADCX_GPR64q_GPR64q", 64, 0},
    {"adcx memory, 16-bit", kMode16, "66 0F 38 F6 07", "ADCX_GPR32d_MEMd", 32, 0},
    {"adox, 16-bit", kMode16, "F3 0F 38 F6 C1", "ADOX_GPR32d_GPR32d", 32, 0},
    {"adox memory with 66, 32-bit", kMode32, "66 F3 0F 38 F6 07", "ADOX_GPR32d_MEMd", 32, 0},
    {"pcmpestri, 16-bit", kMode16, "66 0F 3A 61 C1 00", "PCMPESTRI_XMMdq_XMMdq_IMMb", 32, 0},
    {"pcmpestrm memory, 16-bit", kMode16, "66 0F 3A 60 07 00", "PCMPESTRM_XMMdq_MEMdq_IMMb", 32, 0},
    {"pcmpistri with REX.W", kMode64, "66 48 0F 3A 63 C1 00", "PCMPISTRI_XMMdq_XMMdq_IMMb", 64, 0},
    {"pcmpistrm, 32-bit", kMode32, "66 0F 3A 62 C1 00", "PCMPISTRM_XMMdq_XMMdq_IMMb", 32, 0},
    // FORCE64: the 64-bit descriptor-table forms and SYSCALL are 64 bits, 66 or not
    {"sgdt, 64-bit", kMode64, "0F 01 00", "SGDT_MEMs64", 64, 0},
    {"sgdt with 66, 64-bit", kMode64, "66 0F 01 00", "SGDT_MEMs64", 64, 0},
    {"sidt, 64-bit", kMode64, "0F 01 08", "SIDT_MEMs64", 64, 0},
    {"lgdt, 64-bit", kMode64, "0F 01 10", "LGDT_MEMs64", 64, 0},
    {"lidt, 64-bit", kMode64, "0F 01 18", "LIDT_MEMs64", 64, 0},
    {"sgdt, 32-bit, untouched", kMode32, "0F 01 00", "SGDT_MEMs", 32, 0},
    {"syscall", kMode64, "0F 05", "SYSCALL", 64, 0},
    {"syscall with 66", kMode64, "66 0F 05", "SYSCALL", 64, 0},
    // IGNORE66 for the AMD form outside 64-bit mode
    {"syscall with 66, 32-bit", kMode32, "66 0F 05", "SYSCALL_AMD", 32, 0},
    // CR_WIDTH: the invalidations take the control-register width
    {"invept, 64-bit", kMode64, "66 0F 38 80 08", "INVEPT_GPR64_MEMdq", 64, 0},
    {"invvpid, 64-bit", kMode64, "66 0F 38 81 08", "INVVPID_GPR64_MEMdq", 64, 0},
    {"invpcid, 64-bit", kMode64, "66 0F 38 82 08", "INVPCID_GPR64_MEMdq", 64, 0},
    {"invept, 32-bit", kMode32, "66 0F 38 80 08", "INVEPT_GPR32_MEMdq", 32, 0},
    // DF64 for the debug-register moves: 64 bits by default, 16 with 66, which still counts
    {"mov rax, dr0", kMode64, "0F 21 C0", "MOV_DR_GPR64_DR", 64, 0},
    {"mov dr0, rax", kMode64, "0F 23 C0", "MOV_DR_DR_GPR64", 64, 0},
    {"mov rax, dr0 with 66", kMode64, "66 0F 21 C0", "MOV_DR_GPR64_DR", 16, 1},
    {"mov eax, dr0, 32-bit", kMode32, "0F 21 C0", "MOV_DR_GPR32_DR", 32, 0},
    {"mov eax, dr0 with 66, 32-bit", kMode32, "66 0F 21 C0", "MOV_DR_GPR32_DR", 16, 1},
    // CR_WIDTH stays with the control-register moves
    {"mov rax, cr0 with 66", kMode64, "66 0F 20 C0", "MOV_CR_GPR64_CR", 64, 0},
};

TEST(SizeRules, PatternChainsSetTheOperandWidth) {
  for (const SizeCase& c : kCases) {
    SCOPED_TRACE(std::string(c.what) + " [" + c.bytes + "]");
    const ildtest::Decoded r = ildtest::Decode(ildtest::Hex(c.bytes), c.mode, ZAN_CHIP_ALL);
    ASSERT_EQ(r.error, ZAN_ERROR_NONE) << zan_error_enum_t2str(r.error);
    EXPECT_EQ(ildtest::IformName(r.record), c.iform);
    EXPECT_EQ(zan_decoded_inst_get_operand_width(&r.record), c.width);
    EXPECT_EQ(zan_storage_get_osz(&r.record._operands), c.osz);
  }
}

// Compress and expand move a count of elements that the mask decides: their memory operand counts
// one element the way a gather's does (attribute 15 names that element count), not as a scalar.
TEST(SizeRules, CompressAndExpandCountOneElementLikeAGather) {
  constexpr uint32_t kGatherScatterCount = 15, kScalarCount = 21;
  const struct {
    const char* bytes;
    const char* iform;
  } cases[] = {
      {"62 F2 7D 48 8A 08", "VCOMPRESSPS_MEMf32_MASKmskw_ZMMf32_AVX512"},
      {"62 F2 FD 28 8A 08", "VCOMPRESSPD_MEMf64_MASKmskw_YMMf64_AVX512"},
      {"62 F2 7D 48 88 08", "VEXPANDPS_ZMMf32_MASKmskw_MEMf32_AVX512"},
      {"62 F2 7D 08 8B 08", "VPCOMPRESSD_MEMu32_MASKmskw_XMMu32_AVX512"},
      {"62 F2 FD 48 89 08", "VPEXPANDQ_ZMMu64_MASKmskw_MEMu64_AVX512"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const ildtest::Decoded r = ildtest::Decode(ildtest::Hex(c.bytes), kMode64, ZAN_CHIP_ALL);
    ASSERT_EQ(r.error, ZAN_ERROR_NONE) << zan_error_enum_t2str(r.error);
    EXPECT_EQ(ildtest::IformName(r.record), c.iform);
    EXPECT_EQ(zan_storage_get_nelem(&r.record._operands), 1u);
    EXPECT_EQ(zan_inst_has_attribute(r.record._inst, kGatherScatterCount), 1u);
    EXPECT_EQ(zan_inst_has_attribute(r.record._inst, kScalarCount), 0u);
  }
}

}  // namespace
