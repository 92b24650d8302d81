// The decoder as a program that includes only its public headers sees it: the machine modes it
// accepts, the templates, operand templates and flag records of a decoded instruction, and the
// branch targets of its text outside 64-bit mode.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "zan/zan.h"

#if __has_include("internal/templates.h") || __has_include("zan_finders.h") || __has_include("format_internal.h")
#error "the public tests must see the public headers only"
#endif

namespace {

// Zeroes the record before setting the mode, so no mode or error from an earlier use of `d`
// reaches this decode. The mode and stack width are plain integers, so callers can pass values
// outside the enumerations.
zan_error_enum_t Decode(zan_decoded_inst_s* d, uint32_t mode, uint32_t stack, const std::vector<uint8_t>& bytes) {
  zan_decoded_inst_zero(d);
  zan_decoded_inst_set_mode(d, mode, stack);
  return zan_decode_bytes(d, bytes.data(), bytes.size());
}

// `address` is where the instruction is taken to sit, which the formatter needs for relative
// branch targets. No symbol callback is given. The buffer starts empty, so a formatter that writes
// nothing yields "".
std::string Text(const zan_decoded_inst_s& d, zan_syntax_enum_t syntax, uint64_t address) {
  char buf[256] = "";
  zan_format_with_callback(syntax, &d, buf, sizeof buf, address, nullptr, nullptr);
  return buf;
}

// ---- Machine modes ----

struct ModeCase {
  // Raw machine-mode number, so the table can also name values the enumeration lacks.
  uint32_t mode;
  uint32_t stack;  // stack address width in bytes
  zan_error_enum_t want;
};

// NOP (90) decodes in every mode; what decides the answer is the mode alone.
const ModeCase kModes[] = {
    // machine modes outside the enumeration
    {0, 4, ZAN_ERROR_INVALID_MODE},
    {7, 4, ZAN_ERROR_INVALID_MODE},
    {9, 4, ZAN_ERROR_INVALID_MODE},
    {255, 4, ZAN_ERROR_INVALID_MODE},
    {0, 8, ZAN_ERROR_INVALID_MODE},
    // stack widths outside the enumeration, outside 64-bit mode
    {2, 0, ZAN_ERROR_INVALID_MODE},
    {2, 1, ZAN_ERROR_INVALID_MODE},
    {4, 3, ZAN_ERROR_INVALID_MODE},
    {3, 16, ZAN_ERROR_INVALID_MODE},
    {6, 255, ZAN_ERROR_INVALID_MODE},
    // every mode of the enumeration with its stack widths
    {1, 8, ZAN_ERROR_NONE},
    {2, 4, ZAN_ERROR_NONE},
    {2, 2, ZAN_ERROR_NONE},
    {3, 2, ZAN_ERROR_NONE},
    {3, 4, ZAN_ERROR_NONE},
    {4, 4, ZAN_ERROR_NONE},
    {5, 2, ZAN_ERROR_NONE},
    {6, 2, ZAN_ERROR_NONE},
    // 64-bit mode always has the 8-byte stack: the width passed is not looked at
    {1, 0, ZAN_ERROR_NONE},
    {1, 4, ZAN_ERROR_NONE},
    // an 8-byte stack exists in 64-bit mode only
    {2, 8, ZAN_ERROR_INVALID_MODE},
    {3, 8, ZAN_ERROR_INVALID_MODE},
    {4, 8, ZAN_ERROR_INVALID_MODE},
    {5, 8, ZAN_ERROR_INVALID_MODE},
    {6, 8, ZAN_ERROR_INVALID_MODE},
};

// Each row runs through every decode entry point: bytes, with-offset, for-chip, a record zeroed
// with a state struct, and length-only. All must agree on refusing or accepting the same mode and
// stack width.
TEST(MachineModes, EveryDecodeEntryRefusesAModeOutsideTheEnumeration) {
  const uint8_t nop[] = {0x90};
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", stack width " + std::to_string(c.stack));
    zan_decoded_inst_s d;
    zan_decoded_inst_zero(&d);
    zan_decoded_inst_set_mode(&d, c.mode, c.stack);
    // A snapshot of the record after set_mode. Each entry point starts again from it, because a
    // decode leaves its error in the record and the next call would answer that error instead.
    zan_decoded_inst_s prepared = d;
    EXPECT_EQ(zan_decode_bytes(&d, nop, sizeof nop), c.want);
    d = prepared;
    EXPECT_EQ(zan_decode_with_offset(&d, nop, 0, sizeof nop), c.want);
    d = prepared;
    EXPECT_EQ(zan_decode_for_chip(&d, nop, sizeof nop, nullptr), c.want);

    // The same mode and stack width handed over as a zan_machine_state. This checks that zeroing
    // with a state refuses the same values set_mode does.
    const zan_machine_state state{static_cast<zan_machine_mode_enum_t>(c.mode),
                                  static_cast<zan_address_width_enum_t>(c.stack)};
    zan_decoded_inst_zero_with_state(&d, &state);
    EXPECT_EQ(zan_decode_bytes(&d, nop, sizeof nop), c.want) << "through zan_decoded_inst_zero_with_state";

