// Isa-sets per chip and the operations on feature sets.
#include "zan/chip_features.h"

#include "internal/tables.h"
#include "table_fills.h"
#include "zan_table_values.h"

// The generated row count must equal the slot count, so the fill loop below copies every chip row
// and reads none past the end.
static_assert(zan_chip_row_count == zan_chip_row_slots);

// Zero until zan_fill_chip_features runs, which is why each lookup calls zan_tables_ensure before
// reading it.
zan_chip_features zan_chip_isa_masks[zan_chip_row_slots];

namespace {
// A feature set has 256 bits; larger isa-set numbers would index past its four words.
constexpr std::uint32_t feature_bits = 256;
}  // namespace

void zan_fill_chip_features() {
    for (std::uint32_t chip = 0; chip < zan_chip_row_slots; ++chip)
        for (std::uint32_t w = 0; w < 4; ++w)
            zan_chip_isa_masks[chip].f[w] = zan_chip_isa_mask_rows[chip][w];
}

// Only bit & 63 and value & 1 count: word 0b1010, bit 1, value 0 gives 0b1000.
std::uint64_t zan_word_set_bit(std::uint64_t word, std::uint32_t bit, std::uint32_t value) {
    const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
    return (word & ~mask) | (std::uint64_t{value & 1u} << (bit & 63));
}

// Word isa_set / 64, bit isa_set % 64: isa-set 70 is bit 6 of f[1]; a null set or a number from
// 256 up answers 0.
std::uint32_t zan_isa_mask_test(const zan_chip_features* set, std::uint32_t isa_set) {
    if (set == nullptr || isa_set >= feature_bits)
        return 0;
    return static_cast<std::uint32_t>((set->f[isa_set / 64] >> (isa_set % 64)) & 1u);
}

std::uint32_t zan_isa_set_valid_for_chip(std::uint32_t isa_set, std::uint32_t chip) {
    zan_tables_ensure();
    if (chip >= zan_chip_row_slots)
        return 0;
    return zan_isa_mask_test(&zan_chip_isa_masks[chip], isa_set);
}

// A chip past the rows gives the empty set, not an error.
void zan_chip_feature_set_of(zan_chip_features* set, std::uint32_t chip) {
    zan_tables_ensure();
    if (set == nullptr)
        return;
    if (chip >= zan_chip_row_slots) {
        *set = zan_chip_features{};
        return;
    }
    *set = zan_chip_isa_masks[chip];
}

// A null set or a number from 256 up leaves the set unchanged.
void zan_set_chip_feature(zan_chip_features* set, std::uint32_t isa_set, std::uint32_t value) {
    if (set == nullptr || isa_set >= feature_bits)
        return;
    std::uint64_t& word = set->f[isa_set / 64];
    word = zan_word_set_bit(word, isa_set % 64, value);
}
