// Destination-first text against GNU objdump -M intel: every instruction of an assembled file is
// decoded and formatted at its own address, and the two texts must agree once the few spellings in
// which this decoder's syntax differs on purpose are brought together (listed below).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

using ildtest::Collapse;
using ildtest::Listed;

// This decoder's text with its operand separators written as objdump writes them.
std::string normalise_ours(const std::string& s) { return ildtest::CollapseOperands(s); }

// objdump's text with the known, intended differences of this decoder's syntax folded in:
//  1. mnemonics: objdump spells the conditions with e (jne, je, jae, ja, jge, jg) where the decoder
//     prints its iclass names (jnz, jz, jnb, jnbe, jnl, jnle); pushf/popf are pushfq/popfq in
//     64-bit mode, and movabs is mov;
//  2. branch targets: objdump writes the bare hex address and a symbol, the decoder "0x" and the
//     address (it is given no symbols here);
//  3. objdump appends the target of a RIP-relative operand as a "#" comment;
//  4. a displacement of 0 that the encoding carries (rbp, r13, rip bases) shows as +0x0 in objdump
//     and not at all here;
//  5. a negative displacement after a register: objdump prints it unsigned at 64 bits, the decoder
//     as "-" and its magnitude;
//  6. an absolute address with a segment override is bracketed here (fs:[0x28]);
//  7. an address computation prints "ptr" before its bracket (lea rax, ptr [rbx+0x8]);
//  8. the shifts and rotates by one (D0, D1) show no count operand here;
//  9. an operand-size prefix on a no-operation is "data16 nop" here, "xchg ax,ax" in objdump;
// 10. a compare with a predicate immediate (VCMPPS .. VCMPSD): objdump folds the predicate into the
//     mnemonic (vcmpltps), the decoder prints the iclass and the immediate as its last operand.
std::string unfold_compare_predicate(const std::string& mnemonic, std::string& operands) {
  static const char* const predicates[32] = {
      "eq", "lt", "le", "unord", "neq", "nlt", "nle", "ord", "eq_uq", "nge", "ngt", "false", "neq_oq", "ge", "gt",
      "true", "eq_os", "lt_oq", "le_oq", "unord_s", "neq_us", "nlt_uq", "nle_uq", "ord_s", "eq_us", "nge_uq",
      "ngt_uq", "false_os", "neq_os", "ge_oq", "gt_oq", "true_us"};
  std::smatch m;
  if (!std::regex_match(mnemonic, m, std::regex("vcmp([a-z_]+)(ps|pd|ss|sd)"))) return mnemonic;
  for (int i = 0; i < 32; ++i) {
    if (m[1] == predicates[i]) {
      char imm[8];
      std::snprintf(imm, sizeof imm, ",0x%x", i);
      operands += imm;
      return "vcmp" + m[2].str();
    }
  }
  return mnemonic;
}

std::string normalise_objdump(const std::string& raw) {
  std::string s = Collapse(ildtest::StripComment(raw));
  s = std::regex_replace(s, std::regex(" <[^>]*>"), "");
  static const std::map<std::string, std::string> mnemonics = {
      {"jne", "jnz"}, {"je", "jz"}, {"jae", "jnb"}, {"ja", "jnbe"}, {"jge", "jnl"}, {"jg", "jnle"},
      {"pushf", "pushfq"}, {"popf", "popfq"}, {"movabs", "mov"}};
  const size_t blank = s.find(' ');
  std::string mnemonic = s.substr(0, blank);
  std::string operands = blank == std::string::npos ? "" : s.substr(blank + 1);
  // Prefix words stay in front: compare the mnemonic after them.
  std::string prefixes;
  while ((mnemonic == "lock" || mnemonic == "rep" || mnemonic == "repne" || mnemonic == "repz" ||
          mnemonic == "data16" || mnemonic == "addr32") &&
         !operands.empty()) {
    prefixes += mnemonic + " ";
    const size_t b = operands.find(' ');
    mnemonic = operands.substr(0, b);
    operands = b == std::string::npos ? "" : operands.substr(b + 1);
  }
  if (auto it = mnemonics.find(mnemonic); it != mnemonics.end()) mnemonic = it->second;
  mnemonic = unfold_compare_predicate(mnemonic, operands);
  const bool branch = mnemonic[0] == 'j' || mnemonic == "call" || mnemonic.rfind("loop", 0) == 0;
  if (branch && std::regex_match(operands, std::regex("[0-9a-f]+"))) operands = "0x" + operands;
  operands = std::regex_replace(operands, std::regex(R"(\+0x0\])"), "]");
  std::smatch m;
  if (std::regex_search(operands, m, std::regex(R"(\+0x([89a-f][0-9a-f]{15})\])"))) {
    const uint64_t magnitude = uint64_t{0} - std::stoull(m[1], nullptr, 16);
    char hex[24];
    std::snprintf(hex, sizeof hex, "-0x%llx]", static_cast<unsigned long long>(magnitude));
    operands = m.prefix().str() + hex + m.suffix().str();
  }
  operands = std::regex_replace(operands, std::regex(R"(([cdefgs]s):(0x[0-9a-f]+))"), "$1:[$2]");
  if (mnemonic == "lea") operands = std::regex_replace(operands, std::regex(R"(,\[)"), ",ptr [");
  static const std::regex shift("rol|ror|rcl|rcr|shl|sal|shr|sar");
  if (std::regex_match(mnemonic, shift) && operands.size() > 2 && operands.substr(operands.size() - 2) == ",1")
    operands.erase(operands.size() - 2);
  if (mnemonic == "xchg" && operands == "ax,ax") return "data16 nop";
  return prefixes + mnemonic + (operands.empty() ? "" : " " + operands);
}

// Instructions whose objdump text names operands this syntax leaves implicit: the string
// instructions (objdump adds the segment and the accumulator) and XLAT.
bool names_implicit_operands(const zan_decoded_inst_s& d) {
  return zan_iform_to_category(d._inst->_iform_enum) == ZAN_CATEGORY_STRINGOP ||
         zan_iform_to_iclass(d._inst->_iform_enum) == ZAN_ICLASS_XLAT;
}

TEST(FormatVsObjdump, OneByteMapInstructionsAgree) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/format_64.s";
  const std::vector<Listed> list = ildtest::AssembleAndList(source, "--64", "-M intel", "format_64");
  ASSERT_GT(list.size(), 100u) << "assembling " << source << " failed";
  std::vector<uint8_t> section;
  for (const Listed& l : list) {
    ASSERT_EQ(l.offset, section.size());
    section.insert(section.end(), l.bytes.begin(), l.bytes.end());
  }
  size_t compared = 0;
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    zan_decoded_inst_set_mode(&d, 1, 8);
    ASSERT_EQ(zan_decode_with_offset(&d, section.data(), l.offset, section.size() - l.offset), ZAN_ERROR_NONE);
    ASSERT_EQ(d._decoded_length, l.bytes.size());
    char text[500];
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, l.offset, nullptr, nullptr), 1);
    if (names_implicit_operands(d)) continue;
    EXPECT_EQ(normalise_ours(text), normalise_objdump(l.text)) << "ours: " << text;
    ++compared;
  }
  EXPECT_GT(compared, 100u);
}

}  // namespace
