// One operand of the destination-first line, and the register, write-mask, decorator and target
// pieces the AT&T printer shares.
#include "format_internal.h"
#include "internal/tables.h"
#include "zan/operand_values.h"
#include "zan/queries.h"
#include "zan/tables_init.h"

namespace {

// Rows of zan_decorator_table printed for each _cvt_idx; a 0 ends a list early.
constexpr uint8_t zan_decorator_lists[5][3] = {
    {0, 0, 0},  // none
    {1, 0, 0},  // zeroing
    {2, 0, 0},  // suppress all exceptions
    {4, 0, 0},  // broadcast
    {3, 0, 0},  // rounding
};

// The symbol buffer handed to the disassembly callback; its last byte is forced to a terminator
// after the call.
constexpr uint32_t zan_symbol_buffer_size = 512;

// Addresses print at 64 bits in 64-bit mode and at 32 bits otherwise, 16-bit code included.
uint32_t address_bits(const zan_decoded_inst_s* p) { return zan_operand_values_is_64bit_mode(p) ? 64 : 32; }

// Where a near branch lands (jmp, call, jcc, the loop family, xbegin): outside 64-bit mode the
// processor cuts the new instruction pointer to the operand size, so a 16-bit operand size (66 E9
// rel16 in 32-bit code, every branch of 16-bit code without 66) keeps the low 16 bits of the sum.
uint64_t branch_target(const zan_decoded_inst_s* p, uint64_t next, int64_t disp) {
  // The sum wraps in 64 bits before masking. For example, next 0x1000 and disp -0x2000 give
  // 0xFFFFFFFFFFFFF000; a 16-bit operand size outside 64-bit mode keeps 0xF000.
  const uint64_t target = next + static_cast<uint64_t>(disp);
  if (zan_operand_values_is_64bit_mode(p)) return target;
  return target & (zan_operand_values_effective_operand_width(p) == 16 ? 0xFFFFu : 0xFFFFFFFFu);
}

void append_reg_name_lower(zan_print_info* pi, uint32_t reg) { zan_fmt_append_lower(pi, zan_reg_enum_name(reg)); }

// Writes size word, "ptr ", segment, then [base+index*scale±disp]. AGEN gets neither the size word
// nor a segment. The size in bytes is the operand's bits divided by 8, so a 256-bit operand uses
// size word 32.
void print_mem0_or_agen(zan_print_info* pi, const zan_operand_s* o) {
  const zan_decoded_inst_s* p = pi->p;
  const bool agen = o->_name == ZAN_OPERAND_AGEN;
  const bool xml = pi->format_options.xml_a != 0;
  const uint32_t base = zan_fmt_field(p, ZAN_OPERAND_BASE0);
  const uint32_t index = zan_fmt_field(p, ZAN_OPERAND_INDEX);
  const uint32_t scale = zan_fmt_field(p, ZAN_OPERAND_SCALE);
  const uint32_t seg = zan_fmt_field(p, ZAN_OPERAND_SEG0);
  const uint64_t disp = static_cast<uint64_t>(zan_operand_values_mem_disp_value(p));
  const uint32_t disp_bits = zan_operand_values_mem_disp_bits(p);
  const uint32_t bytes = zan_decoded_inst_operand_bits(p, pi->operand_indx) / 8;

  if (xml) {
    if (agen) zan_print_info_append(pi, "<AGEN>");
    else zan_print_info_open_tag_with_bits(pi, "MEM", bytes * 8);
  }
  if (!agen) zan_fmt_append_lower(pi, zan_size_word(bytes));
  zan_print_info_append(pi, "ptr ");
  if (!agen && seg != 0 && !zan_operand_values_default_segment_used(p, 0)) {
    append_reg_name_lower(pi, seg);
    zan_print_info_append(pi, ":");
  }
  zan_print_info_append(pi, "[");
  bool term = false;
  if (base != 0) {
    append_reg_name_lower(pi, base);
    term = true;
  }
  if (index != 0) {
    if (zan_decoded_inst_get_attribute(p, ZAN_ATTRIBUTE_INDEX_REG_IS_POINTER)) {
      // The pointer index is not written inside the brackets; it is kept for zan_format_dest_first
      // to add as a final operand.
      pi->extra_index_operand = static_cast<zan_reg_enum_t>(index);
    } else {
      if (term) zan_print_info_append(pi, "+");
      append_reg_name_lower(pi, index);
      // Writes "*1" unless the option to omit a unit scale is set; any other scale always prints.
      if (!(scale == 1 && pi->format_options.omit_unit_scale)) {
        zan_print_info_append(pi, "*");
        zan_fmt_append_decimal(pi, scale);
      }
      term = true;
    }
  }
  // A displacement prints when it is non-zero, or when there is no register at all, so an absolute
  // address 0 still shows as [0x0]. A sign is written only after a register term; a negative value
  // then prints as its magnitude.
  if (zan_operand_values_has_mem_disp(p) && disp_bits != 0 && (disp != 0 || (base == 0 && index == 0))) {
    uint64_t magnitude = disp;
    if (term) {
      if (static_cast<int64_t>(disp) < 0) {
        zan_print_info_append(pi, "-");
        magnitude = uint64_t{0} - disp;
      } else {
        zan_print_info_append(pi, "+");
      }
    }
    zan_print_info_append(pi, "0x");
    zan_fmt_append_hex(pi, magnitude, disp_bits);
  }
  zan_print_info_append(pi, "]");
  // The write mask goes after the closing bracket. For RIP-relative memory the symbol of the
  // computed address follows it.
  zan_print_write_mask(pi);
  if (base == ZAN_REG_RIP && zan_operand_values_has_mem_disp(p)) zan_print_target(pi, 0, 1);
  zan_xml_close_tag(pi, agen ? "AGEN" : "MEM");
}

// The second memory operand: size word, "ptr ", a non-default segment and the base in brackets.
void print_mem1(zan_print_info* pi) {
  const zan_decoded_inst_s* p = pi->p;
  const uint32_t bytes = zan_decoded_inst_operand_bits(p, pi->operand_indx) / 8;
  const uint32_t seg = zan_fmt_field(p, ZAN_OPERAND_SEG1);
  const uint32_t base = zan_fmt_field(p, ZAN_OPERAND_BASE1);
  if (pi->format_options.xml_a) zan_print_info_open_tag_with_bits(pi, "MEM", bytes * 8);
  zan_fmt_append_lower(pi, zan_size_word(bytes));
  zan_print_info_append(pi, "ptr ");
  if (seg != 0 && !zan_operand_values_default_segment_used(p, 1)) {
    append_reg_name_lower(pi, seg);
    zan_print_info_append(pi, ":");
  }
  zan_print_info_append(pi, "[");
  if (base != 0) append_reg_name_lower(pi, base);
  zan_print_info_append(pi, "]");
  zan_xml_close_tag(pi, "MEM");
}

void print_imm0(zan_print_info* pi) {
  uint64_t value = 0;
  uint32_t bits = 0;
  zan_fmt_imm0_value(pi, &value, &bits);
  zan_print_imm_tag(pi, bits);
  zan_print_info_append(pi, "0x");
  zan_fmt_append_hex(pi, value, bits);
  zan_xml_close_tag(pi, "IMM");
}

void print_imm1(zan_print_info* pi) {
  // The second immediate is always shown as 8 bits.
  zan_print_imm_tag(pi, 8);
  zan_print_info_append(pi, "0x");
  zan_fmt_append_hex(pi, zan_fmt_field(pi->p, ZAN_OPERAND_UIMM1), 8);
  zan_xml_close_tag(pi, "IMM");
}

void print_ptr(zan_print_info* pi) {
  if (pi->format_options.xml_a) zan_print_info_append(pi, "<PTR>");
  zan_print_info_append(pi, "0x");
  // The offset is at most 32 bits (see zan_fmt_ptr_value) but is padded to the address width.
  zan_fmt_append_hex(pi, zan_fmt_ptr_value(pi->p), address_bits(pi->p));
  zan_xml_close_tag(pi, "PTR");
}

}  // namespace

