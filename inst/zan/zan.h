// The instruction facts the pipeline model asks of a decoded instruction.
//
// The model never talks to the decoder directly: every question it asks (the instruction-class
// predicates, the register lists, the memory-operand shape) is answered by `Zan`. `Zan` answers from a
// `ZanFacts` record that is filled once per instruction, by the decoder bridge from a decoded record,
// or by hand in tests. Asking is then a field read, which also keeps the simulator's hot loop free of
// decoder calls.
//
// A block repeats many instructions byte for byte (and a big block of one instruction repeats it
// throughout), so the record is shared: copies of a `Zan` hold one immutable record, and the decode
// hands identical encodings the same one.
#pragma once

#include <cstdint>
#include <memory>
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
  Zan();
  explicit Zan(ZanFacts facts);

  int64_t Enu() const { return r_->facts.iform; }
  const std::string& String() const { return r_->facts.text; }
  // "ZAN_IFORM_" + the iform's name, made when asked (only debug texts ask).
  std::string IformEnum2Str() const;

  int64_t GetExtension() const { return r_->facts.extension; }
  bool IsExtAVX512EVEX() const { return r_->facts.extension == 6; }
  int64_t GetVecLength() const { return r_->facts.vecLength; }
  bool IsVecInstr() const { return r_->facts.vecLength > 0; }
  int64_t GetVecNumElements() const { return r_->facts.vecNumElements; }
  bool IsMergeMode() const { return r_->facts.mergeMode; }
  bool IsMaskRegisterK0(int64_t operand) const {
    return operand >= 0 && operand < 32 && ((r_->facts.maskK0Operands >> operand) & 1u) != 0;
  }
  bool IsConditionalBranch() const { return r_->facts.conditionalBranch; }
  bool ContainMovUop() const { return r_->facts.containMovUop; }
  bool IsFMA() const { return r_->facts.fma; }
  bool IsVzero() const { return r_->facts.vzero; }
  bool IsDivUnitIform() const { return r_->facts.divUnit; }
  bool IsSimdImulClass() const { return r_->facts.simdImul; }
  bool IsScatterIform() const { return r_->facts.scatter; }
  bool IsGatherIform() const { return r_->facts.gather; }
  bool IsVblendvIform() const { return r_->facts.vblendv; }
  bool IsPushPopCallRet() const { return r_->facts.pushPopCallRet; }
  bool IsMacroFusionCandidate() const { return r_->facts.macroFusionCandidate; }
  bool IsMicroFusionCandidate() const { return r_->facts.microFusionCandidate; }
  bool IsInterstack() const { return r_->facts.interstack; }
  bool IsMoveEliminationInstr() const { return r_->facts.moveEliminationInstr; }
  bool IsLeaGprvAgen() const { return r_->facts.leaAgen; }
  // (zero idiom, still executes)
  std::pair<bool, bool> IsZeroIdiom() const { return {r_->facts.zeroIdiom, r_->facts.zeroIdiomExecutes}; }
  int64_t GetEspOffset() const { return r_->facts.espOffset; }
  int64_t GetRegion() const { return r_->facts.region; }
  bool HasComplexAddress() const { return r_->facts.complexAddress; }
  bool HasIndexedAddress() const { return r_->facts.indexedAddress; }

  // (sources, destinations) of the template operands.
  const RegList& SrcOps() const { return r_->facts.srcOps; }
  const RegList& DstOps() const { return r_->facts.dstOps; }
  std::pair<const RegList&, const RegList&> GetSrcDstFromOps() const { return {r_->facts.srcOps, r_->facts.dstOps}; }
  const RegList& GetSrcFromMemOp() const { return r_->facts.memSrcs; }
  // Operand sources followed by the address registers, and the operand destinations.
  std::pair<const RegList&, const RegList&> GetSrcDstRegs() const { return {AllSrcs(), r_->facts.dstOps}; }
  bool HasSPSource() const { return r_->hasSPSource; }
  bool HasSPDest() const { return r_->hasSPDest; }
  // GetSrcDstRegs without the 16-, 32- and 64-bit stack pointer.
  std::pair<const RegList&, const RegList&> FilterSpSrcDst() const {
    return {r_->hasSPSource ? r_->srcsNoSP : AllSrcs(), r_->hasSPDest ? r_->dstsNoSP : r_->facts.dstOps};
  }

  const ZanFacts& Facts() const { return r_->facts; }

 private:
  // The facts and the lists derived from them, fixed once made.
  struct Record {
    ZanFacts facts;
    RegList allSrcs, srcsNoSP, dstsNoSP;  // each empty where the list it derives from serves
    bool hasSPSource = false, hasSPDest = false;
  };
    const RegList& AllSrcs() const { return r_->facts.memSrcs.empty() ? r_->facts.srcOps : r_->allSrcs; }

  std::shared_ptr<const Record> r_;
};

}  // namespace tolm::zan
