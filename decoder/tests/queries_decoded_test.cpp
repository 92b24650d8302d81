// Queries that read the template, over instructions decoded from bytes.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "internal/templates.h"
#include "zan/decode.h"
#include "zan/zan.h"

namespace {

class DecodedQueries : public ::testing::Test {
 protected:
  void SetUp() override { zan_tables_init(); }

  // Decodes in 64-bit mode (or 32-bit) without a chip; the decode must succeed.
  void decode(std::initializer_list<uint8_t> bytes, uint32_t mode = 1) {
    buf.assign(bytes);
    zan_decoded_inst_zero(&r);
    zan_decoded_inst_set_mode(&r, mode, mode == 1 ? 8 : 4);
    ASSERT_EQ(zan_decode_bytes(&r, buf.data(), buf.size()), ZAN_ERROR_NONE);
    ASSERT_NE(r._inst, nullptr);
  }
  const char* iform_name() { return zan_iform_enum_t2str(zan_decoded_inst_get_iform_enum(&r)); }

  std::vector<uint8_t> buf;
  zan_decoded_inst_s r;
};

TEST_F(DecodedQueries, IdentityOfAnAdd) {
  decode({0x01, 0xC8});  // add eax, ecx
  EXPECT_STREQ(iform_name(), "ADD_GPRv_GPRv_01");
  EXPECT_EQ(zan_decoded_inst_get_iform_enum(&r), 39u);
  EXPECT_EQ(zan_decoded_inst_get_iclass(&r), ZAN_ICLASS_ADD);
  EXPECT_EQ(zan_decoded_inst_get_category(&r), 11u);
  EXPECT_EQ(zan_decoded_inst_get_extension(&r), 9u);
  EXPECT_EQ(zan_decoded_inst_isa_set_number(&r), 62u);
  EXPECT_EQ(zan_decoded_inst_allowed_on_chip(&r, ZAN_CHIP_KITE), 1u);
  EXPECT_EQ(zan_decoded_inst_get_operand_width(&r), 32u);
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 0), 32u);
  EXPECT_EQ(zan_decoded_inst_operand_bytes(&r, 1), 4u);
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 3), 0u);  // beyond the operand count
  EXPECT_EQ(zan_decoded_inst_operand_action(&r, 0), ZAN_OPERAND_ACTION_RW);
  EXPECT_EQ(zan_decoded_inst_operand_action(&r, 1), ZAN_OPERAND_ACTION_R);
  EXPECT_EQ(zan_decoded_inst_operand_action(&r, 9), ZAN_OPERAND_ACTION_INVALID);
  EXPECT_EQ(zan_decoded_inst_conditionally_writes(&r), 0u);
  EXPECT_EQ(zan_decoded_inst_number_of_memory_operands(&r), 0u);
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_has_flags(&r), 1u);
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), &zan_inst_flags_table[r._inst->_flag_info_index]);

  uint64_t attrs[2] = {1, 1};
  zan_decoded_inst_get_attributes(&r, attrs);
  uint64_t direct[2];
  zan_inst_get_attributes(r._inst, direct);
  EXPECT_EQ(attrs[0], direct[0]);
  EXPECT_EQ(attrs[1], direct[1]);
  for (uint32_t a = 0; a < 128; ++a)
    EXPECT_EQ(zan_decoded_inst_get_attribute(&r, a), (attrs[a / 64] >> (a % 64)) & 1) << a;
}