    // The length-only entry keeps every error but a short buffer and a bad map in `error`.
    d = prepared;
    // The length-only entry returns 0 here even for a refused mode. Its verdict lives in the
    // storage's error field, and the length is 1 (the single NOP byte) only when the mode was
    // accepted.
    EXPECT_EQ(zan_ild_length_only(&d, nop, sizeof nop), 0u);
    EXPECT_EQ(zan_storage_get_error(zan_decoded_inst_operands(&d)), static_cast<uint32_t>(c.want));
    EXPECT_EQ(zan_decoded_inst_get_length(&d), c.want == ZAN_ERROR_NONE ? 1u : 0u);
  }
}

// Shows that a refused mode does not fall back to the record's earlier valid mode, and that a
// refusal sticks until a reset.
TEST(MachineModes, ARefusedRecordDecodesAgainOnceAValidModeIsSet) {
  const std::vector<uint8_t> inc_eax = {0x40};  // INC EAX in 32-bit mode
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  zan_decoded_inst_set_mode(&d, ZAN_MACHINE_MODE_LEGACY_32, ZAN_ADDRESS_WIDTH_32B);
  // 9 is outside the enumeration, while 32-bit legacy mode was set just before.
  zan_decoded_inst_set_mode(&d, 9, ZAN_ADDRESS_WIDTH_32B);  // asked for a mode that does not exist
  EXPECT_EQ(zan_decode_bytes(&d, inc_eax.data(), inc_eax.size()), ZAN_ERROR_INVALID_MODE)
      << "a bad mode must not decode in the mode the record had before";
  // Reset clears the decode but keeps mode 9, so the decode is refused again.
  zan_decoded_inst_reset(&d);  // a reset keeps the record's mode, refused as it is
  EXPECT_EQ(zan_decode_bytes(&d, inc_eax.data(), inc_eax.size()), ZAN_ERROR_INVALID_MODE);

  // The refusal, like any decode error, stays in the record until it is zeroed or reset: a valid
  // mode set without that still answers the refusal.
  zan_decoded_inst_set_mode(&d, ZAN_MACHINE_MODE_LEGACY_32, ZAN_ADDRESS_WIDTH_32B);
  // The valid mode is set, but no reset came after the previous error, so the stored refusal is
  // still what comes back.
  EXPECT_EQ(zan_decode_bytes(&d, inc_eax.data(), inc_eax.size()), ZAN_ERROR_INVALID_MODE);
  zan_decoded_inst_reset(&d);
  ASSERT_EQ(zan_decode_bytes(&d, inc_eax.data(), inc_eax.size()), ZAN_ERROR_NONE);
  EXPECT_EQ(zan_decoded_inst_get_iclass(&d), ZAN_ICLASS_INC);
  // After the reset the record carries legacy 32-bit mode with a 4-byte stack, which both queries
  // report in bits.
  EXPECT_EQ(zan_decoded_inst_machine_mode_bits(&d), 32u);
  EXPECT_EQ(zan_decoded_inst_get_stack_address_mode_bits(&d), 32u);
}

// The record is tried in three starting states: never decoded, after a 64-bit decode, and after a
// 16-bit decode. An 8-byte stack with 32-bit legacy mode must be refused in all three, so nothing
// left from a 64-bit decode may make it pass.
TEST(MachineModes, AnEightByteStackOutside64BitModeIsRefusedWhateverTheRecordHeld) {
  const uint8_t push_rax[] = {0x50};
  zan_decoded_inst_s fresh;
  zan_decoded_inst_zero(&fresh);
  zan_decoded_inst_s after64;  // a record that held a 64-bit decode, with its 64-bit stack
  ASSERT_EQ(Decode(&after64, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, {0x50}), ZAN_ERROR_NONE);
  zan_decoded_inst_s after16;  // one that held a 16-bit decode
  ASSERT_EQ(Decode(&after16, ZAN_MACHINE_MODE_LEGACY_16, ZAN_ADDRESS_WIDTH_16B, {0x50}), ZAN_ERROR_NONE);
  for (zan_decoded_inst_s* d : {&fresh, &after64, &after16}) {
    // The reset makes the mode and stack width set next the only cause of the refusal.
    zan_decoded_inst_reset(d);
    zan_decoded_inst_set_mode(d, ZAN_MACHINE_MODE_LEGACY_32, ZAN_ADDRESS_WIDTH_64B);
    zan_decoded_inst_s prepared = *d;
    EXPECT_EQ(zan_decode_bytes(d, push_rax, sizeof push_rax), ZAN_ERROR_INVALID_MODE);
    *d = prepared;
    EXPECT_EQ(zan_decode_for_chip(d, push_rax, sizeof push_rax, nullptr), ZAN_ERROR_INVALID_MODE);
    *d = prepared;
    EXPECT_EQ(zan_ild_length_only(d, push_rax, sizeof push_rax), 0u);
    EXPECT_EQ(zan_storage_get_error(zan_decoded_inst_operands(d)), uint32_t{ZAN_ERROR_INVALID_MODE});
  }
}

// ---- Templates and operand templates ----

