// Decodes one instruction per input line (machine code in hex) in 64-bit mode and prints what
// the database builder needs to know of it, one output line per input line, in input order:
//   OK <tab> iform number <tab> iform name <tab> length <tab> vector bits <tab> memory operands <tab> masking
//      <tab> memory action <tab> memory bits
//   ERR <tab> error name        (the decoder refused the bytes, or they hold more than one instruction)
//   BADHEX                      (the line is not an even number of hex digits, 1 to 15 bytes)
// Reads the file named by the only argument, or standard input. Exit status 0 when every line
// was read, 2 on a usage or file error. The memory action is what the template says the
// instruction does with its memory operands ("r", "w", "rw" or "-" for none, conditional reads
// and writes counted); memory bits is the width of the first memory operand at the decoded
// operand size (0 for none).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "internal/tables.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parseHex(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r') s.push_back(c);
  }
  if (s.empty() || s.size() % 2 != 0 || s.size() > 30) return false;
  for (size_t i = 0; i < s.size(); i += 2) {
    const int hi = hexDigit(s[i]);
    const int lo = hexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

void decodeLine(const std::string& line, std::ostream& out) {
  std::vector<uint8_t> bytes;
  if (!parseHex(line, bytes)) {
    out << "BADHEX\n";
    return;
  }
  zan_decoded_inst_s d;
  const zan_machine_state state{ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B};
  zan_decoded_inst_zero_with_state(&d, &state);
  const zan_error_enum_t err = zan_decode_bytes(&d, bytes.data(), bytes.size());
  if (err != ZAN_ERROR_NONE) {
    out << "ERR\t" << zan_error_enum_t2str(err) << "\n";
    return;
  }
  // A row's bytes must be exactly one instruction; anything left over means the bytes were
  // made for another form than the one decoded.
  if (d._decoded_length != bytes.size()) {
    out << "ERR\tLENGTH_" << static_cast<unsigned>(d._decoded_length) << "\n";
    return;
  }
  const uint32_t iform = zan_inst_iform_enum(d._inst);
  bool read = false;
  bool written = false;
  uint32_t memBits = 0;
  const uint32_t eosz = zan_storage_get_eosz(&d._operands);
  for (uint32_t i = 0; i < zan_inst_noperands(d._inst); ++i) {
    const zan_operand_s* o = zan_inst_operand(d._inst, i);
    const uint32_t name = zan_operand_name(o);
    if (name != ZAN_OPERAND_MEM0 && name != ZAN_OPERAND_MEM1) continue;
    read = read || zan_operand_read(o) || zan_operand_conditional_read(o);
    written = written || zan_operand_written(o) || zan_operand_conditional_write(o);
    if (memBits == 0) memBits = zan_operand_width_code_bits(zan_operand_width(o), eosz);
  }
  const char* action = read && written ? "rw" : read ? "r" : written ? "w" : "-";
  out << "OK\t" << iform << "\t" << zan_iform_enum_t2str(iform) << "\t" << static_cast<unsigned>(d._decoded_length)
      << "\t" << zan_decoded_inst_vector_length_bits(&d) << "\t" << zan_decoded_inst_number_of_memory_operands(&d)
      << "\t" << zan_decoded_inst_masking(&d) << "\t" << action << "\t" << memBits << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: decode_forms [FILE]\n";
    return 2;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (argc == 2) {
    file.open(argv[1]);
    if (!file) {
      std::cerr << "decode_forms: cannot open " << argv[1] << "\n";
      return 2;
    }
    in = &file;
  }
  zan_tables_init();
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(*in, line)) decodeLine(line, std::cout);
  std::cout.flush();
  return std::cout ? 0 : 2;
}
