// The decoder's text against GNU objdump's over the sweep files whose header asks for it
// (sweep_util.h): `# sweep-text: intel` compares the destination-first text with objdump -M intel,
// `# sweep-text: att` the AT&T text with plain objdump, `# sweep-disp: N` the decoded memory
// displacement with the one objdump prints. Operand order, register files and widths, size words,
// immediates, write masks, broadcasts and rounding decorators all come from the templates, so a
// template with a misplaced, missing or mistyped operand shows here.
//
// The two disassemblers spell a few things differently on purpose; Normalisations() below brings
// those together, one row per difference, before the texts are compared. Anything else is a fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ild_test_util.h"
#include "sweep_util.h"
#include "zan/zan.h"

namespace {

enum Syntax : unsigned { kIntel = 1, kAtt = 2, kBoth = 3 };

// One instruction's two texts while they are brought together: lower case, one blank between words,
// operands separated by "," alone.
struct Texts {
  bool att = false;
  std::string iclass;     // of the decoded instruction
  uint32_t category = 0;  // of the decoded instruction
  std::string theirs;
  std::string ours;
  bool skip = false;  // the texts cannot agree by design: nothing to compare
};

// Prefix words, mnemonic and operands of a text.
struct Parts {
  std::string prefixes;  // each followed by one blank
  std::string mnemonic;
  std::string operands;
};

Parts Parse(const std::string& s) {
  static const std::set<std::string> kPrefixWords = {"lock", "rep", "repz", "repe", "repnz", "repne", "data16",
                                                     "addr32", "addr16", "data32", "bnd", "notrack"};
  Parts p;
  std::string rest = s;
  for (;;) {
    const size_t blank = rest.find(' ');
    const std::string word = rest.substr(0, blank);
    if (blank == std::string::npos || kPrefixWords.count(word) == 0) break;
    p.prefixes += word + " ";
    rest = rest.substr(blank + 1);
  }
  const size_t blank = rest.find(' ');
  p.mnemonic = rest.substr(0, blank);
  p.operands = blank == std::string::npos ? "" : rest.substr(blank + 1);
  return p;
}

std::string Join(const Parts& p) { return p.prefixes + p.mnemonic + (p.operands.empty() ? "" : " " + p.operands); }

// Rewrites the mnemonic and operands of one side.
void EditParts(std::string& text, const std::function<void(Parts&)>& edit) {
  Parts p = Parse(text);
  edit(p);
  text = Join(p);
}

std::string Hex(uint32_t value) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%x", value);
  return buf;
}

// The immediate a predicate stands for, as the last operand (Intel) or the first (AT&T).
void AddImmediate(Parts& p, uint32_t value, bool att) {
  if (att) p.operands = "$" + Hex(value) + (p.operands.empty() ? "" : "," + p.operands);
  else p.operands += (p.operands.empty() ? "" : ",") + Hex(value);
}

// A rounding or exception-suppression decorator, taken out of the operand list and put after it
// (" ;rn-sae"): objdump prints it as an operand of its own, the decoder on the destination, and
// objdump's round-to-nearest is "rn" where the decoder says "rne".
std::string MoveRounding(const std::string& ops) {
  static const std::regex deco(R"(\{(rne|rn|rd|ru|rz)?-?sae\})");
  std::smatch m;
  if (!std::regex_search(ops, m, deco)) return ops;
  std::string rest = m.prefix().str() + m.suffix().str();
  rest = std::regex_replace(rest, std::regex(R"(^,|,$)"), "");
  rest = std::regex_replace(rest, std::regex(",,"), ",");
  const std::string mode = m[1].str() == "rne" ? "rn" : m[1].str();
  return rest + " ;" + (mode.empty() ? "sae" : mode + "-sae");
}

struct Normalisation {
  unsigned syntax;
  const char* trigger;  // applied only when one of the texts holds this
  std::function<void(Texts&)> apply;
};

std::function<void(Texts&)> Theirs(const char* pattern, const char* replacement) {
  const std::regex re(pattern);
  return [re, replacement](Texts& t) { t.theirs = std::regex_replace(t.theirs, re, replacement); };
}