// The operands of the form in template order, as a user of the library reaches them: the storage
// row of each, whose register zan_decoded_inst_get_reg answers.
TEST_F(DecodedQueries, OperandNamesInTemplateOrder) {
  decode({0x01, 0xC8});  // add eax, ecx (and the flags it writes)
  ASSERT_EQ(zan_decoded_inst_noperands(&r), 3u);
  ASSERT_EQ(zan_decoded_inst_noperands(&r), zan_inst_noperands(r._inst));
  const zan_operand_enum_t names[] = {ZAN_OPERAND_REG0, ZAN_OPERAND_REG1, ZAN_OPERAND_REG2};
  const zan_reg_enum_t regs[] = {ZAN_REG_EAX, ZAN_REG_ECX, ZAN_REG_RFLAGS};
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(zan_decoded_inst_operand_name(&r, i), names[i]) << i;
    EXPECT_EQ(zan_decoded_inst_get_reg(&r, zan_decoded_inst_operand_name(&r, i)), regs[i]) << i;
  }
  EXPECT_EQ(zan_decoded_inst_operand_name(&r, 3), ZAN_OPERAND_INVALID);
  EXPECT_EQ(zan_decoded_inst_get_reg(&r, zan_decoded_inst_operand_name(&r, 3)), ZAN_REG_INVALID);

  decode({0x00, 0x08});  // add byte ptr [rax], cl: the memory operand has no register of its own
  EXPECT_EQ(zan_decoded_inst_operand_name(&r, 0), ZAN_OPERAND_MEM0);
  EXPECT_EQ(zan_decoded_inst_get_reg(&r, ZAN_OPERAND_MEM0), ZAN_REG_INVALID);
  EXPECT_EQ(zan_decoded_inst_operand_name(&r, 1), ZAN_OPERAND_REG0);

  zan_decoded_inst_s undecoded;
  zan_decoded_inst_zero(&undecoded);
  EXPECT_EQ(zan_decoded_inst_noperands(&undecoded), 0u);
  EXPECT_EQ(zan_decoded_inst_operand_name(&undecoded, 0), ZAN_OPERAND_INVALID);
}

TEST_F(DecodedQueries, OperandWidthFollowsTheOperandSize) {
  decode({0x48, 0x01, 0xC8});  // add rax, rcx
  EXPECT_EQ(zan_decoded_inst_get_operand_width(&r), 64u);
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 0), 64u);
  decode({0x66, 0x01, 0xC8});  // add ax, cx
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 1), 16u);
  decode({0x00, 0xC8});  // add al, cl: a byte operation
  EXPECT_EQ(zan_decoded_inst_get_operand_width(&r), 8u);
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 0), 8u);
}

TEST_F(DecodedQueries, MemoryDestination) {
  decode({0x00, 0x08});  // add byte ptr [rax], cl
  EXPECT_EQ(zan_decoded_inst_number_of_memory_operands(&r), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_written(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_written_only(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 1), 0u);
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 2), 0u);
  EXPECT_EQ(zan_decoded_inst_memop_operand_index(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 1), 0u);
  EXPECT_EQ(zan_decoded_inst_memop_address_width(&r, 0), 64u);
  decode({0x67, 0x01, 0x08});  // add dword ptr [eax], ecx
  EXPECT_EQ(zan_decoded_inst_memop_address_width(&r, 0), 32u);
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 0), 4u);
}

TEST_F(DecodedQueries, MemorySourceIsNotTheFirstOperand) {
  decode({0x03, 0x08});  // add ecx, dword ptr [rax]
  EXPECT_EQ(zan_decoded_inst_memop_operand_index(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_written(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 0), 4u);
}

TEST_F(DecodedQueries, StackOperandUsesTheStackWidth) {
  decode({0x50});  // push rax
  EXPECT_EQ(zan_decoded_inst_mem_written_only(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_memop_address_width(&r, 0), 64u);
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 0), 8u);
  decode({0x67, 0x50});  // an address-size prefix does not change the stack width
  EXPECT_EQ(zan_decoded_inst_memop_address_width(&r, 0), 64u);
}

TEST_F(DecodedQueries, AddressGeneration) {
  decode({0x48, 0x8D, 0x43, 0x08});  // lea rax, [rbx+8]
  EXPECT_STREQ(iform_name(), "LEA_GPRv_AGEN");
  EXPECT_EQ(zan_decoded_inst_number_of_memory_operands(&r), 1u);
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 1), 64u);  // the effective address width
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 0), 0u);       // nothing is accessed
  EXPECT_EQ(zan_decoded_inst_mem_operand_bytes(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_get_mem_disp(&r, 0), 8);
}

TEST_F(DecodedQueries, ShiftFlagRecordChosenByCount) {
  decode({0xC1, 0xE0, 0x01});  // shl eax, 1
  ASSERT_EQ(r._inst->_flag_complex, 1u);
  const zan_complex_flags& cx = zan_complex_flags_table[r._inst->_flag_info_index];
  ASSERT_EQ(cx.selector, 2u);
  const zan_inst_flags* count1 = &zan_inst_flags_table[cx.count1];
  const zan_inst_flags* larger = &zan_inst_flags_table[cx.count_large];
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), count1);

  decode({0xC1, 0xE0, 0x00});  // a count of 0 changes no flag
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), nullptr);
  EXPECT_EQ(zan_decoded_inst_has_flags(&r), 0u);
  decode({0xC1, 0xE0, 0x21});  // 33 at 32-bit operand size masks to 1
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), count1);
  decode({0x48, 0xC1, 0xE0, 0x21});  // 33 at 64-bit operand size stays 33
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), larger);
  decode({0xC1, 0xE0, 0x05});
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), larger);
  EXPECT_EQ(zan_decoded_inst_has_flags(&r), 1u);
}

