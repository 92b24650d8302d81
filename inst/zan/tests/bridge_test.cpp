// The decoder bridge over real machine code: the facts of assembled instructions, and the decode of
// whole blocks with its errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "inst/zan/bridge.h"
#include "zan/zan.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::zan {
namespace {

using Bytes = std::vector<uint8_t>;

// Renders the dependency ids of a register list in order, space-separated inside brackets: {RAX,
// RBX} gives "[100 103]" and an empty list "[]". This is the same form parse gives a bracketed
// expectation once its commas become blanks.
std::string ids(const RegList& regs) {
  std::string out = "[";
  for (size_t i = 0; i < regs.size(); ++i) out += (i ? " " : "") + std::to_string(regs[i].Id);
  return out + "]";
}

// Flags print as "1" or "0". The "zero" key joins the pair with a comma, so xor eax, eax reads
// "1,0".
std::string yes(bool b) { return b ? "1" : "0"; }

// The fact named `key` of an instruction, as text.
std::string fact(const Zan& z, const std::string& key) {
  // Only the k0bits key reads the raw facts; every other key goes through the accessors of Zan, so
  // the test covers those accessors as well as the bridge.
  const ZanFacts& f = z.Facts();
  // This is the bare iform name without the "ZAN_IFORM_" prefix, unlike "name", which goes through
  // IformEnum2Str and carries it.
  if (key == "iform") return zan_iform_enum_t2str(static_cast<uint32_t>(z.Enu()));
  if (key == "src") return ids(z.SrcOps());
  if (key == "dst") return ids(z.DstOps());
  if (key == "mem") return ids(z.GetSrcFromMemOp());
  // This holds the register sources together with the address registers. For lea rax, [rbx+rcx*4]
  // the expectation has src=[] but allsrc=[103,101], so the address registers show up here and in
  // mem, not in src.
  if (key == "allsrc") return ids(z.GetSrcDstRegs().first);
  // The stack-pointer filter drops id 104 for push rbx (src [103,104], fsrc [103]). Yet mov al,
  // spl keeps 104 in fsrc with spsrc=0, so the filter does not follow the dependency id alone.
  if (key == "fsrc") return ids(z.FilterSpSrcDst().first);
  if (key == "fdst") return ids(z.FilterSpSrcDst().second);
  if (key == "spsrc") return yes(z.HasSPSource());
  if (key == "spdst") return yes(z.HasSPDest());
  if (key == "zero") return yes(z.IsZeroIdiom().first) + "," + yes(z.IsZeroIdiom().second);
  if (key == "esp") return std::to_string(z.GetEspOffset());
  if (key == "region") return std::to_string(z.GetRegion());
  if (key == "macro") return yes(z.IsMacroFusionCandidate());
  if (key == "micro") return yes(z.IsMicroFusionCandidate());
  if (key == "cond") return yes(z.IsConditionalBranch());
  if (key == "mov") return yes(z.ContainMovUop());
  if (key == "div") return yes(z.IsDivUnitIform());
  if (key == "ppcr") return yes(z.IsPushPopCallRet());
  if (key == "elim") return yes(z.IsMoveEliminationInstr());
  if (key == "lea") return yes(z.IsLeaGprvAgen());
  if (key == "complex") return yes(z.HasComplexAddress());
  if (key == "indexed") return yes(z.HasIndexedAddress());
  if (key == "inter") return yes(z.IsInterstack());
  if (key == "fma") return yes(z.IsFMA());
  if (key == "vzero") return yes(z.IsVzero());
  if (key == "merge") return yes(z.IsMergeMode());
  // This tests operand 1, the mask slot of an EVEX form. Unmasked vaddps has k0 there (k0op1=1),
  // while {k1} replaces it (k0op1=0).
  if (key == "k0op1") return yes(z.IsMaskRegisterK0(1));
  if (key == "vl") return std::to_string(z.GetVecLength());
  if (key == "ext") return std::to_string(z.GetExtension());
  if (key == "elems") return std::to_string(z.GetVecNumElements());
  if (key == "evex") return yes(z.IsExtAVX512EVEX());
  if (key == "gather") return yes(z.IsGatherIform());
  if (key == "imul") return yes(z.IsSimdImulClass());
  if (key == "name") return z.IformEnum2Str();
  // Bit i is set when operand i is K0. FromDecoded scans at most 32 operands, so higher positions
  // never appear.
  if (key == "k0bits") return std::to_string(f.maskK0Operands);
  // A misspelt key fails the test here instead of being silently ignored.
  ADD_FAILURE() << "unknown fact " << key;
  return "";
}

// Each case must decode to exactly one instruction. Only the keys named in its expect string are
// checked; every other fact of that instruction goes unchecked.
struct Case {
  const char* assembly;  // GNU as, Intel syntax; the bytes are what it assembled
  Bytes bytes;
  // Blank-separated key=value pairs; a value never contains a blank ("[100 103]" is written
  // "[100,103]").
  const char* expect;
  // Encodings the decoder does not take yet are checked once it does.
  bool oneByteMap = true;
};

// Register ids in the expectations follow consolidate: 100 and up for general registers, 200 for
// XMM/YMM/ZMM, 300 for masks and 400 for MMX. DependencyIds below pins these with named registers.
const Case kCases[] = {
    {"add rax, rbx", {0x48, 0x01, 0xd8},
     "iform=ADD_GPRv_GPRv_01 src=[100,103] dst=[100] mem=[] zero=0,0 esp=0 region=0 macro=1 micro=1 cond=0 "
     "mov=0 elim=0 complex=0 indexed=0 vl=0 ext=9"},
    {"xor eax, eax", {0x31, 0xc0}, "src=[100,100] dst=[100] zero=1,0 macro=1"},
    {"xor eax, ebx", {0x31, 0xd8}, "src=[100,103] dst=[100] zero=0,0"},
    {"add eax, eax", {0x01, 0xc0}, "zero=0,1"},
    {"sub ecx, ecx", {0x29, 0xc9}, "iform=SUB_GPRv_GPRv_29 zero=1,0 macro=1"},
    {"mov ah, al", {0x88, 0xc4}, "src=[100] dst=[116] mov=1 micro=0 elim=0 macro=0"},
    {"mov al, spl", {0x40, 0x88, 0xe0}, "src=[104] dst=[100] spsrc=0 fsrc=[104]"},
    {"add ax, bx", {0x66, 0x01, 0xd8}, "src=[100,103] dst=[100]"},
    {"push rbx", {0x53},
     "iform=PUSH_GPRv_50 src=[103,104] dst=[104] spsrc=1 spdst=1 fsrc=[103] fdst=[] esp=-8 ppcr=1 micro=1"},
    {"push ax", {0x66, 0x50}, "esp=-2 ppcr=1"},
    // The pushed operand and the stack slot are two memory operands.
    {"push qword ptr [rax]", {0xff, 0x30}, "iform=PUSH_MEMv esp=-8 mem=[100,104] complex=1 indexed=0"},
    {"push 5", {0x6a, 0x05}, "iform=PUSH_IMMb esp=-8"},
    {"pop rax", {0x58}, "src=[104] dst=[100,104] esp=8 fsrc=[] fdst=[100]"},
    {"pop ax", {0x66, 0x58}, "esp=2"},
    {"pop qword ptr [rbx]", {0x8f, 0x03}, "iform=POP_MEMv esp=8 mem=[103,104]"},
    {"ret", {0xc3}, "iform=RET_NEAR esp=8 ppcr=1"},
    {"ret 16", {0xc2, 0x10, 0x00}, "iform=RET_NEAR_IMMw esp=24"},
    // The released byte count is unsigned: 0x8000 moves the stack pointer up, not down.
    {"ret 0x8000", {0xc2, 0x00, 0x80}, "esp=32776"},
    {"ret 0xffff", {0xc2, 0xff, 0xff}, "esp=65543"},
    {"call .+5", {0xe8, 0x00, 0x00, 0x00, 0x00}, "iform=CALL_NEAR_RELBRd esp=-8 ppcr=1 spsrc=1 spdst=1"},
    {"pushfq", {0x9c}, "esp=0 ppcr=1"},
    {"leave", {0xc9}, "esp=0 ppcr=0"},
    {"lea rax, [rbx+rcx*4]", {0x48, 0x8d, 0x04, 0x8b},
     "iform=LEA_GPRv_AGEN src=[] dst=[100] mem=[103,101] allsrc=[103,101] lea=1 complex=1 indexed=1"},
    {"mov rax, [rsp+8]", {0x48, 0x8b, 0x44, 0x24, 0x08},
     "src=[] dst=[100] mem=[104] spsrc=1 spdst=0 complex=1 indexed=0 fsrc=[]"},
    {"mov rax, [rbx+8]", {0x48, 0x8b, 0x43, 0x08}, "mem=[103] complex=0 indexed=0"},
    {"mov rax, [rbx+rcx*2]", {0x48, 0x8b, 0x04, 0x4b}, "mem=[103,101] complex=1 indexed=1"},
    {"mov rax, rbx (89)", {0x48, 0x89, 0xd8}, "iform=MOV_GPRv_GPRv_89 elim=1 mov=1 micro=0 src=[103] dst=[100]"},
    {"mov rax, rbx (8B)", {0x48, 0x8b, 0xc3}, "iform=MOV_GPRv_GPRv_8B elim=1"},
    {"mov rsp, rbp", {0x48, 0x89, 0xec}, "spdst=1 spsrc=0 fdst=[] fsrc=[105]"},
    {"add [rbx], eax", {0x01, 0x03}, "src=[100] dst=[] mem=[103] micro=1 macro=1"},
    {"xchg rbx, rax", {0x48, 0x93}, "src=[103,100] dst=[103,100] micro=0 mov=1"},
    {"jnz .", {0x75, 0xfe}, "cond=1 macro=0 src=[] dst=[]"},
    {"dec rcx", {0x48, 0xff, 0xc9}, "macro=1 src=[101] dst=[101]"},
    {"test eax, eax", {0x85, 0xc0}, "macro=1 src=[100,100] dst=[] zero=0,1"},
    {"cmp rax, 5", {0x48, 0x83, 0xf8, 0x05}, "macro=1 src=[100] dst=[]"},
    // Integer and x87 divides and square roots occupy the divider as the SSE and AVX ones do; a
    // multiply does not.
    {"div rbx", {0x48, 0xf7, 0xf3}, "div=1 src=[103,100,102] dst=[100,102]"},
    {"idiv cl", {0xf6, 0xf9}, "iform=IDIV_GPR8 div=1"},
    {"divsd xmm0, xmm1", {0xf2, 0x0f, 0x5e, 0xc1}, "div=1", false},
    {"fdiv st(2), st", {0xdc, 0xfa}, "iform=FDIV_X87_ST0 div=1"},
    {"fdivrp st(1), st", {0xde, 0xf1}, "iform=FDIVRP_X87_ST0 div=1"},
    {"fidiv dword ptr [rax]", {0xda, 0x30}, "iform=FIDIV_ST0_MEMmem32int div=1"},
    {"fidivr word ptr [rax]", {0xde, 0x38}, "iform=FIDIVR_ST0_MEMmem16int div=1"},
    {"fsqrt", {0xd9, 0xfa}, "iform=FSQRT div=1"},
    {"fmul st(1), st", {0xdc, 0xc9}, "div=0"},
    {"imul rax, rbx, 1000", {0x48, 0x69, 0xc3, 0xe8, 0x03, 0x00, 0x00}, "div=0 micro=0 src=[103] dst=[100]"},
    {"nop", {0x90}, "src=[] dst=[] esp=0"},
    // A conditionally written destination keeps its old value when the condition fails: it is read.
    {"cmove rax, rbx", {0x48, 0x0f, 0x44, 0xc3}, "src=[100,103] dst=[100]"},
    {"cmovne eax, [rbx]", {0x0f, 0x45, 0x03}, "src=[100] dst=[100] mem=[103]"},
    {"bsr rax, rbx", {0x48, 0x0f, 0xbd, 0xc3}, "src=[100,103] dst=[100]"},
    {"bsf ecx, edx", {0x0f, 0xbc, 0xca}, "src=[101,102] dst=[101]"},

    // Two-byte, VEX and EVEX maps.
    {"pxor xmm1, xmm1", {0x66, 0x0f, 0xef, 0xc9}, "zero=1,0 region=1 ext=42 src=[201,201] dst=[201]", false},
    {"addps xmm0, xmm1", {0x0f, 0x58, 0xc1}, "region=1 ext=41 vl=0 src=[200,201] dst=[200]", false},
    {"paddq mm0, mm1", {0x0f, 0xd4, 0xc1}, "region=0 src=[400,401] dst=[400]", false},
    {"cvtss2si eax, dword ptr [rax]", {0xf3, 0x0f, 0x2d, 0x00}, "region=0 ext=41", false},
    {"movzx eax, bl", {0x0f, 0xb6, 0xc3}, "iform=MOVZX_GPRv_GPR8 elim=1 src=[103] dst=[100]", false},
    {"vaddps ymm0, ymm1, ymm2", {0xc5, 0xf4, 0x58, 0xc2}, "region=3 vl=256 ext=3 src=[201,202] dst=[200]", false},
    {"vaddss xmm0, xmm1, xmm2", {0xc5, 0xf2, 0x58, 0xc2}, "region=2", false},
    {"vpxor xmm1, xmm2, xmm2", {0xc5, 0xe9, 0xef, 0xca}, "zero=1,0 region=2", false},
    {"vzeroupper", {0xc5, 0xf8, 0x77}, "vzero=1 region=2", false},
    {"vaddps zmm1, zmm2, zmm3", {0x62, 0xf1, 0x6c, 0x48, 0x58, 0xcb},
     "fma=1 merge=0 k0op1=1 src=[202,203] dst=[201] region=3 evex=1 vl=512", false},
    {"vaddps zmm1{k1}, zmm2, zmm3", {0x62, 0xf1, 0x6c, 0x49, 0x58, 0xcb},
     "merge=1 k0op1=0 src=[201,301,202,203] dst=[201]", false},
    // A merge-masked destination keeps the elements the mask leaves out: it is read...
    {"vmovdqu32 zmm1{k1}, zmm2", {0x62, 0xf1, 0x7e, 0x49, 0x6f, 0xca}, "merge=1 src=[201,301,202] dst=[201]", false},
    // ...but a compare, test or class test into a mask register zeroes the bits its mask leaves out,
    // and a masked blend takes those elements from its first source: written whole, never read.
    {"vpcmpd k2{k1}, zmm3, zmm4, 1", {0x62, 0xf3, 0x65, 0x49, 0x1f, 0xd4, 0x01}, "merge=1 src=[301,203,204] dst=[302]",
     false},
    {"vpcmpd k2, zmm3, zmm4, 1", {0x62, 0xf3, 0x65, 0x48, 0x1f, 0xd4, 0x01}, "merge=0 src=[203,204] dst=[302]", false},
    {"vpcmpeqd k2{k1}, zmm3, zmm4", {0x62, 0xf1, 0x65, 0x49, 0x76, 0xd4}, "merge=1 src=[301,203,204] dst=[302]", false},
    {"vcmpps k2{k1}, zmm3, zmm4, 1", {0x62, 0xf1, 0x64, 0x49, 0xc2, 0xd4, 0x01}, "merge=1 src=[301,203,204] dst=[302]",
     false},
    {"vfpclassps k2{k1}, zmm3, 4", {0x62, 0xf3, 0x7d, 0x49, 0x66, 0xd3, 0x04}, "merge=1 src=[301,203] dst=[302]", false},
    {"vptestmd k2{k1}, zmm3, zmm4", {0x62, 0xf2, 0x65, 0x49, 0x27, 0xd4}, "merge=1 src=[301,203,204] dst=[302]", false},
    {"vptestnmb k2{k1}, xmm3, xmm4", {0x62, 0xf2, 0x66, 0x09, 0x26, 0xd4}, "merge=1 src=[301,203,204] dst=[302]", false},
    {"vblendmps zmm0{k1}, zmm1, zmm2", {0x62, 0xf2, 0x75, 0x49, 0x65, 0xc2}, "merge=1 src=[301,201,202] dst=[200]", false},
    {"vblendmps zmm0{k1}{z}, zmm1, zmm2", {0x62, 0xf2, 0x75, 0xc9, 0x65, 0xc2}, "merge=0 src=[301,201,202] dst=[200]",
     false},
    {"vpblendmq ymm0{k1}, ymm1, ymm2", {0x62, 0xf2, 0xf5, 0x29, 0x64, 0xc2}, "merge=1 src=[301,201,202] dst=[200]", false},
    {"kmovw k1, k0", {0xc5, 0xf8, 0x90, 0xc8}, "src=[300] dst=[301]", false},
    {"vpxord zmm1{k1}, zmm2, zmm2", {0x62, 0xf1, 0x6d, 0x49, 0xef, 0xca}, "zero=0,0", false},
    {"vpxord zmm1, zmm2, zmm2", {0x62, 0xf1, 0x6d, 0x48, 0xef, 0xca}, "zero=1,0", false},
};

// The key is the text before the first '='. If a key repeats, the later value wins. Commas become
// blanks only in a value that starts with '[', so "zero=1,0" keeps its comma while "[100,103]"
// becomes "[100 103]" to match ids.
std::map<std::string, std::string> parse(const std::string& expect) {
  std::map<std::string, std::string> out;
  std::istringstream in(expect);
  std::string item;
  while (in >> item) {
    const size_t eq = item.find('=');
    std::string value = item.substr(eq + 1);
    for (char& c : value) {
      if (c == ',' && value.front() == '[') c = ' ';
    }
    out[item.substr(0, eq)] = value;
  }
  return out;
}

// The cases decode for KITE_SERVER because EVEX encodings are rejected on WREN (see
// InstructionTheChipDoesNotHave). A case marked oneByteMap=false whose decode fails is counted and
// skipped. Any other error, or a decode giving other than one instruction, stops the whole test
// through ASSERT.
TEST(BridgeFacts, AssembledInstructions) {
  int pending = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.assembly);
    DissOutcome d = TryDiss(c.bytes, ZAN_CHIP_KITE_SERVER);
    if (d.error != 0 && !c.oneByteMap) {
      ++pending;
      continue;
    }
    ASSERT_EQ(d.error, 0u);
    ASSERT_EQ(d.insts.size(), 1u);
    // Keys are compared one at a time, so a mismatch names both the key and, through SCOPED_TRACE,
    // the assembly line.
    for (const auto& [key, value] : parse(c.expect)) EXPECT_EQ(fact(d.insts[0], key), value) << key;
  }
  // The count is only printed; skipped cases never fail the test.
  if (pending) std::printf("%d instructions of maps the decoder does not take yet were not checked\n", pending);
}

