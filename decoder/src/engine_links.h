#pragma once
// What the decode entry calls of the stages and tables that live in the rest of the library
// (template lookup, capture chains, template queries).
#include <cstdint>

struct zan_decoded_inst_s;
struct zan_inst_s;

// Template lookup: stores the found template (row 0 when nothing matched) in `_inst`.
void zan_find_inst(zan_decoded_inst_s* d);
uint32_t zan_inst_iform_enum(const zan_inst_s* t);

// The template's two capture chains; each returns 0 or the error that stopped it.
uint32_t zan_run_pattern_chain(zan_decoded_inst_s* d);
uint32_t zan_run_operand_chain(zan_decoded_inst_s* d);

uint32_t zan_decoded_inst_get_attribute(const zan_decoded_inst_s* d, uint32_t attribute);
uint32_t zan_decoded_inst_get_extension(const zan_decoded_inst_s* d);
uint32_t zan_decoded_inst_isa_set_number(const zan_decoded_inst_s* d);
uint32_t zan_decoded_inst_allowed_on_chip(const zan_decoded_inst_s* d, uint32_t chip);