// For example, a signed immediate byte 0xF0 stored as -16 with a 64-bit operation width becomes
// 0xFFFFFFFFFFFFFFF0 printed at 64 bits. When the immediate is unsigned, or the option is set, the
// stored value is printed at the operand's element width.
void zan_fmt_imm0_value(const zan_print_info* pi, uint64_t* value, uint32_t* bits) {
  const zan_decoded_inst_s* p = pi->p;
  if (zan_fmt_field(p, ZAN_OPERAND_IMM0SIGNED) && !pi->format_options.no_sign_extend_signed_immediates) {
    // Sign-extended immediates are at most 32 bits wide; they print at the operation's width.
    *bits = zan_decoded_inst_get_operand_width(p);
    *value = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(zan_operand_values_get_signed_imm(p))));
  } else {
    *bits = zan_decoded_inst_operand_element_bits(p, pi->operand_indx);
    *value = zan_operand_values_get_uimm0(p);
  }
  // An operand without an element width would print every immediate as 0x0; the stored value,
  // already zero-extended from its encoded width, is the honest text then.
  if (*bits == 0) *bits = 64;
}

uint64_t zan_fmt_ptr_value(const zan_decoded_inst_s* p) {
  // Only the low 32 bits of the branch displacement field are used, zero-extended, as the offset.
  return static_cast<uint32_t>(zan_operand_values_get_branch_disp(p));
}

