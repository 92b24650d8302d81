#pragma once
// Processor-flag records: which flags an instruction tests, writes and leaves undefined, and flag by
// flag what it does. The records are opaque; the one that applies to a decoded instruction comes
// from zan_decoded_inst_flags_record (zan/queries.h). Every query takes a record, set or pair that
// is not null. Yes-or-no answers are 1 or 0. The text operations write into buf through the bounded
// operations of zan/text.h and return the room left.
#include <cstdint>

struct zan_flag_bits;         // a flag set in the layout of EFLAGS, x87 condition codes in bits 28-31
struct zan_flag_action_pair;  // one flag and its action
struct zan_inst_flags;        // the flag record of an instruction

// Flag sets.
uint32_t zan_flag_set_value(const zan_flag_bits* set);                         // the 32-bit value (zan_flag_set_masks)
uint32_t zan_flag_set_subset(const zan_flag_bits* a, const zan_flag_bits* b);  // every flag of a in b
// The names of the flags in the set, each followed by a blank ("of sf zf af pf cf ").
int32_t zan_flag_set_write(const zan_flag_bits* set, char* buf, int32_t room);

// Flag-action pairs.
uint32_t zan_flag_action_flag(const zan_flag_action_pair* p);         // zan_flag_enum
uint32_t zan_flag_action_action(const zan_flag_action_pair* p);       // zan_flag_action_enum
uint32_t zan_flag_action_is_invalid(uint32_t action);                 // the action is INVALID (0)
uint32_t zan_flag_action_reads_flag(const zan_flag_action_pair* p);   // tst
uint32_t zan_flag_action_writes_flag(const zan_flag_action_pair* p);  // u, mod, 0, pop, ah, 1
// The flag name, then "-" and the action name unless the action is INVALID ("of-mod", "zf-tst").
int32_t zan_flag_action_write(const zan_flag_action_pair* p, char* buf, int32_t room);

// Records.
uint32_t zan_inst_flags_action_count(const zan_inst_flags* r);
// Pair i of the record; i must be below zan_inst_flags_action_count.
const zan_flag_action_pair* zan_inst_flags_action(const zan_inst_flags* r, uint32_t i);
uint32_t zan_inst_flags_may_write(const zan_inst_flags* r);                  // the flags may stay unwritten
uint32_t zan_inst_flags_must_write(const zan_inst_flags* r);                 // the flags are always written
const zan_flag_bits* zan_inst_flags_read_set(const zan_inst_flags* r);       // flags tested
const zan_flag_bits* zan_inst_flags_written_set(const zan_inst_flags* r);    // flags given any other action
const zan_flag_bits* zan_inst_flags_undefined_set(const zan_inst_flags* r);  // flags left undefined
uint32_t zan_inst_flags_reads_flags(const zan_inst_flags* r);                // some pair reads a flag
uint32_t zan_inst_flags_writes_flags(const zan_inst_flags* r);               // some pair writes a flag
// "MAY-WRITE " / "MUST-WRITE ", the pairs separated by blanks, then "\n\tFlags read: " and the read
// set, "\n\tFlags written: " and the written set. Unlike the writers above, it appends to the text
// already in buf, which must hold a terminated string (an empty one, buf[0] = 0, for the text alone),
// room being what is free after that text; an unterminated buffer is read past its end.
int32_t zan_inst_flags_print(const zan_inst_flags* r, char* buf, int32_t room);
