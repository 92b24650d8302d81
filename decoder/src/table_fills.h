// The start-up fills that zan_decoder_tables_init() runs, one per table family. Each stores
// constant values into zero-initialised tables and is meant to run exactly once.
#pragma once

void zan_fill_operand_width_table();
void zan_fill_register_tables();
void zan_fill_size_words();
void zan_fill_chip_features();