TEST_F(DecodedQueries, DoubleShiftByAnImmediateFollowsTheCountToo) {
  decode({0x0F, 0xA4, 0xD8, 0x00});  // shld eax, ebx, 0 leaves the flags alone
  EXPECT_STREQ(iform_name(), "SHLD_GPRv_GPRv_IMMb");
  ASSERT_EQ(r._inst->_flag_complex, 1u);
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), nullptr);
  const zan_complex_flags& cx = zan_complex_flags_table[r._inst->_flag_info_index];
  decode({0x0F, 0xAC, 0x08, 0x01});  // shrd [rax], ecx, 1: the overflow flag is defined
  EXPECT_STREQ(iform_name(), "SHRD_MEMv_GPRv_IMMb");
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), &zan_inst_flags_table[cx.count1]);
  decode({0x0F, 0xAC, 0xC8, 0x07});  // shrd eax, ecx, 7
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), &zan_inst_flags_table[cx.count_large]);
  decode({0x0F, 0xA5, 0xD8});  // shld eax, ebx, cl: the count is not known, one simple record
  EXPECT_EQ(r._inst->_flag_complex, 0u);
  EXPECT_NE(zan_decoded_inst_flags_record(&r), nullptr);
}

TEST_F(DecodedQueries, StringRepLockAndAtomic) {
  decode({0xF3, 0xAB});  // rep stosd
  EXPECT_EQ(zan_decoded_inst_has_string_rep(&r), 1u);
  decode({0xAB});  // stosd
  EXPECT_EQ(zan_decoded_inst_has_string_rep(&r), 0u);

  decode({0xF0, 0x01, 0x08});  // lock add [rax], ecx
  EXPECT_EQ(zan_operand_values_lockable(&r), 1u);
  EXPECT_EQ(zan_operand_values_has_lock(&r), 1u);
  decode({0x01, 0x08});
  EXPECT_EQ(zan_operand_values_lockable(&r), 0u);
  EXPECT_EQ(zan_operand_values_is_atomic(&r), 0u);

  decode({0x87, 0x08});  // xchg [rax], ecx: atomic without a lock prefix
  EXPECT_EQ(zan_operand_values_is_atomic(&r), 1u);
  decode({0x87, 0xC8});  // xchg eax, ecx: no memory
  EXPECT_EQ(zan_operand_values_is_atomic(&r), 0u);
}

