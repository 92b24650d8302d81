// Every opcode of the one-byte and 0F maps, with register and memory ModRM forms, length-decoded
// and compared with objdump, one section per candidate so a disagreement cannot shift the others.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"

namespace {

using namespace ildtest;

// ModRM forms: memory with disp32 (reg 0 and reg 7), register (reg 0 and reg 7), SIB without base.
const uint8_t kModrms[] = {0x80, 0xB8, 0xC0, 0xF8, 0x04};
// Filler after the ModRM byte: a SIB byte meaning "no base" for the 0x04 form, then bytes that are
// no prefixes, so every candidate has 15 bytes to draw from.
const uint8_t kTail[] = {0x25, 0x11, 0x22, 0x33, 0x44, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5B, 0x5C};

bool IsLegacyPrefix(uint8_t b, uint32_t mode) {
  switch (b) {
    case 0x26: case 0x2E: case 0x36: case 0x3E: case 0x64: case 0x65: case 0x66: case 0x67:
    case 0xF0: case 0xF2: case 0xF3:
      return true;
    default:
      return mode == kMode64 && (b & 0xF0) == 0x40;
  }
}

// 0F opcodes this decoder treats as undefined although objdump knows them (test-register moves,
// VIA PadLock, UD0/UD1): they must fail to decode rather than match objdump.
bool IsUndefined0F(uint8_t op) {
  switch (op) {
    case 0x04: case 0x0A: case 0x0C: case 0x24: case 0x25: case 0x26: case 0x27: case 0x36:
    case 0xA6: case 0xA7: case 0xB9: case 0xFF:
      return true;
    default:
      return false;
  }
}

struct Candidate {
  std::vector<uint8_t> bytes;
};

struct Sweep {
  uint32_t mode;
  const char* tag;
  const char* as_flags;
  const char* objdump_flags;
};

void PrintTo(const Sweep& s, std::ostream* os) { *os << s.tag; }

class OpcodeSweep : public ::testing::TestWithParam<Sweep> {};

TEST_P(OpcodeSweep, LengthsAgreeWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  const Sweep& sw = GetParam();
  std::vector<Candidate> candidates;
  for (int map = 0; map < 2; ++map) {
    for (int op = 0; op < 256; ++op) {
      if (map == 0 && (op == 0x0F || IsLegacyPrefix(static_cast<uint8_t>(op), sw.mode))) continue;
      // 0F 0F, 0F 38 and 0F 3A lead to other maps.
      if (map == 1 && (op == 0x0F || op == 0x38 || op == 0x3A)) continue;
      for (uint8_t modrm : kModrms) {
        Candidate c;
        if (map == 1) c.bytes.push_back(0x0F);
        c.bytes.push_back(static_cast<uint8_t>(op));
        c.bytes.push_back(modrm);
        for (uint8_t t : kTail) {
          if (c.bytes.size() == 15) break;
          c.bytes.push_back(t);
        }
        candidates.push_back(c);
      }
    }
  }

  const std::string dir = std::string(TOLM_BINARY_DIR) + "/ild_opcode_sweep";
  std::system(("mkdir -p " + dir).c_str());
  const std::string stem = dir + "/" + sw.tag + "." + std::to_string(getpid());
  const std::string src = stem + ".s", obj = stem + ".o";
  {
    std::ofstream out(src);
    out << (sw.mode == kMode16 ? "\t.code16\n" : "");
    for (size_t i = 0; i < candidates.size(); ++i) {
      out << "\t.section .c" << i << ",\"ax\"\n\t.byte ";
      for (size_t j = 0; j < candidates[i].bytes.size(); ++j) out << (j ? "," : "") << int(candidates[i].bytes[j]);
      out << "\n";
    }
  }
  ASSERT_EQ(std::system(("as " + std::string(sw.as_flags) + " -o " + obj + " " + src).c_str()), 0);
  const std::string listing = RunCommand("objdump -d --insn-width=15 " + std::string(sw.objdump_flags) + " " + obj);
  std::remove(src.c_str());
  std::remove(obj.c_str());
  ASSERT_FALSE(listing.empty());

  // First instruction of each section: its length and text.
  std::map<size_t, std::pair<size_t, std::string>> first;
  const std::regex section(R"(^Disassembly of section \.c(\d+):)");
  const std::regex insn(R"(^\s*0:\t((?:[0-9a-f]{2} )+)\s*\t(.*)$)");
  std::istringstream in(listing);
  std::string line;
  size_t current = SIZE_MAX;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, section)) current = std::stoul(m[1]);
    else if (current != SIZE_MAX && std::regex_match(line, m, insn)) first[current] = {Hex(m[1]).size(), m[2]};
  }
  ASSERT_EQ(first.size(), candidates.size());

  size_t compared = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const auto& [length, text] = first[i];
    // Opcodes objdump rejects in this mode tell nothing about lengths.
    if (text.find("(bad)") != std::string::npos || text.rfind(".byte", 0) == 0) continue;
    const IldResult r = RunIld(candidates[i].bytes, sw.mode);
    if (candidates[i].bytes[0] == 0x0F && IsUndefined0F(candidates[i].bytes[1])) {
      EXPECT_EQ(r.error(), static_cast<uint32_t>(ZAN_ERROR_GENERAL_ERROR)) << text;
      continue;
    }
    const std::string shown = HexText(candidates[i].bytes.data(), length);
    EXPECT_EQ(r.status, 0u) << text << " [" << shown << "] error " << r.error();
    EXPECT_EQ(r.length(), length) << text << " [" << shown << "]";
    ++compared;
  }
  EXPECT_GT(compared, candidates.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, OpcodeSweep,
                         ::testing::Values(Sweep{kMode64, "mode64", "--64", "-M intel64"},
                                           Sweep{kMode32, "mode32", "--32", ""},
                                           Sweep{kMode16, "mode16", "--32", "-m i8086"}),
                         [](const ::testing::TestParamInfo<Sweep>& info) { return std::string(info.param.tag); });

}  // namespace
