// The EVEX compares with suppressed exceptions (VCMPPS, VCMPPD, VCMPSS, VCMPSD with {sae}) print the
// decorator, masked and unmasked, in both syntaxes, while their twins without {sae} print none. The
// decorator stands after the destination here (the first operand carries the decorator list, as in
// every other SAE and rounding form); objdump writes it after the last register in Intel syntax
// and as an operand of its own in AT&T syntax, and names the compare by its predicate, so the
// comparison with objdump takes the decorator out of the operands and the predicate out of the name.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "asm_cases_util.h"
#include "ild_test_util.h"
#include "zan/zan.h"

namespace {

struct SaeCompare {
  const char* source;  // Intel syntax for GNU as
  const char* dest_first;
  const char* att;
};

const SaeCompare kCases[] = {
    {"vcmpps k1, zmm2, zmm3{sae}, 1", "vcmpps k1{sae}, zmm2, zmm3, 0x1", "vcmpps $0x1, %zmm3, %zmm2, %k1{sae}"},
    {"vcmpps k1{k2}, zmm2, zmm3{sae}, 1", "vcmpps k1{k2}{sae}, zmm2, zmm3, 0x1",
     "vcmpps $0x1, %zmm3, %zmm2, %k1{%k2}{sae}"},
    {"vcmppd k5, zmm30, zmm17{sae}, 5", "vcmppd k5{sae}, zmm30, zmm17, 0x5",
     "vcmppd $0x5, %zmm17, %zmm30, %k5{sae}"},
    {"vcmppd k1{k7}, zmm2, zmm3{sae}, 0x1f", "vcmppd k1{k7}{sae}, zmm2, zmm3, 0x1f",
     "vcmppd $0x1f, %zmm3, %zmm2, %k1{%k7}{sae}"},
    {"vcmpss k1, xmm2, xmm3{sae}, 1", "vcmpss k1{sae}, xmm2, xmm3, 0x1", "vcmpss $0x1, %xmm3, %xmm2, %k1{sae}"},
    {"vcmpss k3{k4}, xmm20, xmm3{sae}, 0", "vcmpss k3{k4}{sae}, xmm20, xmm3, 0x0",
     "vcmpss $0x0, %xmm3, %xmm20, %k3{%k4}{sae}"},
    {"vcmpsd k1, xmm2, xmm3{sae}, 5", "vcmpsd k1{sae}, xmm2, xmm3, 0x5", "vcmpsd $0x5, %xmm3, %xmm2, %k1{sae}"},
    {"vcmpsd k1{k2}, xmm2, xmm31{sae}, 0x12", "vcmpsd k1{k2}{sae}, xmm2, xmm31, 0x12",
     "vcmpsd $0x12, %xmm31, %xmm2, %k1{%k2}{sae}"},
    // the twins without {sae}
    {"vcmpps k1{k2}, zmm2, zmm3, 1", "vcmpps k1{k2}, zmm2, zmm3, 0x1", "vcmpps $0x1, %zmm3, %zmm2, %k1{%k2}"},
    {"vcmppd k1, zmm2, zmm3, 1", "vcmppd k1, zmm2, zmm3, 0x1", "vcmppd $0x1, %zmm3, %zmm2, %k1"},
    {"vcmpss k1, xmm2, xmm3, 1", "vcmpss k1, xmm2, xmm3, 0x1", "vcmpss $0x1, %xmm3, %xmm2, %k1"},
    {"vcmpsd k1{k2}, xmm2, xmm3, 5", "vcmpsd k1{k2}, xmm2, xmm3, 0x5", "vcmpsd $0x5, %xmm3, %xmm2, %k1{%k2}"},
};

// Operands without blanks and without the {sae} decorator, whether it follows an operand or stands
// as one of its own; `sae` tells whether there was one.
std::string WithoutSae(std::string ops, bool* sae) {
  const size_t at = ops.find("{sae}");
  *sae = at != std::string::npos;
  if (!*sae) return ops;
  ops.erase(at, 5);
  if (ops.rfind(",", 0) == 0) ops.erase(0, 1);
  const size_t twice = ops.find(",,");
  if (twice != std::string::npos) ops.erase(twice, 1);
  return ops;
}

// objdump's line as ours would be: the predicate back into an immediate operand.
std::string ObjdumpAsOurs(const std::string& raw, bool att, bool* sae) {
  auto [mnemonic, ops] = ildtest::SplitMnemonic(ildtest::CollapseOperands(ildtest::StripComment(raw)));
  ops = WithoutSae(ops, sae);
  static const std::regex named(R"(^vcmp([a-z_]+)(ps|pd|ss|sd)$)");
  std::smatch m;
  if (!std::regex_match(mnemonic, m, named)) return mnemonic + " " + ops;
  for (int p = 0; p < 32; ++p) {
    if (m[1].str() != ildtest::kComparePredicates[p]) continue;
    char imm[8];
    std::snprintf(imm, sizeof imm, "0x%x", p);
    return "vcmp" + m[2].str() + " " + (att ? "$" + std::string(imm) + "," + ops : ops + "," + imm);
  }
  return mnemonic + " " + ops;
}

TEST(SaeCompareFormat, DecoratorPrintsInBothSyntaxesAndAgreesWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  std::vector<std::string> lines;
  for (const SaeCompare& c : kCases) lines.push_back(c.source);
  for (const bool att : {false, true}) {
    const std::vector<ildtest::Listed>& list =
        asmcases::ListIntel(att ? "sae_att" : "sae_intel", ".code64", lines, "", att ? "" : "-M intel");
    ASSERT_EQ(list.size(), std::size(kCases));
    for (size_t i = 0; i < list.size(); ++i) {
      const SaeCompare& c = kCases[i];
      SCOPED_TRACE(std::string(c.source) + (att ? " (AT&T)" : " (Intel)"));
      zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
      ASSERT_EQ(zan_decode_bytes(&d, list[i].bytes.data(), static_cast<uint32_t>(list[i].bytes.size())),
                ZAN_ERROR_NONE);
      char text[200];
      ASSERT_EQ(zan_format_with_callback(att ? ZAN_SYNTAX_ATT : ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, 0,
                                         nullptr, nullptr),
                1);
      EXPECT_EQ(std::string(text), att ? c.att : c.dest_first);
      bool ours_sae = false, theirs_sae = false;
      auto [mnemonic, ops] = ildtest::SplitMnemonic(ildtest::CollapseOperands(text));
      const std::string ours = mnemonic + " " + WithoutSae(ops, &ours_sae);
      EXPECT_EQ(ours, ObjdumpAsOurs(list[i].text, att, &theirs_sae)) << "objdump: " << list[i].text;
      EXPECT_EQ(ours_sae, theirs_sae) << "objdump: " << list[i].text;
    }
  }
}

}  // namespace
