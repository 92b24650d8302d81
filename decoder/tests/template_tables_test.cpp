// Template, operand-template, attribute and flag-record tables and their text forms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "internal/templates.h"
#include "zan/enums.h"

namespace {

// Entry 0 is the template a miss points at: no operands, iform 0, flag index 0, and none of
// attributes 0 to 127, which span both attribute words. Its _cpl is 3.
TEST(TemplateTable, InvalidTemplateIsEmpty) {
  const zan_inst_s* t = zan_inst_table_base();
  EXPECT_EQ(zan_inst_noperands(t), 0u);
  EXPECT_EQ(zan_inst_iform_enum(t), 0u);
  EXPECT_EQ(t->_cpl, 3u);
  EXPECT_EQ(t->_flag_info_index, 0u);
  for (uint32_t a = 0; a < 128; ++a) EXPECT_EQ(zan_inst_has_attribute(t, a), 0u) << a;
}

// Entry 205 is the template the 01 register lookup gives: ADD with three operands. The first is
// read and written, and the third is suppressed and only written.
TEST(TemplateTable, AddRegisterFormRows) {
  const zan_inst_s* t = &zan_template_table[205];
  EXPECT_STREQ(zan_iform_enum_t2str(zan_inst_iform_enum(t)), "ADD_GPRv_GPRv_01");
  ASSERT_EQ(zan_inst_noperands(t), 3u);
  EXPECT_EQ(t->_flag_info_index, 26u);
  EXPECT_EQ(zan_inst_has_attribute(t, 69), 1u);
  const zan_operand_s* o0 = zan_inst_operand(t, 0);
  EXPECT_EQ(zan_operand_rw(o0), static_cast<uint32_t>(ZAN_OPERAND_ACTION_RW));
  EXPECT_EQ(zan_operand_nonterminal(o0), static_cast<uint32_t>(ZAN_NONTERMINAL_GPRV_B));
  EXPECT_EQ(zan_operand_is_register_like(o0), 1u);
  EXPECT_EQ(zan_operand_read_and_written(o0), 1u);
  const zan_operand_s* o2 = zan_inst_operand(t, 2);
  EXPECT_EQ(zan_operand_visibility(o2), static_cast<uint32_t>(ZAN_OPVIS_SUPPRESSED));
  EXPECT_EQ(zan_operand_written_only(o2), 1u);
}

// Attribute n sits in word n / 64 at bit n % 64, so 77 is bit 13 of words[1]. 64 is unset here,
// and 200, past both words, answers 0.
TEST(TemplateTable, AttributeAbove63IsInTheSecondWord) {
  // STACKPUSH0 (77) of PUSH_GPRv_50 sits in the second word
  const zan_inst_s* t = &zan_template_table[1564];
  uint64_t words[2];
  zan_inst_get_attributes(t, words);
  EXPECT_EQ(words[1] >> (77 - 64) & 1, 1u);
  EXPECT_EQ(zan_inst_has_attribute(t, 77), 1u);
  EXPECT_EQ(zan_inst_has_attribute(t, 36), 1u);
  EXPECT_EQ(zan_inst_has_attribute(t, 64), 0u);
  EXPECT_EQ(zan_inst_has_attribute(t, 200), 0u);
}

// With _flag_complex set, _flag_info_index 6 is read here as a row of zan_complex_flags_table
// instead of zan_inst_flags_table.
TEST(TemplateTable, ShiftByImmediateNamesAComplexRecord) {
  const zan_inst_s* t = &zan_template_table[482];
  EXPECT_EQ(t->_flag_complex, 1u);
  ASSERT_EQ(t->_flag_info_index, 6u);
  const zan_complex_flags& c = zan_complex_flags_table[6];
  EXPECT_EQ(c.selector, 2u);
  EXPECT_EQ(c.count0, 0u);
  EXPECT_EQ(c.count1, 70u);
  EXPECT_EQ(c.count_large, 71u);
}

TEST(OperandTemplatePrint, NamesEveryPart) {
  const zan_inst_s* lea = &zan_template_table[1750];
  char buf[100];
  zan_operand_template_print(zan_inst_operand(lea, 1), buf, sizeof buf);
  EXPECT_STREQ(buf, "AGEN/R/PSEUDO/EXPLICIT/IMM_CONST/1");
  zan_operand_template_print(zan_inst_operand(lea, 0), buf, sizeof buf);
  EXPECT_STREQ(buf, "REG0/W/V/EXPLICIT/NT_LOOKUP_FN/GPRV_R");
  // a short buffer keeps the text inside its room
  char small[12];
  std::memset(small, 'x', sizeof small);
  zan_operand_template_print(zan_inst_operand(lea, 1), small, sizeof small);
  EXPECT_LT(std::strlen(small), sizeof small);
}

// Record 1 prints MUST-WRITE, each flag-action pair, then the read and written sets with a space
// after each name. Its undefined set holds bits 28, 30 and 31: one each for fc0, fc2 and fc3, the
// flags whose action is u.
TEST(FlagRecords, RecordOneText) {
  const zan_inst_flags* r = &zan_inst_flags_table[1];
  EXPECT_EQ(zan_inst_flags_action_count(r), 5u);
  EXPECT_EQ(zan_inst_flags_must_write(r), 1u);
  EXPECT_EQ(zan_inst_flags_reads_flags(r), 1u);
  char buf[300] = "";
  zan_inst_flags_print(r, buf, sizeof buf);
  EXPECT_EQ(std::string(buf),
            "MUST-WRITE zf-tst fc0-u fc1-mod fc2-u fc3-u\n\tFlags read: zf \n\tFlags written: fc0 fc1 fc2 fc3 ");
  EXPECT_EQ(zan_inst_flags_undefined_set(r)->value, (1u << 28) | (1u << 30) | (1u << 31));
}

// The empty record prints only the two headings. A set prints each named bit with a trailing
// space, and an empty set prints nothing.
TEST(FlagRecords, EmptyRecordAndSets) {
  char buf[100] = "";
  zan_inst_flags_print(&zan_inst_flags_table[0], buf, sizeof buf);
  EXPECT_EQ(std::string(buf), "\n\tFlags read: \n\tFlags written: ");
  zan_flag_bits iopl{1u << 13};
  zan_flag_set_write(&iopl, buf, sizeof buf);
  EXPECT_STREQ(buf, "iopl ");
  zan_flag_bits none{0};
  zan_flag_set_write(&none, buf, sizeof buf);
  EXPECT_STREQ(buf, "");
  zan_flag_bits any{0x8c5};
  // The empty set is a subset of any set, but a nonempty set is not a subset of the empty one.
  EXPECT_EQ(zan_flag_set_subset(&none, &any), 1u);
  EXPECT_EQ(zan_flag_set_subset(&any, &none), 0u);
  zan_flag_action_pair bare{ZAN_FLAG_ZF, ZAN_FLAG_ACTION_INVALID};
  // A pair with the INVALID action prints the flag name alone, with no action suffix.
  zan_flag_action_write(&bare, buf, sizeof buf);
  EXPECT_STREQ(buf, "zf");
}

// Every simple record's sets agree with its pairs: tested flags read, other actions written,
// "u" undefined.
TEST(FlagRecords, SetsAgreeWithPairs) {
  for (unsigned r = 0; r < zan_inst_flags_table_rows; ++r) {
    const zan_inst_flags* f = &zan_inst_flags_table[r];
    // No record may be both may-write and must-write.
    EXPECT_FALSE(f->may_write && f->must_write) << r;
    uint32_t read = 0, written = 0, undef = 0;
    for (uint32_t i = 0; i < f->action_count; ++i) {
      const zan_flag_action_pair* p = zan_inst_flags_action(f, i);
      // Indexed by a pair's flag number, this gives that flag's bits in a set. Entry 0 is empty
      // and one entry is two bits wide.
      static const uint32_t bits[] = {0, 1u << 11, 1u << 7, 1u << 6, 1u << 4, 1u << 2, 1u << 0, 1u << 10,
                                      1u << 19, 3u << 12, 1u << 9, 1u << 18, 1u << 17, 1u << 16, 1u << 14,
                                      1u << 8, 1u << 21, 1u << 20, 1u << 28, 1u << 29, 1u << 30, 1u << 31};
      const uint32_t b = bits[p->flag];
      if (zan_flag_action_reads_flag(p)) read |= b;
      if (zan_flag_action_writes_flag(p)) written |= b;
      // Only action U counts as undefined. A flag can be both written and undefined, as fc0 is in
      // record 1.
      if (p->action == ZAN_FLAG_ACTION_U) undef |= b;
    }
    EXPECT_EQ(f->read.value, read) << r;
    EXPECT_EQ(f->written.value, written) << r;
    EXPECT_EQ(f->undefined.value, undef) << r;
  }
}

// Iform numbers run to 6049. At 6050 the info lookup gives null, the category 0 and the mnemonic
// "unknown".
TEST(IformRows, LookupsStopAtTheLastForm) {
  EXPECT_NE(zan_iform_info_lookup(6049), nullptr);
  EXPECT_EQ(zan_iform_info_lookup(6050), nullptr);
  EXPECT_EQ(zan_iform_to_category(6050), 0u);
  EXPECT_STREQ(zan_iform_mnemonic(6050, 0), "unknown");
  EXPECT_EQ(zan_iform_to_iclass(39), static_cast<uint32_t>(ZAN_ICLASS_ADD));
  EXPECT_EQ(zan_iform_to_category(39), 11u);
  EXPECT_EQ(zan_iform_isa_set(39), 62u);
}

// Form 39 gives its dest-first mnemonic in upper case, while the LOCK form's is lower case. The
// far forms spell out far in dest-first text and take an l prefix in AT&T text.
TEST(IformRows, MnemonicPairs) {
  const uint32_t add_lock = zan_inst_iform_enum(&zan_template_table[1820]);  // ADD_LOCK_MEMv_GPRv
  EXPECT_STREQ(zan_iform_dest_first_mnemonic(add_lock), "add");
  EXPECT_STREQ(zan_iform_dest_first_mnemonic(39), "ADD");
  const uint32_t jmp_far = zan_inst_iform_enum(&zan_template_table[1888]);  // JMP_FAR_MEMp2
  EXPECT_STREQ(zan_iform_att_mnemonic(jmp_far), "ljmp");
  EXPECT_STREQ(zan_iform_dest_first_mnemonic(jmp_far), "jmp far");
  const uint32_t ret_far = zan_inst_iform_enum(&zan_template_table[902]);  // RET_FAR
  EXPECT_STREQ(zan_iform_dest_first_mnemonic(ret_far), "ret far");
  EXPECT_STREQ(zan_iform_att_mnemonic(ret_far), "lret");
}

// The iforms of an iclass are consecutive from its first iform, so each one in ADD's range maps
// back to ADD. NOP2 has no iforms and NOP has 28.
TEST(IformRows, IclassRanges) {
  const uint32_t add = ZAN_ICLASS_ADD;
  const uint32_t first = zan_iclass_first_iform_of(add);
  ASSERT_GT(zan_iclass_iform_count_of(add), 0u);
  for (uint32_t i = 0; i < zan_iclass_iform_count_of(add); ++i) EXPECT_EQ(zan_iform_to_iclass(first + i), add);
  EXPECT_EQ(zan_iclass_iform_count_of(ZAN_ICLASS_NOP2), 0u);
  EXPECT_EQ(zan_iclass_iform_count_of(ZAN_ICLASS_NOP), 28u);
}

}  // namespace
