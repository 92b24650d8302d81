#pragma once
// Helpers for the length-decoder and decode-entry tests.
#include <sys/mman.h>
#include <cstdio>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "internal/ild.h"
#include "zan/operand_values.h"
#include "zan/record.h"
#include "zan/zan.h"

namespace ildtest {

// Mode codes of the operand storage.
constexpr uint32_t kMode16 = 0, kMode32 = 1, kMode64 = 2;

// Input bytes placed at the very end of a readable page with an inaccessible page after it, so a
// read past the last byte faults instead of silently reading neighbouring memory.
class GuardedBytes {
 public:
  explicit GuardedBytes(const std::vector<uint8_t>& bytes) {
    page_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* mem = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = static_cast<uint8_t*>(mem == MAP_FAILED ? nullptr : mem);
    if (base_ == nullptr) return;
    mprotect(base_ + page_, page_, PROT_NONE);
    data_ = base_ + page_ - bytes.size();
    if (!bytes.empty()) std::memcpy(data_, bytes.data(), bytes.size());
  }
  ~GuardedBytes() {
    if (base_ != nullptr) munmap(base_, 2 * page_);
  }
  GuardedBytes(const GuardedBytes&) = delete;
  GuardedBytes& operator=(const GuardedBytes&) = delete;
  const uint8_t* data() const { return data_; }
  bool ok() const { return base_ != nullptr; }

