/*
 * Declarations only: the destination-first and AT&T printers reached through zan_format_generic,
 * and the helpers both use for prefixes, registers, write masks, decorators, branch targets,
 * immediates, symbols and XML tags.
 */
#pragma once
// The printers behind zan_format_generic and the pieces they share. Each piece writes through
// pi->buf with pi->blen as the room and stores the room left back in pi->blen.
#include <cstdint>

#include "zan/format.h"

// A forward declaration is enough because every use below takes zan_operand_s by pointer.
struct zan_operand_s;

// The printers behind zan_format_generic; each answers 0 (nothing written) without a template.
int32_t zan_format_dest_first(zan_print_info* pi);
int32_t zan_format_att(zan_print_info* pi);

// Pieces shared by the printers.
void zan_print_info_prepare(zan_print_info* pi);
void zan_print_info_append(zan_print_info* pi, const char* text);
void zan_xml_close_tag(zan_print_info* pi, const char* tag);
// Unlike the pi-based pieces, this takes a raw buffer and its room, so it cannot move pi->buf or
// pi->blen; a caller writing into pi must keep both in step itself.
int32_t zan_xml_open_tag_with_bits(char* buf, int32_t room, const char* tag, uint32_t bits);
void zan_print_info_open_tag_with_bits(zan_print_info* pi, const char* tag, uint32_t bits);
void zan_operand_separator(zan_print_info* pi);

void zan_print_prefixes(zan_print_info* pi);
void zan_print_prefix_word(zan_print_info* pi, const char* word);
// These queries take the record by const pointer and write nothing through it.
uint32_t zan_shows_memory_operand(const zan_decoded_inst_s* p);
uint32_t zan_shows_any_operand(const zan_decoded_inst_s* p);
uint32_t zan_mode_width_bits(const zan_decoded_inst_s* p);
// Same raw buffer-and-room form as zan_xml_open_tag_with_bits; it reads the record through a const
// pointer and has no pi to update.
int32_t zan_flags_xml(const zan_decoded_inst_s* p, char* buf, int32_t room);

void zan_format_dest_first_operand(zan_print_info* pi);
uint32_t zan_is_shown_suppressed_mem(const zan_decoded_inst_s* p, const zan_operand_s* o);
void zan_print_reg_operand(zan_print_info* pi, uint32_t reg);
void zan_print_reg_plain(zan_print_info* pi, uint32_t reg);
void zan_print_reg_tag(zan_print_info* pi, uint32_t reg);
void zan_print_reg_name(zan_print_info* pi, uint32_t reg);
void zan_print_write_mask(zan_print_info* pi);
uint32_t zan_write_mask_reg(const zan_print_info* pi);
void zan_print_write_mask_text(zan_print_info* pi, uint32_t reg);
uint32_t zan_operand_is_mask(const zan_operand_s* o);
void zan_print_decorators(zan_print_info* pi, const zan_operand_s* o);
// Also writes to a raw buffer with its room rather than through pi.
int32_t zan_decorator_text(const zan_decoded_inst_s* p, char* buf, int32_t room, uint32_t row);
void zan_print_target(zan_print_info* pi, uint32_t print_address, uint32_t memory);
void zan_print_relbr(zan_print_info* pi);
int32_t zan_symbol_lookup(const zan_print_info* pi, uint64_t address, char* symbol, uint32_t symbol_size,
                          uint64_t* offset);
void zan_print_imm_tag(zan_print_info* pi, uint32_t bits);
void zan_print_suppressed_segment(zan_print_info* pi, const zan_decoded_inst_s* p, const zan_operand_s* o);
const char* zan_att_size_suffix(const zan_decoded_inst_s* p);