uint32_t zan_is_shown_suppressed_mem(const zan_decoded_inst_s* p, const zan_operand_s* o) {
  // Only MEM0 and MEM1 of an instruction in the STRINGOP category count; every other hidden
  // operand stays hidden.
  if (o->_name != ZAN_OPERAND_MEM0 && o->_name != ZAN_OPERAND_MEM1) return 0;
  return zan_iform_to_category(zan_inst_iform_enum(p->_inst)) == ZAN_CATEGORY_STRINGOP ? 1 : 0;
}

void zan_print_reg_tag(zan_print_info* pi, uint32_t reg) {
  if (pi->format_options.xml_a) zan_print_info_open_tag_with_bits(pi, "REG", zan_reg_width_in_bits(reg));
}

// Adds "%" in AT&T syntax. An implicit st0 is written as "st", while an explicit st0 keeps its
// register name.
void zan_print_reg_name(zan_print_info* pi, uint32_t reg) {
  if (pi->syntax == ZAN_SYNTAX_ATT) zan_print_info_append(pi, "%");
  if (reg == ZAN_REG_ST0 && pi->implicit) zan_print_info_append(pi, "st");
  else append_reg_name_lower(pi, reg);
}

void zan_print_reg_plain(zan_print_info* pi, uint32_t reg) {
  zan_print_reg_tag(pi, reg);
  zan_print_reg_name(pi, reg);
  zan_xml_close_tag(pi, "REG");
}

// Unlike zan_print_reg_plain, a register operand also carries the write mask, which appears only
// when it is operand 0.
void zan_print_reg_operand(zan_print_info* pi, uint32_t reg) {
  zan_print_reg_tag(pi, reg);
  zan_print_reg_name(pi, reg);
  zan_print_write_mask(pi);
  zan_xml_close_tag(pi, "REG");
}

uint32_t zan_operand_is_mask(const zan_operand_s* o) {
  // A mask is a REG0 or REG1 operand with a nonterminal whose value is MASK1.
  return (o->_name == ZAN_OPERAND_REG0 || o->_name == ZAN_OPERAND_REG1) && o->_nt &&
                 o->_u == ZAN_NONTERMINAL_MASK1
             ? 1
             : 0;
}

// A write mask exists only for operand 0, and only when template operand 1 is a mask. The register
// returned is the one stored in that mask operand's field; any other case returns 0.
uint32_t zan_write_mask_reg(const zan_print_info* pi) {
  const zan_inst_s* t = pi->p->_inst;
  if (pi->operand_indx != 0 || zan_inst_noperands(t) < 2) return 0;
  const zan_operand_s* mask = zan_inst_operand(t, 1);
  if (!zan_operand_is_mask(mask)) return 0;
  return zan_fmt_field(pi->p, mask->_name);
}

// k0 means no masking and prints nothing. Any other register prints as {name}, followed by the
// decorators of the mask operand, which sits at the next index.
void zan_print_write_mask_text(zan_print_info* pi, uint32_t reg) {
  if (reg == ZAN_REG_K0) return;
  zan_print_info_append(pi, "{");
  zan_print_reg_name(pi, reg);
  zan_print_info_append(pi, "}");
  zan_print_decorators(pi, zan_inst_operand(pi->p->_inst, pi->operand_indx + 1));
}

