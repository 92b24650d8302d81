// Register, operand-width and size-word tables: filled once from the generated rows, then read.
#include "internal/tables.h"

#include "internal/templates.h"
#include "table_fills.h"
#include "zan_table_values.h"

// Each check ties a generated row count to the size of the table it fills, so each fill loop can
// index the rows and the table with the same bound.
static_assert(zan_reg_row_count == zan_reg_count);
static_assert(zan_operand_width_row_count == zan_operand_width_count);
static_assert(zan_size_word_count == zan_size_word_slots);

zan_reg_class_enum_t zan_reg_class_table[zan_reg_count];
zan_reg_class_enum_t zan_gpr_subclass_table[zan_reg_count];
zan_reg_enum_t zan_reg_widest_alias[zan_reg_count];
zan_reg_enum_t zan_reg_widest_alias32[zan_reg_count];
// Column 0 holds row.bits and column 1 row.bits64; zan_reg_width_in_bits and
// zan_reg_width_in_bits_64 read them in that order.
std::uint32_t zan_reg_bit_widths[zan_reg_count][2];
// Indexed first by width code, then by an eosz value from 0 to 3; zan_operand_width_code_bits
// checks both indices before reading.
std::uint16_t zan_operand_width_table[zan_operand_width_count][4];
const char* zan_size_words[zan_size_word_slots];
const char* zan_att_size_suffixes[zan_size_word_slots];

void zan_fill_operand_width_table() {
    for (std::uint32_t w = 0; w < zan_operand_width_count; ++w)
        for (std::uint32_t eosz = 0; eosz < 4; ++eosz)
            zan_operand_width_table[w][eosz] = zan_operand_width_rows[w][eosz];
}

void zan_fill_register_tables() {
    for (std::uint32_t r = 0; r < zan_reg_count; ++r) {
        const zan_reg_row_s& row = zan_reg_rows[r];
        zan_reg_class_table[r] = row.reg_class;
        zan_gpr_subclass_table[r] = row.gpr_subclass;
        zan_reg_widest_alias[r] = row.widest;
        zan_reg_widest_alias32[r] = row.widest32;
        zan_reg_bit_widths[r][0] = row.bits;
        zan_reg_bit_widths[r][1] = row.bits64;
    }
}

void zan_fill_size_words() {
    // Rows are placed by their byte count, not their position: a row with bytes 8 lands in slot 8,
    // and slots no row names keep their zero-initialised null. Each row's bytes must be below
    // zan_size_word_slots.
    for (const zan_size_word_row_s& row : zan_size_word_rows) {
        zan_size_words[row.bytes] = row.size_word;
        zan_att_size_suffixes[row.bytes] = row.att_suffix;
    }
}

zan_reg_class_enum_t zan_reg_class(std::uint32_t reg) {
    // zan_tables_ensure runs before every read here; a register number at or past zan_reg_count
    // yields the invalid class instead of an index past the table.
    zan_tables_ensure();
    return reg < zan_reg_count ? zan_reg_class_table[reg] : ZAN_REG_CLASS_INVALID;
}

zan_reg_class_enum_t zan_reg_gpr_subclass(std::uint32_t reg) {
    zan_tables_ensure();
    return reg < zan_reg_count ? zan_gpr_subclass_table[reg] : ZAN_REG_CLASS_INVALID;
}

zan_reg_enum_t zan_reg_widest_enclosing(std::uint32_t reg) {
    zan_tables_ensure();
    return reg < zan_reg_count ? zan_reg_widest_alias[reg] : ZAN_REG_INVALID;
}

zan_reg_enum_t zan_reg_widest_enclosing32(std::uint32_t reg) {
    zan_tables_ensure();
    return reg < zan_reg_count ? zan_reg_widest_alias32[reg] : ZAN_REG_INVALID;
}

std::uint32_t zan_reg_width_in_bits(std::uint32_t reg) {
    zan_tables_ensure();
    // An out-of-range register reports 0 bits; for example, reg equal to zan_reg_count returns 0.
    return reg < zan_reg_count ? zan_reg_bit_widths[reg][0] : 0;
}

std::uint32_t zan_reg_width_in_bits_64(std::uint32_t reg) {
    zan_tables_ensure();
    return reg < zan_reg_count ? zan_reg_bit_widths[reg][1] : 0;
}

std::uint32_t zan_operand_width_code_bits(std::uint32_t width, std::uint32_t eosz) {
    zan_tables_ensure();
    // An unknown width code, or an eosz of 4 or more, gives 0 bits rather than reading past the
    // four columns.
    if (width >= zan_operand_width_count || eosz > 3)
        return 0;
    return zan_operand_width_table[width][eosz];
}

std::uint32_t zan_operand_width_bits(const zan_operand_s* operand, std::uint32_t eosz) {
    // A null operand gives 0, like an unknown width code; otherwise the operand's _oc2 width code
    // goes through the bounds-checked lookup above.
    if (operand == nullptr)
        return 0;
    return zan_operand_width_code_bits(zan_operand_width(operand), eosz);
}