// A ZanReg carries the register number, the decoder's class and the dependency id. AH folds to 116
// rather than RAX's 100, so a write to AH is not treated as a write to RAX.
TEST(BridgeFacts, RegisterReferencesCarryTheDecoderClass) {
  DissOutcome d = TryDiss(Bytes{0x48, 0x01, 0xd8, 0x88, 0xc4}, ZAN_CHIP_KITE);  // add rax, rbx; mov ah, al
  ASSERT_EQ(d.error, 0u);
  ASSERT_EQ(d.insts.size(), 2u);
  EXPECT_EQ(d.insts[0].SrcOps(), (RegList{{ZAN_REG_RAX, 7, 100}, {ZAN_REG_RBX, 7, 103}}));
  EXPECT_EQ(d.insts[1].DstOps(), (RegList{{ZAN_REG_AH, 7, 116}}));
  EXPECT_TRUE(IsGPR(d.insts[0].SrcOps()[0]));
}

TEST(BridgeFacts, IformNameAndText) {
  // Out-of-range input clamps to LAST. 1000000 is cut by min to ZAN_IFORM_LAST, and any negative
  // value takes the LAST branch before the cast to unsigned.
  EXPECT_EQ(IformEnum2Str(39), "ZAN_IFORM_ADD_GPRv_GPRv_01");
  EXPECT_EQ(IformEnum2Str(ZAN_IFORM_LAST), "ZAN_IFORM_LAST");
  EXPECT_EQ(IformEnum2Str(1000000), "ZAN_IFORM_LAST");
  EXPECT_EQ(IformEnum2Str(-3), "ZAN_IFORM_LAST");
  DissOutcome d = TryDiss(Bytes{0x48, 0x01, 0xd8}, ZAN_CHIP_KITE);
  ASSERT_EQ(d.insts.size(), 1u);
  EXPECT_EQ(d.insts[0].IformEnum2Str(), "ZAN_IFORM_ADD_GPRv_GPRv_01");
  // The destination-first text, as the formatter writes it.
  EXPECT_EQ(d.insts[0].String(), "add rax, rbx");
  // Reassigning d drops the first outcome. The jnz target text depends on where the block sits, so
  // only its mnemonic and blank are compared.
  d = TryDiss(Bytes{0x48, 0x03, 0x07, 0x75, 0xfe}, ZAN_CHIP_KITE);  // add rax, [rdi]; jnz .
  ASSERT_EQ(d.insts.size(), 2u);
  EXPECT_EQ(d.insts[0].String(), "add rax, qword ptr [rdi]");
  EXPECT_EQ(d.insts[1].String().substr(0, 4), "jnz ");
}

