// The decoder used the way a program that includes only its public headers uses it, without ever
// calling zan_tables_init(): the first decode or query must fill the tables itself. Each case runs
// in a process of its own (a re-executed death-test child), so no earlier case or test has filled
// them already, whichever way this binary is run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zan/zan.h"

#if __has_include("internal/templates.h") || __has_include("zan_finders.h") || __has_include("format_internal.h")
#error "the public tests must see the public headers only"
#endif

namespace {

// Problems found by a case, one per line; empty when the case holds.
using Check = std::function<std::string()>;

std::string Text(const zan_decoded_inst_s& d, zan_syntax_enum_t syntax) {
  char buf[256] = "";
  zan_format_with_callback(syntax, &d, buf, sizeof buf, 0, nullptr, nullptr);
  return buf;
}

struct Decoded {
  zan_error_enum_t error;
  zan_decoded_inst_s record;
};

Decoded Decode64(const std::vector<uint8_t>& bytes, zan_chip_enum_t chip) {
  Decoded out{};
  zan_decoded_inst_zero(&out.record);
  zan_decoded_inst_set_mode(&out.record, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B);
  if (chip != ZAN_CHIP_INVALID) zan_decoded_inst_set_input_chip(&out.record, chip);  // else the zeroed chip
  out.error = zan_decode_bytes(&out.record, bytes.data(), bytes.size());
  return out;
}

// Instructions whose text needs every table the formatter reads: size words, AT&T suffixes,
// decorator texts and register widths (bytes as GNU as gives them).
struct TextCase {
  std::vector<uint8_t> bytes;
  const char* dest_first;
  const char* att;
};
const TextCase kTexts[] = {
    {{0x48, 0x8B, 0x44, 0x24, 0x10}, "mov rax, qword ptr [rsp+0x10]", "movq  0x10(%rsp), %rax"},
    {{0x62, 0xF1, 0x6C, 0xDD, 0x58, 0x08},
     "vaddps zmm1{k5}{z}, zmm2, dword ptr [rax]{1to16}",
     "vaddpsl  (%rax){1to16}, %zmm2, %zmm1{%k5}{z}"},
    {{0x62, 0xF1, 0x6C, 0x78, 0x58, 0xCB}, "vaddps zmm1{rz-sae}, zmm2, zmm3", "vaddps %zmm3, %zmm2, %zmm1{rz-sae}"},
    {{0xF3, 0x0F, 0xBD, 0xC1}, "lzcnt eax, ecx", "lzcnt %ecx, %eax"},
};

std::string CheckTexts(zan_chip_enum_t chip) {
  std::ostringstream problems;
  for (const TextCase& c : kTexts) {
    const Decoded d = Decode64(c.bytes, chip);
    if (d.error != ZAN_ERROR_NONE) {
      problems << c.dest_first << ": error " << zan_error_enum_t2str(d.error) << "\n";
      continue;
    }
    const std::string dest_first = Text(d.record, ZAN_SYNTAX_DEST_FIRST);
    const std::string att = Text(d.record, ZAN_SYNTAX_ATT);
    if (dest_first != c.dest_first) problems << "got \"" << dest_first << "\" for \"" << c.dest_first << "\"\n";
    if (att != c.att) problems << "got \"" << att << "\" for \"" << c.att << "\"\n";
  }
  // The register of the first operand and the widths the queries read from the tables.
  const Decoded mov = Decode64(kTexts[0].bytes, chip);
  const zan_reg_enum_t reg = zan_decoded_inst_get_reg(&mov.record, zan_decoded_inst_operand_name(&mov.record, 0));
  if (reg != ZAN_REG_RAX || zan_reg_class(reg) != ZAN_REG_CLASS_GPR)
    problems << "operand 0 of mov: register " << reg << " of class " << zan_reg_class(reg) << "\n";
  if (zan_decoded_inst_operand_bits(&mov.record, 0) != 64 || zan_decoded_inst_operand_bits(&mov.record, 1) != 64)
    problems << "mov operand widths " << zan_decoded_inst_operand_bits(&mov.record, 0) << ", "
             << zan_decoded_inst_operand_bits(&mov.record, 1) << "\n";
  const Decoded masked = Decode64(kTexts[1].bytes, chip);
  if (zan_decoded_inst_uses_write_mask(&masked.record) != 1) problems << "vaddps {k5}: no write mask\n";
  return problems.str();
}

struct FirstUse {
  const char* name;
  Check check;
};

const FirstUse kFirstUses[] = {
    // The zeroed record's chip (INVALID: no chip test) and the chip with every isa-set.
    {"decode with the zeroed chip", [] { return CheckTexts(ZAN_CHIP_INVALID); }},
    {"decode for ZAN_CHIP_ALL", [] { return CheckTexts(ZAN_CHIP_ALL); }},
    // A chip that lacks the instruction still refuses it: the chip tables are real, not all zero.
    {"decode for a chip without the isa-set",
     [] {
       const Decoded d = Decode64(kTexts[1].bytes, ZAN_CHIP_ROOK);
       return d.error == ZAN_ERROR_INVALID_FOR_CHIP ? std::string()
                                                    : std::string("AVX-512 on ROOK: ") + zan_error_enum_t2str(d.error);
     }},
    // The explicit start-up call after the tables started themselves changes nothing.
    {"decode, then zan_tables_init",
     [] {
       std::string problems = CheckTexts(ZAN_CHIP_INVALID);
       zan_tables_init();
       zan_tables_init();
       return problems + CheckTexts(ZAN_CHIP_INVALID);
     }},
    {"register queries",
     [] {
       std::ostringstream problems;
       if (zan_reg_class(ZAN_REG_RAX) != ZAN_REG_CLASS_GPR) problems << "class of rax " << zan_reg_class(ZAN_REG_RAX);
       if (zan_reg_gpr_subclass(ZAN_REG_EAX) != ZAN_REG_CLASS_GPR32) problems << " subclass of eax";
       if (zan_reg_widest_enclosing(ZAN_REG_AL) != ZAN_REG_RAX) problems << " widest of al";
       if (zan_reg_widest_enclosing32(ZAN_REG_AL) != ZAN_REG_EAX) problems << " widest32 of al";
       if (zan_reg_width_in_bits(ZAN_REG_EAX) != 32) problems << " width of eax";
       if (zan_reg_width_in_bits_64(ZAN_REG_RAX) != 64) problems << " 64-bit width of rax";
       return problems.str();
     }},
    {"size word", [] { return std::string(zan_size_word(8)) == "qword " ? "" : "size word of 8 bytes is empty"; }},
    {"chip isa-sets",
     [] {
       std::ostringstream problems;
       if (zan_isa_set_valid_for_chip(ZAN_ISA_SET_LZCNT, ZAN_CHIP_ALL) != 1) problems << "ALL lacks LZCNT";
       zan_chip_features set{};
       zan_chip_feature_set_of(&set, ZAN_CHIP_ALL);
       if (zan_isa_mask_test(&set, ZAN_ISA_SET_LZCNT) != 1) problems << " feature set of ALL lacks LZCNT";
       return problems.str();
     }},
    // The length-only decode stores the chip switches, which come from the chip tables.
    {"length-only decode for ZAN_CHIP_ALL",
     [] {
       zan_decoded_inst_s d;
       zan_decoded_inst_zero(&d);
       zan_decoded_inst_set_mode(&d, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B);
       zan_decoded_inst_set_input_chip(&d, ZAN_CHIP_ALL);
       const uint8_t lzcnt[] = {0xF3, 0x0F, 0xBD, 0xC1};
       const uint32_t status = zan_ild_length_only(&d, lzcnt, sizeof lzcnt);
       std::ostringstream problems;
       if (status != 0 || zan_decoded_inst_get_length(&d) != 4) problems << "status " << status;
       const zan_operand_storage_s* s = zan_decoded_inst_operands(&d);
       if (zan_storage_get_lzcnt(s) != 1 || zan_storage_get_tzcnt(s) != 1 || zan_storage_get_p4(s) != 1)
         problems << " chip switches lzcnt " << zan_storage_get_lzcnt(s) << " tzcnt " << zan_storage_get_tzcnt(s)
                  << " p4 " << zan_storage_get_p4(s);
       return problems.str();
     }},
    // Several threads decode and print at once, none having started the tables: each sees them
    // whole, and the texts are the ones a single thread gets.
    {"threads decoding at once",
     [] {
       constexpr int kThreads = 8;
       std::atomic<bool> go{false};
       std::atomic<int> ready{0};
       std::vector<std::string> problems(kThreads);
       std::vector<std::thread> threads;
       for (int t = 0; t < kThreads; ++t) {
         threads.emplace_back([&, t] {
           ready.fetch_add(1);
           while (!go.load()) std::this_thread::yield();
           problems[t] = CheckTexts(t % 2 == 0 ? ZAN_CHIP_ALL : ZAN_CHIP_INVALID);
         });
       }
       while (ready.load() < kThreads) std::this_thread::yield();
       go.store(true);
       for (std::thread& th : threads) th.join();
       std::string all;
       for (const std::string& p : problems) all += p;
       return all;
     }},
};

void RunAlone(const Check& check) {
  const std::string problems = check();
  std::cerr << problems;
  std::exit(problems.empty() ? 0 : 1);
}

TEST(FirstUse, TheFirstDecodeOrQueryFillsTheTables) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process for each case, not a fork
  for (const FirstUse& c : kFirstUses) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(RunAlone(c.check), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
