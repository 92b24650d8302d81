// Assembled-instruction sweep: every sweep file (sweep_util.h) is assembled with GNU as and listed
// with objdump, and each instruction must decode with our decoder to objdump's length, to the iform
// its line names, or fail where its line says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "internal/templates.h"
#include "sweep_util.h"
#include "zan/zan.h"

namespace {

// Each instance runs the test below on one sweep file; the instantiation at the end supplies every
// file from sweep::Files().
class AsmSweep : public ::testing::TestWithParam<sweep::File> {
 protected:
  // Runs once before any test of the suite, so every decode in these tests reads tables that are
  // already initialized.
  static void SetUpTestSuite() { zan_tables_init(); }
};

TEST_P(AsmSweep, EveryInstructionDecodesToObjdumpsLength) {
  ILDTEST_NEED_GNU_TOOLS();
  const sweep::File& f = GetParam();
  // An empty file would compare nothing and pass, so it counts as a failure.
  ASSERT_FALSE(f.insns.empty()) << f.name << " has no instructions";
  const zan_chip_enum_t chip = sweep::Chip(f);
  ASSERT_NE(chip, ZAN_CHIP_LAST) << f.name << ": unknown chip " << f.chip;
  ASSERT_TRUE(sweep::ValidMode(f)) << f.name << ": sweep-mode must be 64, 32 or 16";
  const uint32_t mode = sweep::ModeCode(f);
  const std::vector<ildtest::Listed>& listed = sweep::Listing(f, false);
  // The listing and the file's instruction lines are paired by index, so a count mismatch would
  // misalign every pair; it stops the test before the loop.
  ASSERT_EQ(listed.size(), f.insns.size())
      << f.name << ": objdump lists " << listed.size() << " instructions for " << f.insns.size()
      << " instruction lines (does the file assemble? is every line one instruction?)";

  // Faults are collected rather than asserted one by one, so a single failure message lists every
  // wrong instruction of the file.
  std::vector<std::string> faults;
  for (size_t i = 0; i < listed.size(); ++i) {
    const sweep::Insn& s = f.insns[i];
    const ildtest::Listed& l = listed[i];
    const std::string where = sweep::Where(f, s, l);
    // A fresh record for each instruction, so nothing from the previous decode carries over.
    zan_decoded_inst_s d = ildtest::PreparedRecord(mode, chip);
    const zan_error_enum_t err = zan_decode_bytes(&d, l.bytes.data(), static_cast<uint32_t>(l.bytes.size()));
    // A must-fail line passes on any error code; when it fails as expected, its length and iform
    // are not checked.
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
    // The decoded length must equal the number of bytes objdump listed; a decoder that reads 3
    // bytes of a 5-byte line is reported as "length 3, objdump 5".
    if (d._decoded_length != l.bytes.size()) {
      faults.push_back(where + "length " + std::to_string(d._decoded_length) + ", objdump " +
                       std::to_string(l.bytes.size()));
    }
    const std::string iform = zan_iform_enum_t2str(zan_inst_iform_enum(d._inst));
    // A line that names no iform is checked for length only.
    if (!s.iform.empty() && iform != s.iform) faults.push_back(where + "iform " + iform + ", expected " + s.iform);
  }
  RecordProperty("compared", static_cast<int>(listed.size()));
  std::string report;
  // At most the first 300 faults are printed, while the count in the message is the full total.
  for (size_t i = 0; i < faults.size() && i < 300; ++i) report += faults[i] + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << listed.size() << " instructions of " << f.name
                              << " are wrong:\n"
                              << report;
}

// Every instruction form is accepted by some chip: one assembled encoding of each iform (the first
// one the sweeps hold) is decoded again on a chip whose isa-set list has the form's isa-set, the
// analyzer's chips first, and must not be refused as invalid for that chip. A form whose iform row
// names an isa-set no chip has (0, say) is refused everywhere and fails here.
TEST(EveryIform, DecodesOnAChipThatHasItsIsaSet) {
  ILDTEST_NEED_GNU_TOOLS();
  zan_tables_init();
  // Every isa-set id from 0 to 255 is switched on, so zan_decode_for_chip refuses no encoding for
  // lack of a feature in that range while samples are gathered.
  zan_chip_features everything{};
  for (uint32_t isa = 0; isa < 256; ++isa) zan_set_chip_feature(&everything, isa, 1);
  struct Sample {
    std::vector<uint8_t> bytes;
    uint32_t mode = 0;
    std::string where;
    bool cet_mpx = false;
  };
  // Indexed by iform; an empty `bytes` means no encoding has been found yet for that form.
  std::vector<Sample> sample(zan_iform_enum_t_last());
  for (const sweep::File& f : sweep::Files()) {
    const uint32_t mode = sweep::ModeCode(f);
    const std::vector<ildtest::Listed>& listed = sweep::Listing(f, false);
    ASSERT_EQ(listed.size(), f.insns.size()) << f.name;
    for (size_t i = 0; i < listed.size(); ++i) {
      if (f.insns[i].must_fail) continue;
      const std::vector<uint8_t>& bytes = listed[i].bytes;
      zan_decoded_inst_s d = ildtest::PreparedRecord(mode, ZAN_CHIP_ALL);
      // Encodings that fail even with every feature on cannot serve as a sample and are skipped.
      if (zan_decode_for_chip(&d, bytes.data(), static_cast<uint32_t>(bytes.size()), &everything) != ZAN_ERROR_NONE) {
        continue;
      }
      Sample& s = sample[zan_inst_iform_enum(d._inst)];
      // Only the first encoding found for a form is kept; its label gives the file, line and
      // source text for the report.
      if (s.bytes.empty()) s = {bytes, mode, f.name + ":" + std::to_string(f.insns[i].line) + " `" + f.insns[i].text + "`"};
    }
  }
  // Forms the sweeps do not hold are found by running the decoder over the encoding space: the
  // opcode bytes of every map under the prefixes and payload bits that choose forms, with ModRM
  // values that cover every register form and a memory form for every reg field.
  std::vector<std::vector<uint8_t>> modrms;
  // Mod 3 values 0xC0 to 0xFF: all 64 register-form ModRM bytes.
  for (uint32_t m = 0xC0; m <= 0xFF; ++m) modrms.push_back({static_cast<uint8_t>(m)});
  for (uint32_t reg = 0; reg < 8; ++reg) {
    // Mod 0 with rm 0 gives a plain memory form; rm 4 adds the SIB byte 0x08 (scale 0, index 1,
    // base 0). For reg 2 these are 0x10, and 0x14 0x08.
    modrms.push_back({static_cast<uint8_t>(reg << 3)});
    modrms.push_back({static_cast<uint8_t>(reg << 3 | 4), 0x08});  // with an index register
  }
  // `cet_mpx`: the caller has switched on the shadow-stack and bound-register forms, which otherwise
  // decode as hint NOPs.
  auto search = [&](uint32_t mode, const std::vector<uint8_t>& head, bool cet_mpx = false) {
    for (uint32_t op = 0; op < 256; ++op) {
      for (const std::vector<uint8_t>& modrm : modrms) {
        std::vector<uint8_t> bytes = head;
        bytes.push_back(static_cast<uint8_t>(op));
        bytes.insert(bytes.end(), modrm.begin(), modrm.end());
        // Zero padding up to 15 bytes, the longest x86 instruction, gives any displacement or
        // immediate bytes to read.
        bytes.resize(15, 0);
        zan_decoded_inst_s d = ildtest::PreparedRecord(mode, ZAN_CHIP_ALL);
        zan_storage_set_cet(&d._operands, cet_mpx);
        zan_storage_set_mpxmode(&d._operands, cet_mpx);
        if (zan_decode_for_chip(&d, bytes.data(), 15, &everything) != ZAN_ERROR_NONE) continue;
        Sample& s = sample[zan_inst_iform_enum(d._inst)];
        if (s.bytes.empty()) {
          // Trailing padding past the decoded length is dropped, so the sample holds exactly one
          // instruction.
          bytes.resize(d._decoded_length);
          s = {bytes, mode, "enumerated", cet_mpx};
        }
      }
    }
  };
  for (uint32_t mode : {ildtest::kMode64, ildtest::kMode32, ildtest::kMode16}) {
    // Only 64-bit mode tries no REX, REX.W (0x48) and REX.B (0x41); other modes get none.
    const std::vector<std::vector<uint8_t>> rexes =
        mode == ildtest::kMode64 ? std::vector<std::vector<uint8_t>>{{}, {0x48}, {0x41}} : std::vector<std::vector<uint8_t>>{{}};
    for (const std::vector<uint8_t>& lock : {std::vector<uint8_t>{}, {0xF0}}) {
      for (const std::vector<uint8_t>& asz : {std::vector<uint8_t>{}, {0x67}}) {
        for (const std::vector<uint8_t>& osz : {std::vector<uint8_t>{}, {0x66}}) {
          for (const std::vector<uint8_t>& rep : {std::vector<uint8_t>{}, {0xF2}, {0xF3}}) {
            for (const std::vector<uint8_t>& rex : rexes) {
              for (const std::vector<uint8_t>& escape : {std::vector<uint8_t>{}, {0x0F}, {0x0F, 0x38}, {0x0F, 0x3A}}) {
                std::vector<uint8_t> head = lock;
                // Prefix order is lock, address size, operand size, rep, REX, escape, keeping any
                // REX byte right before the escape or opcode. In 64-bit mode this is 2*2*2*3*3*4 =
                // 288 heads, each searched over 256 opcodes and 80 ModRM choices.
                for (const auto* part : {&asz, &osz, &rep, &rex, &escape}) head.insert(head.end(), part->begin(), part->end());
                search(mode, head);
                // Only the 0F map is searched a second time with the shadow-stack and
                // bound-register flags on.
                if (escape.size() == 1) search(mode, head, true);
              }
            }
          }
        }
      }
    }
  }
  for (uint32_t map = 1; map <= 3; ++map) {
    for (uint32_t w = 0; w < 2; ++w) {
      for (uint32_t pp = 0; pp < 4; ++pp) {
        for (uint32_t l = 0; l < 2; ++l) {
          // Three-byte VEX: 0xE0|map keeps the inverted R, X and B bits at 1; the third byte is
          // W<<7, vvvv all ones (0x78), L<<2 and pp. For map 2, W 1, L 0, pp 1 that is C4 E2 F9.
          search(ildtest::kMode64, {0xC4, static_cast<uint8_t>(0xE0 | map), static_cast<uint8_t>(w << 7 | 0x78 | l << 2 | pp)});
        }
        for (uint32_t ll = 0; ll < 3; ++ll) {
          for (uint32_t b = 0; b < 2; ++b) {
            for (uint32_t aaa : {0u, 1u}) {
              // EVEX: 0xF0|map keeps R, X, B and R' at 1; the next byte is W<<7, vvvv all ones
              // plus the fixed bit 2 (0x7C) and pp; the last is LL<<5, b<<4, V' at 1 (0x08) and
              // aaa, where aaa 0 and 1 give unmasked and masked forms.
              search(ildtest::kMode64, {0x62, static_cast<uint8_t>(0xF0 | map), static_cast<uint8_t>(w << 7 | 0x7C | pp),
                                        static_cast<uint8_t>(ll << 5 | b << 4 | 0x08 | aaa)});
            }
          }
        }
      }
    }
  }
  for (uint32_t map = 8; map <= 10; ++map) {
    for (uint32_t w = 0; w < 2; ++w) {
      for (uint32_t l = 0; l < 2; ++l) {
        // Maps 8 to 10 behind 0x8F, using the VEX-style byte layout, searched in both 32-bit and
        // 64-bit mode.
        search(ildtest::kMode32, {0x8F, static_cast<uint8_t>(0xE0 | map), static_cast<uint8_t>(w << 7 | 0x78 | l << 2)});
        search(ildtest::kMode64, {0x8F, static_cast<uint8_t>(0xE0 | map), static_cast<uint8_t>(w << 7 | 0x78 | l << 2)});
      }
    }
  }
  // The analyzer's chips, then every other one.
  std::vector<uint32_t> chips = {ZAN_CHIP_KITE, ZAN_CHIP_KITE_SERVER, ZAN_CHIP_LARK, ZAN_CHIP_WREN};
  // Chip ids run from 1 up to ZAN_CHIP_LAST; chips already in the list are skipped, so the
  // analyzer's chips are tried first and no chip is tried twice.
  for (uint32_t c = 1; c < static_cast<uint32_t>(ZAN_CHIP_LAST); ++c) {
    if (std::find(chips.begin(), chips.end(), c) == chips.end()) chips.push_back(c);
  }
  std::vector<std::string> missing, faults;
  // Iform 0 is skipped; the capture-chain tests treat iform 0 as a failed template lookup.
  for (uint32_t iform = 1; iform < static_cast<uint32_t>(zan_iform_enum_t_last()); ++iform) {
    const std::string name = zan_iform_enum_t2str(iform);
    const Sample& s = sample[iform];
    if (s.bytes.empty()) {
      missing.push_back(name);
      continue;
    }
    const uint32_t isa = zan_iform_isa_set(iform);
    uint32_t chip = 0;
    // The first chip in that order whose isa-set list holds the form's isa-set is the one used.
    for (uint32_t c : chips) {
      if (zan_isa_set_valid_for_chip(isa, c)) {
        chip = c;
        break;
      }
    }
    const std::string where = s.where + " [" + ildtest::HexText(s.bytes.data(), s.bytes.size()) + "] " + name;
    // Chip 0 is left when no chip in the list has the isa-set.
    if (chip == 0) {
      faults.push_back(where + ": isa-set " + std::to_string(isa) + " is on no chip");
      continue;
    }
    ildtest::GuardedBytes buf(s.bytes);
    // Decoded again with zan_decode_bytes on that one chip, not with every feature on, using the
    // same mode and flags the sample was found with; it must succeed and give the same iform.
    zan_decoded_inst_s d = ildtest::PreparedRecord(s.mode, chip);
    zan_storage_set_cet(&d._operands, s.cet_mpx);
    zan_storage_set_mpxmode(&d._operands, s.cet_mpx);
    const zan_error_enum_t err = zan_decode_bytes(&d, buf.data(), s.bytes.size());
    if (err != ZAN_ERROR_NONE) {
      faults.push_back(where + ": " + zan_error_enum_t2str(err) + " on " + zan_chip_enum_t2str(chip));
    } else if (zan_inst_iform_enum(d._inst) != iform) {
      faults.push_back(where + ": decodes as " + zan_iform_enum_t2str(zan_inst_iform_enum(d._inst)) + " on " +
                       zan_chip_enum_t2str(chip));
    }
  }
  std::string report;
  for (const std::string& m : faults) report += m + "\n";
  // Refused forms and forms without any encoding are reported in two separate expectations, so
  // each list prints in full.
  EXPECT_TRUE(faults.empty()) << faults.size() << " forms are refused:\n" << report;
  report.clear();
  for (const std::string& m : missing) report += m + "\n";
  EXPECT_TRUE(missing.empty()) << missing.size() << " forms have no encoding in the sweeps:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(Files, AsmSweep, ::testing::ValuesIn(sweep::Files()),
                         [](const ::testing::TestParamInfo<sweep::File>& info) { return sweep::TestName(info.param); });
// Keeps gtest from flagging the suite when sweep::Files() holds no file.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(AsmSweep);

}  // namespace
