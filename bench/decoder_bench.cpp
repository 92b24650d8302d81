// Decoder throughput over real machine code: decodes the .text section of an ELF file (a system
// library by default) from start to end and prints instructions per second. Not a test: run it by
// hand after building with -DTOLM_BUILD_BENCH=ON.
//
//   decoder_bench [elf-file] [passes]
#include <elf.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zan/zan.h"

namespace {

std::vector<uint8_t> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bytes of the section named ".text", or nothing for a file that is not a well-formed ELF64.
std::vector<uint8_t> textSection(const std::vector<uint8_t>& file) {
  if (file.size() < sizeof(Elf64_Ehdr) || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0) return {};
  Elf64_Ehdr eh;
  std::memcpy(&eh, file.data(), sizeof eh);
  if (eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff > file.size() ||
      eh.e_shnum > (file.size() - eh.e_shoff) / sizeof(Elf64_Shdr) || eh.e_shstrndx >= eh.e_shnum) {
    return {};
  }
  auto section = [&](size_t i) {
    Elf64_Shdr sh;
    std::memcpy(&sh, file.data() + eh.e_shoff + i * sizeof sh, sizeof sh);
    return sh;
  };
  const Elf64_Shdr names = section(eh.e_shstrndx);
  for (size_t i = 0; i < eh.e_shnum; ++i) {
    const Elf64_Shdr sh = section(i);
    if (names.sh_offset + sh.sh_name + 6 > file.size()) continue;
    if (std::strcmp(reinterpret_cast<const char*>(file.data() + names.sh_offset + sh.sh_name), ".text") != 0) continue;
    if (sh.sh_offset > file.size() || sh.sh_size > file.size() - sh.sh_offset) return {};
    return std::vector<uint8_t>(file.begin() + sh.sh_offset, file.begin() + sh.sh_offset + sh.sh_size);
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 1 ? argv[1] : "/usr/lib/x86_64-linux-gnu/libc.so.6";
  const int passes = argc > 2 ? std::atoi(argv[2]) : 5;
  const std::vector<uint8_t> code = textSection(readFile(path));
  if (code.empty()) {
    std::fprintf(stderr, "decoder_bench: no .text section in %s\n", path);
    return 1;
  }
  zan_tables_init();
  const zan_machine_state state{ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B};

  for (int pass = 0; pass < passes; ++pass) {
    uint64_t decoded = 0, failed = 0;
    const auto start = std::chrono::steady_clock::now();
    for (size_t at = 0; at < code.size();) {
      zan_decoded_inst_s d;
      zan_decoded_inst_zero_with_state(&d, &state);
      const zan_error_enum_t err = zan_decode_with_offset(&d, code.data(), at, code.size() - at);
      if (err == ZAN_ERROR_NONE) {
        ++decoded;
        at += zan_decoded_inst_get_length(&d);
      } else {
        // Maps without templates yet fail; step over one byte, as a disassembler resynchronises.
        ++failed;
        at += 1;
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("pass %d: %zu bytes, %llu decoded, %llu failed, %.3f s, %.1f M decode calls/s\n", pass, code.size(),
                static_cast<unsigned long long>(decoded), static_cast<unsigned long long>(failed), seconds,
                (decoded + failed) / seconds / 1e6);
  }
  return 0;
}