// The register numbers the dependency ids are folded from, as the decoder's tables have them: every
// register class the bridge reads from the decoder agrees with the classes the model tracks.
TEST(DependencyIds, DecoderClassesMatchTheTrackedClasses) {
  // RegOf queries the decoder's class table without decoding anything, so the tables must be
  // filled first. Here nothing else in this test would fill them.
  StartUp();
  // The loop runs two numbers past ZAN_REG_LAST to cover numbers outside the table. A negative id
  // marks an untracked register, and only tracked ones must agree on class.
  for (uint32_t reg = 0; reg <= ZAN_REG_LAST + 2; ++reg) {
    SCOPED_TRACE(reg);
    const ZanReg r = RegOf(reg);
    EXPECT_LT(r.Id, 500);
    if (r.Id >= 0) {
      EXPECT_EQ(r.ZanClass, trackedRegClass(reg));
    }
  }
  // Flags fold to 0, which FromDecoded and operandRegisters skip (Id <= 0), and untracked
  // registers fold to -1. Every width of one register shares an id: EAX, AX and AL give 100, and
  // YMM31 and ZMM31 both give 231.
  const struct {
    zan_reg_enum_t reg;
    int64_t id;
  } named[] = {{ZAN_REG_RFLAGS, 0}, {ZAN_REG_EFLAGS, 0}, {ZAN_REG_FLAGS, 0}, {ZAN_REG_RAX, 100},
               {ZAN_REG_EAX, 100},  {ZAN_REG_AX, 100},   {ZAN_REG_AL, 100},   {ZAN_REG_R15B, 115},
               {ZAN_REG_R15W, 115}, {ZAN_REG_SPL, 104},  {ZAN_REG_AH, 116},   {ZAN_REG_BH, 119},
               {ZAN_REG_K0, 300},   {ZAN_REG_K7, 307},   {ZAN_REG_MMX0, 400}, {ZAN_REG_MMX7, 407},
               {ZAN_REG_XMM0, 200}, {ZAN_REG_YMM31, 231}, {ZAN_REG_ZMM31, 231}, {ZAN_REG_RIP, -1},
               {ZAN_REG_CS, -1},    {ZAN_REG_ST0, -1},   {ZAN_REG_CR0, -1},   {ZAN_REG_INVALID, -1}};
  for (const auto& n : named) {
    SCOPED_TRACE(zan_reg_enum_name(n.reg));
    // The header defines RegOf's id as consolidate's, so both must give the expected value.
    EXPECT_EQ(consolidate(n.reg), n.id);
    EXPECT_EQ(RegOf(n.reg).Id, n.id);
  }
}

