// Assembled-instruction sweep: every decoder/tests/data/sweep_*.s file is assembled with GNU as and
// listed with objdump, and each instruction must decode with our decoder to objdump's length.
//
// File conventions (comment lines anywhere in the file):
//   # sweep-mode: 64|32|16     machine mode (default 64); a 16-bit file says `.code16` itself
//   # sweep-chip: NAME         chip as the chip enumeration spells it (default ALL)
// and after an instruction, on its line:
//   # fail                     the form has no template: the decode must fail
//   # iform=NAME               the decode must give this iform
// One instruction per line, prefixes on the same line: the k-th instruction line of the file is
// objdump's k-th instruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "zan/templates.h"
#include "zan/zan.h"

namespace {

struct SourceInsn {
  int line = 0;
  std::string text;
  bool must_fail = false;
  std::string iform;
};

struct SweepFile {
  std::string name;  // file name without directory, also the test name
  int mode = 64;
  std::string chip = "ALL";
  std::vector<SourceInsn> insns;
};

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

SweepFile ReadSweep(const std::filesystem::path& path) {
  SweepFile f;
  f.name = path.filename().string();
  std::ifstream in(path);
  std::string raw;
  int n = 0;
  while (std::getline(in, raw)) {
    ++n;
    const size_t hash = raw.find('#');
    const std::string code = Trim(raw.substr(0, hash));
    const std::string note = hash == std::string::npos ? "" : Trim(raw.substr(hash + 1));
    if (code.empty()) {
      if (note.rfind("sweep-mode:", 0) == 0) f.mode = std::stoi(Trim(note.substr(11)));
      if (note.rfind("sweep-chip:", 0) == 0) f.chip = Trim(note.substr(11));
      continue;
    }
    if (code[0] == '.' || code.back() == ':') continue;  // directives and labels
    SourceInsn s;
    s.line = n;
    s.text = code;
    s.must_fail = note == "fail";
    if (note.rfind("iform=", 0) == 0) s.iform = Trim(note.substr(6));
    f.insns.push_back(s);
  }
  return f;
}

std::vector<std::filesystem::path> SweepFiles() {
  std::vector<std::filesystem::path> out;
  const std::filesystem::path dir = std::filesystem::path(TOLM_SOURCE_DIR) / "decoder/tests/data";
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("sweep_", 0) == 0 && e.path().extension() == ".s") out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

zan_chip_enum_t ChipNamed(const std::string& name) {
  for (uint32_t c = 0; c < static_cast<uint32_t>(zan_chip_enum_t_last()); ++c) {
    if (name == zan_chip_enum_t2str(c)) return static_cast<zan_chip_enum_t>(c);
  }
  return ZAN_CHIP_LAST;
}

class AsmSweep : public ::testing::TestWithParam<std::filesystem::path> {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

TEST_P(AsmSweep, EveryInstructionDecodesToObjdumpsLength) {
  if (!ildtest::HaveGnuTools()) GTEST_SKIP() << "GNU as and objdump are needed";
  const SweepFile f = ReadSweep(GetParam());
  ASSERT_FALSE(f.insns.empty()) << f.name << " has no instructions";
  const zan_chip_enum_t chip = ChipNamed(f.chip);
  ASSERT_NE(chip, ZAN_CHIP_LAST) << f.name << ": unknown chip " << f.chip;
  uint32_t mode = ildtest::kMode64;
  std::string as_flags = "--64", od_flags;
  if (f.mode == 32) {
    mode = ildtest::kMode32;
    as_flags = "--32";
  } else if (f.mode == 16) {
    mode = ildtest::kMode16;
    as_flags = "--32";
    od_flags = "-m i8086";
  } else {
    ASSERT_EQ(f.mode, 64) << f.name << ": sweep-mode must be 64, 32 or 16";
  }
  const std::vector<ildtest::Listed> listed =
      ildtest::AssembleAndList(GetParam().string(), as_flags, od_flags, "sweep_" + std::to_string(f.mode));
  ASSERT_EQ(listed.size(), f.insns.size())
      << f.name << ": objdump lists " << listed.size() << " instructions for " << f.insns.size()
      << " instruction lines (does the file assemble? is every line one instruction?)";

  std::vector<std::string> faults;
  for (size_t i = 0; i < listed.size(); ++i) {
    const SourceInsn& s = f.insns[i];
    const ildtest::Listed& l = listed[i];
    const std::string where = f.name + ":" + std::to_string(s.line) + " `" + s.text + "` [" +
                              ildtest::HexText(l.bytes.data(), l.bytes.size()) + "]: ";
    zan_decoded_inst_s d = ildtest::PreparedRecord(mode, chip);
    const zan_error_enum_t err = zan_decode_bytes(&d, l.bytes.data(), static_cast<uint32_t>(l.bytes.size()));
    if (s.must_fail) {
      if (err == ZAN_ERROR_NONE) {
        faults.push_back(where + "decodes as " + zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)) +
                         " but the form has no template");
      }
      continue;
    }
    if (err != ZAN_ERROR_NONE) {
      faults.push_back(where + "decode fails with " + zan_error_enum_t2str(err) + " (objdump: " + l.text + ")");
      continue;
    }
    if (d._decoded_length != l.bytes.size()) {
      faults.push_back(where + "length " + std::to_string(d._decoded_length) + ", objdump " +
                       std::to_string(l.bytes.size()));
    }
    const std::string iform = zan_iform_enum_t2str(zan_inst_iform_enum(d._inst));
    if (!s.iform.empty() && iform != s.iform) faults.push_back(where + "iform " + iform + ", expected " + s.iform);
  }
  std::string report;
  for (size_t i = 0; i < faults.size() && i < 300; ++i) report += faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << listed.size() << " instructions of " << f.name
                              << " are wrong:\n"
                              << report;
}

std::string FileTestName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
  std::string s = info.param.stem().string();
  for (char& c : s) {
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return s;
}

INSTANTIATE_TEST_SUITE_P(Files, AsmSweep, ::testing::ValuesIn(SweepFiles()), FileTestName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AsmSweep);

}  // namespace
