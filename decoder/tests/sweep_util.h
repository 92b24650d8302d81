#pragma once
// The assembled-instruction sweeps: decoder/tests/data/sweeps/*.s, named by encoding, map and opcode
// range, then by machine mode or chip where a file holds the forms of one of them. Each is assembled
// with GNU as and listed by objdump, one instruction per line (prefixes on the same line), so that
// the k-th instruction line of a file is objdump's k-th instruction.
//
// Options, on comment lines of their own anywhere in the file:
//   # sweep-mode: 64|32|16     machine mode (default 64); a 16-bit file says `.code16` itself
//   # sweep-chip: NAME         chip as the chip enumeration spells it (default ALL)
//   # sweep-text: intel att    which texts must agree with objdump's (objdump_text_test.cpp):
//                              destination-first with objdump -M intel, AT&T with plain objdump
//   # sweep-disp: N            each decoded memory displacement must be the one objdump prints, and
//                              at least N of them only fit as compressed 8-bit ones (disp8*N)
// and after an instruction, on its line, any of:
//   # fail                     the form has no template: the decode must fail
//   # iform=NAME               the decode must give this iform
//   # text-differs             the decoder's text is known to differ from objdump's here (the file
//                              header says how); the text test expects the difference, so that a
//                              fix shows and the mark goes
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "zan/zan.h"

namespace sweep {

struct Insn {
  int line = 0;
  std::string text;
  bool must_fail = false;
  bool text_differs = false;
  std::string iform;
};

// A file's instructions, shared by every copy of the file: each parameterised test holds its own
// copy of its parameter, and every test process registers every test.
class Insns {
 public:
  size_t size() const { return v_->size(); }
  bool empty() const { return v_->empty(); }
  const Insn& operator[](size_t i) const { return (*v_)[i]; }
  std::vector<Insn>::const_iterator begin() const { return v_->begin(); }
  std::vector<Insn>::const_iterator end() const { return v_->end(); }
  void push_back(const Insn& s) { v_->push_back(s); }

 private:
  std::shared_ptr<std::vector<Insn>> v_ = std::make_shared<std::vector<Insn>>();
};

struct File {
  std::filesystem::path path;
  std::string name;  // file name without directory
  int mode = 64;
  std::string chip = "ALL";
  bool intel_text = false;
  bool att_text = false;
  int disp8n = -1;  // -1: displacements not compared
  Insns insns;
};

inline std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

inline File Read(const std::filesystem::path& path) {
  File f;
  f.path = path;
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
      if (note.rfind("sweep-disp:", 0) == 0) f.disp8n = std::stoi(Trim(note.substr(11)));
      if (note.rfind("sweep-text:", 0) == 0) {
        std::istringstream words(note.substr(11));
        for (std::string w; words >> w;) {
          f.intel_text |= w == "intel";
          f.att_text |= w == "att";
        }
      }
      continue;
    }
    if (code[0] == '.' || code.back() == ':') continue;  // directives and labels
    Insn s;
    s.line = n;
    s.text = code;
    std::istringstream words(note);
    for (std::string w; words >> w;) {
      s.must_fail |= w == "fail";
      s.text_differs |= w == "text-differs";
      if (w.rfind("iform=", 0) == 0) s.iform = w.substr(6);
    }
    f.insns.push_back(s);
  }
  return f;
}

// Every sweep file, in name order; read once per test process.
inline const std::vector<File>& Files() {
  static const std::vector<File> files = [] {
    std::vector<std::filesystem::path> paths;
    const std::filesystem::path dir = std::filesystem::path(TOLM_SOURCE_DIR) / "decoder/tests/data/sweeps";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
      if (e.path().extension() == ".s") paths.push_back(e.path());
    }
    std::sort(paths.begin(), paths.end());
    std::vector<File> out;
    for (const auto& p : paths) out.push_back(Read(p));
    return out;
  }();
  return files;
}

// The length-decoder mode code of the file's machine mode (0 when the file names no valid one).
inline uint32_t ModeCode(const File& f) {
  return f.mode == 64 ? ildtest::kMode64 : f.mode == 32 ? ildtest::kMode32 : ildtest::kMode16;
}

inline bool ValidMode(const File& f) { return f.mode == 64 || f.mode == 32 || f.mode == 16; }

inline zan_chip_enum_t Chip(const File& f) {
  for (uint32_t c = 0; c < static_cast<uint32_t>(zan_chip_enum_t_last()); ++c) {
    if (f.chip == zan_chip_enum_t2str(c)) return static_cast<zan_chip_enum_t>(c);
  }
  return ZAN_CHIP_LAST;
}

// objdump's listing of the file, AT&T or Intel syntax; made once per test process.
inline const std::vector<ildtest::Listed>& Listing(const File& f, bool intel) {
  const std::string as_flags = f.mode == 64 ? "--64" : "--32";
  std::string od_flags = f.mode == 16 ? "-m i8086" : "";
  if (intel) od_flags += od_flags.empty() ? "-M intel" : " -M intel";
  return ildtest::AssembleAndList(f.path.string(), as_flags, od_flags,
                                  "sweep_" + std::to_string(f.mode) + (intel ? "_intel" : ""));
}

// "file:line `text` [bytes]: ", the place of a fault.
inline std::string Where(const File& f, const Insn& s, const ildtest::Listed& l) {
  return f.name + ":" + std::to_string(s.line) + " `" + s.text + "` [" +
         ildtest::HexText(l.bytes.data(), l.bytes.size()) + "]: ";
}

inline void PrintTo(const File& f, std::ostream* os) { *os << f.name; }

inline std::string TestName(const File& f) {
  std::string s = f.path.stem().string();
  for (char& c : s) {
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return s;
}

}  // namespace sweep
