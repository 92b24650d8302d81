// XOP template choice from hand-built encodings: which W, L, vvvv, ModRM form, reg field and mode
// select which template, which combinations are no instruction, and which chips see XOP at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/enums.h"
#include "zan/record.h"
#include "zan/tables_init.h"

namespace {

// XOP payload with no register extension: map 8, 9 or 10, W, the register number in vvvv (stored
// inverted, so 0 encodes 1111), L and pp.
std::vector<uint8_t> Xop(uint32_t map, uint32_t w, uint32_t vvvv, uint32_t l, uint32_t pp, uint8_t opcode,
                         std::vector<uint8_t> rest) {
  // Prepends the XOP prefix and opcode to the ModRM and trailing bytes: 0x8F, then 0xE0 | map (the
  // three high bits set, read as no register extension), then W in bit 7, the inverted vvvv in
  // bits 6 to 3, L in bit 2 and pp in bits 1 and 0. Xop(8, 0, 2, 0, 0, 0x85, {0xCB, 0x40}) gives
  // 8F E8 68 85 CB 40, since ~2 & 0xF is 13 and 13 << 3 is 0x68.
  rest.insert(rest.begin(), {0x8F, static_cast<uint8_t>(0xE0 | map),
                              static_cast<uint8_t>((w << 7) | ((~vvvv & 0xF) << 3) | (l << 2) | pp), opcode});
  return rest;
}

// One row of the table below; what is the name printed for the row and in every failure message.
struct Case {
  const char* what;
  uint32_t mode;
  std::vector<uint8_t> bytes;
  uint32_t tmpl;      // expected template index, 0: the decode fails with GENERAL_ERROR
  // Compared only when tmpl is not 0, so the failing rows can pass nullptr.
  const char* iform;
};

// Lets gtest name a parameter by its text instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class XopFinders : public ::testing::TestWithParam<Case> {
 protected:
  // Runs once before the suite; every decode below needs the tables filled.
  static void SetUpTestSuite() { zan_tables_init(); }
};

TEST_P(XopFinders, SelectTemplate) {
  const Case& c = GetParam();
  // Every row decodes for the AMD chip, the chip that reads 8F as XOP in the test further down.
  zan_decoded_inst_s d = ildtest::PreparedRecord(c.mode, ZAN_CHIP_AMD);
  const zan_error_enum_t err = zan_decode_bytes(&d, c.bytes.data(), static_cast<uint32_t>(c.bytes.size()));
  // A row with tmpl 0 only checks the error; the record is not inspected.
  if (c.tmpl == 0) {
    EXPECT_EQ(err, ZAN_ERROR_GENERAL_ERROR) << c.what;
    return;
  }
  // ASSERT ends the row here, so _inst is never read after a failed decode.
  ASSERT_EQ(err, ZAN_ERROR_NONE) << c.what;
  // The whole byte vector must be consumed, which checks that every byte after the ModRM is
  // counted in the decoded length.
  EXPECT_EQ(d._decoded_length, c.bytes.size()) << c.what;
  // The template index is the pointer's distance from the start of zan_template_table.
  EXPECT_EQ(static_cast<uint32_t>(d._inst - zan_template_table), c.tmpl) << c.what;
  EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)), c.iform) << c.what;
}

using ildtest::kMode16;
using ildtest::kMode32;
using ildtest::kMode64;