struct OperandWant {
  // The template operand expected at this position, compared against zan_operand_name.
  zan_operand_enum_t name;
  uint32_t visibility;  // zan_operand_visibility_enum
  uint32_t action;      // zan_operand_action_enum_t
  // Slash-joined fields of the printed template, for example
  // "REG2/W/Y/SUPPRESSED/NT_LOOKUP_FN/RFLAGS" for the flags write of add.
  const char* line;     // zan_operand_template_print
};

struct TemplateCase {
  const char* text;
  std::vector<uint8_t> bytes;
  std::vector<OperandWant> operands;
};

// Each template lists its suppressed operands too, such as RFLAGS, RIP, the stack pointer and the
// stack memory slot, after the explicit ones and in template order.
const TemplateCase kTemplates[] = {
    {"add rax, rbx",
     {0x48, 0x01, 0xD8},
     {{ZAN_OPERAND_REG0, ZAN_OPVIS_EXPLICIT, ZAN_OPERAND_ACTION_RW, "REG0/RW/V/EXPLICIT/NT_LOOKUP_FN/GPRV_B"},
      {ZAN_OPERAND_REG1, ZAN_OPVIS_EXPLICIT, ZAN_OPERAND_ACTION_R, "REG1/R/V/EXPLICIT/NT_LOOKUP_FN/GPRV_R"},
      {ZAN_OPERAND_REG2, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_W, "REG2/W/Y/SUPPRESSED/NT_LOOKUP_FN/RFLAGS"}}},
    {"mul rbx",
     {0x48, 0xF7, 0xE3},
     {{ZAN_OPERAND_REG0, ZAN_OPVIS_EXPLICIT, ZAN_OPERAND_ACTION_R, "REG0/R/V/EXPLICIT/NT_LOOKUP_FN/GPRV_B"},
      {ZAN_OPERAND_REG1, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_RW, "REG1/RW/V/SUPPRESSED/NT_LOOKUP_FN/ORAX"},
      {ZAN_OPERAND_REG2, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_W, "REG2/W/V/SUPPRESSED/NT_LOOKUP_FN/ORDX"},
      {ZAN_OPERAND_REG3, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_W, "REG3/W/Y/SUPPRESSED/NT_LOOKUP_FN/RFLAGS"}}},
    {"push rax",
     {0x50},
     {{ZAN_OPERAND_REG0, ZAN_OPVIS_EXPLICIT, ZAN_OPERAND_ACTION_R, "REG0/R/V/EXPLICIT/NT_LOOKUP_FN/GPRV_SB"},
      {ZAN_OPERAND_REG1, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_W, "REG1/W/SPW/SUPPRESSED/REG/STACKPUSH"},
      {ZAN_OPERAND_MEM0, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_W, "MEM0/W/SPW/SUPPRESSED/IMM_CONST/1"},
      {ZAN_OPERAND_BASE0, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_RW, "BASE0/RW/SSZ/SUPPRESSED/NT_LOOKUP_FN/SRSP"}}},
    {"jnz 0x2",
     {0x75, 0x00},
     {{ZAN_OPERAND_RELBR, ZAN_OPVIS_EXPLICIT, ZAN_OPERAND_ACTION_R, "RELBR/R/B/EXPLICIT/IMM_CONST/1"},
      {ZAN_OPERAND_REG0, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_RW, "REG0/RW/V/SUPPRESSED/NT_LOOKUP_FN/RIP"},
      {ZAN_OPERAND_REG1, ZAN_OPVIS_SUPPRESSED, ZAN_OPERAND_ACTION_R, "REG1/R/Y/SUPPRESSED/NT_LOOKUP_FN/RFLAGS"}}},
};

// Checks the template reached through the decoded record against the record itself (iform, iclass,
// category, isa-set, operand count), then each operand against the table.
TEST(Templates, TheDecodedTemplateListsEachOperandWithItsVisibilityAndAction) {
  for (const TemplateCase& c : kTemplates) {
    SCOPED_TRACE(c.text);
    zan_decoded_inst_s d;
    ASSERT_EQ(Decode(&d, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, c.bytes), ZAN_ERROR_NONE);
    ASSERT_EQ(Text(d, ZAN_SYNTAX_DEST_FIRST, 0), c.text);
    const zan_inst_s* t = zan_decoded_inst_inst(&d);
    ASSERT_NE(t, nullptr);
    // The template and the decoded record must give the same answers, so either can be queried.
    EXPECT_EQ(zan_inst_iform_enum(t), static_cast<uint32_t>(zan_decoded_inst_get_iform_enum(&d)));
    EXPECT_EQ(zan_inst_iclass(t), static_cast<uint32_t>(zan_decoded_inst_get_iclass(&d)));
    EXPECT_EQ(zan_inst_category(t), zan_decoded_inst_get_category(&d));
    EXPECT_EQ(zan_inst_isa_set(t), zan_decoded_inst_isa_set_number(&d));
    ASSERT_EQ(zan_inst_noperands(t), c.operands.size());
    ASSERT_EQ(zan_decoded_inst_noperands(&d), c.operands.size());
    for (uint32_t i = 0; i < c.operands.size(); ++i) {
      SCOPED_TRACE("operand " + std::to_string(i));
      const OperandWant& want = c.operands[i];
      const zan_operand_s* o = zan_inst_operand(t, i);
      EXPECT_EQ(zan_operand_name(o), static_cast<uint32_t>(want.name));
      EXPECT_EQ(zan_operand_name(o), static_cast<uint32_t>(zan_decoded_inst_operand_name(&d, i)));
      EXPECT_EQ(zan_operand_visibility(o), want.visibility);
      EXPECT_EQ(zan_operand_rw(o), want.action);
      // The per-operand read and written helpers must match the action-level helpers, so RW reads
      // as both read and written, and W as written only.
      EXPECT_EQ(zan_operand_read(o), zan_action_is_read(want.action));
      EXPECT_EQ(zan_operand_written(o), zan_action_is_written(want.action));
      EXPECT_EQ(zan_operand_written_only(o), zan_action_is_written_only(want.action));
      char line[128];
      zan_operand_template_print(o, line, sizeof line);
      EXPECT_STREQ(line, want.line);
    }
  }
}