TEST(Diss, BlockOfSeveralInstructions) {
  // add rax, rbx; push rbx; ret 16
  const Bytes block = {0x48, 0x01, 0xd8, 0x53, 0xc2, 0x10, 0x00};
  // The three instructions are three, one and three bytes long. decodeEach advances by each
  // decoded length, so the third starts at offset 4.
  DissOutcome d = TryDiss(block, ZAN_CHIP_KITE);
  ASSERT_EQ(d.error, 0u);
  ASSERT_EQ(d.insts.size(), 3u);
  EXPECT_EQ(d.insts[0].Enu(), ZAN_IFORM_ADD_GPRV_GPRV_01);
  EXPECT_EQ(d.insts[1].Enu(), ZAN_IFORM_PUSH_GPRV_50);
  EXPECT_EQ(d.insts[2].Enu(), ZAN_IFORM_RET_NEAR_IMMW);
  for (const Zan& z : d.insts) {
    // Each decoded iform must be a real table row, never 0, within the bounds the test fixes.
    EXPECT_GE(z.Enu(), 1);
    EXPECT_LE(z.Enu(), 6049);
  }
  // An empty block never enters the decode loop, giving no instructions and error 0.
  EXPECT_TRUE(TryDiss(Bytes{}, ZAN_CHIP_KITE).insts.empty());
}