 private:
  size_t page_ = 0;
  uint8_t* base_ = nullptr;
  uint8_t* data_ = nullptr;
};

// A record prepared the way a caller prepares it: zeroed, machine mode and chip set. `mode` is the
// storage's mode code; `realmode` picks 16-bit real mode instead of protected 16-bit mode.
inline zan_decoded_inst_s PreparedRecord(uint32_t mode, uint32_t chip = 0, bool realmode = false) {
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  if (mode == kMode64) zan_decoded_inst_set_mode(&d, 1, 8);
  else if (mode == kMode32) zan_decoded_inst_set_mode(&d, 2, 4);
  else zan_decoded_inst_set_mode(&d, realmode ? 6 : 3, 2);
  zan_decoded_inst_set_input_chip(&d, static_cast<zan_chip_enum_t>(chip));
  return d;
}

// A whole decode of `bytes` (against a guard page) with its error; the record no longer points at
// the bytes, which are gone when this returns.
struct Decoded {
  zan_error_enum_t error;
  zan_decoded_inst_s record;
};

inline Decoded Decode(const std::vector<uint8_t>& bytes, uint32_t mode = kMode64, uint32_t chip = ZAN_CHIP_ALL) {
  zan_tables_init();
  GuardedBytes buf(bytes);
  Decoded r;
  r.record = PreparedRecord(mode, chip);
  r.error = zan_decode_bytes(&r.record, buf.data(), static_cast<uint32_t>(bytes.size()));
  r.record._byte_array = nullptr;
  return r;
}

inline std::string IformName(const zan_decoded_inst_s& d) {
  return zan_iform_enum_t2str(zan_decoded_inst_get_iform_enum(&d));
}

struct IldResult {
  uint32_t status = 0;  // zan_ild_length_only's result
  zan_decoded_inst_s record{};
  uint32_t length() const { return record._decoded_length; }
  uint32_t error() const { return zan_storage_get_error(&record._operands); }
  const zan_operand_storage_s* ops() const { return &record._operands; }
};

// Length-decodes the first `available` bytes (all of them by default); the bytes sit against a
// guard page so any read past them crashes the test.
inline IldResult RunIld(const std::vector<uint8_t>& bytes, uint32_t mode, uint32_t chip = 0,
                        bool realmode = false, int available = -1) {
  std::vector<uint8_t> shown(bytes.begin(),
                             bytes.begin() + (available < 0 ? bytes.size() : static_cast<size_t>(available)));
  GuardedBytes buf(shown);
  IldResult r;
  r.record = PreparedRecord(mode, chip, realmode);
  r.status = zan_ild_length_only(&r.record, buf.data(), static_cast<uint32_t>(shown.size()));
  r.record._byte_array = nullptr;  // the buffer dies here
  return r;
}

inline std::vector<uint8_t> Hex(const std::string& text) {
  std::vector<uint8_t> out;
  std::string digits;
  for (char c : text) {
    if (c == ' ') continue;
    digits += c;
    if (digits.size() == 2) {
      out.push_back(static_cast<uint8_t>(std::stoul(digits, nullptr, 16)));
      digits.clear();
    }
  }
  return out;
}

inline std::string HexText(const uint8_t* p, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    if (i) s += ' ';
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// Standard output of a shell command; empty when it fails.
inline std::string RunCommand(const std::string& cmd) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  if (pclose(p) != 0) out.clear();
  return out;
}

inline bool HaveGnuTools() {
  return !RunCommand("as --version 2>/dev/null").empty() && !RunCommand("objdump --version 2>/dev/null").empty();
}

// The test script installs GNU as and objdump and sets TOLM_REQUIRE_GNU_TOOLS, so there a missing
// tool fails the tests that need it instead of skipping them unseen.
inline bool GnuToolsRequired() { return std::getenv("TOLM_REQUIRE_GNU_TOOLS") != nullptr; }
#define ILDTEST_NEED_GNU_TOOLS()                                                         \
  if (::ildtest::HaveGnuTools()) {                                                       \
  } else if (::ildtest::GnuToolsRequired())                                              \
    FAIL() << "GNU as and objdump are needed (scripts/deps.sh installs them)";            \
  else                                                                                   \
    GTEST_SKIP() << "GNU as and objdump are needed"

// One expected operand-storage field value, read through its accessor.
struct FieldWant {
  const char* name;
  uint64_t (*get)(const zan_operand_storage_s*);
  uint64_t want;
};
#define ILD_FIELD(field, value)                                                                        \
  ::ildtest::FieldWant {                                                                               \
    #field, [](const zan_operand_storage_s* s) -> uint64_t { return zan_storage_get_##field(s); }, (value) \
  }

struct Listed {
  uint32_t offset = 0;
  std::vector<uint8_t> bytes;
  std::string text;
};

// Assembles `source` and lists each instruction objdump finds, with its bytes.
inline std::vector<Listed> AssembleAndListUncached(const std::string& source, const std::string& as_flags,
                                                   const std::string& objdump_flags, const std::string& tag) {
  const std::string dir = std::string(TOLM_BINARY_DIR) + "/asm_listing";
  std::system(("mkdir -p " + dir).c_str());
  // CTest runs the tests of one file side by side; each process assembles its own object.
  const std::string obj = dir + "/" + tag + "." + std::to_string(getpid()) + ".o";
  if (std::system(("as " + as_flags + " -o " + obj + " " + source).c_str()) != 0) return {};
  const std::string listing = RunCommand("objdump -d --insn-width=15 " + objdump_flags + " " + obj);
  std::remove(obj.c_str());
  std::vector<Listed> out;
  const std::regex line(R"(^\s*([0-9a-f]+):\t((?:[0-9a-f]{2} )+)\s*\t(.*)$)");
  std::istringstream in(listing);
  std::string s;
  while (std::getline(in, s)) {
    std::smatch m;
    if (!std::regex_match(s, m, line)) continue;
    Listed l;
    l.offset = static_cast<uint32_t>(std::stoul(m[1], nullptr, 16));
    l.bytes = Hex(m[2]);
    l.text = m[3];
    out.push_back(l);
  }
  return out;
}

// Assembles `source` and lists each instruction objdump finds, with its bytes. A listing is made
// once per test process: the same text under the same flags gives the listing made the first time.
inline const std::vector<Listed>& AssembleAndList(const std::string& source, const std::string& as_flags,
                                                  const std::string& objdump_flags, const std::string& tag) {
  static std::map<std::string, std::vector<Listed>> listings;
  std::ifstream in(source, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string key = text.str() + '\0' + as_flags + '\0' + objdump_flags;
  auto found = listings.find(key);
  if (found == listings.end()) {
    found = listings.emplace(key, AssembleAndListUncached(source, as_flags, objdump_flags, tag)).first;
  }
  return found->second;
}

// Lower case with every run of white space made one blank and no blank at the end: disassembly
// texts compared without their column layout.
inline std::string Collapse(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// objdump's instruction text without the "#" comment it adds (the target of a RIP-relative operand).
inline std::string StripComment(const std::string& text) {
  const size_t comment = text.find('#');
  return comment == std::string::npos ? text : text.substr(0, comment);
}

// objdump's names of the compare predicates 0-31, which it folds into a compare's mnemonic (vcmpltps
// is vcmpps with predicate 1); the legacy SSE compares have the first eight.
inline constexpr const char* kComparePredicates[32] = {
    "eq",     "lt",     "le",    "unord",  "neq",    "nlt",      "nle",    "ord",   "eq_uq",   "nge",    "ngt",
    "false",  "neq_oq", "ge",    "gt",     "true",   "eq_os",    "lt_oq",  "le_oq", "unord_s", "neq_us", "nlt_uq",
    "nle_uq", "ord_s",  "eq_us", "nge_uq", "ngt_uq", "false_os", "neq_os", "ge_oq", "gt_oq",   "true_us"};

// Collapsed, and with no blank after a comma, as objdump separates operands.
inline std::string CollapseOperands(const std::string& s) {
  return std::regex_replace(Collapse(s), std::regex(", "), ",");
}

// Mnemonic and operands, apart.
inline std::pair<std::string, std::string> SplitMnemonic(const std::string& s) {
  const size_t blank = s.find(' ');
  return {s.substr(0, blank), blank == std::string::npos ? "" : s.substr(blank + 1)};
}

}  // namespace ildtest
