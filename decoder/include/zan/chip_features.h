// Isa-sets per chip, and the small operations on 256-bit feature sets that a caller may pass
// instead of a chip. Isa-sets are numbered 1-108 (0 means none).
#pragma once
#include <cstdint>

#include "zan_enums.h"

// Isa-set n is bit n % 64 of word n / 64.
struct zan_chip_features {
    std::uint64_t f[4];
};

inline constexpr std::uint32_t zan_chip_row_slots = ZAN_CHIP_LAST;  // LAST itself has no row

// 1 when the chip has the isa-set; 0 for a chip above 47 or an isa-set above 255.
std::uint32_t zan_isa_set_valid_for_chip(std::uint32_t isa_set, std::uint32_t chip);
// Copies the chip's isa-sets into *set (the empty set for a chip above 47); a null set does nothing.
void zan_chip_feature_set_of(zan_chip_features* set, std::uint32_t chip);
// Sets bit isa_set of *set to value % 2; a null set or an isa-set above 255 does nothing.
void zan_set_chip_feature(zan_chip_features* set, std::uint32_t isa_set, std::uint32_t value);
// 1 when bit isa_set of *set is 1; 0 for a null set or an isa-set above 255.
std::uint32_t zan_isa_mask_test(const zan_chip_features* set, std::uint32_t isa_set);
// The word with bit `bit` (0-63) replaced by value % 2.
std::uint64_t zan_word_set_bit(std::uint64_t word, std::uint32_t bit, std::uint32_t value);