// Links template operands back to values in the decoded record: the operand's name selects the
// register the decode chose.
TEST(Templates, AddsOperandsInTheDecodedRecord) {
  zan_decoded_inst_s d;
  ASSERT_EQ(Decode(&d, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, {0x48, 0x01, 0xD8}), ZAN_ERROR_NONE);
  const zan_inst_s* t = zan_decoded_inst_inst(&d);
  const zan_operand_s* dest = zan_inst_operand(t, 0);
  const zan_operand_s* flags = zan_inst_operand(t, 2);
  EXPECT_EQ(zan_decoded_inst_get_reg(&d, zan_operand_name(dest)), ZAN_REG_RAX);
  EXPECT_EQ(zan_decoded_inst_get_reg(&d, zan_operand_name(flags)), ZAN_REG_RFLAGS);
  EXPECT_EQ(zan_operand_is_register_like(dest), 1u);
  EXPECT_EQ(zan_operand_type(dest), static_cast<uint32_t>(ZAN_OPERAND_TYPE_NT_LOOKUP_FN));
  EXPECT_EQ(zan_operand_nonterminal(flags), static_cast<uint32_t>(ZAN_NONTERMINAL_RFLAGS));
  EXPECT_EQ(zan_decoded_inst_template_operand_bits(&d, dest), 64u);
  // The second argument selects the effective operand size. Code 1 gives 16 bits for the same V
  // operand that gives 64 at code 3.
  EXPECT_EQ(zan_operand_width_bits(dest, 3), 64u);  // width code V at 64-bit operand size
  EXPECT_EQ(zan_operand_width_bits(dest, 1), 16u);

  // The fixed register and the constant of the other operand types.
  zan_decoded_inst_s shift;
  ASSERT_EQ(Decode(&shift, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, {0xD3, 0xE0}),
            ZAN_ERROR_NONE);  // shl eax, cl
  // Operand 1 of shl eax, cl is the fixed CL register. A REG-type operand carries its register and
  // no constant.
  const zan_operand_s* count = zan_inst_operand(zan_decoded_inst_inst(&shift), 1);
  EXPECT_EQ(zan_operand_type(count), static_cast<uint32_t>(ZAN_OPERAND_TYPE_REG));
  EXPECT_EQ(zan_operand_reg(count), static_cast<uint32_t>(ZAN_REG_CL));
  EXPECT_EQ(zan_operand_imm(count), 0u);
  zan_decoded_inst_s push;
  ASSERT_EQ(Decode(&push, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, {0x50}), ZAN_ERROR_NONE);
  // Operand 2 of push rax is MEM0, printed as IMM_CONST/1. It carries the constant 1 and register
  // 0.
  const zan_operand_s* memory = zan_inst_operand(zan_decoded_inst_inst(&push), 2);
  EXPECT_EQ(zan_operand_imm(memory), 1u);
  EXPECT_EQ(zan_operand_reg(memory), 0u);
}

// The attribute set is two 64-bit words, so attribute numbers fit in 0..127. Each listed attribute
// is tested three ways, and they must agree.
TEST(Templates, AttributeSetAgreesWithTheAttributeTests) {
  ASSERT_GT(zan_attribute_count(), 0u);
  zan_decoded_inst_s d;
  ASSERT_EQ(Decode(&d, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, {0xF0, 0x48, 0x01, 0x18}),
            ZAN_ERROR_NONE);  // lock add qword ptr [rax], rbx
  const zan_inst_s* t = zan_decoded_inst_inst(&d);
  EXPECT_EQ(zan_inst_has_attribute(t, ZAN_ATTRIBUTE_LOCKABLE), 1u);
  uint64_t set[2];
  zan_inst_get_attributes(t, set);
  uint32_t seen = 0;
  for (uint32_t i = 0; i < zan_attribute_count(); ++i) {
    const uint32_t a = zan_attribute_at(i);
    ASSERT_GT(a, 0u);
    ASSERT_LT(a, 128u);
    // Bit a%64 of word a/64. For example, attribute 70 is bit 6 of set[1].
    const uint32_t bit = static_cast<uint32_t>((set[a / 64] >> (a % 64)) & 1);
    EXPECT_EQ(zan_inst_has_attribute(t, a), bit) << "attribute " << a;
    EXPECT_EQ(zan_decoded_inst_get_attribute(&d, a), bit) << "attribute " << a;
    seen += bit;
  }
  // Every bit set in the two words belongs to a listed attribute, so the listed hits add up to the
  // whole popcount.
  EXPECT_EQ(seen, static_cast<uint32_t>(__builtin_popcountll(set[0]) + __builtin_popcountll(set[1])));
  // Past the end of the list, zan_attribute_at answers 0, and attribute 128, beyond the two words,
  // tests as absent.
  EXPECT_EQ(zan_attribute_at(zan_attribute_count()), 0u);
  EXPECT_EQ(zan_inst_has_attribute(t, 128), 0u);
}

