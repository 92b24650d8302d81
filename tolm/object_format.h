// The object formats whose header says that the file holds 32-bit x86 code. The analyzer reads every
// block as 64-bit code; 32-bit code read that way still decodes (its one-byte `inc` and `dec` turn
// into REX prefixes) and would give a plausible but false report, so such a file is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tolm {

// Up to `length` bytes of the input at `offset`: fewer past its end, or past what is known of it.
using ReadAt = std::function<std::vector<uint8_t>(uint64_t offset, size_t length)>;

// What the header says when it declares 32-bit x86 code where the block is (at input offset `block`,
// the start marker's; unknown when no marker was found), such as "an ELF file of class 32 for
// EM_386"; nothing for any other input, raw bytes and 64-bit objects included. Formats: ELF, PE
// images, COFF objects (plain and big), Mach-O (thin and universal), and ar archives, whose member
// that holds the block is looked at.
std::optional<std::string> ThirtyTwoBitX86(const ReadAt& read, std::optional<uint64_t> block);

}  // namespace tolm