void zan_print_write_mask(zan_print_info* pi) {
  // With the option off nothing is written here, and the mask operand later prints as an operand
  // of its own.
  if (!pi->format_options.write_mask_curly_k0) return;
  const uint32_t reg = zan_write_mask_reg(pi);
  if (reg == 0) return;
  zan_print_write_mask_text(pi, reg);
  pi->skip_operand = 1;  // also for k0: "no mask" is not an operand of its own
}

// Row 0 or a row past the table writes nothing. The decorator's operand field selects its text. A
// value at or past the limit, a missing text array or a null entry all write "BADCVT".
int32_t zan_decorator_text(const zan_decoded_inst_s* p, char* buf, int32_t room, uint32_t row) {
  if (row == 0 || row >= zan_decorator_count) return room;
  zan_tables_ensure();
  const zan_decorator_s& d = zan_decorator_table[row];
  const uint32_t value = zan_fmt_field(p, d.operand);
  const char* text = (d.texts != nullptr && value < d.limit) ? d.texts[value] : "BADCVT";
  return zan_text_append(buf, text != nullptr ? text : "BADCVT", room);
}

void zan_print_decorators(zan_print_info* pi, const zan_operand_s* o) {
  // Index 0 means no decorators; indexes from 5 up have no list and are ignored.
  if (o->_cvt_idx == 0 || o->_cvt_idx >= 5) return;
  for (uint8_t row : zan_decorator_lists[o->_cvt_idx]) {
    if (row == 0) break;
    pi->blen = zan_decorator_text(pi->p, pi->buf, pi->blen, row);
  }
}

// Returns 0 when no callback is set; otherwise the callback's result, non-zero meaning a symbol
// was found.
int32_t zan_symbol_lookup(const zan_print_info* pi, uint64_t address, char* symbol, uint32_t symbol_size,
                          uint64_t* offset) {
  if (pi->disassembly_callback == nullptr) return 0;
  return pi->disassembly_callback(address, symbol, symbol_size, offset, pi->context);
}

// The next instruction's address is the runtime address plus the decoded length. Memory operands
// add the memory displacement without masking, while branches sign-extend a 32-bit displacement
// and go through branch_target. The hex address prints only when print_address is set and either
// no symbol was found or the option asks for both. A found symbol adds <name> or <name+0xoffset>,
// escaped when XML is on.
void zan_print_target(zan_print_info* pi, uint32_t print_address, uint32_t memory) {
  const zan_decoded_inst_s* p = pi->p;
  const uint64_t next = pi->runtime_address + p->_decoded_length;
  const int64_t disp = memory ? zan_decoded_inst_get_mem_disp(p, 0)
                              : static_cast<int64_t>(static_cast<int32_t>(zan_decoded_inst_get_branch_disp(p)));
  const uint32_t bits = address_bits(p);
  const uint64_t target = memory ? next + static_cast<uint64_t>(disp) : branch_target(p, next, disp);
  char symbol[zan_symbol_buffer_size];
  symbol[0] = '\0';
  uint64_t offset = 0;
  const int32_t found = zan_symbol_lookup(pi, target, symbol, sizeof symbol, &offset);
  symbol[sizeof symbol - 1] = '\0';  // a callback that forgot the terminator cannot run us off
  const bool xml = pi->format_options.xml_a != 0;
  if (print_address && (found == 0 || pi->format_options.hex_address_before_symbolic_name)) {
    zan_print_info_append(pi, "0x");
    zan_fmt_append_hex(pi, target, bits);
  }
  if (found != 0) {
    zan_print_info_append(pi, xml ? " &lt;" : " <");
    zan_print_info_append(pi, symbol);
    if (offset != 0) {
      zan_print_info_append(pi, "+0x");
      zan_fmt_append_hex(pi, offset, bits);
    }
    zan_print_info_append(pi, xml ? " &gt;" : ">");
  }
}

void zan_print_relbr(zan_print_info* pi) {
  if (pi->format_options.xml_a) zan_print_info_append(pi, "<RELBR>");
  zan_print_target(pi, 1, 0);
  zan_xml_close_tag(pi, "RELBR");
}

void zan_print_imm_tag(zan_print_info* pi, uint32_t bits) {
  if (pi->format_options.xml_a) zan_print_info_open_tag_with_bits(pi, "IMM", bits);
}

