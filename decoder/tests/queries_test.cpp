// Queries of a decoded instruction over hand-filled records.
#include <gtest/gtest.h>

#include "zan/zan.h"

namespace {

class Queries : public ::testing::Test {
 protected:
  // Runs before every test, so each test starts from an all-zero record and any field it does not
  // set reads as zero.
  void SetUp() override {
    zan_tables_init();
    zan_decoded_inst_zero(&r);
  }
  // Shortcut to the operand storage inside the record, which the zan_storage_set_* writers take
  // instead of the whole record.
  zan_operand_storage_s* s() { return &r._operands; }
  zan_decoded_inst_s r;
};

// Each row lists the expected answer for action values 0 to 8, LAST included, and the loop also
// feeds 9 and UINT32_MAX to show that values past the enum answer 0 rather than reading outside a
// table.
TEST(ActionSets, Members) {
  // Rows: INVALID, RW, R, W, RCW, CW, CRW, CR, LAST.
  const struct {
    uint32_t (*test)(uint32_t);
    const char* name;
    uint8_t members[9];
  } sets[] = {
      {zan_action_is_read, "read", {0, 1, 1, 0, 1, 0, 1, 1, 0}},
      {zan_action_is_read_only, "read only", {0, 0, 1, 0, 0, 0, 0, 1, 0}},
      {zan_action_is_written, "written", {0, 1, 0, 1, 1, 1, 1, 0, 0}},
      {zan_action_is_written_only, "written only", {0, 0, 0, 1, 0, 1, 0, 0, 0}},
      {zan_action_is_read_and_written, "read and written", {0, 1, 0, 0, 1, 0, 1, 0, 0}},
      {zan_action_is_conditional_read, "conditional read", {0, 0, 0, 0, 0, 0, 1, 1, 0}},
      {zan_action_is_conditional_write, "conditional write", {0, 0, 0, 0, 1, 1, 0, 0, 0}},
  };
  // The member columns are indexed by the raw enum value, so this pins the order at compile time:
  // a reordered enum would otherwise make the columns test the wrong actions.
  static_assert(ZAN_OPERAND_ACTION_RCW == 4 && ZAN_OPERAND_ACTION_CR == 7);
  for (const auto& set : sets) {
    for (uint32_t a = 0; a < 9; ++a) EXPECT_EQ(set.test(a), set.members[a]) << set.name << " " << a;
    EXPECT_EQ(set.test(9), 0u) << set.name;
    EXPECT_EQ(set.test(UINT32_MAX), 0u) << set.name;
  }
}

TEST_F(Queries, RegisterByOperandRow) {
  const uint32_t reg_rows[] = {ZAN_OPERAND_BASE0, ZAN_OPERAND_BASE1, ZAN_OPERAND_INDEX, ZAN_OPERAND_REG0,
                               ZAN_OPERAND_REG1,  ZAN_OPERAND_REG2,  ZAN_OPERAND_REG3,  ZAN_OPERAND_REG4,
                               ZAN_OPERAND_REG5,  ZAN_OPERAND_REG6,  ZAN_OPERAND_REG7,  ZAN_OPERAND_REG8,
                               ZAN_OPERAND_SEG0,  ZAN_OPERAND_SEG1};
  // Each row holds row + 100, so a returned value names the row it came from; for example, asking
  // for REG0 must answer ZAN_OPERAND_REG0 + 100.
  for (uint32_t row = 0; row <= ZAN_OPERAND_LAST; ++row) zan_operand_set_generic(&r, row, row + 100);
  for (uint32_t row : reg_rows) EXPECT_EQ(zan_decoded_inst_get_reg(&r, row), row + 100) << row;
  // These rows hold row + 100 like the rest, yet answer 0: only the base, index, REG0 to REG8 and
  // segment rows count as registers, and 125 and 1000 lie outside the rows.
  for (uint32_t row : {0u, uint32_t{ZAN_OPERAND_OUTREG}, uint32_t{ZAN_OPERAND_ICLASS},
                       uint32_t{ZAN_OPERAND_MEM0}, 125u, 1000u})
    EXPECT_EQ(zan_decoded_inst_get_reg(&r, row), 0u) << row;
}

TEST_F(Queries, MemoryOperandsAndScale) {
  EXPECT_EQ(zan_decoded_inst_get_scale(&r, 0), 0u);  // as stored, unlike the operand-values scale
  EXPECT_EQ(zan_decoded_inst_get_scale(&r, 1), 1u);  // even without a second memory operand
  EXPECT_EQ(zan_decoded_inst_get_scale(&r, 2), 0u);
  zan_decoded_inst_set_scale(&r, 4);
  EXPECT_EQ(zan_decoded_inst_get_scale(&r, 0), 4u);
  zan_storage_set_mem0(s(), 1);
  zan_storage_set_mem1(s(), 1);
  zan_storage_set_agen(s(), 1);
  // The count adds mem0, mem1 and agen, one each, giving 3.
  EXPECT_EQ(zan_decoded_inst_number_of_memory_operands(&r), 3u);  // address generation counts here
  zan_storage_set_base1(s(), ZAN_REG_RSI);
  EXPECT_EQ(zan_decoded_inst_get_base_reg(&r, 1), ZAN_REG_RSI);
  EXPECT_EQ(zan_decoded_inst_get_index_reg(&r, 1), ZAN_REG_INVALID);
}

TEST_F(Queries, Modes) {
  // Mode codes 0, 1 and 2 give 16, 32 and 64 bits, and code 3 answers 16 like code 0.
  const uint32_t bits[] = {16, 32, 64, 16};
  for (uint32_t code = 0; code < 4; ++code) {
    zan_storage_set_mode(s(), code);
    zan_storage_set_smode(s(), code);
    EXPECT_EQ(zan_decoded_inst_machine_mode_bits(&r), bits[code]);
    EXPECT_EQ(zan_decoded_inst_get_stack_address_mode_bits(&r), bits[code]);
  }
  zan_storage_set_modrm_byte(s(), 0xC1);
  zan_storage_set_nprefixes(s(), 3);
  EXPECT_EQ(zan_decoded_inst_get_modrm(&r), 0xC1u);
  EXPECT_EQ(zan_decoded_inst_get_nprefixes(&r), 3u);
}

TEST_F(Queries, VectorLength) {
  zan_storage_set_vl(s(), 1);
  EXPECT_EQ(zan_decoded_inst_vector_length_bits(&r), 0u);  // legacy, SSE included
  const struct {
    uint32_t vexvalid, vl, bits;
  } cases[] = {{1, 0, 128}, {1, 1, 256}, {2, 2, 512}, {3, 0, 128}, {2, 200, 0}};
  for (const auto& c : cases) {
    zan_storage_set_vexvalid(s(), c.vexvalid);
    zan_storage_set_vl(s(), c.vl);
    EXPECT_EQ(zan_decoded_inst_vector_length_bits(&r), c.bits) << c.vexvalid << "/" << c.vl;
  }
}

TEST_F(Queries, Masking) {
  const struct {
    uint32_t mask, zeroing, masking, merging, zero;
  } cases[] = {{0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 0, 1, 1, 0}, {7, 1, 1, 0, 1}};
  for (const auto& c : cases) {
    zan_storage_set_mask(s(), c.mask);
    zan_storage_set_zeroing(s(), c.zeroing);
    EXPECT_EQ(zan_decoded_inst_masking(&r), c.masking);
    EXPECT_EQ(zan_decoded_inst_merging(&r), c.merging);
    EXPECT_EQ(zan_decoded_inst_zeroing(&r), c.zero);
  }
}

TEST_F(Queries, Immediates) {
  zan_decoded_inst_set_uimm_bits(&r, 0x100000001ull, 64);
  EXPECT_EQ(zan_decoded_inst_get_signed_immediate(&r), 1);  // low 32 bits
  EXPECT_EQ(zan_decoded_inst_get_unsigned_immediate(&r), 0x100000001ull);
  EXPECT_EQ(zan_decoded_inst_imm_bytes(&r), 8u);
  // The width argument here is in bytes: 1 byte reads back as 8 bits.
  zan_decoded_inst_set_simm(&r, -128, 1);
  EXPECT_EQ(zan_decoded_inst_get_signed_immediate(&r), -128);
  EXPECT_EQ(zan_decoded_inst_imm_bits(&r), 8u);
  EXPECT_EQ(zan_decoded_inst_imm_is_signed(&r), 1u);
}

TEST_F(Queries, Displacements) {
  // A 4-byte displacement reports 32 bits, while memory operand 1 was never given one and answers
  // 0 value and 0 bits.
  zan_decoded_inst_set_mem_disp(&r, -300, 4);
  EXPECT_EQ(zan_decoded_inst_get_mem_disp(&r, 0), -300);
  EXPECT_EQ(zan_decoded_inst_get_mem_disp(&r, 1), 0);
  EXPECT_EQ(zan_decoded_inst_mem_disp_bits(&r, 0), 32u);
  EXPECT_EQ(zan_decoded_inst_mem_disp_bytes(&r, 0), 4u);
  EXPECT_EQ(zan_decoded_inst_mem_disp_bits(&r, 1), 0u);

  // The record is zeroed again so that the memory displacement set above does not linger when the
  // branch fields are read.
  zan_decoded_inst_zero(&r);
  zan_decoded_inst_set_branch_disp_bits(&r, -2, 8);
  EXPECT_EQ(zan_decoded_inst_get_branch_disp(&r), -2);
  EXPECT_EQ(zan_decoded_inst_branch_disp_bits(&r), 8u);
  EXPECT_EQ(zan_decoded_inst_branch_disp_bytes(&r), 1u);
  EXPECT_EQ(zan_decoded_inst_get_mem_disp(&r, 0), 0);  // a branch displacement is not a memory one
}

TEST_F(Queries, ShiftCountIsMaskedByOperandSize) {
  const struct {
    uint32_t eosz;
    uint64_t count;
    uint32_t masked;
  } cases[] = {{2, 33, 1}, {3, 33, 33}, {3, 0x40, 0}, {1, 0x1F, 0x1F}, {0, 0xFF, 0x1F}, {2, 0, 0}};
  for (const auto& c : cases) {
    zan_storage_set_eosz(s(), c.eosz);
    zan_storage_set_uimm0(s(), c.count);
    EXPECT_EQ(zan_decoded_inst_flags_shift_count(&r), c.masked) << c.eosz << "/" << c.count;
  }
}

}  // namespace
