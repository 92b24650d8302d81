#pragma once
// Whole-decode checks the EVEX map tests share: tables of encodings with the error and iform the
// decode must give or the operand fields it must leave, and the pieces of objdump's AT&T text they
// compare against (operand skeleton, displacement).
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "ild_test_util.h"

namespace evextest {

// Registers and immediates of an AT&T text in order, write masks left out; the broadcast and
// zeroing decorators. `drop_imm` leaves the immediates out too.
inline std::string OperandSkeleton(const std::string& text, bool drop_imm = false) {
  static const std::regex token(R"(%[a-z0-9]+|\$0x[0-9a-f]+|\{1to[0-9]+\}|\{z\})");
  static const std::regex mask(R"(\{%k[0-7]\})");
  const size_t space = text.find(' ');
  const std::string body = std::regex_replace(text.substr(space == std::string::npos ? text.size() : space), mask, "");
  std::string out;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), token); it != std::sregex_iterator(); ++it) {
    if (drop_imm && it->str()[0] == '$') continue;
    out += it->str() + " ";
  }
  return out;
}

// objdump's AT&T text without the "{evex} " it prints for forms a VEX encoding also has.
inline std::string WithoutEvexMark(const std::string& text) {
  return text.rfind("{evex} ", 0) == 0 ? text.substr(7) : text;
}

// The displacement of the memory operand in objdump's AT&T text ("-0x40(%rax)"); false when the
// text has none.
inline bool ObjdumpDisp(const std::string& text, int64_t* disp) {
  static const std::regex re(R"((-?0x[0-9a-f]+)\()");
  std::smatch m;
  if (!std::regex_search(text, m, re)) return false;
  const std::string x = m[1].str();
  *disp = std::stoll(x.substr(x[0] == '-' ? 3 : 2), nullptr, 16) * (x[0] == '-' ? -1 : 1);
  return true;
}

// One encoding, the error its decode gives and, when it succeeds, the iform.
struct EntryCase {
  const char* what;
  const char* hex;
  uint32_t mode;
  zan_error_enum_t error;
  const char* iform;  // when the decode succeeds
};

template <size_t N>
void ExpectEntryCases(const EntryCase (&cases)[N]) {
  for (const EntryCase& c : cases) {
    const ildtest::Decoded d = ildtest::Decode(ildtest::Hex(c.hex), c.mode);
    EXPECT_EQ(d.error, c.error) << c.what;
    if (c.iform != nullptr && d.error == ZAN_ERROR_NONE) {
      EXPECT_EQ(ildtest::IformName(d.record), c.iform) << c.what;
    }
  }
}

// One 64-bit encoding, its iform, operand fields and the memory operand's displacement after scaling.
struct FieldCase {
  const char* what;
  const char* hex;
  const char* iform;
  std::vector<ildtest::FieldWant> fields;
  int64_t mem_disp = 0;
};

// `zero_disp_checked`: a displacement of 0 is checked too (register forms report 0), else 0 means
// the case says nothing of the displacement.
inline void ExpectFieldCases(const std::vector<FieldCase>& cases, bool zero_disp_checked = false) {
  for (const FieldCase& c : cases) {
    const ildtest::Decoded d = ildtest::Decode(ildtest::Hex(c.hex));
    ASSERT_EQ(d.error, ZAN_ERROR_NONE) << c.what;
    EXPECT_EQ(ildtest::IformName(d.record), c.iform) << c.what;
    for (const ildtest::FieldWant& f : c.fields) {
      EXPECT_EQ(f.get(&d.record._operands), f.want) << c.what << ": " << f.name;
    }
    if (c.mem_disp != 0 || zero_disp_checked) {
      EXPECT_EQ(zan_decoded_inst_get_mem_disp(&d.record, 0), c.mem_disp) << c.what;
    }
  }
}

}  // namespace evextest
