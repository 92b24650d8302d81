// The tables the start-up fill builds (register, operand-width and size-word tables, chip isa-set
// masks, decorator lists, encoder tables) and the steps of that fill. They are zero until
// zan_tables_init() has run (zan/tables_init.h) and only read afterwards. Every read of them goes
// after zan_tables_ensure(), so a user who never called zan_tables_init() gets filled tables too.
#pragma once
#include <atomic>
#include <cstdint>

#include "zan/chip_features.h"
#include "zan/tables_init.h"
#include "zan/templates.h"
#include "zan_enums.h"
#include "zan_operand_storage.h"

// Set, with release order, once zan_tables_init() has filled every table.
extern std::atomic<bool> zan_tables_ready;

// Fills the tables on the first use; afterwards one acquire load (a plain load on x86) and a branch.
inline void zan_tables_ensure() {
    if (!zan_tables_ready.load(std::memory_order_acquire))
        zan_tables_init();
}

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

// The register queries over these tables (zan_reg_class, ...) are in zan/queries.h.

// The width in bits of an operand template at an effective operand size is zan_operand_width_bits
// (zan/templates.h); this is the same by width code, 0 for a code or size outside the table.
std::uint32_t zan_operand_width_code_bits(std::uint32_t width, std::uint32_t eosz);

extern zan_chip_features zan_chip_isa_masks[zan_chip_row_slots];

// The two fills zan_tables_init() runs; each may be called by itself and runs its body once.
void zan_decoder_tables_init();
void zan_encoder_tables_init();
// A guarded step that only clears its own once-flag.
void zan_tables_step_once();

// A decorator list: the operand-storage field whose value picks the text printed after an
// operand, and the texts by that value. A value not below `limit` prints "BADCVT".
struct zan_decorator_s {
    const char* const* texts;
    zan_operand_enum_t operand;
    std::uint32_t limit;
};

inline constexpr std::uint32_t zan_decorator_count = 5;
extern zan_decorator_s zan_decorator_table[zan_decorator_count];

// Encoder tables: nothing in this system encodes, but the start-up fill builds them with the rest.
// Every class 1-1525 has a group (the classes that accept the same operand shapes) and a position
// in it; class 0 keeps group 0, position 0. An operand order lists the operand rows a form's
// explicit operands are bound to, in order; rows past its length are INVALID.
inline constexpr std::uint32_t zan_enc_iclass_count = ZAN_ICLASS_LAST;   // classes 0-1525
inline constexpr std::uint32_t zan_enc_group_count = 471;
inline constexpr std::uint32_t zan_enc_operand_order_count = 32;
inline constexpr std::uint32_t zan_enc_operand_order_width = 5;

struct zan_enc_operand_order_s {
    std::uint32_t length;
    zan_operand_enum_t rows[zan_enc_operand_order_width];
};

extern std::uint16_t zan_enc_iclass_group[zan_enc_iclass_count];
extern std::uint8_t zan_enc_iclass_index_in_group[zan_enc_iclass_count];
extern zan_enc_operand_order_s zan_enc_operand_order[zan_enc_operand_order_count];
