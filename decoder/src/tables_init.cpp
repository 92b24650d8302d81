// One-time start-up fill of the decoder's tables. Each guarded step clears its once-flag before
// running its body, so a step reached a second time, also from inside another step, does nothing.
// Those flags are plain integers: the whole fill runs once under a std::call_once, and the ready
// flag published after it lets every later caller, on any thread, skip the fill with one load.
#include "zan/tables_init.h"

#include <atomic>
#include <mutex>

#include "internal/ild.h"
#include "internal/tables.h"
#include "internal/templates.h"
#include "table_fills.h"
#include "zan_encoder_values.h"
#include "zan_table_values.h"

static_assert(zan_decorator_row_count == zan_decorator_count);
static_assert(zan_enc_iclass_row_count == zan_enc_iclass_count);
static_assert(zan_enc_group_row_count == zan_enc_group_count);
static_assert(zan_enc_operand_order_row_count == zan_enc_operand_order_count);
static_assert(zan_enc_operand_order_row_width == zan_enc_operand_order_width);

zan_decorator_s zan_decorator_table[zan_decorator_count];
std::uint16_t zan_enc_iclass_group[zan_enc_iclass_count];
std::uint8_t zan_enc_iclass_index_in_group[zan_enc_iclass_count];
zan_enc_operand_order_s zan_enc_operand_order[zan_enc_operand_order_count];

std::atomic<bool> zan_tables_ready{false};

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

void fill_encoder_groups() {
    for (std::uint32_t i = 0; i < zan_enc_iclass_count; ++i) {
        zan_enc_iclass_group[i] = zan_enc_iclass_rows[i].group;
        zan_enc_iclass_index_in_group[i] = zan_enc_iclass_rows[i].position;
    }
}

void fill_encoder_operand_orders() {
    for (std::uint32_t i = 0; i < zan_enc_operand_order_count; ++i) {
        const zan_enc_operand_order_row_s& row = zan_enc_operand_order_rows[i];
        zan_enc_operand_order[i].length = row.length;
        for (std::uint32_t j = 0; j < zan_enc_operand_order_width; ++j)
            zan_enc_operand_order[i].rows[j] = row.rows[j];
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

void zan_encoder_tables_init() {
    if (!encoder_tables_pending)
        return;
    encoder_tables_pending = 0;
    zan_tables_step_once();
    zan_decoder_tables_init();
    fill_encoder_groups();
    fill_encoder_operand_orders();
}

namespace {
void fill_all_tables() {
    if (!tables_init_pending)
        return;
    tables_init_pending = 0;
    zan_tables_init_hook();
    zan_tables_step_once();
    zan_decoder_tables_init();
    zan_encoder_tables_init();
    zan_ild_startup();
}
}  // namespace

void zan_tables_init() {
    if (zan_tables_ready.load(std::memory_order_acquire))
        return;
    // Threads that arrive while another one fills wait here until the tables are whole.
    static std::once_flag once;
    std::call_once(once, [] {
        fill_all_tables();
        zan_tables_ready.store(true, std::memory_order_release);
    });
}
