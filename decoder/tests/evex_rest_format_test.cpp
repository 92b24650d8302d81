// The EVEX 0F38 compares, packs, scale and exponent forms, variable shifts, counts, approximate
// reciprocals, dot product and masked blends (sweep_evex2rest.s) and the EVEX 0F3A permutes with an
// immediate, VPALIGNR, extracts, inserts, VCVTPS2PH, byte and word compares, VDBPSADBW and FP-class
// tests (sweep_evex3rest.s) print as GNU objdump prints them, in the destination-first syntax against
// objdump -M intel and in AT&T syntax against plain objdump: operand order, registers, write masks,
// memory widths, broadcasts, rounding and exception-suppression decorators all come from the
// templates, so a mistyped operand shows here.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "zan/zan.h"

namespace {

using ildtest::Collapse;
using ildtest::Listed;
using ildtest::SplitMnemonic;

// The rounding or exception-suppression decorator is printed here on the destination and by objdump
// as an operand of its own ({rn-sae} here {rne-sae}): it is taken out of the operand list and
// compared on its own, after the operands.
std::string MoveRounding(const std::string& ops) {
  static const std::regex deco(R"(\{(rne|rn|rd|ru|rz)?-?sae\})");
  std::smatch m;
  if (!std::regex_search(ops, m, deco)) return ops;
  std::string rest = m.prefix().str() + m.suffix().str();
  rest = std::regex_replace(rest, std::regex(R"(^,|,$)"), "");
  rest = std::regex_replace(rest, std::regex(",,"), ",");
  const std::string mode = m[1].str() == "rne" ? "rn" : m[1].str();
  return rest + " ;" + (mode.empty() ? "sae" : mode + "-sae");
}

// objdump names the byte and word compares with predicates 0-2 and 4-6 by the predicate and drops
// the immediate (vpcmpnltub); here the instruction keeps its name and the immediate prints.
void UnnamePredicate(std::string* mnemonic, std::string* ops, bool att) {
  static const std::regex named(R"(^vpcmp(eq|lt|le|neq|nlt|nle)(ub|uw|b|w)$)");
  static const char* const preds[] = {"eq", "lt", "le", "", "neq", "nlt", "nle"};
  std::smatch m;
  if (!std::regex_match(*mnemonic, m, named)) return;
  int imm = 0;
  while (m[1].str() != preds[imm]) ++imm;
  const std::string hex = "0x" + std::to_string(imm);
  *mnemonic = "vpcmp" + m[2].str();
  *ops = att ? "$" + hex + "," + *ops : *ops + "," + hex;
}

// objdump's mnemonic and operands; a "{evex}" or "{store}" pseudo-prefix that it prints for forms
// another encoding also has is dropped, as are a displacement +0x0 that the encoding carries, the
// "#" comment with the target of a RIP-relative operand, and the element count that objdump adds to
// a broadcast in the destination-first syntax where the operands do not show the vector length.
std::string Theirs(const std::string& raw, std::string* mnemonic, bool att) {
  std::string s = Collapse(ildtest::StripComment(raw));
  for (const char* pseudo : {"{evex} ", "{store} "}) {
    if (s.rfind(pseudo, 0) == 0) s = s.substr(std::string(pseudo).size());
  }
  s = std::regex_replace(s, std::regex(R"(\+0x0\])"), "]");
  if (!att) s = std::regex_replace(s, std::regex(R"((bcst \[[^\]]*\])\{1to[0-9]+\})"), "$1");
  auto [m, ops] = SplitMnemonic(s);
  UnnamePredicate(&m, &ops, att);
  *mnemonic = m;
  return MoveRounding(ops);
}

// Ours, with the Intel-syntax broadcast "qword ptr [m]{1to8}" in objdump's spelling "qword bcst [m]".
std::string Ours(const std::string& text, std::string* mnemonic) {
  auto [m, ops] = SplitMnemonic(ildtest::CollapseOperands(text));
  *mnemonic = m;
  ops = std::regex_replace(ops, std::regex(R"((\w+) ptr (\[[^\]]*\])\{1to[0-9]+\})"), "$1 bcst $2");
  return MoveRounding(ops);
}

void CompareWithObjdump(const std::string& sweep, size_t at_least, bool att) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/" + sweep + ".s";
  const std::vector<Listed> list =
      ildtest::AssembleAndList(source, "--64", att ? "" : "-M intel", sweep + (att ? "_att" : "_intel"));
  ASSERT_GT(list.size(), at_least);
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d = ildtest::PreparedRecord(ildtest::kMode64, ZAN_CHIP_ALL);
    ASSERT_EQ(zan_decode_bytes(&d, l.bytes.data(), static_cast<uint32_t>(l.bytes.size())), ZAN_ERROR_NONE);
    char text[300];
    ASSERT_EQ(zan_format_with_callback(att ? ZAN_SYNTAX_ATT : ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, 0,
                                       nullptr, nullptr),
              1);
    std::string theirs_m, ours_m;
    const std::string theirs = Theirs(l.text, &theirs_m, att);
    const std::string ours = Ours(text, &ours_m);
    // AT&T memory forms may carry an x, y or z size suffix here where objdump has none
    if (att) EXPECT_EQ(ours_m.rfind(theirs_m, 0), 0u) << "ours: " << text;
    else EXPECT_EQ(ours_m, theirs_m) << "ours: " << text;
    EXPECT_EQ(ours, theirs) << "ours: " << text;
  }
}

TEST(Evex2RestFormat, DestinationFirstAgreesWithObjdumpIntel) { CompareWithObjdump("sweep_evex2rest", 600, false); }

TEST(Evex2RestFormat, AttAgreesWithObjdump) { CompareWithObjdump("sweep_evex2rest", 600, true); }

TEST(Evex3RestFormat, DestinationFirstAgreesWithObjdumpIntel) { CompareWithObjdump("sweep_evex3rest", 300, false); }

TEST(Evex3RestFormat, AttAgreesWithObjdump) { CompareWithObjdump("sweep_evex3rest", 300, true); }

}  // namespace