// A zeroed record has no template and no flags record. Template 0 at the table's base is an empty
// entry with iform 0 and no operands.
TEST(Templates, NoDecodeHasNoTemplateAndTemplateZeroIsEmpty) {
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  EXPECT_EQ(zan_decoded_inst_inst(&d), nullptr);
  EXPECT_EQ(zan_decoded_inst_flags_record(&d), nullptr);
  const zan_inst_s* none = zan_inst_table_base();
  EXPECT_EQ(zan_inst_iform_enum(none), 0u);
  EXPECT_EQ(zan_inst_noperands(none), 0u);
}

// ---- Processor-flag records ----

struct FlagCase {
  const char* text;
  std::vector<uint8_t> bytes;
  bool has_record;
  // Each count is 0 or 1, the value the record's own queries return.
  uint32_t reads, writes, must_write, may_write;
  const char* actions;  // the pairs, joined by blanks
  const char* read_set;
  const char* written_set;
  const char* undefined_set;
};

// shl eax, cl has no must-write flags, because the count in CL is unknown, and it leaves of and af
// undefined. The immediate forms below pick their record by count instead.
const FlagCase kFlags[] = {
    {"add rax, rbx",
     {0x48, 0x01, 0xD8},
     true,
     0,
     1,
     1,
     0,
     "of-mod sf-mod zf-mod af-mod pf-mod cf-mod",
     "",
     "of sf zf af pf cf ",
     ""},
    {"adc rax, rbx",
     {0x48, 0x11, 0xD8},
     true,
     1,
     1,
     1,
     0,
     "of-mod sf-mod zf-mod af-mod pf-mod cf-tst cf-mod",
     "cf ",
     "of sf zf af pf cf ",
     ""},
    {"jnz 0x2", {0x75, 0x00}, true, 1, 0, 0, 0, "zf-tst", "zf ", "", ""},
    {"stc ", {0xF9}, true, 0, 1, 1, 0, "cf-1", "", "cf ", ""},
    {"shl eax, cl",
     {0xD3, 0xE0},
     true,
     0,
     1,
     0,
     1,
     "of-u sf-mod zf-mod af-u pf-mod cf-mod",
     "",
     "of sf zf af pf cf ",
     "of af "},
    // A shift by an immediate count picks its record by the count, masked to 5 bits at 32 bits:
    // 33 is 1, and 0 changes no flag.
    {"shl eax, 0x21",
     {0xC1, 0xE0, 0x21},
     true,
     0,
     1,
     1,
     0,
     "of-mod sf-mod zf-mod af-u pf-mod cf-mod",
     "",
     "of sf zf af pf cf ",
     "af "},
    {"shl eax, 0x0", {0xC1, 0xE0, 0x00}, false, 0, 0, 0, 0, "", "", "", ""},
    {"mov rax, rbx", {0x48, 0x89, 0xD8}, false, 0, 0, 0, 0, "", "", "", ""},
};

// Writes the set as flag names, each followed by a blank, or "" for an empty set.
std::string SetText(const zan_flag_bits* set) {
  char buf[128];
  zan_flag_set_write(set, buf, sizeof buf);
  return buf;
}

