// Decoder throughput over real machine code: decodes the .text section of an ELF file (a system
// library by default) from start to end and prints instructions per second. Not a test: run it by
// hand after building with -DTOLM_BUILD_BENCH=ON.
//
//   decoder_bench [elf-file] [passes]
//   decoder_bench --twolevel [passes]   the 0F 01 and 0F 1E two-level lookups against a direct table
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

#include "internal/template_lookup.h"
#include "zan/zan.h"
#include "zan_finders.h"
#include "zan_key_builders.h"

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

// Records of every 0F <opcode> form the length decoder yields in 64-bit mode: each ModRM byte under
// each combination of the 66, 67, F2, F3 and REX.W prefixes (a zero displacement follows).
std::vector<zan_decoded_inst_s> opcodeRecords(uint8_t opcode) {
  const zan_machine_state state{ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B};
  static const uint8_t prefixes[] = {0x66, 0x67, 0xF2, 0xF3, 0x48};
  std::vector<zan_decoded_inst_s> out;
  for (unsigned set = 0; set < 32; ++set) {
    for (unsigned modrm = 0; modrm < 256; ++modrm) {
      uint8_t bytes[16] = {};
      size_t n = 0;
      for (unsigned i = 0; i < 5; ++i)
        if (set >> i & 1) bytes[n++] = prefixes[i];
      bytes[n++] = 0x0F;
      bytes[n++] = opcode;
      bytes[n++] = static_cast<uint8_t>(modrm);
      zan_decoded_inst_s d;
      zan_decoded_inst_zero_with_state(&d, &state);
      zan_decode_with_offset(&d, bytes, 0, sizeof bytes);  // a form without a template still has its key
      out.push_back(d);
    }
  }
  // a fixed shuffle, so consecutive lookups do not walk the buckets in order
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (size_t i = out.size(); i > 1; --i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    std::swap(out[i - 1], out[x % i]);
  }
  return out;
}

template <class Fn>
double nanosPerLookup(const std::vector<zan_decoded_inst_s>& recs, int rounds, Fn fn, uint64_t* sink) {
  const auto start = std::chrono::steady_clock::now();
  uint64_t sum = 0;
  for (int r = 0; r < rounds; ++r)
    for (const zan_decoded_inst_s& d : recs) sum += fn(&d);
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  *sink += sum;
  return s * 1e9 / (static_cast<double>(rounds) * recs.size());
}

// The two-level layout of 0F 01 and 0F 1E against what a direct table indexed by the key would cost:
// both answer every record alike (checked), the direct one in one load after the key build.
int twoLevelBench(int passes) {
  zan_tables_init();
  struct Table {
    const char* name;
    uint8_t opcode;
    zan_finder_fn find;
    uint64_t (*key)(const zan_decoded_inst_s*);
  };
  const Table tables[] = {{"0F 01", 0x01, zan_find_legacy_0f_op01, zan_key_easz_mod3_mode_osz_reg_rep_rm_vexvalid},
                          {"0F 1E", 0x1E, zan_find_legacy_0f_op1e, zan_key_cet_mod3_mode_osz_reg_rep_rexw_rm_vexvalid}};
  uint64_t sink = 0;
  for (const Table& t : tables) {
    const std::vector<zan_decoded_inst_s> recs = opcodeRecords(t.opcode);
    std::vector<uint32_t> direct(1u << 14, 0);
    for (const zan_decoded_inst_s& d : recs) direct[t.key(&d)] = t.find(&d);
    for (const zan_decoded_inst_s& d : recs) {
      if (direct[t.key(&d)] != t.find(&d)) {
        std::fprintf(stderr, "decoder_bench: %s lookups disagree\n", t.name);
        return 1;
      }
    }
    const int rounds = 2000;
    for (int pass = 0; pass < passes; ++pass) {
      const double two = nanosPerLookup(recs, rounds, t.find, &sink);
      const double flat = nanosPerLookup(
          recs, rounds, [&](const zan_decoded_inst_s* d) { return direct[t.key(d)]; }, &sink);
      std::printf("%s pass %d: %zu records, two-level %.2f ns/lookup, direct table %.2f ns/lookup\n", t.name, pass,
                  recs.size(), two, flat);
    }
  }
  // The common case in compiled code: the same form (F3 0F 1E FA, ENDBR64 as a hint NOP) again and again.
  {
    const zan_machine_state state{ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B};
    const uint8_t endbr64[4] = {0xF3, 0x0F, 0x1E, 0xFA};
    zan_decoded_inst_s d;
    zan_decoded_inst_zero_with_state(&d, &state);
    zan_decode_with_offset(&d, endbr64, 0, sizeof endbr64);
    const std::vector<zan_decoded_inst_s> same(8192, d);
    std::vector<uint32_t> direct(1u << 14, 0);
    direct[zan_key_cet_mod3_mode_osz_reg_rep_rexw_rm_vexvalid(&d)] = zan_find_legacy_0f_op1e(&d);
    for (int pass = 0; pass < passes; ++pass) {
      const double two = nanosPerLookup(same, 2000, zan_find_legacy_0f_op1e, &sink);
      const double flat = nanosPerLookup(
          same, 2000, [&](const zan_decoded_inst_s* r) { return direct[zan_key_cet_mod3_mode_osz_reg_rep_rexw_rm_vexvalid(r)]; },
          &sink);
      std::printf("ENDBR64 repeated pass %d: two-level %.2f ns/lookup, direct table %.2f ns/lookup\n", pass, two, flat);
    }
  }
  std::printf("(checksum %llu)\n", static_cast<unsigned long long>(sink));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--twolevel") == 0) return twoLevelBench(argc > 2 ? std::atoi(argv[2]) : 3);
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
