// One-time start-up fill of the decoder's tables. zan_tables_init() must have run before the
// first decode or query; later calls do nothing. Not safe to race: call it on the start-up path.
#pragma once
#include <cstdint>

#include "zan_enums.h"
#include "zan_operand_storage.h"

void zan_tables_init();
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