// For each case the action pairs, the three sets, the printed record and the append behaviour of
// the printer are compared with the table.
TEST(FlagRecords, TheDecodedRecordTellsWhichFlagsAreReadWrittenAndLeftUndefined) {
  for (const FlagCase& c : kFlags) {
    SCOPED_TRACE(c.text);
    zan_decoded_inst_s d;
    ASSERT_EQ(Decode(&d, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, c.bytes), ZAN_ERROR_NONE);
    ASSERT_EQ(Text(d, ZAN_SYNTAX_DEST_FIRST, 0), c.text);
    const zan_inst_flags* r = zan_decoded_inst_flags_record(&d);
    // has_flags answers 1 exactly when a record exists, as for the shift by 0 and mov, which have
    // none.
    EXPECT_EQ(zan_decoded_inst_has_flags(&d), c.has_record ? 1u : 0u);
    if (!c.has_record) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(zan_inst_flags_reads_flags(r), c.reads);
    EXPECT_EQ(zan_inst_flags_writes_flags(r), c.writes);
    EXPECT_EQ(zan_inst_flags_must_write(r), c.must_write);
    EXPECT_EQ(zan_inst_flags_may_write(r), c.may_write);
    std::string actions;
    for (uint32_t i = 0; i < zan_inst_flags_action_count(r); ++i) {
      const zan_flag_action_pair* pair = zan_inst_flags_action(r, i);
      char text[32];
      zan_flag_action_write(pair, text, sizeof text);
      actions += (i > 0 ? " " : "") + std::string(text);
      const uint32_t action = zan_flag_action_action(pair);
      const uint32_t flag = zan_flag_action_flag(pair);
      ASSERT_GT(flag, static_cast<uint32_t>(ZAN_FLAG_INVALID));
      ASSERT_LT(flag, static_cast<uint32_t>(ZAN_FLAG_LAST));
      // Each pair's text starts with its flag's name, for example "cf-tst" with "cf".
      EXPECT_EQ(std::string(text).rfind(zan_flag_enum2str(flag), 0), 0u) << text;
      // TST pairs belong in the read set and every other action in the written set. stc's cf-1 is
      // a write, found in "cf ".
      const zan_flag_bits* set =
          action == ZAN_FLAG_ACTION_TST ? zan_inst_flags_read_set(r) : zan_inst_flags_written_set(r);
      // zan_flag_set_masks is indexed by flag number and picks that flag's bit from the set value.
      EXPECT_NE(zan_flag_set_value(set) & zan_flag_set_masks[flag], 0u) << text << " is not in its set";
      EXPECT_EQ(zan_flag_action_is_invalid(action), 0u);
      EXPECT_EQ(zan_flag_action_reads_flag(pair), action == ZAN_FLAG_ACTION_TST ? 1u : 0u) << text;
      EXPECT_EQ(zan_flag_action_writes_flag(pair), action != ZAN_FLAG_ACTION_TST ? 1u : 0u) << text;
    }
    EXPECT_EQ(actions, c.actions);
    EXPECT_EQ(SetText(zan_inst_flags_read_set(r)), c.read_set);
    EXPECT_EQ(SetText(zan_inst_flags_written_set(r)), c.written_set);
    EXPECT_EQ(SetText(zan_inst_flags_undefined_set(r)), c.undefined_set);
    // Undefined flags are always among the written ones. For shl eax, cl, "of af " lies inside "of
    // sf zf af pf cf ".
    EXPECT_EQ(zan_flag_set_subset(zan_inst_flags_undefined_set(r), zan_inst_flags_written_set(r)), 1u);

    // Zero-initialised because the printer appends to the text already in the buffer.
    char printed[512] = "";  // the record's text is appended
    zan_inst_flags_print(r, printed, sizeof printed);
    // The undefined set is not part of the printed text. For stc this gives "MUST-WRITE
    // cf-1\n\tFlags read: \n\tFlags written: cf ".
    const std::string want = std::string(c.must_write ? "MUST-WRITE " : "") + (c.may_write ? "MAY-WRITE " : "") +
                             c.actions + "\n\tFlags read: " + c.read_set + "\n\tFlags written: " + c.written_set;
    EXPECT_EQ(printed, want);

    // It appends after the text already there; the room is what is free after that text.
    char appended[512] = "flags: ";
    // The size passed is the room left after "flags: " (7 chars): 512 - 7 = 505. The return value
    // is that room minus what was written.
    const int32_t room = zan_inst_flags_print(r, appended, sizeof appended - 7);
    EXPECT_EQ(appended, "flags: " + want);
    EXPECT_EQ(room, static_cast<int32_t>(sizeof appended - 7 - want.size()));
  }
}

// Flag set values use EFLAGS bit positions: CF 0, PF 2, AF 4, ZF 6, SF 7, OF 11.
TEST(FlagRecords, FlagSetValuesFollowTheEflagsLayout) {
  zan_decoded_inst_s d;
  ASSERT_EQ(Decode(&d, ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B, {0x48, 0x11, 0xD8}), ZAN_ERROR_NONE);
  const zan_inst_flags* r = zan_decoded_inst_flags_record(&d);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(zan_flag_set_value(zan_inst_flags_read_set(r)), 0x1u);       // cf
  // 0x800 + 0x80 + 0x40 + 0x10 + 0x4 + 0x1 = 0x8D5.
  EXPECT_EQ(zan_flag_set_value(zan_inst_flags_written_set(r)), 0x8D5u);  // of sf zf af pf cf
  EXPECT_EQ(zan_flag_set_value(zan_inst_flags_undefined_set(r)), 0x0u);
  // adc reads cf and writes it too, so read ⊆ written, while the written set has flags the read
  // set lacks.
  EXPECT_EQ(zan_flag_set_subset(zan_inst_flags_read_set(r), zan_inst_flags_written_set(r)), 1u);
  EXPECT_EQ(zan_flag_set_subset(zan_inst_flags_written_set(r), zan_inst_flags_read_set(r)), 0u);
}

// ---- Branch targets ----

// objdump names the architecture by the machine mode.
const char* ObjdumpMachine(uint32_t mode) {
  // The mode numbers 2 and 4 (32-bit compatibility and legacy) map to i386, and any other mode
  // except 64-bit maps to i8086.
  switch (mode) {
    case ZAN_MACHINE_MODE_LONG_64: return "i386:x86-64";
    case ZAN_MACHINE_MODE_LONG_COMPAT_32:
    case ZAN_MACHINE_MODE_LEGACY_32: return "i386";
    default: return "i8086";
  }
}

