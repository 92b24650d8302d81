// AT&T text: size-suffixed mnemonic, operands destination last, "%" registers and "$" immediates.
#include "format_internal.h"
#include "internal/tables.h"
#include "zan/operand_values.h"
#include "zan/queries.h"

namespace {

// AT&T spelling of a register: a percent sign, then the lower-case register name.
void append_percent_name(zan_print_info* pi, uint32_t reg) {
  zan_print_info_append(pi, "%");
  zan_fmt_append_lower(pi, zan_reg_enum_name(reg));
}

void print_segment_override(zan_print_info* pi, uint32_t seg) {
  append_percent_name(pi, seg);
  zan_print_info_append(pi, ":");
}

// Prints disp(base,index,scale). A segment override comes first, but only for memory, not AGEN,
// and only when the segment is not the default. A negative displacement becomes a minus sign and
// its magnitude only when a register follows; without one it is an absolute address and prints
// unsigned. For example, with base rbp and disp -8 the magnitude is 0 - 0xFFFFFFFFFFFFFFF8 = 8,
// printed after "-0x".
void print_mem0_or_agen(zan_print_info* pi, const zan_operand_s* o) {
  const zan_decoded_inst_s* p = pi->p;
  const uint32_t base = zan_fmt_field(p, ZAN_OPERAND_BASE0);
  const uint32_t index = zan_fmt_field(p, ZAN_OPERAND_INDEX);
  const uint32_t seg = zan_fmt_field(p, ZAN_OPERAND_SEG0);
  const uint64_t disp = static_cast<uint64_t>(zan_operand_values_mem_disp_value(p));
  const uint32_t disp_bits = zan_operand_values_mem_disp_bits(p);
  const bool has_disp = zan_operand_values_has_mem_disp(p) && disp_bits != 0;
  // When the index register is a pointer, zan_format_att has already printed it before the
  // operands, so it is left out of the parentheses here.
  const bool pointer_index = zan_decoded_inst_get_attribute(p, ZAN_ATTRIBUTE_INDEX_REG_IS_POINTER) != 0;

  if (o->_name != ZAN_OPERAND_AGEN && seg != 0 && !zan_operand_values_default_segment_used(p, 0)) {
    print_segment_override(pi, seg);
  }
  if (has_disp && disp != 0) {
    uint64_t magnitude = disp;
    if (static_cast<int64_t>(disp) < 0 && (base != 0 || index != 0)) {
      zan_print_info_append(pi, "-");
      magnitude = uint64_t{0} - disp;
    }
    zan_print_info_append(pi, "0x");
    zan_fmt_append_hex(pi, magnitude, disp_bits);
  } else if (base == 0 && index == 0) {
    // An absolute address 0: without it the operand would vanish from the line.
    zan_print_info_append(pi, "0x0");
  }
  if (base != 0 || index != 0) {
    zan_print_info_append(pi, "(");
    if (base != 0) append_percent_name(pi, base);
    if (index != 0 && !pointer_index) {
      zan_print_info_append(pi, ",");
      append_percent_name(pi, index);
      zan_print_info_append(pi, ",");
      zan_fmt_append_decimal(pi, zan_fmt_field(p, ZAN_OPERAND_SCALE));
    }
    zan_print_info_append(pi, ")");
  }
  zan_print_write_mask(pi);
  // RIP-relative memory: the symbol for the next instruction's address plus the displacement
  // follows, without the bare hex address.
  if (base == ZAN_REG_RIP && zan_operand_values_has_mem_disp(p)) zan_print_target(pi, 0, 1);
}

// The second memory operand has only a segment and a base: no index, scale or displacement is
// printed.
void print_mem1(zan_print_info* pi) {
  const zan_decoded_inst_s* p = pi->p;
  const uint32_t seg = zan_fmt_field(p, ZAN_OPERAND_SEG1);
  const uint32_t base = zan_fmt_field(p, ZAN_OPERAND_BASE1);
  if (seg != 0 && !zan_operand_values_default_segment_used(p, 1)) print_segment_override(pi, seg);
  if (base != 0) {
    zan_print_info_append(pi, "(");
    append_percent_name(pi, base);
    zan_print_info_append(pi, ")");
  }
}

void print_operand(zan_print_info* pi, const zan_operand_s* o) {
  switch (o->_name) {
    case ZAN_OPERAND_AGEN:
    case ZAN_OPERAND_MEM0: print_mem0_or_agen(pi, o); break;
    case ZAN_OPERAND_MEM1: print_mem1(pi); break;
    case ZAN_OPERAND_IMM0: {
      uint64_t value = 0;
      uint32_t bits = 0;
      zan_fmt_imm0_value(pi, &value, &bits);
      zan_print_info_append(pi, "$0x");
      zan_fmt_append_hex(pi, value, bits);
      break;
    }
    case ZAN_OPERAND_IMM1:
      zan_print_info_append(pi, "$0x");
      zan_fmt_append_hex(pi, zan_fmt_field(pi->p, ZAN_OPERAND_UIMM1), 8);
      break;
    case ZAN_OPERAND_PTR:
      zan_print_info_append(pi, "$0x");
      // The far-pointer offset prints at 64 bits in 64-bit mode, otherwise at 32.
      zan_fmt_append_hex(pi, zan_fmt_ptr_value(pi->p), zan_operand_values_is_64bit_mode(pi->p) ? 64 : 32);
      break;
    case ZAN_OPERAND_RELBR: zan_print_relbr(pi); break;
    default: zan_fmt_operand_by_ctype(pi, o->_name, true); break;
  }
}

}  // namespace

