// The decoder bridge: the analyzer's only road to the decoder library.
//
// It fixes the decoder's machine state once (64-bit code, 8-byte stack), decodes the analysed block
// instruction by instruction for the model's chip, and turns each decoded record into the `ZanFacts`
// that `Zan` answers from: instruction text, iform, the instruction-class predicates and the register
// lists. Every fact is computed here, once per instruction, from the decoder's queries and name
// tables; the pipeline model only reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inst/zan/zan.h"

struct zan_decoded_inst_s;

namespace tolm::zan {

// Fills the decoder's tables and fixes the machine state. Must run before the first decode or
// query; later calls do nothing.
void StartUp();

// The decoder chip (zan_chip_enum_t) of a model's `ZanArch`: WRN, LRK, KTE or KTX; 0 for any other.
uint32_t ChipOf(std::string_view zanArch);

// What decoding a block gave: every instruction in block order, or the first decode error
// (zan_error_enum_t) with the offset of the instruction that failed.
struct DissOutcome {
  std::vector<Zan> insts;
  uint32_t error = 0;
  size_t errorOffset = 0;
};

// Decodes the block for the chip, instruction by instruction; the decoder is handed the bytes left in
// the block, never the bytes after it, so an instruction cut off by the block's end is an error.
DissOutcome TryDiss(std::span<const uint8_t> block, uint32_t chip);

// The run's decode: fatal "Arch: <value> is not supported" for an unknown `ZanArch` (checked before
// any decode, also for an empty block) and "ILLEGAL INSTRUCTION - <error number>" on any decode error.
std::vector<Zan> Diss(std::span<const uint8_t> block, std::string_view zanArch);
// The same decode, handing each instruction to `take` as soon as it is decoded, so a caller that keeps
// its own records never holds a second copy of the whole block. `take` answers false to stop early.
void DissEach(std::span<const uint8_t> block, std::string_view zanArch, const std::function<bool(Zan&&)>& take);

// The facts of one successfully decoded record.
ZanFacts FromDecoded(const zan_decoded_inst_s& d);

// The destination-first text of a decoded instruction, never longer than 499 characters.
std::string Text(const zan_decoded_inst_s& d);

// "ZAN_IFORM_" + the iform's name ("LAST" above the last row).
std::string IformEnum2Str(int64_t iform);

// Dependency id of a register, as the decoder's class table sees it; the same as `consolidate`.
ZanReg RegOf(uint32_t regNumber);

// The membership lists behind the class predicates, by predicate name (iclass or iform numbers), so
// that they can be checked against the decoder's name tables.
struct MemberList {
  const char* name;
  bool byIform;
  std::span<const uint32_t> members;
};
std::span<const MemberList> MemberLists();

}  // namespace tolm::zan
