// One-time start-up fill of the decoder's tables. Each guarded step clears its once-flag before
// running its body, so a step reached a second time, also from inside another step, does nothing.
// The flags are plain integers: the fill runs on the start-up path before any decode, after which
// the tables are only read.
#include "zan/tables_init.h"

#include "table_fills.h"
#include "zan/ild.h"
#include "zan/templates.h"
#include "zan_table_values.h"

static_assert(zan_decorator_row_count == zan_decorator_count);

zan_decorator_s zan_decorator_table[zan_decorator_count];

namespace {
int tables_init_pending = 1;
int decoder_tables_pending = 1;
int encoder_tables_pending = 1;
int step_once_pending = 1;

void fill_decorator_table() {
    for (std::uint32_t i = 0; i < zan_decorator_count; ++i) {
        const zan_decorator_row_values_s& row = zan_decorator_rows[i];
        zan_decorator_table[i] = zan_decorator_s{row.texts, row.operand, row.limit};
    }
}
}  // namespace

void zan_tables_step_once() {
    if (step_once_pending)
        step_once_pending = 0;
}

void zan_decoder_tables_init() {
    if (!decoder_tables_pending)
        return;
    decoder_tables_pending = 0;
    zan_tables_step_once();
    zan_fill_operand_width_table();
    zan_fill_register_tables();
    zan_fill_size_words();
    zan_ild_tables_hook();
    zan_fill_chip_features();
    fill_decorator_table();
}

// The encoder's group and operand-order tables have no reader in this system, so only the
// ordering of the guarded steps is kept.
void zan_encoder_tables_init() {
    if (!encoder_tables_pending)
        return;
    encoder_tables_pending = 0;
    zan_tables_step_once();
    zan_decoder_tables_init();
}

void zan_tables_init() {
    if (!tables_init_pending)
        return;
    tables_init_pending = 0;
    zan_tables_init_hook();
    zan_tables_step_once();
    zan_decoder_tables_init();
    zan_encoder_tables_init();
    zan_ild_startup();
}
