// The instruction facts the pipeline model asks of a decoded instruction.
//
// The model never talks to the decoder directly: every question it asks (the instruction-class
// predicates, the register lists, the memory-operand shape) is answered by `Zan`. `Zan` answers from a
// `ZanFacts` record that is filled once per instruction, by the decoder bridge from a decoded record,
// or by hand in tests. Asking is then a field read, which also keeps the simulator's hot loop free of
// decoder calls.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tolm::zan {

// A register operand: decoder register number, its register class and its dependency id.
struct ZanReg {
  int64_t ZanId = 0;
  int64_t ZanClass = 0;
  int64_t Id = -1;
  bool operator==(const ZanReg&) const = default;
};
using RegList = std::vector<ZanReg>;

// Dependency id of a decoder register number: all widths of one register share an id.
int64_t consolidate(int64_t regNumber);
// Register class of the registers the model tracks (0 for the others).
int64_t trackedRegClass(int64_t regNumber);
// A register reference for a decoder register number, class and id filled in.
ZanReg MakeReg(int64_t regNumber);

inline bool IsGPR(const ZanReg& r) { return r.ZanClass >= 7 && r.ZanClass <= 11; }

// Decoder register numbers the model names.
constexpr int64_t kRegSP = 46, kRegESP = 62, kRegRSP = 78, kRegK0 = 114;

struct ZanFacts {
  int64_t iform = 0;           // Enu
  std::string text;            // String: destination-first instruction text
  std::string iformName;       // IformEnum2Str: "ZAN_IFORM_" + name
  int64_t extension = 0;
  int64_t vecLength = 0;       // bits; 0 for legacy encodings
  int64_t vecNumElements = 0;  // elements of template operand 0
  uint32_t maskK0Operands = 0; // bit i: template operand i holds K0
  bool mergeMode = false;
  bool conditionalBranch = false;
  bool containMovUop = false;
  bool fma = false;
  bool vzero = false;
  bool divUnit = false;
  bool simdImul = false;
  bool scatter = false;
  bool gather = false;
  bool vblendv = false;
  bool pushPopCallRet = false;
  bool macroFusionCandidate = false;
  bool microFusionCandidate = true;
  bool interstack = false;
  bool moveEliminationInstr = false;
  bool leaAgen = false;        // iform LEA_GPRv_AGEN
  bool zeroIdiom = false;
  bool zeroIdiomExecutes = true;
  int64_t espOffset = 0;
  int64_t region = 0;
  bool complexAddress = false;
  bool indexedAddress = false;
  RegList srcOps, dstOps;      // GetSrcDstFromOps
  RegList memSrcs;             // GetSrcFromMemOp
};

class Zan {
 public:
  Zan() = default;
  explicit Zan(ZanFacts facts);

  int64_t Enu() const { return f_.iform; }
  const std::string& String() const { return f_.text; }
  const std::string& IformEnum2Str() const { return f_.iformName; }

  int64_t GetExtension() const { return f_.extension; }
  bool IsExtAVX512EVEX() const { return f_.extension == 6; }
  int64_t GetVecLength() const { return f_.vecLength; }
  bool IsVecInstr() const { return f_.vecLength > 0; }
  int64_t GetVecNumElements() const { return f_.vecNumElements; }
  bool IsMergeMode() const { return f_.mergeMode; }
  bool IsMaskRegisterK0(int64_t operand) const {
    return operand >= 0 && operand < 32 && ((f_.maskK0Operands >> operand) & 1u) != 0;
  }
  bool IsConditionalBranch() const { return f_.conditionalBranch; }
  bool ContainMovUop() const { return f_.containMovUop; }
  bool IsFMA() const { return f_.fma; }
  bool IsVzero() const { return f_.vzero; }
  bool IsDivUnitIform() const { return f_.divUnit; }
  bool IsSimdImulClass() const { return f_.simdImul; }
  bool IsScatterIform() const { return f_.scatter; }
  bool IsGatherIform() const { return f_.gather; }
  bool IsVblendvIform() const { return f_.vblendv; }
  bool IsPushPopCallRet() const { return f_.pushPopCallRet; }
  bool IsMacroFusionCandidate() const { return f_.macroFusionCandidate; }
  bool IsMicroFusionCandidate() const { return f_.microFusionCandidate; }
  bool IsInterstack() const { return f_.interstack; }
  bool IsMoveEliminationInstr() const { return f_.moveEliminationInstr; }
  bool IsLeaGprvAgen() const { return f_.leaAgen; }
  // (zero idiom, still executes)
  std::pair<bool, bool> IsZeroIdiom() const { return {f_.zeroIdiom, f_.zeroIdiomExecutes}; }
  int64_t GetEspOffset() const { return f_.espOffset; }
  int64_t GetRegion() const { return f_.region; }
  bool HasComplexAddress() const { return f_.complexAddress; }
  bool HasIndexedAddress() const { return f_.indexedAddress; }

  // (sources, destinations) of the template operands.
  const RegList& SrcOps() const { return f_.srcOps; }
  const RegList& DstOps() const { return f_.dstOps; }
  std::pair<const RegList&, const RegList&> GetSrcDstFromOps() const { return {f_.srcOps, f_.dstOps}; }
  const RegList& GetSrcFromMemOp() const { return f_.memSrcs; }
  // Operand sources followed by the address registers, and the operand destinations.
  std::pair<const RegList&, const RegList&> GetSrcDstRegs() const { return {AllSrcs(), f_.dstOps}; }
  bool HasSPSource() const { return hasSPSource_; }
  bool HasSPDest() const { return hasSPDest_; }
  // GetSrcDstRegs without the 16-, 32- and 64-bit stack pointer.
  std::pair<const RegList&, const RegList&> FilterSpSrcDst() const {
    return {hasSPSource_ ? srcsNoSP_ : AllSrcs(), hasSPDest_ ? dstsNoSP_ : f_.dstOps};
  }

  const ZanFacts& Facts() const { return f_; }

 private:
  ZanFacts f_;
  const RegList& AllSrcs() const { return f_.memSrcs.empty() ? f_.srcOps : allSrcs_; }
  RegList allSrcs_, srcsNoSP_, dstsNoSP_;  // each empty where the list it derives from serves
  bool hasSPSource_ = false, hasSPDest_ = false;
};

}  // namespace tolm::zan
