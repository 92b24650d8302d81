// Register, operand-width and size-word tables of the decoder. They are zero until
// zan_tables_init() has run (zan/tables_init.h) and only read afterwards.
#pragma once
#include <cstdint>

#include "zan_enums.h"

inline constexpr std::uint32_t zan_reg_count = ZAN_REG_LAST;    // registers 0-281
inline constexpr std::uint32_t zan_operand_width_count = ZAN_OPERAND_WIDTH_LAST + 1;
inline constexpr std::uint32_t zan_size_word_slots = 65;       // operand sizes 0-64 bytes

extern zan_reg_class_enum_t zan_reg_class_table[zan_reg_count];
extern zan_reg_class_enum_t zan_gpr_subclass_table[zan_reg_count];
extern zan_reg_enum_t zan_reg_widest_alias[zan_reg_count];
extern zan_reg_enum_t zan_reg_widest_alias32[zan_reg_count];
// [register][0] outside 64-bit mode, [register][1] in 64-bit mode
extern std::uint32_t zan_reg_bit_widths[zan_reg_count][2];
// [width code][eosz], eosz 0 = 8-bit, 1 = 16, 2 = 32, 3 = 64
extern std::uint16_t zan_operand_width_table[zan_operand_width_count][4];
// Indexed by operand size in bytes; null where no word exists (only 1, 2, 4, 8, 16, 32, 64 are set).
extern const char* zan_size_words[zan_size_word_slots];
extern const char* zan_att_size_suffixes[zan_size_word_slots];

// Every register lookup answers 0 for a number above 281.
zan_reg_class_enum_t zan_reg_class(std::uint32_t reg);
zan_reg_class_enum_t zan_reg_gpr_subclass(std::uint32_t reg);
zan_reg_enum_t zan_reg_widest_enclosing(std::uint32_t reg);
zan_reg_enum_t zan_reg_widest_enclosing32(std::uint32_t reg);
std::uint32_t zan_reg_width_in_bits(std::uint32_t reg);
std::uint32_t zan_reg_width_in_bits_64(std::uint32_t reg);

struct zan_operand_s;

// Width in bits of an operand template at effective operand size `eosz` (0 = 8-bit, 1 = 16,
// 2 = 32, 3 = 64), by the template's width code; 0 for a null template.
std::uint32_t zan_operand_width_bits(const zan_operand_s* operand, std::uint32_t eosz);
// The same by width code; 0 for a code or size outside the table.
std::uint32_t zan_operand_width_code_bits(std::uint32_t width, std::uint32_t eosz);
