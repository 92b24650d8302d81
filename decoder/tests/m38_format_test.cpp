// The legacy 0F38 and 0F3A forms print in the destination-first syntax as objdump -M intel prints
// them: operand order, registers and memory widths come from the templates, so a template with a
// misplaced, missing or mis-sized operand shows here. The spellings in which the two disassemblers
// differ on purpose are folded together first (see Fold).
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

using ildtest::Collapse;

// objdump's text with the intended differences folded in:
//  1. the "#" comment of a RIP-relative operand is dropped;
//  2. objdump spells the MMX registers mm0-mm7 and a 16-byte operand without register "oword";
//  3. it names PCLMULQDQ by its immediate (pclmullqhqdq, ...) and leaves the immediate out, and
//     gives the REX.W string compares a q suffix; here the iclass name and every operand print;
//  4. it prints no size for the memory operands of INVPCID and the shadow-stack writes.
std::string Fold(const std::string& raw, bool* imm_named, bool* unsized) {
  std::string s = Collapse(ildtest::StripComment(raw));
  s = std::regex_replace(s, std::regex(R"(\bmm([0-7])\b)"), "mmx$1");
  s = std::regex_replace(s, std::regex(R"(\boword ptr)"), "xmmword ptr");
  *imm_named = std::regex_search(s, std::regex(R"(^pclmul[lh]q[lh]qdq )"));
  if (*imm_named) s = std::regex_replace(s, std::regex(R"(^pclmul[lh]q[lh]qdq )"), "pclmulqdq ");
  s = std::regex_replace(s, std::regex(R"(^(pcmp[ei]str[im])q )"), "$1 ");
  *unsized = std::regex_search(s, std::regex(R"(^(invpcid|wrss[dq]|wruss[dq]) )"));
  return s;
}

TEST(M38Format, DestinationFirstAgreesWithObjdumpIntel) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/sweep_m38.s";
  const std::vector<Listed> list = ildtest::AssembleAndList(source, "--64", "-M intel", "m38_format");
  ASSERT_GT(list.size(), 300u);
  size_t compared = 0;
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    zan_decoded_inst_set_mode(&d, 1, 8);
    if (zan_decode_bytes(&d, l.bytes.data(), l.bytes.size()) != ZAN_ERROR_NONE)
      continue;  // the "# fail" forms
    char text[300];
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, 0, nullptr, nullptr), 1);
    bool imm_named = false, unsized = false;
    const std::string theirs = Fold(l.text, &imm_named, &unsized);
    std::string ours = ildtest::CollapseOperands(text);
    if (imm_named) ours = std::regex_replace(ours, std::regex(R"(,0x[0-9a-f]+$)"), "");
    if (unsized) ours = std::regex_replace(ours, std::regex(R"(\b(dword|qword|xmmword) ptr )"), "");
    EXPECT_EQ(ours, theirs);
    ++compared;
  }
  EXPECT_GT(compared, 300u);
}

}  // namespace