// One branch decoded at `address` in a given mode, with the dest-first text expected from the
// formatter.
struct BranchCase {
  const char* what;
  uint32_t mode;
  uint32_t stack;
  uint64_t address;
  std::vector<uint8_t> bytes;
  const char* text;
  // objdump cuts the target of a 16- or 32-bit displacement to the operand size, but not that of an
  // 8-bit one, which the processor cuts all the same: those cases are stated here alone.
  bool objdump_agrees;
};

// Worked example for the first row: 66 E9 33 65 is 4 bytes, so the next ip is 0xC996. Adding
// 0x6533 gives 0x12EC9, and the 16-bit cut gives 0x2EC9. With rel8, 0xFFF3 + 0x70 = 0x10063 is cut
// to 0x63.
const BranchCase kBranches[] = {
    // 32-bit code with the operand-size prefix: the instruction pointer keeps its low 16 bits.
    {"jmp rel16", 2, 4, 0xC992, {0x66, 0xE9, 0x33, 0x65}, "jmp 0x2ec9", true},
    {"call rel16", 2, 4, 0xC992, {0x66, 0xE8, 0x33, 0x65}, "call 0x2ec9", true},
    {"jnz rel16", 2, 4, 0xC992, {0x66, 0x0F, 0x85, 0x33, 0x65}, "jnz 0x2eca", true},
    {"xbegin rel16", 2, 4, 0xC992, {0x66, 0xC7, 0xF8, 0x33, 0x65}, "xbegin 0x2eca", true},
    {"jmp rel16 below address 0", 2, 4, 0x100, {0x66, 0xE9, 0x00, 0x80}, "jmp 0x8104", true},
    {"jmp rel16, legacy 32-bit mode", 4, 4, 0xC992, {0x66, 0xE9, 0x33, 0x65}, "jmp 0x2ec9", true},
    {"jnz rel8", 2, 4, 0xFFF0, {0x66, 0x75, 0x70}, "jnz 0x63", false},
    {"loop", 2, 4, 0xFFF0, {0x66, 0xE2, 0x70}, "loop 0x63", false},
    {"loope", 2, 4, 0xFFF0, {0x66, 0xE1, 0x70}, "loope 0x63", false},
    {"loopne", 2, 4, 0xFFF0, {0x66, 0xE0, 0x70}, "loopne 0x63", false},
    {"jecxz", 2, 4, 0xFFF0, {0x66, 0xE3, 0x70}, "jecxz 0x63", false},
    // 32-bit operand size: the whole 32-bit sum, as before.
    {"jmp rel32 past 64 KiB", 2, 4, 0xC992, {0xE9, 0x33, 0x65, 0x00, 0x00}, "jmp 0x12eca", true},
    {"jcxz: the address size picks the counter, not the target width",
     2,
     4,
     0xFFF0,
     {0x67, 0xE3, 0x70},
     "addr16 jcxz 0x10063",
     true},
    {"jnz rel8 past 4 GiB", 2, 4, 0xFFFFFFF0, {0x75, 0x70}, "jnz 0x62", true},
    // 16-bit code: 16-bit operand size unless 66 says 32.
    {"jmp rel16, 16-bit code", 3, 2, 0xC992, {0xE9, 0x33, 0x65}, "jmp 0x2ec8", true},
    {"call rel16 past 64 KiB", 3, 2, 0x8000, {0xE8, 0x00, 0x80}, "call 0x3", true},
    {"jmp rel16, legacy 16-bit mode", 5, 2, 0xC992, {0xE9, 0x33, 0x65}, "jmp 0x2ec8", true},
    {"jmp rel32 with 66, 16-bit code", 3, 2, 0xC992, {0x66, 0xE9, 0x33, 0x65, 0x00, 0x00}, "jmp 0x12ecb", true},
    {"jnz rel8, 16-bit code", 3, 2, 0xFFF0, {0x75, 0x70}, "jnz 0x62", false},
    {"jmp rel8 below address 0, 16-bit code", 3, 2, 0x10, {0xEB, 0x80}, "jmp 0xff92", false},
    {"jmp rel8 below address 0, real mode", 6, 2, 0x10, {0xEB, 0x80}, "jmp 0xff92", false},
    {"loop, 16-bit code", 3, 2, 0xFFF0, {0xE2, 0x70}, "loop 0x62", false},
    // 64-bit code keeps the full 64-bit sum.
    {"jmp rel8 below address 0, 64-bit code", 1, 8, 0x10, {0xEB, 0x80}, "jmp 0xffffffffffffff92", true},
    {"jnz rel8 past 64 KiB, 64-bit code", 1, 8, 0xFFF0, {0x75, 0x70}, "jnz 0x10062", true},
    {"jmp rel32 past 4 GiB, 64-bit code", 1, 8, 0xFFFFFFF0, {0xE9, 0x33, 0x65, 0x00, 0x00}, "jmp 0x100006528", true},
};

// The text after the last blank, or the whole text if it has none. "addr16 jcxz 0x10063" gives
// "0x10063".
std::string LastWord(const std::string& text) {
  const size_t blank = text.find_last_of(' ');
  return blank == std::string::npos ? text : text.substr(blank + 1);
}