// Rows come in near pairs that change one field, so each rejection is tied to that field: in map 8
// opcode 85 with a register ModRM is accepted only with W0 and L0, while in map 9 opcode 90 W0 and
// W1 pick different templates of the same iform. The ModRM bytes set the form and reg field: 0xCB,
// 0xCA and 0xC8 are register forms with reg 1, 0x08 is a memory form with reg 1, 0xD3 and 0xF3
// carry reg 2 and reg 6.
INSTANTIATE_TEST_SUITE_P(
    Keys, XopFinders,
    ::testing::Values(
        Case{"map8 85 reg W0", kMode64, Xop(8, 0, 2, 0, 0, 0x85, {0xCB, 0x40}), 2115, "VPMACSSWW_XMMdq_XMMdq_XMMdq_XMMdq"},
        Case{"map8 85 reg W1", kMode64, Xop(8, 1, 2, 0, 0, 0x85, {0xCB, 0x40}), 0, nullptr},
        Case{"map8 85 reg L1", kMode64, Xop(8, 0, 2, 1, 0, 0x85, {0xCB, 0x40}), 0, nullptr},
        Case{"map8 A2 mem W1 L1", kMode64, Xop(8, 1, 2, 1, 0, 0xA2, {0x08, 0x40}), 2112, "VPCMOV_YMMqq_YMMqq_YMMqq_MEMqq"},
        Case{"map8 A3 L1", kMode64, Xop(8, 0, 2, 1, 0, 0xA3, {0xCB, 0x40}), 0, nullptr},
        Case{"map8 A3 reg W0", kMode64, Xop(8, 0, 2, 0, 0, 0xA3, {0xCB, 0x40}), 1975, "VPPERM_XMMdq_XMMdq_XMMdq_XMMdq"},
        Case{"map8 A3 reg W1", kMode64, Xop(8, 1, 2, 0, 0, 0xA3, {0xCB, 0x40}), 1977, "VPPERM_XMMdq_XMMdq_XMMdq_XMMdq"},
        Case{"map8 CC pp 66", kMode64, Xop(8, 0, 2, 0, 1, 0xCC, {0xCB, 0x00}), 0, nullptr},
        Case{"map8 C0 vvvv used", kMode64, Xop(8, 0, 8, 0, 0, 0xC0, {0xCB, 0x01}), 0, nullptr},
        Case{"map8 C0 reg", kMode64, Xop(8, 0, 0, 0, 0, 0xC0, {0xCB, 0x01}), 2095, "VPROTB_XMMdq_XMMdq_IMMb"},
        Case{"map8 empty slot 00", kMode64, Xop(8, 0, 0, 0, 0, 0x00, {0xCB, 0x01}), 0, nullptr},
        Case{"map9 01 reg 0", kMode64, Xop(9, 0, 1, 0, 0, 0x01, {0xC3}), 0, nullptr},
        Case{"map9 01 reg 1 mode16", kMode16, Xop(9, 0, 1, 0, 0, 0x01, {0xCB}), 2144, "BLCFILL_VGPR32d_GPR32d"},
        Case{"map9 01 reg 1 mode32", kMode32, Xop(9, 1, 1, 0, 0, 0x01, {0xCB}), 2144, "BLCFILL_VGPR32d_GPR32d"},
        Case{"map9 02 reg 2", kMode64, Xop(9, 0, 1, 0, 0, 0x02, {0xD3}), 0, nullptr},
        Case{"map9 02 reg 6", kMode64, Xop(9, 1, 1, 0, 0, 0x02, {0xF3}), 2008, "BLCI_VGPRyy_GPRvy"},
        Case{"map9 12 memory", kMode64, Xop(9, 0, 0, 0, 0, 0x12, {0x08}), 0, nullptr},
        Case{"map9 12 W1", kMode64, Xop(9, 1, 0, 0, 0, 0x12, {0xC8}), 0, nullptr},
        Case{"map9 12 reg 1", kMode64, Xop(9, 0, 0, 0, 0, 0x12, {0xC8}), 2077, "SLWPCB_GPRyy"},
        Case{"map9 80 reg L1", kMode64, Xop(9, 0, 0, 1, 0, 0x80, {0xCA}), 2121, "VFRCZPS_YMMqq_YMMqq"},
        Case{"map9 82 reg L1", kMode64, Xop(9, 0, 0, 1, 0, 0x82, {0xCA}), 0, nullptr},
        Case{"map9 C1 W1", kMode64, Xop(9, 1, 0, 0, 0, 0xC1, {0xCA}), 0, nullptr},
        Case{"map9 C1 vvvv used", kMode64, Xop(9, 0, 8, 0, 0, 0xC1, {0xCA}), 0, nullptr},
        Case{"map9 90 reg W0", kMode64, Xop(9, 0, 3, 0, 0, 0x90, {0xCA}), 2097, "VPROTB_XMMdq_XMMdq_XMMdq"},
        Case{"map9 90 reg W1", kMode64, Xop(9, 1, 3, 0, 0, 0x90, {0xCA}), 2099, "VPROTB_XMMdq_XMMdq_XMMdq"},
        Case{"map9 90 L1", kMode64, Xop(9, 0, 3, 1, 0, 0x90, {0xCA}), 0, nullptr},
        Case{"map9 98 mem W1", kMode64, Xop(9, 1, 3, 0, 0, 0x98, {0x08}), 1999, "VPSHAB_XMMdq_XMMdq_MEMdq"},
        Case{"map10 10 reg mode32", kMode32, Xop(10, 0, 0, 0, 0, 0x10, {0xC8, 1, 2, 3, 4}), 2049, "BEXTR_XOP_GPR32d_GPR32d_IMMd"},
        Case{"map10 10 mem mode64", kMode64, Xop(10, 0, 0, 0, 0, 0x10, {0x08, 1, 2, 3, 4}), 2048, "BEXTR_XOP_GPRyy_MEMy_IMMd"},
        Case{"map10 10 vvvv used", kMode64, Xop(10, 0, 1, 0, 0, 0x10, {0xC8, 1, 2, 3, 4}), 0, nullptr},
        Case{"map10 12 reg 2", kMode64, Xop(10, 0, 1, 0, 0, 0x12, {0xD0, 1, 2, 3, 4}), 0, nullptr},
        Case{"map10 12 W1", kMode64, Xop(10, 1, 1, 0, 0, 0x12, {0xC0, 1, 2, 3, 4}), 0, nullptr},
        Case{"map10 12 L1", kMode64, Xop(10, 0, 1, 1, 0, 0x12, {0xC0, 1, 2, 3, 4}), 0, nullptr},
        Case{"map10 12 reg 1 mem", kMode64, Xop(10, 0, 1, 0, 0, 0x12, {0x08, 1, 2, 3, 4}), 2009, "LWPVAL_VGPRyy_MEMd_IMMd"}));

