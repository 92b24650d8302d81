#pragma once
// Hand-written instruction cases: Intel-syntax lines assembled by GNU as and listed by objdump, and
// the operand-storage fields the decode must leave, written "name=value" (registers by name, st(3)
// included; numbers in decimal; "none" for no register).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "zan/zan.h"

namespace asmcases {

// Each instruction of `lines`, assembled after `directive` (".code64", ...) with `trailer` after them,
// as objdump lists it, in listing order; empty when the assembler refuses the file.
inline const std::vector<ildtest::Listed>& ListIntel(const std::string& tag, const std::string& directive,
                                                     const std::vector<std::string>& lines, const std::string& trailer,
                                                     const std::string& objdump_flags) {
  const std::string dir = std::string(TOLM_BINARY_DIR) + "/asm_cases";
  std::system(("mkdir -p " + dir).c_str());
  const std::string src = dir + "/" + tag + "." + std::to_string(getpid()) + ".s";
  {
    std::ofstream f(src);
    f << directive << "\n.intel_syntax noprefix\n";
    for (const std::string& l : lines) f << "  " << l << "\n";
    f << trailer;
  }
  const std::vector<ildtest::Listed>& listed = ildtest::AssembleAndList(src, "", objdump_flags, tag);
  std::remove(src.c_str());
  return listed;
}

// The bytes of each instruction of ListIntel's listing.
inline std::vector<std::vector<uint8_t>> AssembleIntel(const std::string& tag, const std::string& directive,
                                                       const std::vector<std::string>& lines,
                                                       const std::string& trailer, const std::string& objdump_flags) {
  std::vector<std::vector<uint8_t>> out;
  for (const ildtest::Listed& l : ListIntel(tag, directive, lines, trailer, objdump_flags)) out.push_back(l.bytes);
  return out;
}

inline uint32_t FieldValue(const zan_decoded_inst_s& d, const std::string& name) {
  const zan_operand_storage_s* o = &d._operands;
  if (name == "reg0") return zan_storage_get_reg0(o);
  if (name == "reg1") return zan_storage_get_reg1(o);
  if (name == "reg2") return zan_storage_get_reg2(o);
  if (name == "reg3") return zan_storage_get_reg3(o);
  if (name == "reg4") return zan_storage_get_reg4(o);
  if (name == "reg5") return zan_storage_get_reg5(o);
  if (name == "base0") return zan_storage_get_base0(o);
  if (name == "base1") return zan_storage_get_base1(o);
  if (name == "index") return zan_storage_get_index(o);
  if (name == "scale") return zan_storage_get_scale(o);
  if (name == "seg0") return zan_storage_get_seg0(o);
  if (name == "seg1") return zan_storage_get_seg1(o);
  if (name == "disp_width") return zan_storage_get_disp_width(o);
  if (name == "imm_width") return zan_storage_get_imm_width(o);
  if (name == "brdisp_width") return zan_storage_get_brdisp_width(o);
  if (name == "mem0") return zan_storage_get_mem0(o);
  if (name == "agen") return zan_storage_get_agen(o);
  if (name == "eosz") return zan_storage_get_eosz(o);
  if (name == "bcast") return zan_storage_get_bcast(o);
  ADD_FAILURE() << "unknown field " << name;
  return 0xFFFFFFFFu;
}

inline uint32_t ExpectedValue(const std::string& v) {
  if (!v.empty() && v[0] >= '0' && v[0] <= '9') return static_cast<uint32_t>(std::stoul(v));
  if (v == "none") return 0;
  std::string upper;
  for (char c : v) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  const uint32_t r = zan_reg_enum_t_from_str(upper.rfind("ST(", 0) == 0 ? v.c_str() : upper.c_str());
  return r == 0 ? 0xFFFFFFFEu : r;
}

// Every "name=value" pair of `fields` against the decoded record.
inline void ExpectFields(const zan_decoded_inst_s& d, const char* fields, const char* what) {
  std::istringstream in(fields);
  std::string pair;
  while (in >> pair) {
    const size_t eq = pair.find('=');
    const std::string name = pair.substr(0, eq);
    EXPECT_EQ(FieldValue(d, name), ExpectedValue(pair.substr(eq + 1))) << what << ": " << name;
  }
}

}  // namespace asmcases
