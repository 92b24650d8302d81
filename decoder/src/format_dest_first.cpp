// The destination-first instruction line: prefix words, mnemonic, operands in template order.
#include "format_internal.h"
#include "zan/operand_values.h"
#include "zan/queries.h"

// Storage mode 2 means 64 bits and mode 1 means 32; any other value is treated as 16.
uint32_t zan_mode_width_bits(const zan_decoded_inst_s* p) {
  switch (zan_storage_get_mode(&p->_operands)) {
    case 2: return 64;
    case 1: return 32;
    default: return 16;
  }
}

// Returns 1 when any AGEN, MEM0 or MEM1 operand will be printed, hidden string memory operands
// included.
uint32_t zan_shows_memory_operand(const zan_decoded_inst_s* p) {
  const zan_inst_s* t = p->_inst;
  for (uint32_t i = 0; i < zan_inst_noperands(t); ++i) {
    const zan_operand_s* o = zan_inst_operand(t, i);
    if (zan_fmt_is_memory_name(o->_name) && zan_fmt_is_printed(p, o)) return 1;
  }
  return 0;
}

uint32_t zan_shows_any_operand(const zan_decoded_inst_s* p) {
  const zan_inst_s* t = p->_inst;
  for (uint32_t i = 0; i < zan_inst_noperands(t); ++i) {
    if (zan_fmt_is_printed(p, zan_inst_operand(t, i))) return 1;
  }
  return 0;
}

// The first word opens <PREFIXES> when XML is on; each later word is preceded by a space. Every
// call sets emitted, which zan_print_prefixes uses to close the group.
void zan_print_prefix_word(zan_print_info* pi, const char* word) {
  if (!pi->emitted && pi->format_options.xml_a) zan_print_info_append(pi, "<PREFIXES>");
  if (pi->emitted) zan_print_info_append(pi, " ");
  zan_print_info_append(pi, word);
  pi->emitted = 1;
}

// Words come in a fixed order: bnd, xacquire, xrelease, lock, then rep or repne for string
// repeats. Without a string repeat, a branch hint takes that place, with not-taken tested first.
void zan_print_prefixes(zan_print_info* pi) {
  const zan_decoded_inst_s* p = pi->p;
  if (zan_decoded_inst_has_bnd_prefix(p)) zan_print_prefix_word(pi, "bnd");
  if (zan_decoded_inst_has_xacquire(p)) zan_print_prefix_word(pi, "xacquire");
  if (zan_decoded_inst_has_xrelease(p)) zan_print_prefix_word(pi, "xrelease");
  if (zan_operand_values_has_lock(p)) zan_print_prefix_word(pi, "lock");
  if (zan_decoded_inst_has_string_rep(p)) {
    if (zan_operand_values_has_rep(p)) zan_print_prefix_word(pi, "rep");
    else if (zan_operand_values_has_repne(p)) zan_print_prefix_word(pi, "repne");
  } else if (zan_operand_values_hint_not_taken(p)) {
    zan_print_prefix_word(pi, "hint-not-taken");
  } else if (zan_operand_values_hint_taken(p)) {
    zan_print_prefix_word(pi, "hint-taken");
  }
  // A size prefix is named only where no operand shows its effect.
  const bool mode64 = zan_operand_values_is_64bit_mode(p) != 0;
  const uint32_t width = zan_mode_width_bits(p);
  // The 67 prefix flips the address size, 16 to 32 and 32 to 16, and turns 64-bit addressing into
  // 32. So 64-bit and 16-bit modes get "addr32" and 32-bit mode gets "addr16".
  if (zan_operand_values_has_asz(p) && !zan_shows_memory_operand(p)) {
    zan_print_prefix_word(pi, (mode64 || width == 16) ? "addr32" : "addr16");
  }
  if (zan_operand_values_has_osz(p) && !zan_shows_any_operand(p)) {
    // The 66 prefix turns 32 into 16 and 16 into 32, so 64-bit and 32-bit modes get "data16" and
    // 16-bit mode gets "data32".
    zan_print_prefix_word(pi, (mode64 || width == 32) ? "data16" : "data32");
  }
  if (pi->emitted) {
    zan_xml_close_tag(pi, "PREFIXES");
    zan_print_info_append(pi, " ");
  }
  // Cleared so that the first operand is not preceded by a comma just because prefixes were
  // written.
  pi->emitted = 0;
}

// Returns the room unchanged for an instruction without flags. Otherwise it writes a FLAGS element
// whose actions are separated by spaces, each first built in a 200-byte scratch.
int32_t zan_flags_xml(const zan_decoded_inst_s* p, char* buf, int32_t room) {
  if (!zan_decoded_inst_has_flags(p)) return room;
  const zan_inst_flags* flags = zan_decoded_inst_flags_record(p);
  room = zan_text_append(buf, "<FLAGS>", room);
  for (uint32_t i = 0; i < zan_inst_flags_action_count(flags); ++i) {
    if (i != 0) room = zan_text_append(buf, " ", room);
    char action[200];
    action[0] = '\0';
    zan_flag_action_write(zan_inst_flags_action(flags, i), action, sizeof action);
    room = zan_text_append(buf, action, room);
  }
  return zan_text_append(buf, "</FLAGS>", room);
}

// Builds prefixes, the mnemonic and then operands in template order, with XML elements when xml_a
// is set. After its null checks it always returns 1.
int32_t zan_format_dest_first(zan_print_info* pi) {
  if (pi == nullptr || pi->p == nullptr || pi->buf == nullptr || pi->p->_inst == nullptr) return 0;
  const zan_decoded_inst_s* p = pi->p;
  const zan_inst_s* t = p->_inst;
  zan_print_info_prepare(pi);
  const bool xml = pi->format_options.xml_a != 0;
  if (xml) zan_print_info_append(pi, "<INS>");
  zan_print_prefixes(pi);
  if (xml) zan_print_info_append(pi, "<ICLASS>");
  zan_fmt_append_lower(pi, zan_iform_dest_first_mnemonic(zan_inst_iform_enum(t)));
  zan_xml_close_tag(pi, "ICLASS");
  // Written even when no operand follows: "nop " is the text of a no-operation.
  zan_print_info_append(pi, " ");
  for (uint32_t i = 0; i < zan_inst_noperands(t); ++i) {
    // Set when a write mask was printed in braces after the destination. The operand right after
    // it, the mask itself, is then skipped once.
    if (pi->skip_operand) {
      pi->skip_operand = 0;
      continue;
    }
    pi->operand_indx = i;
    zan_format_dest_first_operand(pi);
  }
  // An index register that is a pointer was held back by the memory printer and is written here as
  // a last operand of its own.
  if (pi->extra_index_operand != ZAN_REG_INVALID) {
    zan_operand_separator(pi);
    if (xml) zan_print_info_append(pi, "<OPERAND>");
    zan_print_reg_plain(pi, pi->extra_index_operand);
    zan_xml_close_tag(pi, "OPERAND");
  }
  // The FLAGS element is written inside INS, before the closing tag.
  if (pi->format_options.xml_f) pi->blen = zan_flags_xml(p, pi->buf, pi->blen);
  zan_xml_close_tag(pi, "INS");
  return 1;
}
