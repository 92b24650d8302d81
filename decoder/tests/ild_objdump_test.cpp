// Length decoder against GNU objdump: every instruction of an assembled file must get the length
// objdump gives it, in 64-, 32- and 16-bit mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"

namespace {

using namespace ildtest;

struct ModeFile {
  const char* tag;
  const char* file;
  uint32_t mode;
  const char* as_flags;
  const char* objdump_flags;
};

// The test's name shows the listing it reads, not the record's bytes.
void PrintTo(const ModeFile& f, std::ostream* os) { *os << f.file; }

class IldVsObjdump : public ::testing::TestWithParam<ModeFile> {
 protected:
  const std::vector<Listed>& Listing() {
    const ModeFile& mf = GetParam();
    const std::string source = std::string(TOLM_SOURCE_DIR) + "/decoder/tests/data/" + mf.file;
    return AssembleAndList(source, mf.as_flags, mf.objdump_flags, mf.tag);
  }
};

TEST_P(IldVsObjdump, LengthsAgree) {
  ILDTEST_NEED_GNU_TOOLS();
  const ModeFile& mf = GetParam();
  const std::vector<Listed>& listed = Listing();
  ASSERT_GT(listed.size(), 20u) << "assembling " << mf.file << " failed";

  // The whole section as one byte stream, so each decode sees what follows its instruction.
  std::vector<uint8_t> section;
  for (const Listed& l : listed) {
    ASSERT_EQ(l.offset, section.size());
    section.insert(section.end(), l.bytes.begin(), l.bytes.end());
  }
  for (const Listed& l : listed) {
    const size_t left = section.size() - l.offset;
    const std::vector<uint8_t> window(section.begin() + l.offset,
                                      section.begin() + l.offset + (left < 15 ? left : 15));
    const IldResult r = RunIld(window, mf.mode);
    EXPECT_EQ(r.status, 0u) << l.text << " [" << HexText(l.bytes.data(), l.bytes.size()) << "] error "
                            << r.error();
    EXPECT_EQ(r.length(), l.bytes.size())
        << l.text << " [" << HexText(l.bytes.data(), l.bytes.size()) << "]";
  }
}

// Every instruction cut short at every byte runs out of bytes and reads nothing past the cut (the
// bytes sit against a guard page).
TEST_P(IldVsObjdump, EveryCutRunsOutOfBytes) {
  ILDTEST_NEED_GNU_TOOLS();
  const std::vector<Listed>& listed = Listing();
  ASSERT_GT(listed.size(), 20u);
  for (const Listed& l : listed) {
    for (size_t cut = 0; cut < l.bytes.size(); ++cut) {
      const IldResult r = RunIld(l.bytes, GetParam().mode, 0, false, static_cast<int>(cut));
      EXPECT_EQ(r.status, 1u) << l.text << " cut at " << cut;
      EXPECT_EQ(r.error(), static_cast<uint32_t>(ZAN_ERROR_BUFFER_TOO_SHORT)) << l.text << " cut at " << cut;
      EXPECT_LE(r.length(), cut) << l.text << " cut at " << cut;
    }
  }
}

// Segment prefixes that change nothing pad each instruction: to exactly 15 bytes it still decodes,
// one byte more is too long, whatever number of bytes follows.
TEST_P(IldVsObjdump, FifteenByteLimit) {
  ILDTEST_NEED_GNU_TOOLS();
  const uint32_t mode = GetParam().mode;
  // 64-bit mode ignores CS/DS/ES/SS overrides; elsewhere a DS override on top of the
  // instruction's own segment prefix changes nothing either but the segment.
  const uint8_t pad = mode == kMode64 ? 0x26 : 0x3E;
  for (const Listed& l : Listing()) {
    if (l.bytes.size() > 14) continue;
    std::vector<uint8_t> fits(15 - l.bytes.size(), pad);
    fits.insert(fits.end(), l.bytes.begin(), l.bytes.end());
    IldResult r = RunIld(fits, mode);
    EXPECT_EQ(r.status, 0u) << l.text;
    EXPECT_EQ(r.length(), 15u) << l.text;

    std::vector<uint8_t> too_long(16 - l.bytes.size(), pad);
    too_long.insert(too_long.end(), l.bytes.begin(), l.bytes.end());
    too_long.insert(too_long.end(), {0x90, 0x90, 0x90, 0x90});
    for (int available : {15, 16, 20}) {
      r = RunIld(too_long, mode, 0, false, available);
      EXPECT_EQ(r.status, 1u) << l.text << " with " << available << " bytes";
      EXPECT_EQ(r.error(), static_cast<uint32_t>(ZAN_ERROR_INSTR_TOO_LONG)) << l.text;
    }
    // The same bytes, one short of the limit: the buffer, not the limit, ran out.
    r = RunIld(too_long, mode, 0, false, 14);
    EXPECT_EQ(r.error(), static_cast<uint32_t>(ZAN_ERROR_BUFFER_TOO_SHORT)) << l.text;
  }
}

const ModeFile kFiles[] = {
    // intel64: near branches ignore 66 in 64-bit mode, as the decoder does.
    {"mode64", "ild_64.s", kMode64, "--64", "-M intel64"},
    {"mode32", "ild_32.s", kMode32, "--32", ""},
    {"mode16", "ild_16.s", kMode16, "--32", "-m i8086"},
};

INSTANTIATE_TEST_SUITE_P(Files, IldVsObjdump, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<ModeFile>& info) { return std::string(info.param.tag); });

}  // namespace
