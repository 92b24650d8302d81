#pragma once
// Instruction templates, operand templates, attribute sets, element types and flag records: the
// constant tables generated from the instruction-set description, and the capture-chain tables.
#include <cstdint>

#include "zan/enums.h"
#include "zan/flags.h"
#include "zan/queries.h"
#include "zan/record.h"
#include "zan/templates.h"

// One encoding of one instruction form.
struct zan_inst_s {
  uint8_t _noperands;
  uint8_t _cpl;               // privilege level the instruction needs: 0 or 3
  uint8_t _flag_complex;      // 1: _flag_info_index names a complex flag record
  uint8_t _exceptions;        // exception class
  uint16_t _flag_info_index;  // row of the simple or complex flag-record table; 0 = none
  uint16_t _iform_enum;
  uint16_t _operand_base;     // first entry in zan_operand_index_list
  uint16_t _attributes;       // row of zan_attribute_table
};

// One operand of a template; shared between templates through zan_operand_index_list.
struct zan_operand_s {
  uint8_t _name;                // zan_operand_enum_t row: the storage field carrying the operand
  uint8_t _operand_visibility;  // zan_operand_visibility_enum
  uint8_t _rw;                  // zan_operand_action_enum_t
  uint8_t _oc2;                 // zan_operand_width_enum
  uint8_t _type;                // zan_operand_type_enum: what _u holds
  uint8_t _xtype;               // row of zan_xtype_info
  uint8_t _cvt_idx;             // decorator list printed after the operand
  uint8_t _nt;                  // 1 when _u names a nonterminal
  uint32_t _u;                  // register, constant or nonterminal, by _type
};

struct zan_xtype_row {
  uint32_t element_type;  // zan_operand_element_type_enum_t
  uint32_t bits;          // bits per element; 0 = from the operand's width
};

// A flag set in the layout of EFLAGS, x87 condition codes in bits 28-31.
struct zan_flag_bits {
  uint32_t value;
};

struct zan_flag_action_pair {
  uint32_t flag;    // zan_flag_enum
  uint32_t action;  // zan_flag_action_enum
};

struct zan_inst_flags {
  uint8_t action_count;
  uint8_t may_write;
  uint8_t must_write;
  zan_flag_bits read;
  zan_flag_bits written;
  zan_flag_bits undefined;
  uint16_t first_action;
};

// Chooses a simple record by the shift count (selector bit 1) or by a repeat prefix (bit 0).
struct zan_complex_flags {
  uint16_t selector;
  uint16_t count0;
  uint16_t count1;
  uint16_t count_large;
  uint16_t with_rep;
  uint16_t without_rep;
};

// Per instruction form: class, category, extension, isa-set and mnemonic-pair position (0 = none).
struct zan_iform_row {
  uint16_t iclass;
  uint8_t category;
  uint8_t extension;
  uint8_t isa_set;
  uint16_t mnemonic_pair;
};

// A capture chain: returns 0 or the error number that stopped it.
typedef uint32_t (*zan_chain_fn)(zan_decoded_inst_s*);

extern const zan_inst_s zan_template_table[6474];
extern const zan_operand_s zan_operand_table[];
extern const uint16_t zan_operand_index_list[];
extern const uint64_t zan_attribute_table[][2];
extern const unsigned zan_attribute_table_rows;
extern const zan_xtype_row zan_xtype_info[21];
extern const zan_flag_action_pair zan_flag_action_table[];
extern const zan_inst_flags zan_inst_flags_table[];
extern const unsigned zan_inst_flags_table_rows;
extern const zan_complex_flags zan_complex_flags_table[];
extern const unsigned zan_complex_flags_table_rows;
extern const zan_chain_fn zan_pattern_chains[6476];
extern const zan_iform_row zan_iform_rows[6050];
extern const uint32_t zan_iclass_iform_count[1527];
extern const uint32_t zan_iclass_first_iform[1527];
extern const char* const zan_mnemonic_pairs[108];

// The iform row; null for an iform above 6049. The per-field iform queries are in zan/queries.h.
const zan_iform_row* zan_iform_info_lookup(uint32_t iform);
extern const zan_chain_fn zan_operand_chains[6476];

// The queries over templates, operand templates and flag records, and the decoded record's
// template and flag record, are public: zan/templates.h, zan/flags.h and zan/queries.h.

// Called first by the table initialisation; the chain tables are constant, so it does nothing.
void zan_tables_init_hook();

// Capture chains of the record's template (_inst must be a template whose iform is not 0).
uint32_t zan_run_pattern_chain(zan_decoded_inst_s* d);
uint32_t zan_run_operand_chain(zan_decoded_inst_s* d);
