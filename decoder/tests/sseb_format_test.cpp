// The 0F map's SSE/MMX forms (opcodes 70-7F, C2, C4-C6, D0-FE) print as GNU objdump prints them,
// destination-first against objdump -M intel and in AT&T syntax against plain objdump: operand order,
// register files and widths, size words and immediates of every template show in the text. The
// instructions are those of the 64-bit sweep files.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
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

std::vector<Listed> AssembleAndList(const std::string& name, bool att) {
  const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/" + name + ".s";
  return ildtest::AssembleAndList(source, "--64", att ? "" : "-M intel", name + (att ? "_att" : "_intel"));
}

using ildtest::CollapseOperands;

// objdump's text with the spellings in which this decoder differs on purpose brought together:
//  1. the compare predicates: objdump folds an immediate below 8 into the mnemonic (cmpltps), the
//     decoder prints the iclass and the immediate;
//  2. prefix words that objdump writes for a REX byte the instruction does not use (rex.W);
//  3. the RIP-relative target comment, and the +0x0 displacement of rbp, r13 and rip bases;
//  4. LDDQU's memory operand, which objdump prints without a size word;
//  5. an absolute address: objdump names the default ds segment, which 64-bit mode does not apply;
//  6. the MMX registers, named mmx0-mmx7 here and mm0-mm7 in objdump;
//  7. a segment override of a suppressed memory operand (MASKMOVQ's [rdi]), which objdump writes as
//     a prefix word and the decoder as an operand of its own after the others.
std::string NormaliseObjdump(const std::string& raw) {
  std::string s = CollapseOperands(ildtest::StripComment(raw));
  std::smatch m;
  s = std::regex_replace(s, std::regex("^rex\\.w "), "");
  s = std::regex_replace(s, std::regex(R"(\+0x0\])"), "]");
  s = std::regex_replace(s, std::regex(R"(\bmm([0-7])\b)"), "mmx$1");
  s = std::regex_replace(s, std::regex(R"(ds:(0x[0-9a-f]+))"), "[$1]");
  if (std::regex_match(s, m, std::regex(R"(([cdefgs]s) (maskmov[a-z]*) (.*))"))) {
    s = m[2].str() + " " + m[3].str() + "," + m[1].str();
  }
  static const char* const predicates[] = {"eq", "lt", "le", "unord", "neq", "nlt", "nle", "ord"};
  if (std::regex_match(s, m, std::regex(R"(cmp([a-z]+)(ps|pd|ss|sd) (.*))"))) {
    for (int i = 0; i < 8; ++i) {
      if (m[1] == predicates[i]) {
        char imm[8];
        std::snprintf(imm, sizeof imm, "0x%x", i);
        s = "cmp" + m[2].str() + " " + m[3].str() + "," + imm;
        break;
      }
    }
  }
  s = std::regex_replace(s, std::regex(R"(^lddqu (xmm[0-9]+),\[)"), "lddqu $1,xmmword ptr [");
  return s;
}

// AT&T: the same foldings in AT&T spelling. Memory forms carry a size suffix on the mnemonic here
// (paddbq, paddbx), so the mnemonic is compared as a prefix and the operands alone; an address-size
// prefix word is left out on both sides.
std::pair<std::string, std::string> NormaliseObjdumpAtt(const std::string& raw) {
  std::string s = CollapseOperands(ildtest::StripComment(raw));
  std::smatch m;
  s = std::regex_replace(s, std::regex("^rex\\.w "), "");
  s = std::regex_replace(s, std::regex(R"(%mm([0-7])\b)"), "%mmx$1");
  s = std::regex_replace(s, std::regex(R"(ds:(0x[0-9a-f]+))"), "$1");
  // the suppressed [rdi] operand comes last in template order, so its segment is printed first
  if (std::regex_match(s, m, std::regex(R"(([cdefgs]s) (maskmov[a-z]*) (.*))"))) {
    s = m[2].str() + " %" + m[1].str() + ":," + m[3].str();
  }
  s = std::regex_replace(s, std::regex("^addr32 "), "");
  static const char* const predicates[] = {"eq", "lt", "le", "unord", "neq", "nlt", "nle", "ord"};
  if (std::regex_match(s, m, std::regex(R"(cmp([a-z]+)(ps|pd|ss|sd) (.*))"))) {
    for (int i = 0; i < 8; ++i) {
      if (m[1] == predicates[i]) {
        char imm[8];
        std::snprintf(imm, sizeof imm, "$0x%x,", i);
        s = "cmp" + m[2].str() + " " + imm + m[3].str();
        break;
      }
    }
  }
  const size_t blank = s.find(' ');
  const std::string mnemonic = s.substr(0, blank);
  std::string operands = blank == std::string::npos ? "" : s.substr(blank + 1);
  if (mnemonic == "extrq" || mnemonic == "insertq") {
    // the forms whose AT&T text keeps the operand order of the template, against objdump's reversal
    std::vector<std::string> parts;
    std::istringstream in(operands);
    for (std::string p; std::getline(in, p, ',');) parts.insert(parts.begin(), p);
    operands.clear();
    for (const std::string& p : parts) operands += (operands.empty() ? "" : ",") + p;
  }
  return {mnemonic, operands};
}

TEST(SsebFormat, AttTextAgreesWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  std::vector<Listed> list = AssembleAndList("sweep_sseb", true);
  ASSERT_GT(list.size(), 300u) << "assembling sweep_sseb.s failed";
  const std::vector<Listed> sse4a = AssembleAndList("sweep_sseb_sse4a", true);
  ASSERT_EQ(sse4a.size(), 4u) << "assembling sweep_sseb_sse4a.s failed";
  list.insert(list.end(), sse4a.begin(), sse4a.end());
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    zan_decoded_inst_set_mode(&d, 1, 8);
    ASSERT_EQ(zan_decode_bytes(&d, l.bytes.data(), l.bytes.size()), ZAN_ERROR_NONE);
    char text[500];
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_ATT, &d, text, sizeof text, 0, nullptr, nullptr), 1);
    const auto [mnemonic, operands] = NormaliseObjdumpAtt(l.text);
    const std::string ours = std::regex_replace(CollapseOperands(text), std::regex("^addr32 "), "");
    const size_t blank = ours.find(' ');
    EXPECT_EQ(ours.rfind(mnemonic, 0), 0u) << "ours: " << text;
    EXPECT_EQ(blank == std::string::npos ? "" : ours.substr(blank + 1), operands) << "ours: " << text;
  }
}

TEST(SsebFormat, DestinationFirstTextAgreesWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  const std::vector<Listed> list = AssembleAndList("sweep_sseb", false);
  ASSERT_GT(list.size(), 300u) << "assembling sweep_sseb.s failed";
  std::vector<uint8_t> section;
  for (const Listed& l : list) {
    ASSERT_EQ(l.offset, section.size());
    section.insert(section.end(), l.bytes.begin(), l.bytes.end());
  }
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    zan_decoded_inst_set_mode(&d, 1, 8);
    ASSERT_EQ(zan_decode_with_offset(&d, section.data(), l.offset, section.size() - l.offset), ZAN_ERROR_NONE);
    ASSERT_EQ(d._decoded_length, l.bytes.size());
    char text[500];
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, l.offset, nullptr, nullptr), 1);
    EXPECT_EQ(CollapseOperands(text), NormaliseObjdump(l.text)) << "ours: " << text;
  }
}

}  // namespace