TEST_F(DecodedQueries, PrefixWordsOfLockAndBranchForms) {
  const struct {
    std::initializer_list<uint8_t> bytes;
    uint32_t xrelease, xacquire, bnd;
  } cases[] = {
      {{0xF3, 0x89, 0x08}, 1, 0, 0},        // F3 mov [rax], ecx: release without a lock
      {{0xF2, 0x89, 0x08}, 0, 0, 0},        // F2 mov: no acquire form
      {{0xF2, 0xF0, 0x01, 0x08}, 0, 1, 0},  // F2 lock add
      {{0xF3, 0xF0, 0x01, 0x08}, 1, 0, 0},  // F3 lock add
      {{0xF0, 0x01, 0x08}, 0, 0, 0},
      {{0xF2, 0xC3}, 0, 0, 1},  // bnd ret
      {{0xF3, 0xC3}, 0, 0, 0},
      {{0xC3}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    decode(c.bytes);
    EXPECT_EQ(zan_decoded_inst_has_xrelease(&r), c.xrelease) << iform_name();
    EXPECT_EQ(zan_decoded_inst_has_xacquire(&r), c.xacquire) << iform_name();
    EXPECT_EQ(zan_decoded_inst_has_bnd_prefix(&r), c.bnd) << iform_name();
  }
}

TEST_F(DecodedQueries, XchgNop) {
  decode({0x87, 0xC0}, 2);  // xchg eax, eax in 32-bit decoding
  EXPECT_EQ(zan_operand_values_is_nop(&r), 1u);
  decode({0x87, 0xC0});  // in 64-bit decoding it zero-extends rax
  EXPECT_EQ(zan_operand_values_is_nop(&r), 0u);
  decode({0x48, 0x87, 0xC0});  // xchg rax, rax
  EXPECT_EQ(zan_operand_values_is_nop(&r), 1u);
  decode({0x90});
  EXPECT_EQ(zan_operand_values_is_nop(&r), 1u);
}

// Merge masking turns the destination's write into a conditional one; set by hand on a legacy
// template, since the rule reads only the mask fields and the template's action.
TEST_F(DecodedQueries, MergeMaskedDestinationIsConditionallyWritten) {
  struct {
    std::initializer_list<uint8_t> bytes;
    zan_operand_action_enum_t merged;
  } cases[] = {
      {{0x01, 0xC8}, ZAN_OPERAND_ACTION_RCW},  // RW register destination
      {{0x89, 0xC8}, ZAN_OPERAND_ACTION_RCW},  // W register destination
      {{0x89, 0x08}, ZAN_OPERAND_ACTION_CW},   // W memory destination
  };
  for (const auto& c : cases) {
    decode(c.bytes);
    const zan_operand_action_enum_t plain = zan_decoded_inst_operand_action(&r, 0);
    const zan_operand_action_enum_t second = zan_decoded_inst_operand_action(&r, 1);
    zan_storage_set_mask(&r._operands, 1);
    EXPECT_EQ(zan_decoded_inst_operand_action(&r, 0), c.merged) << iform_name();
    EXPECT_EQ(zan_decoded_inst_operand_action(&r, 1), second) << iform_name();
    EXPECT_EQ(zan_decoded_inst_conditionally_writes(&r), 1u);
    zan_storage_set_zeroing(&r._operands, 1);
    EXPECT_EQ(zan_decoded_inst_operand_action(&r, 0), plain) << iform_name();
  }
  decode({0x89, 0x08});
  zan_storage_set_mask(&r._operands, 1);
  EXPECT_EQ(zan_decoded_inst_mem_written_only(&r, 0), 1u);  // CW is still written only
  EXPECT_EQ(zan_decoded_inst_mem_read(&r, 0), 0u);
}

TEST_F(DecodedQueries, RecordWithoutTemplateAnswersZero) {
  zan_decoded_inst_zero(&r);
  EXPECT_EQ(zan_decoded_inst_get_iform_enum(&r), 0u);
  EXPECT_EQ(zan_decoded_inst_get_iclass(&r), 0u);
  EXPECT_EQ(zan_decoded_inst_get_attribute(&r, 47), 0u);
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_operand_elements(&r, 0), 0u);
  EXPECT_EQ(zan_decoded_inst_operand_element_type(&r, 0), ZAN_OPERAND_ELEMENT_TYPE_INVALID);
  EXPECT_EQ(zan_decoded_inst_flags_record(&r), nullptr);
  EXPECT_EQ(zan_decoded_inst_uses_write_mask(&r), 0u);
  EXPECT_EQ(zan_decoded_inst_has_string_rep(&r), 0u);
  uint64_t attrs[2] = {5, 5};
  zan_decoded_inst_get_attributes(&r, attrs);
  EXPECT_EQ(attrs[0] | attrs[1], 0u);
}

TEST_F(DecodedQueries, ElementsOfScalarOperands) {
  decode({0x01, 0xC8});  // add eax, ecx: one integer element of 32 bits
  EXPECT_EQ(zan_decoded_inst_operand_elements(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_operand_element_bits(&r, 0), 32u);
  EXPECT_EQ(zan_decoded_inst_operand_elements(&r, 5), 0u);
  EXPECT_EQ(zan_decoded_inst_operand_element_type(&r, 0), ZAN_OPERAND_ELEMENT_TYPE_INT);

  decode({0xD9, 0xC1});  // fld st(1): one 80-bit extended-precision element
  EXPECT_EQ(zan_decoded_inst_operand_bits(&r, 0), 80u);
  EXPECT_EQ(zan_decoded_inst_operand_elements(&r, 0), 1u);
  EXPECT_EQ(zan_decoded_inst_operand_element_bits(&r, 0), 80u);
  EXPECT_EQ(zan_decoded_inst_operand_element_type(&r, 0), ZAN_OPERAND_ELEMENT_TYPE_LONGDOUBLE);
}

}  // namespace
