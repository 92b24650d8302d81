// The VEX 0F38 and 0F3A forms print as GNU objdump prints them, in the destination-first syntax
// against objdump -M intel and in AT&T syntax against plain objdump: operand order, operand
// registers and memory widths come from the templates, so a template with a misplaced or mistyped
// operand shows here. The few spellings in which the two disassemblers differ on purpose are folded
// together first (listed at FoldObjdump).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

using ildtest::Listed;
using ildtest::SplitMnemonic;

using ildtest::Collapse;

// objdump's text with the intended differences folded in:
//  1. the "#" comment with the target of a RIP-relative operand, and a displacement +0x0 that the
//     encoding carries, are dropped;
//  2. objdump names VPCLMULQDQ by its immediate (vpclmulhqlqdq, ...) and then leaves the immediate
//     out, and gives the W1 string compares a q suffix; here the iclass name and every operand are
//     printed;
//  3. the two-table permutes: objdump shows only the immediate's low bits, here the whole byte
//     (whose bits 7-4 also name the fourth register);
//  4. gathers: objdump sizes the memory operand by the element, here by the whole access.
// AT&T mnemonics carry an x or y suffix here for memory forms; the operands are compared alone.
std::string FoldObjdump(const std::string& raw, std::string* mnemonic, bool* imm_named) {
  std::string s = ildtest::StripComment(raw);
  s = std::regex_replace(Collapse(s), std::regex(R"(\+0x0\])"), "]");
  auto [m, ops] = SplitMnemonic(s);
  *imm_named = std::regex_match(m, std::regex("vpclmul[lh]q[lh]qdq"));
  if (*imm_named) m = "vpclmulqdq";
  if (std::regex_match(m, std::regex("vpcmp[ei]str[im]q"))) m.pop_back();
  *mnemonic = m;
  return ops;
}

std::string OurOperands(const std::string& text, std::string* mnemonic) {
  auto [m, ops] = SplitMnemonic(ildtest::CollapseOperands(text));
  *mnemonic = m;
  return ops;
}

void CompareWithObjdump(bool att) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/sweep_vex23.s";
  const std::vector<Listed> list =
      ildtest::AssembleAndList(source, "--64", att ? "" : "-M intel", att ? "vex23_att" : "vex23_intel");
  ASSERT_GT(list.size(), 1000u);
  size_t compared = 0;
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    zan_decoded_inst_set_mode(&d, 1, 8);
    if (zan_decode_bytes(&d, l.bytes.data(), l.bytes.size()) != ZAN_ERROR_NONE) continue;  // the "# fail" forms
    char text[300];
    ASSERT_EQ(zan_format_with_callback(att ? ZAN_SYNTAX_ATT : ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, 0,
                                       nullptr, nullptr),
              1);
    std::string theirs_m, ours_m;
    bool imm_named = false;
    std::string theirs = FoldObjdump(l.text, &theirs_m, &imm_named);
    std::string ours = OurOperands(text, &ours_m);
    if (imm_named) ours = std::regex_replace(ours, std::regex(att ? R"(^\$0x[0-9a-f]+,)" : R"(,0x[0-9a-f]+$)"), "");
    const std::string iclass = zan_iclass_enum_t2str(static_cast<zan_iclass_enum_t>(zan_iform_to_iclass(d._inst->_iform_enum)));
    if (iclass.rfind("VPERMIL2P", 0) == 0) {
      // only the immediate's low bits are the instruction's own
      const std::regex imm(att ? R"(^\$0x([0-9a-f]+))" : R"(,0x([0-9a-f]+)$)");
      std::smatch m;
      if (std::regex_search(ours, m, imm)) {
        char low[8];
        std::snprintf(low, sizeof low, "0x%lx", std::stoul(m[1], nullptr, 16) & 3);
        ours = m.prefix().str() + (att ? "$" : ",") + low + m.suffix().str();
      }
    }
    if (iclass.find("GATHER") != std::string::npos) {
      theirs = std::regex_replace(theirs, std::regex("(dword|qword) ptr"), "");
      ours = std::regex_replace(ours, std::regex("(qword|xmmword|ymmword) ptr"), "");
    }
    if (!att) EXPECT_EQ(ours_m, theirs_m) << "ours: " << text;
    else EXPECT_EQ(ours_m.rfind(theirs_m, 0), 0u) << "ours: " << text;
    EXPECT_EQ(ours, theirs) << "ours: " << text;
    ++compared;
  }
  EXPECT_GT(compared, 1000u);
}

TEST(Vex23Format, DestinationFirstAgreesWithObjdumpIntel) { CompareWithObjdump(false); }

TEST(Vex23Format, AttAgreesWithObjdump) { CompareWithObjdump(true); }

}  // namespace