// A hidden operand with a non-default segment is printed as that segment register alone, as an
// operand of its own after a separator. In XML it is tagged as a 16-bit register.
void zan_print_suppressed_segment(zan_print_info* pi, const zan_decoded_inst_s* p, const zan_operand_s* o) {
  uint32_t seg = 0;
  if (o->_name == ZAN_OPERAND_MEM0 && !zan_operand_values_default_segment_used(p, 0)) {
    seg = zan_fmt_field(p, ZAN_OPERAND_SEG0);
  } else if (o->_name == ZAN_OPERAND_MEM1 && !zan_operand_values_default_segment_used(p, 1)) {
    seg = zan_fmt_field(p, ZAN_OPERAND_SEG1);
  }
  // No segment register at all (64-bit forms that never compute one) is not an override.
  if (seg == 0) return;
  zan_operand_separator(pi);
  if (pi->format_options.xml_a) zan_print_info_append(pi, "<OPERAND><REG bits=\"16\">");
  append_reg_name_lower(pi, seg);
  zan_xml_close_tag(pi, "REG");
  zan_xml_close_tag(pi, "OPERAND");
  pi->emitted = 1;
}

// Prints an operand by the C type of its storage field, for the names without a form of their own.
void zan_fmt_operand_by_ctype(zan_print_info* pi, uint32_t name, bool lower_iclass) {
  const zan_decoded_inst_s* p = pi->p;
  const uint32_t ctype = zan_operand_field_ctype(name);
  // Registers print as operands with the write mask; bits and 8-bit fields print as decimal; an
  // error field prints "NDY"; an iclass field prints the iclass name. Any other C type prints a
  // marker naming the type.
  switch (ctype) {
    case ZAN_OPERAND_CTYPE_ZAN_REG_ENUM_T:
      zan_print_reg_operand(pi, zan_fmt_field(p, name));
      break;
    case ZAN_OPERAND_CTYPE_ZAN_BITS_T:
    case ZAN_OPERAND_CTYPE_ZAN_UINT8_T:
      zan_fmt_append_decimal(pi, zan_fmt_field(p, name));
      break;
    case ZAN_OPERAND_CTYPE_ZAN_ERROR_ENUM_T:
      zan_print_info_append(pi, "NDY");
      break;
    case ZAN_OPERAND_CTYPE_ZAN_ICLASS_ENUM_T: {
      const char* iclass = zan_iclass_enum_t2str(zan_fmt_field(p, ZAN_OPERAND_ICLASS));
      if (lower_iclass) zan_fmt_append_lower(pi, iclass);
      else zan_print_info_append(pi, iclass);
      break;
    }
    default:
      zan_print_info_append(pi, "NOT HANDLING CTYPE ");
      zan_print_info_append(pi, zan_operand_ctype_enum_name(ctype));
      break;
  }
}

// Prints the operand at operand_indx, inside an OPERAND element when XML is on, and follows it
// with its decorators.
void zan_format_dest_first_operand(zan_print_info* pi) {
  const zan_decoded_inst_s* p = pi->p;
  const zan_operand_s* o = zan_fmt_operand(pi);
  // A hidden operand that is not string memory prints at most its segment override, and it never
  // sets implicit.
  if (o->_operand_visibility == ZAN_OPVIS_SUPPRESSED && !zan_is_shown_suppressed_mem(p, o)) {
    zan_print_suppressed_segment(pi, p, o);
    return;
  }
  // implicit is kept for zan_print_reg_name, which spells an implicit st0 as "st".
  pi->implicit = o->_operand_visibility == ZAN_OPVIS_IMPLICIT ? 1 : 0;
  zan_operand_separator(pi);
  pi->emitted = 1;
  if (pi->format_options.xml_a) zan_print_info_append(pi, "<OPERAND>");
  switch (o->_name) {
    case ZAN_OPERAND_AGEN:
    case ZAN_OPERAND_MEM0: print_mem0_or_agen(pi, o); break;
    case ZAN_OPERAND_MEM1: print_mem1(pi); break;
    case ZAN_OPERAND_IMM0: print_imm0(pi); break;
    case ZAN_OPERAND_IMM1: print_imm1(pi); break;
    case ZAN_OPERAND_PTR: print_ptr(pi); break;
    case ZAN_OPERAND_RELBR: zan_print_relbr(pi); break;
    default: zan_fmt_operand_by_ctype(pi, o->_name, false); break;
  }
  zan_print_decorators(pi, o);
  zan_xml_close_tag(pi, "OPERAND");
}