// The differences between objdump's spelling and this decoder's that are intended, in the order
// they are applied; each row changes objdump's text unless it says otherwise.
const std::vector<Normalisation>& Normalisations() {
  static const std::vector<Normalisation> table = {
      // objdump names the symbol of a branch target after it.
      {kBoth, " <", Theirs(" <[^>]*>", "")},
      // Pseudo-prefixes for forms another encoding also has ({evex}, {store}).
      {kBoth, "{", Theirs(R"(^\{(evex|store)\} )", "")},
      // Prefix words for a REX byte the instruction does not use.
      {kBoth, "rex", Theirs(R"(^rex(\.w)? )", "")},
      // AT&T: an address-size prefix word is left out on both sides.
      {kAtt, "addr32", [](Texts& t) {
         static const std::regex word("^addr32 ");
         t.theirs = std::regex_replace(t.theirs, word, "");
         t.ours = std::regex_replace(t.ours, word, "");
       }},
      // A displacement of 0 that the encoding carries (rbp, r13 and rip bases): objdump shows +0x0
      // (AT&T 0x0(...)).
      {kIntel, "+0x0]", Theirs(R"(\+0x0\])", "]")},
      {kAtt, "0x0(", Theirs(R"(([ ,:])0x0\()", "$1(")},
      // The MMX registers are mmx0-mmx7 here, mm0-mm7 in objdump.
      {kIntel, "mm", Theirs(R"(\bmm([0-7])\b)", "mmx$1")},
      {kAtt, "%mm", Theirs(R"(%mm([0-7])\b)", "%mmx$1")},
      // A 16-byte operand without a register file is "oword" in objdump.
      {kIntel, "oword", Theirs(R"(\boword ptr)", "xmmword ptr")},
      // An absolute address: bracketed here, and without the default ds that 64-bit mode does not
      // apply; an override segment stays in front of the bracket.
      {kIntel, "ds:", Theirs(R"(ds:(0x[0-9a-f]+))", "[$1]")},
      {kIntel, "s:0x", Theirs(R"(\b([cefgs]s):(0x[0-9a-f]+))", "$1:[$2]")},
      {kAtt, "ds:", Theirs(R"(ds:(0x[0-9a-f]+))", "$1")},
      // MOVMSKPS/MOVMSKPD with REX.W write the zero-extended 32-bit mask; objdump names the 64-bit
      // register.
      {kIntel, "movmskp", Theirs(R"(^(movmskp[sd]) r([a-d]x|[sd]i|[sb]p),)", "$1 e$2,")},
      {kIntel, "movmskp", Theirs(R"(^(movmskp[sd]) r(\d+),)", "$1 r$2d,")},
      {kAtt, "movmskp", Theirs(R"(^(movmskp[sd]) (%xmm\d+),%r([a-d]x|[sd]i|[sb]p)$)", "$1 $2,%e$3")},
      {kAtt, "movmskp", Theirs(R"(^(movmskp[sd]) (%xmm\d+),%r(\d+)$)", "$1 $2,%r$3d")},
      // 16-bit addressing: the index is written with its scale 1 here ([bx+si*1], (%bx,%si,1)), as
      // for 32 and 64 bits.
      {kIntel, "[b", Theirs(R"(\[(bx|bp)\+(si|di)\b)", "[$1+$2*1")},
      {kAtt, "(%b", Theirs(R"(\((%bx|%bp),(%si|%di)\))", "($1,$2,1)")},
      // A segment override of a suppressed memory operand (MASKMOVQ's [rdi]): a prefix word in
      // objdump, an operand of its own after the others here (AT&T: before them, in template order).
      {kIntel, "maskmov", Theirs(R"(^([cdefgs]s) (maskmov[a-z]*) (.*))", "$2 $3,$1")},
      {kAtt, "maskmov", Theirs(R"(^([cdefgs]s) (maskmov[a-z]*) (.*))", "$2 %$1:,$3")},
      // Compare predicates: objdump folds a predicate immediate into the mnemonic (cmpltps,
      // vcmpnge_uqpd); here the iclass prints with the immediate.
      {kBoth, "cmp", [](Texts& t) {
         static const std::regex compare("V?CMP(PS|PD|SS|SD)(_XMM)?");
         if (!std::regex_match(t.iclass, compare)) return;
         EditParts(t.theirs, [&](Parts& p) {
           std::smatch m;
           static const std::regex named("(v?)cmp([a-z_]+)(ps|pd|ss|sd)");
           if (!std::regex_match(p.mnemonic, m, named)) return;
           const uint32_t count = m[1].length() != 0 ? 32 : 8;  // the legacy forms have eight
           for (uint32_t i = 0; i < count; ++i) {
             if (m[2] != ildtest::kComparePredicates[i]) continue;
             p.mnemonic = m[1].str() + "cmp" + m[3].str();
             AddImmediate(p, i, t.att);
             return;
           }
         });
       }},
      // The integer compares with predicates 0-2 and 4-6 (vpcmpnltub, vpcmpltd): the same.
      {kBoth, "vpcmp", [](Texts& t) {
         static const std::regex compare("VPCMPU?[BWDQ]");
         if (!std::regex_match(t.iclass, compare)) return;
         static const char* const kPredicates[] = {"eq", "lt", "le", "", "neq", "nlt", "nle"};
         EditParts(t.theirs, [&](Parts& p) {
           std::smatch m;
           static const std::regex named("vpcmp(eq|lt|le|neq|nlt|nle)(u?[bwdq])");
           if (!std::regex_match(p.mnemonic, m, named)) return;
           uint32_t imm = 0;
           while (m[1].str() != kPredicates[imm]) ++imm;
           p.mnemonic = "vpcmp" + m[2].str();
           AddImmediate(p, imm, t.att);
         });
       }},
      // (V)PCLMULQDQ: objdump names the form by its immediate (pclmullqhqdq) and leaves the
      // immediate out; here the iclass and every operand print.
      {kBoth, "pclmul", [](Texts& t) {
         static const std::regex named("(v?)pclmul[lh]q[lh]qdq");
         bool was_named = false;
         EditParts(t.theirs, [&](Parts& p) {
           std::smatch m;
           if (!std::regex_match(p.mnemonic, m, named)) return;
           p.mnemonic = m[1].str() + "pclmulqdq";
           was_named = true;
         });
         if (!was_named) return;
         static const std::regex last(R"(,0x[0-9a-f]+$)"), first(R"(^\$0x[0-9a-f]+,)");
         EditParts(t.ours, [&](Parts& p) { p.operands = std::regex_replace(p.operands, t.att ? first : last, ""); });
       }},
      // The REX.W / VEX.W1 string compares carry a q suffix in objdump.
      {kBoth, "str", [](Texts& t) {
         EditParts(t.theirs, [](Parts& p) {
           static const std::regex q("v?pcmp[ei]str[im]q");
           if (std::regex_match(p.mnemonic, q)) p.mnemonic.pop_back();
         });
       }},
      // objdump prints no size word for the memory operands of INVPCID and the shadow-stack writes:
      // ours is taken out for them.
      {kIntel, "", [](Texts& t) {
         static const std::regex unsized("^(invpcid|wrss[dq]|wruss[dq]) ");
         if (!std::regex_search(t.theirs, unsized)) return;
         t.ours = std::regex_replace(t.ours, std::regex(R"(\b(dword|qword|xmmword) ptr )"), "");
       }},
      // (V)LDDQU's memory operand has no size word in objdump.
      {kIntel, "lddqu", Theirs(R"(^(v?lddqu) (([xy])mm[0-9]+),\[)", "$1 $2,$3mmword ptr [")},
      // The two-table permutes: objdump shows only the immediate's low bits, the instruction's own;
      // here the whole byte, whose bits 7-4 name the fourth register. Ours is cut to the low bits.
      {kBoth, "", [](Texts& t) {
         if (t.iclass.rfind("VPERMIL2P", 0) != 0) return;
         EditParts(t.ours, [&](Parts& p) {
           const std::regex imm(t.att ? R"(^\$0x([0-9a-f]+))" : R"(,0x([0-9a-f]+)$)");
           std::smatch m;
           if (!std::regex_search(p.operands, m, imm)) return;
           const std::string low = Hex(std::stoul(m[1], nullptr, 16) & 3);
           p.operands = m.prefix().str() + (t.att ? "$" : ",") + low + m.suffix().str();
         });
       }},
      // Gathers: objdump sizes the memory operand by the element, here by the whole access; the
      // size words are taken out on both sides.
      {kIntel, "", [](Texts& t) {
         if (t.iclass.find("GATHER") == std::string::npos) return;
         t.theirs = std::regex_replace(t.theirs, std::regex("(dword|qword) ptr"), "");
         t.ours = std::regex_replace(t.ours, std::regex("(qword|xmmword|ymmword) ptr"), "");
       }},
      // AT&T: EXTRQ and INSERTQ keep the operand order of the template, against objdump's reversal.
      {kAtt, "", [](Texts& t) {
         EditParts(t.theirs, [](Parts& p) {
           if (p.mnemonic != "extrq" && p.mnemonic != "insertq") return;
           std::vector<std::string> parts;
           std::istringstream in(p.operands);
           for (std::string op; std::getline(in, op, ',');) parts.insert(parts.begin(), op);
           p.operands.clear();
           for (const std::string& op : parts) p.operands += (p.operands.empty() ? "" : ",") + op;
         });
       }},
      // Broadcasts in the destination-first syntax: objdump writes "qword bcst [m]" and adds the
      // element count where the operands do not show the vector length; here "qword ptr [m]{1to8}".
      {kIntel, "{1to", [](Texts& t) {
         t.theirs = std::regex_replace(t.theirs, std::regex(R"((bcst \[[^\]]*\])\{1to[0-9]+\})"), "$1");
         t.ours = std::regex_replace(t.ours, std::regex(R"((\w+) ptr (\[[^\]]*\])\{1to[0-9]+\})"), "$1 bcst $2");
       }},
      // Rounding and exception-suppression decorators, on both sides (see MoveRounding).
      {kBoth, "sae}", [](Texts& t) {
         EditParts(t.theirs, [](Parts& p) { p.operands = MoveRounding(p.operands); });
         EditParts(t.ours, [](Parts& p) { p.operands = MoveRounding(p.operands); });
       }},
      // Mnemonics: objdump spells the conditions with e (jne, je, jae, ja, jge, jg) where the decoder
      // prints its iclass names (jnz, jz, jnb, jnbe, jnl, jnle); pushf/popf are pushfq/popfq in
      // 64-bit mode, and movabs is mov.
      {kIntel, "", [](Texts& t) {
         static const std::vector<std::pair<std::string, std::string>> kNames = {
             {"jne", "jnz"}, {"je", "jz"}, {"jae", "jnb"}, {"ja", "jnbe"}, {"jge", "jnl"}, {"jg", "jnle"},
             {"pushf", "pushfq"}, {"popf", "popfq"}, {"movabs", "mov"}};
         EditParts(t.theirs, [](Parts& p) {
           for (const auto& [objdump, ours] : kNames) {
             if (p.mnemonic == objdump) p.mnemonic = ours;
           }
         });
       }},
      // Branch targets: objdump writes the bare hexadecimal address, the decoder "0x" and the address.
      {kIntel, "", [](Texts& t) {
         EditParts(t.theirs, [](Parts& p) {
           const bool branch = p.mnemonic[0] == 'j' || p.mnemonic == "call" || p.mnemonic.rfind("loop", 0) == 0;
           static const std::regex address("[0-9a-f]+");
           if (branch && std::regex_match(p.operands, address)) p.operands = "0x" + p.operands;
         });
       }},
      // A negative displacement after a register: objdump prints it unsigned at 64 bits, the decoder
      // as "-" and its magnitude.
      {kIntel, "+0x", [](Texts& t) {
         static const std::regex wide(R"(\+0x([89a-f][0-9a-f]{15})\])");
         std::smatch m;
         if (!std::regex_search(t.theirs, m, wide)) return;
         const uint64_t magnitude = uint64_t{0} - std::stoull(m[1], nullptr, 16);
         char hex[24];
         std::snprintf(hex, sizeof hex, "-0x%llx]", static_cast<unsigned long long>(magnitude));
         t.theirs = m.prefix().str() + hex + m.suffix().str();
       }},
      // An address computation prints "ptr" before its bracket here (lea rax,ptr [rbx+0x8]).
      {kIntel, "lea", [](Texts& t) {
         EditParts(t.theirs, [](Parts& p) {
           if (p.mnemonic == "lea") p.operands = std::regex_replace(p.operands, std::regex(R"(,\[)"), ",ptr [");
         });
       }},
      // The shifts and rotates by one (D0, D1) show no count operand here.
      {kIntel, ",1", [](Texts& t) {
         EditParts(t.theirs, [](Parts& p) {
           static const std::regex shift("rol|ror|rcl|rcr|shl|sal|shr|sar");
           const std::string& o = p.operands;
           if (std::regex_match(p.mnemonic, shift) && o.size() > 2 && o.substr(o.size() - 2) == ",1") {
             p.operands.erase(o.size() - 2);
           }
         });
       }},
      // An operand-size prefix on a no-operation: "data16 nop" here, "xchg ax,ax" in objdump.
      {kIntel, "xchg", Theirs("^xchg ax,ax$", "data16 nop")},
      // The string instructions and XLAT: objdump names the segment and the operands that this
      // syntax leaves implicit, so their texts are not compared.
      {kBoth, "", [](Texts& t) { t.skip = t.category == ZAN_CATEGORY_STRINGOP || t.iclass == "XLAT"; }},
  };
  return table;
}