// The suffix comes from the byte size of the first memory operand, used as a table index. An
// instruction with no memory operand, a size past the table or a table slot holding null all yield
// "". zan_tables_ensure runs before the table is read.
const char* zan_att_size_suffix(const zan_decoded_inst_s* p) {
  if (zan_decoded_inst_number_of_memory_operands(p) == 0) return "";
  const uint32_t bytes = zan_decoded_inst_mem_operand_bytes(p, 0);
  zan_tables_ensure();
  const char* suffix = bytes < zan_size_word_slots ? zan_att_size_suffixes[bytes] : nullptr;
  return suffix != nullptr ? suffix : "";
}

// Builds the line as prefixes, lower-case mnemonic, size suffix and a space, then the operands.
// Returns 0 for a missing record, buffer or template; after those checks it always returns 1.
int32_t zan_format_att(zan_print_info* pi) {
  if (pi == nullptr || pi->p == nullptr || pi->buf == nullptr || pi->p->_inst == nullptr) return 0;
  const zan_decoded_inst_s* p = pi->p;
  const zan_inst_s* t = p->_inst;
  const uint32_t n = zan_inst_noperands(t);
  zan_print_info_prepare(pi);
  zan_print_prefixes(pi);
  zan_fmt_append_lower(pi, zan_iform_att_mnemonic(zan_inst_iform_enum(t)));
  zan_print_info_append(pi, zan_att_size_suffix(p));
  zan_print_info_append(pi, " ");

  // For each MEM0 operand in the template, the pointer index register is printed ahead of all
  // other operands and counts as emitted, so the next operand gets a comma.
  if (zan_decoded_inst_get_attribute(p, ZAN_ATTRIBUTE_INDEX_REG_IS_POINTER)) {
    for (uint32_t k = n; k-- > 0;) {
      if (zan_inst_operand(t, k)->_name != ZAN_OPERAND_MEM0) continue;
      append_percent_name(pi, zan_fmt_field(p, ZAN_OPERAND_INDEX));
      pi->emitted = 1;
    }
  }

  // INVLPG, EXTRQ, INSERTQ and ENTER keep their template order in AT&T text
  const bool template_order = zan_inst_has_attribute(t, ZAN_ATTRIBUTE_ATT_OPERAND_ORDER_EXCEPTION) != 0;
  for (uint32_t k = 0; k < n; ++k) {
    // AT&T order reverses the template: with n=3, k=0,1,2 gives i=2,1,0, so the destination
    // (template operand 0) comes last.
    const uint32_t i = template_order ? k : n - 1 - k;
    const zan_operand_s* o = zan_inst_operand(t, i);
    pi->implicit = o->_operand_visibility == ZAN_OPVIS_IMPLICIT ? 1 : 0;
    pi->operand_indx = i;
    // With the curly write-mask option on, the mask prints in braces next to its operand, so the
    // mask operand itself is dropped here.
    if (pi->format_options.write_mask_curly_k0 && zan_operand_is_mask(o)) continue;
    // A hidden operand contributes at most its non-default segment override, which is written
    // without a separator.
    if (o->_operand_visibility == ZAN_OPVIS_SUPPRESSED && !zan_is_shown_suppressed_mem(p, o)) {
      uint32_t seg = 0;
      if (o->_name == ZAN_OPERAND_MEM0 && !zan_operand_values_default_segment_used(p, 0)) {
        seg = zan_fmt_field(p, ZAN_OPERAND_SEG0);
      } else if (o->_name == ZAN_OPERAND_MEM1 && !zan_operand_values_default_segment_used(p, 1)) {
        seg = zan_fmt_field(p, ZAN_OPERAND_SEG1);
      }
      if (seg != 0) {
        print_segment_override(pi, seg);
        pi->emitted = 1;
      }
      continue;
    }
    zan_operand_separator(pi);
    pi->emitted = 1;
    print_operand(pi, o);
    zan_print_decorators(pi, o);
  }
  return 1;
}
