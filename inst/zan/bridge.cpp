#include "inst/zan/bridge.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "infra/debuglog/debuglog.h"
#include "infra/platform/log.h"
#include "inst/zan/class_lists.h"
#include "zan/format.h"
#include "zan/zan.h"

namespace tolm::zan {

namespace {

// 64-bit code with a 64-bit stack, for every decode of the run.
constexpr uint32_t kMachineMode = ZAN_MACHINE_MODE_LONG_64;
constexpr uint32_t kStackAddressWidth = 8;  // bytes

struct MachineState {
  bool fixed = false;
  uint32_t mode = 0;
  uint32_t stackAddressWidth = 0;
};
MachineState machineState;

template <size_t N>
bool contains(const uint32_t (&list)[N], uint32_t value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

bool isSseFamily(uint32_t extension) {
  switch (extension) {
    case ZAN_EXTENSION_AES:
    case ZAN_EXTENSION_PCLMULQDQ:
    case ZAN_EXTENSION_SSE:
    case ZAN_EXTENSION_SSE2:
    case ZAN_EXTENSION_SSE3:
    case ZAN_EXTENSION_SSE4:
    case ZAN_EXTENSION_SSSE3:
      return true;
    default:
      return false;
  }
}

bool isAvxFamily(uint32_t extension) {
  return extension == ZAN_EXTENSION_AVX || extension == ZAN_EXTENSION_AVX2 ||
         extension == ZAN_EXTENSION_AVX2GATHER || extension == ZAN_EXTENSION_AVX512EVEX;
}

// The register the decoder stored for template operand i (0 for memory, immediate and other
// operands without a register).
uint32_t operandReg(const zan_decoded_inst_s& d, uint32_t i) {
  return zan_decoded_inst_get_reg(&d, zan_decoded_inst_operand_name(&d, i));
}

// (zero idiom, still executes)
std::pair<bool, bool> zeroIdiom(const zan_decoded_inst_s& d, uint32_t iform, uint32_t extension) {
  uint32_t first = ZAN_OPERAND_REG0, second = ZAN_OPERAND_REG1;
  switch (extension) {
    case ZAN_EXTENSION_AVX:
    case ZAN_EXTENSION_AVX2:
    case ZAN_EXTENSION_AVX2GATHER:
    case ZAN_EXTENSION_AVX512VEX:
      first = ZAN_OPERAND_REG1, second = ZAN_OPERAND_REG2;
      break;
    case ZAN_EXTENSION_AVX512EVEX:
      first = ZAN_OPERAND_REG2, second = ZAN_OPERAND_REG3;
      break;
    default:
      break;
  }
  const uint32_t a = zan_decoded_inst_get_reg(&d, first);
  const uint32_t b = zan_decoded_inst_get_reg(&d, second);
  if (a != b || a == 0) return {false, false};
  const bool merging = zan_decoded_inst_merging(&d) != 0;
  if (contains(lists::kZeroIdiomExecutes, iform)) return {true, true};
  if (contains(lists::kZeroIdiomNoExec, iform)) return {true, false};
  if (contains(lists::kZeroIdiomUnlessMergeExecutes, iform)) return {!merging, true};
  if (contains(lists::kZeroIdiomUnlessMergeNoExec, iform)) return {!merging, false};
  return {false, true};
}

int64_t espOffset(const zan_decoded_inst_s& d, uint32_t iform) {
  const int64_t w = zan_decoded_inst_get_stack_address_mode_bits(&d) / 8;
  const bool width16 = zan_decoded_inst_get_operand_width(&d) == 16;
  if (contains(lists::kCallForms, iform)) return -w;
  if (contains(lists::kPushForms, iform)) return width16 ? -2 : -w;
  if (contains(lists::kPopForms, iform)) return width16 ? 2 : w;
  if (iform == ZAN_IFORM_RET_NEAR) return w;
  // The count of bytes RET releases is an unsigned 16-bit immediate: read signed, RET 0x8000 and
  // above would move the stack pointer down instead of up.
  if (iform == ZAN_IFORM_RET_NEAR_IMMW) return w + static_cast<int64_t>(zan_decoded_inst_get_unsigned_immediate(&d) & 0xFFFF);
  return 0;
}

bool hasXmmOperand(const zan_decoded_inst_s& d) {
  const uint32_t n = zan_decoded_inst_noperands(&d);
  for (uint32_t i = 0; i < n; ++i) {
    if (zan_reg_class(operandReg(d, i)) == ZAN_REG_CLASS_XMM) return true;
  }
  return false;
}

// 0 none, 1 legacy SSE on XMM registers, 2 AVX-family scalar or 128-bit, 3 AVX-family 256/512-bit.
//
// Legacy encodings have no vector length, so "128 bits" cannot pick out the SSE instructions, and
// iclass names never mention XMM: region 1 is the legacy-encoded instruction of an SSE-family
// extension that has an XMM register among its operands (MMX-only forms of those extensions and
// forms that only move between memory and general-purpose registers stay region 0).
int64_t region(const zan_decoded_inst_s& d, uint32_t extension, int64_t vecLength) {
  if (isAvxFamily(extension)) {
    if (zan_decoded_inst_get_attribute(&d, ZAN_ATTRIBUTE_SIMD_SCALAR) != 0) return 2;
    return vecLength == 256 || vecLength == 512 ? 3 : 2;
  }
  if (!isSseFamily(extension)) return 0;
  const bool legacyEncoded = zan_storage_get_vexvalid(zan_decoded_inst_operands(&d)) == 0;
  return legacyEncoded && hasXmmOperand(d) ? 1 : 0;
}

// Forms whose destination is written whole whatever the write mask: a compare, class test or
// bit test into a mask register zeroes the bits the mask leaves out, and a masked blend takes
// those elements from its first source. Masking needs the EVEX encoding; the VEX forms of the
// same classes are never masked. The mask-register instructions are never masked either.
bool destIsNeverSrc(uint32_t iform) {
  if (zan_iform_to_extension(iform) == ZAN_EXTENSION_AVX512EVEX) {
    const char* name = zan_iclass_enum_t2str(zan_iform_to_iclass(iform));
    for (const char* part : {"BLENDM", "VCMP", "VPCMP", "VPTEST", "VFPCLASS"}) {
      if (std::strstr(name, part) != nullptr) return true;
    }
  }
  return zan_iform_to_extension(iform) == ZAN_EXTENSION_AVX512VEX;
}

// A conditionally written register (CW: the destination of CMOVcc, BSF, BSR, FCMOVcc) keeps its old
// value when the condition fails, so the uop reads it whether or not the write happens: a loop that
// updates a register through CMOVcc carries a dependency through it, as the hardware measures.
bool isSourceAction(uint32_t action) {
  return action == ZAN_OPERAND_ACTION_R || action == ZAN_OPERAND_ACTION_CR || action == ZAN_OPERAND_ACTION_RW ||
         action == ZAN_OPERAND_ACTION_RCW || action == ZAN_OPERAND_ACTION_CRW || action == ZAN_OPERAND_ACTION_CW;
}

bool isDestinationAction(uint32_t action) {
  return action == ZAN_OPERAND_ACTION_W || action == ZAN_OPERAND_ACTION_CW || action == ZAN_OPERAND_ACTION_RW ||
         action == ZAN_OPERAND_ACTION_RCW || action == ZAN_OPERAND_ACTION_CRW;
}

void operandRegisters(const zan_decoded_inst_s& d, uint32_t iform, bool merging, RegList& srcs, RegList& dsts) {
  const uint32_t n = zan_decoded_inst_noperands(&d);
  // Under merge masking the decoder reports the destination register as read and conditionally
  // written (RCW): the elements the mask leaves out keep their old value. The forms of
  // destIsNeverSrc write it whole, so it stays a destination and is not read (their templates
  // give it W: the RCW comes from the masking alone).
  const bool mergedDestIsRead = merging && !destIsNeverSrc(iform);
  const bool maskInstruction = zan_iform_to_category(iform) == ZAN_CATEGORY_KMASK;
  for (uint32_t i = 0; i < n; ++i) {
    const uint32_t reg = operandReg(d, i);
    const ZanReg ref = RegOf(reg);
    if (ref.Id <= 0) continue;  // flags, untracked registers, operands without a register
    uint32_t action = zan_decoded_inst_operand_action(&d, i);
    if (i == 0 && merging && !mergedDestIsRead && action == ZAN_OPERAND_ACTION_RCW) action = ZAN_OPERAND_ACTION_W;
    if (isSourceAction(action) || mergedDestIsRead) {
      // K0 in a mask position means "no mask": it is no dependency.
      if (reg == ZAN_REG_K0 && !maskInstruction) {
        debuglog::Println("skipping operand ", i, " which is k0 and was wrongly added by ZAN");
        continue;
      }
      srcs.push_back(ref);
    }
    if (isDestinationAction(action)) dsts.push_back(ref);
  }
}

}  // namespace

void StartUp() {
  if (machineState.fixed) return;
  zan_tables_init();
  machineState = {true, kMachineMode, kStackAddressWidth};
}

uint32_t ChipOf(std::string_view zanArch) {
  if (zanArch == "WRN") return ZAN_CHIP_WREN;
  if (zanArch == "LRK") return ZAN_CHIP_LARK;
  if (zanArch == "KTE") return ZAN_CHIP_KITE;
  if (zanArch == "KTX") return ZAN_CHIP_KITE_SERVER;
  return 0;
}

ZanReg RegOf(uint32_t regNumber) {
  return ZanReg{regNumber, static_cast<int64_t>(zan_reg_class(regNumber)), consolidate(regNumber)};
}

std::string IformEnum2Str(int64_t iform) {
  const uint32_t n = iform < 0 ? static_cast<uint32_t>(ZAN_IFORM_LAST) : static_cast<uint32_t>(std::min<int64_t>(iform, ZAN_IFORM_LAST));
  return std::string("ZAN_IFORM_") + zan_iform_enum_t2str(n);
}

std::string Text(const zan_decoded_inst_s& d) {
  char buffer[500];
  buffer[0] = '\0';
  zan_print_info info;
  zan_init_print_info(&info);
  info.p = &d;
  info.buf = buffer;
  info.blen = sizeof buffer;
  zan_format_generic(&info);
  buffer[sizeof buffer - 1] = '\0';
  return buffer;
}

ZanFacts FromDecoded(const zan_decoded_inst_s& d) {
  ZanFacts f;
  const uint32_t iform = zan_decoded_inst_get_iform_enum(&d);
  const uint32_t iclass = zan_iform_to_iclass(iform);
  const uint32_t category = zan_iform_to_category(iform);
  const uint32_t extension = zan_iform_to_extension(iform);

  f.iform = iform;
  f.text = Text(d);
  f.extension = extension;
  f.vecLength = zan_decoded_inst_vector_length_bits(&d);
  f.vecNumElements = zan_decoded_inst_operand_elements(&d, 0);
  const uint32_t n = zan_decoded_inst_noperands(&d);
  for (uint32_t i = 0; i < n && i < 32; ++i) {
    if (operandReg(d, i) == ZAN_REG_K0) f.maskK0Operands |= 1u << i;
  }
  f.mergeMode = zan_decoded_inst_merging(&d) == 1;

  f.conditionalBranch = category == ZAN_CATEGORY_COND_BR;
  f.containMovUop = category == ZAN_CATEGORY_BROADCAST || category == ZAN_CATEGORY_DATAXFER;
  f.fma = category == ZAN_CATEGORY_FMA || iform == ZAN_IFORM_VADDPS_ZMMF32_MASKMSKW_ZMMF32_ZMMF32_AVX512;
  f.vzero = iform == ZAN_IFORM_VZEROALL || iform == ZAN_IFORM_VZEROUPPER;
  f.divUnit = contains(lists::kDivUnitIclasses, iclass);
  f.simdImul = contains(lists::kSimdImulIclasses, iclass);
  f.scatter = contains(lists::kScatterIclasses, iclass);
  f.gather = contains(lists::kGatherIclasses, iclass);
  f.vblendv = contains(lists::kVblendvIclasses, iclass);
  f.pushPopCallRet = contains(lists::kPushPopCallRetIclasses, iclass);
  f.macroFusionCandidate = contains(lists::kMacroFusionIclasses, iclass);
  f.microFusionCandidate = !contains(lists::kMicroFusionExcludedIclasses, iclass);
  f.interstack = contains(lists::kInterstackIforms, iform);
  f.moveEliminationInstr = contains(lists::kMoveEliminationIforms, iform);
  f.leaAgen = iform == ZAN_IFORM_LEA_GPRV_AGEN;
  std::tie(f.zeroIdiom, f.zeroIdiomExecutes) = zeroIdiom(d, iform, extension);
  f.espOffset = espOffset(d, iform);
  f.region = region(d, extension, f.vecLength);

  const uint32_t memops = zan_decoded_inst_number_of_memory_operands(&d);
  for (uint32_t i = 0; i < memops; ++i) {
    const uint32_t base = zan_decoded_inst_get_base_reg(&d, i);
    const uint32_t index = zan_decoded_inst_get_index_reg(&d, i);
    if (index != 0) f.indexedAddress = true;
    if (index != 0 || zan_decoded_inst_get_scale(&d, i) != 0) f.complexAddress = true;
    for (uint32_t reg : {base, index}) {
      const ZanReg ref = RegOf(reg);
      if (ref.Id > 0) f.memSrcs.push_back(ref);
    }
  }
  operandRegisters(d, iform, f.mergeMode, f.srcOps, f.dstOps);
  return f;
}

namespace {

// Decodes instruction after instruction until the block ends, `take` answers false, or a decode
// fails; answers the error (0 for none) and the offset it stopped at.
std::pair<uint32_t, size_t> decodeEach(std::span<const uint8_t> block, uint32_t chip,
                                       const std::function<bool(Zan&&)>& take) {
  StartUp();
  // Identical encodings decode to identical facts: they share one record.
  std::unordered_map<std::string_view, Zan> seen;
  size_t offset = 0;
  while (offset < block.size()) {
    zan_decoded_inst_s record;
    zan_decoded_inst_zero(&record);
    zan_decoded_inst_set_mode(&record, machineState.mode, machineState.stackAddressWidth);
    zan_decoded_inst_set_input_chip(&record, static_cast<zan_chip_enum_t>(chip));
    const zan_error_enum_t error = zan_decode_with_offset(&record, block.data(), offset, block.size() - offset);
    if (error != ZAN_ERROR_NONE) return {error, offset};
    const size_t length = zan_decoded_inst_get_length(&record);
    const std::string_view bytes(reinterpret_cast<const char*>(block.data() + offset), length);
    offset += length;
    auto [at, added] = seen.try_emplace(bytes);
    if (added) at->second = Zan(FromDecoded(record));
    if (!take(Zan(at->second))) break;
  }
  return {0, offset};
}

uint32_t runChip(std::string_view zanArch) {
  const uint32_t chip = ChipOf(zanArch);
  if (chip == 0) platform::Fatal("Arch: " + std::string(zanArch) + " is not supported");
  return chip;
}

}  // namespace

DissOutcome TryDiss(std::span<const uint8_t> block, uint32_t chip) {
  DissOutcome out;
  auto [error, offset] = decodeEach(block, chip, [&](Zan&& z) {
    out.insts.push_back(std::move(z));
    return true;
  });
  if (error != 0) {
    out.insts.clear();
    out.error = error;
    out.errorOffset = offset;
  }
  return out;
}

std::vector<Zan> Diss(std::span<const uint8_t> block, std::string_view zanArch) {
  const uint32_t chip = runChip(zanArch);
  DissOutcome outcome = TryDiss(block, chip);
  if (outcome.error != 0) platform::Fatal("ILLEGAL INSTRUCTION - " + std::to_string(outcome.error));
  return std::move(outcome.insts);
}

void DissEach(std::span<const uint8_t> block, std::string_view zanArch, const std::function<bool(Zan&&)>& take) {
  const uint32_t error = decodeEach(block, runChip(zanArch), take).first;
  if (error != 0) platform::Fatal("ILLEGAL INSTRUCTION - " + std::to_string(error));
}

std::span<const MemberList> MemberLists() {
  static const MemberList kLists[] = {
      {"IsDivUnitIform", false, lists::kDivUnitIclasses},
      {"IsSimdImulClass", false, lists::kSimdImulIclasses},
      {"IsScatterIform", false, lists::kScatterIclasses},
      {"IsGatherIform", false, lists::kGatherIclasses},
      {"IsVblendvIform", false, lists::kVblendvIclasses},
      {"IsPushPopCallRet", false, lists::kPushPopCallRetIclasses},
      {"IsMacroFusionCandidate", false, lists::kMacroFusionIclasses},
      {"IsMicroFusionCandidate (excluded)", false, lists::kMicroFusionExcludedIclasses},
      {"IsInterstack", true, lists::kInterstackIforms},
      {"IsMoveEliminationInstr", true, lists::kMoveEliminationIforms},
      {"IsZeroIdiom (true, true)", true, lists::kZeroIdiomExecutes},
      {"IsZeroIdiom (true, false)", true, lists::kZeroIdiomNoExec},
      {"IsZeroIdiom (not merging, true)", true, lists::kZeroIdiomUnlessMergeExecutes},
      {"IsZeroIdiom (not merging, false)", true, lists::kZeroIdiomUnlessMergeNoExec},
      {"GetEspOffset call", true, lists::kCallForms},
      {"GetEspOffset push", true, lists::kPushForms},
      {"GetEspOffset pop", true, lists::kPopForms},
  };
  return kLists;
}

}  // namespace tolm::zan
