// The SSE/MMX forms of 0F 10-17, 28-2F, 50-5F and 60-6F printed destination-first agree with GNU
// objdump -M intel: which operand is the destination, register files (xmm, mm, 32- or 64-bit
// general-purpose), size words of the memory operands. The instructions are those of the 64- and
// 32-bit sweep files, decoded where they sit in the assembled section.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "zan/zan.h"

namespace {

using ildtest::Listed;

struct SweepMode {
  const char* file;
  uint32_t mode;
  const char* as_flag;
};

void PrintTo(const SweepMode& m, std::ostream* os) { *os << m.file; }

std::vector<Listed> AssembleAndList(const SweepMode& m) {
  const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/" + m.file;
  return ildtest::AssembleAndList(source, m.as_flag, "-M intel", std::string("ssea_") + m.file);
}

using ildtest::CollapseOperands;

// objdump's text with the spellings in which this decoder differs on purpose brought together:
//  1. prefix words for a REX byte the instruction does not use (rex, rex.W);
//  2. the RIP-relative target comment, and the +0x0 displacement of rbp, r13 and rip bases;
//  3. the MMX registers, named mmx0-mmx7 here and mm0-mm7 in objdump;
//  4. an absolute address: in brackets, with the segment outside them;
//  5. MOVMSKPS/MOVMSKPD with REX.W: the form writes the zero-extended 32-bit mask, objdump names
//     the 64-bit register;
//  6. 16-bit addressing: the decoder writes the index with its scale 1 ([bx+si*1]), as for 32 and 64
//     bits.
std::string NormaliseObjdump(const std::string& raw) {
  std::string s = CollapseOperands(ildtest::StripComment(raw));
  s = std::regex_replace(s, std::regex(R"(^rex(\.w)? )"), "");
  s = std::regex_replace(s, std::regex(R"(\+0x0\])"), "]");
  s = std::regex_replace(s, std::regex(R"(\bmm([0-7])\b)"), "mmx$1");
  s = std::regex_replace(s, std::regex(R"(ds:(0x[0-9a-f]+))"), "[$1]");
  s = std::regex_replace(s, std::regex(R"(\b([cefgs]s):(0x[0-9a-f]+))"), "$1:[$2]");
  s = std::regex_replace(s, std::regex(R"(^(movmskp[sd]) r([a-d]x|[sd]i|[sb]p),)"), "$1 e$2,");
  s = std::regex_replace(s, std::regex(R"(^(movmskp[sd]) r(\d+),)"), "$1 r$2d,");
  s = std::regex_replace(s, std::regex(R"(\[(bx|bp)\+(si|di)\b)"), "[$1+$2*1");
  return s;
}

class SseaFormat : public ::testing::TestWithParam<SweepMode> {};

TEST_P(SseaFormat, DestinationFirstTextAgreesWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  const SweepMode& m = GetParam();
  const std::vector<Listed> list = AssembleAndList(m);
  ASSERT_GT(list.size(), 300u) << "assembling " << m.file << " failed";
  std::vector<uint8_t> section;
  for (const Listed& l : list) {
    ASSERT_EQ(l.offset, section.size());
    section.insert(section.end(), l.bytes.begin(), l.bytes.end());
  }
  for (const Listed& l : list) {
    SCOPED_TRACE(l.text);
    zan_decoded_inst_s d = ildtest::PreparedRecord(m.mode);
    ASSERT_EQ(zan_decode_with_offset(&d, section.data(), l.offset, section.size() - l.offset), ZAN_ERROR_NONE);
    ASSERT_EQ(d._decoded_length, l.bytes.size());
    char text[500];
    ASSERT_EQ(zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, l.offset, nullptr, nullptr), 1);
    EXPECT_EQ(CollapseOperands(text), NormaliseObjdump(l.text)) << "ours: " << text;
  }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, SseaFormat,
                         ::testing::Values(SweepMode{"sweep_ssea.s", ildtest::kMode64, "--64"},
                                           SweepMode{"sweep_ssea_32.s", ildtest::kMode32, "--32"}));

}  // namespace