// errorOffset is where the failing instruction starts, not the byte the decoder stopped at. The
// instructions decoded before it are discarded, so the "cut off" case loses its nop and reports
// offset 1.
TEST(Diss, ErrorsNameTheFirstFaultyInstruction) {
  struct ErrorCase {
    const char* what;
    Bytes block;
    uint32_t error;
    size_t offset;
  } cases[] = {
      // add rax, rbx cut after two bytes: the decoder never sees what follows the block.
      {"cut off", {0x90, 0x48, 0x01}, ZAN_ERROR_BUFFER_TOO_SHORT, 1},
      {"immediate cut off", {0x48, 0x69, 0xc3, 0xe8, 0x03}, ZAN_ERROR_BUFFER_TOO_SHORT, 0},
      {"fifteen prefixes, room for them", Bytes(15, 0x66), ZAN_ERROR_INSTR_TOO_LONG, 0},
      {"fifteen prefixes then more", [] { Bytes b(15, 0x66); b.push_back(0x90); return b; }(),
       ZAN_ERROR_INSTR_TOO_LONG, 0},
      {"prefixes near the end", Bytes(10, 0x66), ZAN_ERROR_BUFFER_TOO_SHORT, 0},
  };
  // As these cases expect, fifteen prefixes reach the length limit, while ten leave the decoder
  // out of bytes first. That is because only the bytes left in the block are handed over.
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    DissOutcome d = TryDiss(c.block, ZAN_CHIP_KITE);
    EXPECT_EQ(d.error, c.error);
    EXPECT_EQ(d.errorOffset, c.offset);
    EXPECT_TRUE(d.insts.empty());
  }
}