// AT&T memory forms may carry a size suffix (b, w, l, q, x, y, z) here where objdump has none, so
// there the mnemonic need only begin with objdump's.
bool Agree(const Parts& ours, const Parts& theirs, bool att) {
  const bool mnemonic = att ? ours.mnemonic.rfind(theirs.mnemonic, 0) == 0 : ours.mnemonic == theirs.mnemonic;
  return ours.prefixes == theirs.prefixes && mnemonic && ours.operands == theirs.operands;
}

class ObjdumpText : public ::testing::TestWithParam<std::tuple<sweep::File, bool>> {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

// Each instruction decoded where it sits in the assembled section and formatted at its own address,
// so branch targets and RIP-relative operands read as objdump's.
TEST_P(ObjdumpText, AgreesWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  const sweep::File& f = std::get<0>(GetParam());
  const bool att = std::get<1>(GetParam());
  const zan_chip_enum_t chip = sweep::Chip(f);
  const std::vector<ildtest::Listed>& list = sweep::Listing(f, !att);
  ASSERT_EQ(list.size(), f.insns.size()) << f.name << " does not assemble to one instruction a line";
  std::vector<uint8_t> section;
  for (const ildtest::Listed& l : list) {
    ASSERT_EQ(l.offset, section.size());
    section.insert(section.end(), l.bytes.begin(), l.bytes.end());
  }
  size_t compared = 0, marked = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const ildtest::Listed& l = list[i];
    if (f.insns[i].must_fail) continue;
    const std::string where = sweep::Where(f, f.insns[i], l);
    zan_decoded_inst_s d = ildtest::PreparedRecord(sweep::ModeCode(f), chip);
    ASSERT_EQ(zan_decode_with_offset(&d, section.data(), l.offset, section.size() - l.offset), ZAN_ERROR_NONE)
        << where;
    ASSERT_EQ(d._decoded_length, l.bytes.size()) << where;
    char text[500];
    ASSERT_EQ(zan_format_with_callback(att ? ZAN_SYNTAX_ATT : ZAN_SYNTAX_DEST_FIRST, &d, text, sizeof text, l.offset,
                                       nullptr, nullptr),
              1)
        << where;
    Texts t;
    t.att = att;
    t.iclass = zan_iclass_enum_t2str(zan_decoded_inst_get_iclass(&d));
    t.category = zan_decoded_inst_get_category(&d);
    t.theirs = ildtest::CollapseOperands(ildtest::StripComment(l.text));
    t.ours = ildtest::CollapseOperands(text);
    for (const Normalisation& n : Normalisations()) {
      if ((n.syntax & (att ? kAtt : kIntel)) == 0) continue;
      if (*n.trigger != '\0' && t.theirs.find(n.trigger) == std::string::npos &&
          t.ours.find(n.trigger) == std::string::npos) {
        continue;
      }
      n.apply(t);
    }
    if (t.skip) continue;
    const Parts theirs = Parse(t.theirs), ours = Parse(t.ours);
    const std::string both = where + "ours: " + text + "; objdump: " + l.text;
    if (f.insns[i].text_differs) {
      EXPECT_FALSE(Agree(ours, theirs, att)) << both << " (marked text-differs: drop the mark)";
      ++marked;
      continue;
    }
    EXPECT_EQ(ours.prefixes, theirs.prefixes) << both;
    if (att) EXPECT_EQ(ours.mnemonic.rfind(theirs.mnemonic, 0), 0u) << both;
    else EXPECT_EQ(ours.mnemonic, theirs.mnemonic) << both;
    EXPECT_EQ(ours.operands, theirs.operands) << both;
    ++compared;
  }
  RecordProperty("compared", static_cast<int>(compared));
  RecordProperty("differing_as_marked", static_cast<int>(marked));
  EXPECT_GT(compared, 0u);
}

