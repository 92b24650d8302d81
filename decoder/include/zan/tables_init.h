// One-time start-up fill of the decoder's tables. zan_tables_init() must have run before the
// first decode or query; later calls do nothing. Not safe to race: call it on the start-up path.
#pragma once
#include <cstdint>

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