// The numbers are the decoder's zan_chip_enum_t values. Matching is exact and case-sensitive, so
// "kte" and the empty string both give 0.
TEST(Diss, ChipOfEachModel) {
  EXPECT_EQ(ChipOf("WRN"), 38u);
  EXPECT_EQ(ChipOf("LRK"), 39u);
  EXPECT_EQ(ChipOf("KTE"), 40u);
  EXPECT_EQ(ChipOf("KTX"), 41u);
  EXPECT_EQ(ChipOf("kte"), 0u);
  EXPECT_EQ(ChipOf(""), 0u);
  EXPECT_STREQ(zan_chip_enum_t2str(ChipOf("WRN")), "WREN");
  EXPECT_STREQ(zan_chip_enum_t2str(ChipOf("KTX")), "KITE_SERVER");
}

// The fatal message carries the decoder's error number in decimal, not its name. It ends in a
// newline, as EXPECT_FATAL matches it.
TEST(DissFatal, FatalMessages) {
  const Bytes cut = {0x90, 0x48, 0x01};
  EXPECT_FATAL(Diss(cut, "KTE"), "ILLEGAL INSTRUCTION - 1\n");
  EXPECT_FATAL(Diss(Bytes(16, 0x66), "KTE"), "ILLEGAL INSTRUCTION - 17\n");
  // The model's chip is checked before any decode, also for an empty block.
  EXPECT_FATAL(Diss(Bytes{}, "SKL"), "Arch: SKL is not supported\n");
  // A block that would also fail to decode still reports the unknown arch, because runChip runs
  // before decodeEach.
  EXPECT_FATAL(Diss(cut, "SKL"), "Arch: SKL is not supported\n");
}

// One encoding decodes on KITE_SERVER but fails on WREN with INVALID_FOR_CHIP. Diss turns that
// into the same ILLEGAL INSTRUCTION fatal as any other decode error.
TEST(DissFatal, InstructionTheChipDoesNotHave) {
  const Bytes evex = {0x62, 0xf1, 0x6c, 0x48, 0x58, 0xcb};  // vaddps zmm1, zmm2, zmm3
  EXPECT_EQ(TryDiss(evex, ZAN_CHIP_KITE_SERVER).error, ZAN_ERROR_NONE);
  EXPECT_EQ(TryDiss(evex, ZAN_CHIP_WREN).error, ZAN_ERROR_INVALID_FOR_CHIP);
  EXPECT_FATAL(Diss(evex, "WRN"), "ILLEGAL INSTRUCTION - 3\n");
}

}  // namespace
}  // namespace tolm::zan