// objdump's text of the one instruction in `bytes` placed at `address`; empty when it fails.
std::string ObjdumpText(const BranchCase& c) {
  // The process id in the name keeps runs of this binary going at the same time from sharing one
  // file.
  const std::string file = std::string(TOLM_BINARY_DIR) + "/public_api_branch." + std::to_string(getpid()) + ".bin";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
  }
  char vma[32];
  // --adjust-vma shifts objdump's addresses so the bytes sit at the case's address, as the
  // formatter assumes.
  std::snprintf(vma, sizeof vma, "0x%llx", static_cast<unsigned long long>(c.address));
  const std::string command = std::string("objdump -D -b binary -m ") + ObjdumpMachine(c.mode) +
                              " --adjust-vma=" + vma + " " + file + " 2>/dev/null";
  std::string listing;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) listing.append(buf, n);
    pclose(p);
  }
  std::remove(file.c_str());
  std::smatch m;
  // Finds the first listing line of the form address, colon, tab, hex byte pairs, tab. It captures
  // the rest, the instruction text, and returns "" if objdump printed no such line.
  if (!std::regex_search(listing, m, std::regex(R"(\n\s*[0-9a-f]+:\t(?:[0-9a-f]{2} )+\s*\t([^\n]*))"))) return "";
  return m[1];
}

bool HaveObjdump() {
  FILE* p = popen("objdump --version 2>/dev/null", "r");
  if (p == nullptr) return false;
  char buf[64];
  const bool read = fread(buf, 1, sizeof buf, p) > 0;
  // True only when objdump ran, exited with status 0 and printed something.
  return pclose(p) == 0 && read;
}

// The AT&T text is compared only by its last word, the target, since its mnemonic and operand
// order differ from dest-first.
TEST(BranchTargets, OutsideSixtyFourBitModeTheTargetIsCutToTheOperandSize) {
  for (const BranchCase& c : kBranches) {
    SCOPED_TRACE(c.what);
    zan_decoded_inst_s d;
    ASSERT_EQ(Decode(&d, c.mode, c.stack, c.bytes), ZAN_ERROR_NONE);
    ASSERT_EQ(zan_decoded_inst_get_length(&d), c.bytes.size());
    const std::string text = Text(d, ZAN_SYNTAX_DEST_FIRST, c.address);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(LastWord(Text(d, ZAN_SYNTAX_ATT, c.address)), LastWord(c.text)) << "the AT&T text's target";
  }
}

// Only rows whose objdump_agrees flag is set are compared, and only by their target.
TEST(BranchTargets, ObjdumpPrintsTheSameTargets) {
  if (!HaveObjdump()) {
    // With TOLM_REQUIRE_GNU_TOOLS set, a missing objdump fails the test instead of skipping it.
    if (std::getenv("TOLM_REQUIRE_GNU_TOOLS") != nullptr) FAIL() << "objdump is needed (scripts/deps.sh installs it)";
    GTEST_SKIP() << "objdump is needed";
  }
  for (const BranchCase& c : kBranches) {
    if (!c.objdump_agrees) continue;
    SCOPED_TRACE(c.what);
    const std::string listed = ObjdumpText(c);
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(LastWord(listed), LastWord(c.text)) << "objdump: " << listed;
  }
}

// The symbol callback is asked about the address the branch lands at.
int32_t RecordAddress(uint64_t address, char* symbol, uint32_t symbol_size, uint64_t* offset, void* context) {
  *static_cast<uint64_t*>(context) = address;
  // The test reads only the address recorded through `context`. The symbol text and the 0 offset
  // just give the formatter something to print.
  std::snprintf(symbol, symbol_size, "here");
  *offset = 0;
  return 1;
}

// Row 3 works out as: EB 80 at 0x10, next ip 0x12, minus 0x80 gives -0x6E. That is 0xFFFFFF92 at
// 32-bit operand size, 0xFF92 in 16-bit code, and the full 64-bit value in 64-bit mode.
TEST(BranchTargets, TheSymbolCallbackIsAskedAboutTheCutTarget) {
  const struct {
    uint32_t mode, stack;
    uint64_t address;
    std::vector<uint8_t> bytes;
    uint64_t target;
  } cases[] = {
      {2, 4, 0xC992, {0x66, 0xE9, 0x33, 0x65}, 0x2EC9},
      {3, 2, 0x10, {0xEB, 0x80}, 0xFF92},
      {2, 4, 0x10, {0xEB, 0x80}, 0xFFFFFF92},
      {1, 8, 0x10, {0xEB, 0x80}, 0xFFFFFFFFFFFFFF92},
  };
  for (const auto& c : cases) {
    zan_decoded_inst_s d;
    ASSERT_EQ(Decode(&d, c.mode, c.stack, c.bytes), ZAN_ERROR_NONE);
    uint64_t asked = 0;
    char buf[128];
    // `asked` is passed as the context pointer, so RecordAddress stores in it the target the
    // formatter asked about.
    zan_format_with_callback(ZAN_SYNTAX_DEST_FIRST, &d, buf, sizeof buf, c.address, &asked, RecordAddress);
    EXPECT_EQ(asked, c.target) << buf;
  }
}

}  // namespace