// Chips that do not admit XOP read 8F as the one-byte opcode whatever follows (here 8F /5, which is
// no instruction); AMD reads the same bytes as XOP, and an admitting chip reads 8F with ModRM.reg 0 as
// POP (checked with ALL: the AMD chip lacks the base isa-set that POP belongs to).
TEST(XopChips, EightFIsPopUnlessTheChipAdmitsXop) {
  // A plain TEST gets no suite setup, so it fills the tables itself.
  zan_tables_init();
  // After the map byte E8 come W0, a vvvv field of all ones, L0 and pp 0; read without XOP, E8 is
  // the ModRM of 8F with reg 5.
  const std::vector<uint8_t> bytes = {0x8F, 0xE8, 0x78, 0x85, 0xCB, 0x40};
  for (zan_chip_enum_t chip : {ZAN_CHIP_KITE, ZAN_CHIP_WREN, ZAN_CHIP_LARK, ZAN_CHIP_KITE_SERVER}) {
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, chip);
    EXPECT_EQ(zan_decode_bytes(&d, bytes.data(), static_cast<uint32_t>(bytes.size())), ZAN_ERROR_GENERAL_ERROR)
        << zan_chip_enum_t2str(chip);
  }
  zan_decoded_inst_s amd = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_AMD);
  ASSERT_EQ(zan_decode_bytes(&amd, bytes.data(), static_cast<uint32_t>(bytes.size())), ZAN_ERROR_NONE);
  // The same template as the first row of the table.
  EXPECT_EQ(static_cast<uint32_t>(amd._inst - zan_template_table), 2115u);
  // ModRM 0xC0 is a register form with reg 0.
  const std::vector<uint8_t> pop = {0x8F, 0xC0};
  zan_decoded_inst_s p = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
  ASSERT_EQ(zan_decode_bytes(&p, pop.data(), 2), ZAN_ERROR_NONE);
  EXPECT_EQ(zan_inst_iclass(p._inst), static_cast<uint32_t>(ZAN_ICLASS_POP));
}

}  // namespace