std::vector<std::tuple<sweep::File, bool>> TextCases() {
  std::vector<std::tuple<sweep::File, bool>> out;
  for (const sweep::File& f : sweep::Files()) {
    if (f.intel_text) out.emplace_back(f, false);
    if (f.att_text) out.emplace_back(f, true);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Files, ObjdumpText, ::testing::ValuesIn(TextCases()),
                         [](const ::testing::TestParamInfo<std::tuple<sweep::File, bool>>& info) {
                           return sweep::TestName(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "_att" : "_intel");
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ObjdumpText);

// objdump's displacement of the memory operand in an AT&T text ("-0x40(%rax)"); false when the text
// has none.
bool ObjdumpDisp(const std::string& text, int64_t* disp) {
  static const std::regex re(R"((-?0x[0-9a-f]+)\()");
  std::smatch m;
  if (!std::regex_search(text, m, re)) return false;
  const std::string x = m[1].str();
  *disp = std::stoll(x.substr(x[0] == '-' ? 3 : 2), nullptr, 16) * (x[0] == '-' ? -1 : 1);
  return true;
}

class ObjdumpDisplacement : public ::testing::TestWithParam<sweep::File> {
 protected:
  static void SetUpTestSuite() { zan_tables_init(); }
};

// The decoded displacement of every memory operand against objdump's, whether the encoding holds a
// compressed 8-bit one (scaled by the memory operand's size, or one element under broadcast) or a
// full 32-bit one. RIP-relative operands are left out: objdump shows their target.
TEST_P(ObjdumpDisplacement, AgreesWithObjdump) {
  ILDTEST_NEED_GNU_TOOLS();
  const sweep::File& f = GetParam();
  const std::vector<ildtest::Listed>& list = sweep::Listing(f, false);
  ASSERT_EQ(list.size(), f.insns.size()) << f.name << " does not assemble to one instruction a line";
  int compressed = 0, checked = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const ildtest::Listed& l = list[i];
    int64_t want = 0;
    if (f.insns[i].must_fail || !ObjdumpDisp(l.text, &want) || l.text.find("(%rip)") != std::string::npos) continue;
    const std::string where = sweep::Where(f, f.insns[i], l);
    zan_decoded_inst_s d = ildtest::PreparedRecord(sweep::ModeCode(f), sweep::Chip(f));
    ASSERT_EQ(zan_decode_bytes(&d, l.bytes.data(), static_cast<uint32_t>(l.bytes.size())), ZAN_ERROR_NONE) << where;
    EXPECT_EQ(zan_decoded_inst_get_mem_disp(&d, 0), want) << where << l.text;
    ++checked;
    if (zan_storage_get_disp_width(&d._operands) == 8 && (want > 127 || want < -128)) ++compressed;
  }
  RecordProperty("compared", checked);
  RecordProperty("compressed", compressed);
  EXPECT_GT(checked, 0);
  EXPECT_GE(compressed, f.disp8n) << "displacements that only fit as compressed ones";
}

std::vector<sweep::File> DispCases() {
  std::vector<sweep::File> out;
  for (const sweep::File& f : sweep::Files()) {
    if (f.disp8n >= 0) out.push_back(f);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Files, ObjdumpDisplacement, ::testing::ValuesIn(DispCases()),
                         [](const ::testing::TestParamInfo<sweep::File>& info) { return sweep::TestName(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ObjdumpDisplacement);

}  // namespace
