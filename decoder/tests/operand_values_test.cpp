// The operand-values interface over hand-filled records, and the values line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "zan/tables_init.h"
#include "zan/zan.h"

namespace {

// Each test starts from record r zeroed after the tables are set up. Fields are written through
// the storage setters on s(), which is r's operand storage, and read back through the
// operand_values getters on &r, so each test checks both sides of one record.
class OperandValues : public ::testing::Test {
 protected:
  void SetUp() override {
    zan_tables_init();
    // Expectations below rely on every field starting at 0, for example the 8-bit operand width
    // read from eosz code 0.
    zan_decoded_inst_zero(&r);
  }
  zan_operand_storage_s* s() { return &r._operands; }
  // Fills the buffer with '#' before the call, so any byte the call does not write reads as '#'.
  // For room 0 or less the call writes nothing (see the test below), so buf is not read and an
  // empty string is returned.
  std::string line(int32_t room = 500) {
    char buf[500];
    std::memset(buf, '#', sizeof buf);
    // The tests read the return value as room left: 500 minus the text length for a line that
    // fits, and 0 once the text has reached the end of the room.
    last_room = zan_decoded_inst_dump_operand_values(&r, buf, room);
    return room > 0 ? std::string(buf) : std::string();
  }
  zan_decoded_inst_s r;
  int32_t last_room = 0;
};

TEST_F(OperandValues, Widths) {
  EXPECT_EQ(zan_operand_values_effective_operand_width(&r), 8u);  // eosz 0, a zeroed record
  const uint32_t eosz_bits[] = {8, 16, 32, 64};
  const uint32_t asz_bits[] = {0, 16, 32, 64};
  const uint32_t smode_bits[] = {16, 32, 64, 0};
  // One pass sets all three fields from the same code. eosz codes 0-3 read as 8/16/32/64 bits,
  // easz code 0 reads as 0 and codes 1-3 as 16/32/64, and smode codes 0-2 read as 16/32/64 with
  // code 3 reading as 0.
  for (uint32_t code = 0; code < 4; ++code) {
    zan_storage_set_eosz(s(), code);
    zan_storage_set_easz(s(), code);
    zan_storage_set_smode(s(), code);
    EXPECT_EQ(zan_operand_values_effective_operand_width(&r), eosz_bits[code]);
    EXPECT_EQ(zan_operand_values_effective_address_width(&r), asz_bits[code]);
    EXPECT_EQ(zan_operand_values_stack_address_width(&r), smode_bits[code]);
  }
  // Code 4 lies outside the four-entry mapping, so the width reads 0.
  zan_storage_set_eosz(s(), 4);
  EXPECT_EQ(zan_operand_values_effective_operand_width(&r), 0u);
}

TEST_F(OperandValues, SizeCodeSetters) {
  const struct {
    uint32_t bits, code;
  } cases[] = {{16, 1}, {32, 2}, {64, 3}, {8, 0}, {0, 0}, {128, 0}};
  for (const auto& c : cases) {
    // eosz is set back to 3 before each case, so a setter that left the field alone could not pass
    // a case expecting 0.
    zan_storage_set_eosz(s(), 3);
    zan_operand_values_set_eosz_bits(s(), c.bits);
    EXPECT_EQ(zan_storage_get_eosz(s()), c.code) << c.bits;
    zan_operand_values_set_easz_bits(s(), c.bits);
    EXPECT_EQ(zan_storage_get_easz(s()), c.code) << c.bits;
  }
}

TEST_F(OperandValues, Prefixes) {
  const zan_reg_enum_t seg[] = {ZAN_REG_INVALID, ZAN_REG_CS, ZAN_REG_DS, ZAN_REG_ES,
                                ZAN_REG_FS,      ZAN_REG_GS, ZAN_REG_SS, ZAN_REG_INVALID};
  // Codes 1-6 name CS, DS, ES, FS, GS, SS, while 0 and 7 give no register. has_segment_prefix is 1
  // for any nonzero code, including 7, whose register reads as invalid.
  for (uint32_t ovd = 0; ovd < 8; ++ovd) {
    zan_storage_set_seg_ovd(s(), ovd);
    EXPECT_EQ(zan_operand_values_segment_prefix(&r), seg[ovd]) << ovd;
    EXPECT_EQ(zan_operand_values_has_segment_prefix(&r), ovd != 0 ? 1u : 0u);
  }
  // rep code 3 reads as rep and code 2 as repne.
  zan_storage_set_rep(s(), 3);
  EXPECT_EQ(zan_operand_values_has_rep(&r), 1u);
  EXPECT_EQ(zan_operand_values_has_repne(&r), 0u);
  zan_storage_set_rep(s(), 2);
  EXPECT_EQ(zan_operand_values_has_rep(&r), 0u);
  EXPECT_EQ(zan_operand_values_has_repne(&r), 1u);
  zan_operand_values_clear_rep(&r);
  EXPECT_EQ(zan_storage_get_rep(s()), 0u);
  zan_storage_set_hint(s(), 3);
  EXPECT_EQ(zan_operand_values_hint_not_taken(&r), 1u);
  EXPECT_EQ(zan_operand_values_hint_taken(&r), 0u);
  zan_storage_set_hint(s(), 1);  // a 2E prefix not yet turned into a hint
  EXPECT_EQ(zan_operand_values_hint_not_taken(&r), 0u);
  // Only operand 1's default-segment flag is set, so indices 0 and 2 read 0.
  zan_storage_set_using_default_segment1(s(), 1);
  EXPECT_EQ(zan_operand_values_default_segment_used(&r, 0), 0u);
  EXPECT_EQ(zan_operand_values_default_segment_used(&r, 1), 1u);
  EXPECT_EQ(zan_operand_values_default_segment_used(&r, 2), 0u);
}

TEST_F(OperandValues, IsNop) {
  // NOP to NOP9 is a contiguous iclass range. The two iclasses just outside it are checked as not
  // nops.
  for (uint32_t iclass = ZAN_ICLASS_NOP; iclass <= ZAN_ICLASS_NOP9; ++iclass) {
    zan_storage_set_iclass(s(), iclass);
    EXPECT_EQ(zan_operand_values_is_nop(&r), 1u) << iclass;
  }
  zan_storage_set_iclass(s(), ZAN_ICLASS_NOP9 + 1);
  EXPECT_EQ(zan_operand_values_is_nop(&r), 0u);
  zan_storage_set_iclass(s(), ZAN_ICLASS_NOP - 1);
  EXPECT_EQ(zan_operand_values_is_nop(&r), 0u);

  const struct {
    uint32_t mode;  // machine mode passed to set_mode
    zan_reg_enum_t reg0, reg1;
    uint32_t nop;
  } cases[] = {
      {2, ZAN_REG_EAX, ZAN_REG_EAX, 1},  // 87 C0 outside 64-bit decoding
      {1, ZAN_REG_EAX, ZAN_REG_EAX, 0},  // zero-extends RAX in 64-bit decoding
      {1, ZAN_REG_RAX, ZAN_REG_RAX, 1},  {1, ZAN_REG_AX, ZAN_REG_AX, 1},
      {1, ZAN_REG_RAX, ZAN_REG_RCX, 0},  {2, ZAN_REG_R8D, ZAN_REG_R8D, 1},
      {1, ZAN_REG_R8D, ZAN_REG_R8D, 0},
  };
  for (const auto& c : cases) {
    // The record is zeroed for each case, so no register or mode from an earlier case carries
    // over. An XCHG reads as a nop only with two equal registers, and in mode 1 not with 32-bit
    // ones.
    zan_decoded_inst_zero(&r);
    zan_decoded_inst_set_mode(&r, c.mode, c.mode == 1 ? 8 : 4);
    zan_storage_set_iclass(s(), ZAN_ICLASS_XCHG);
    zan_storage_set_reg0(s(), c.reg0);
    zan_storage_set_reg1(s(), c.reg1);
    EXPECT_EQ(zan_operand_values_is_nop(&r), c.nop) << zan_reg_enum_name(c.reg0) << " mode " << c.mode;
  }
}

TEST_F(OperandValues, MemoryOperands) {
  // With a memory operand and scale field 0, the scale reads 1. An agen operand still yields its
  // scale but is neither counted as a memory operand nor seen as a memory access.
  EXPECT_EQ(zan_operand_values_get_scale(&r), 0u);  // no memory operand
  zan_storage_set_mem0(s(), 1);
  EXPECT_EQ(zan_operand_values_get_scale(&r), 1u);  // no index: scale 0 reads as 1
  zan_storage_set_scale(s(), 8);
  EXPECT_EQ(zan_operand_values_get_scale(&r), 8u);
  zan_storage_set_mem0(s(), 0);
  zan_storage_set_agen(s(), 1);
  EXPECT_EQ(zan_operand_values_get_scale(&r), 8u);
  EXPECT_EQ(zan_operand_values_memory_operand_count(&r), 0u);  // agen is not counted
  EXPECT_EQ(zan_operand_values_accesses_memory(&r), 0u);
  zan_storage_set_mem1(s(), 1);
  EXPECT_EQ(zan_operand_values_memory_operand_count(&r), 1u);
  EXPECT_EQ(zan_operand_values_accesses_memory(&r), 1u);

  zan_operand_values_set_base_reg(s(), 0, ZAN_REG_RAX);
  zan_operand_values_set_base_reg(s(), 1, ZAN_REG_RDI);
  // A base for index 2 has no field to go to, so reading it back gives the invalid register.
  zan_operand_values_set_base_reg(s(), 2, ZAN_REG_RSI);  // no third memory operand
  zan_operand_values_set_seg_reg(s(), 1, ZAN_REG_ES);
  zan_operand_values_set_index_reg(s(), 0, ZAN_REG_RBX);
  zan_operand_values_set_index_reg(s(), 1, ZAN_REG_RCX);  // only operand 0 has an index
  EXPECT_EQ(zan_operand_values_get_base_reg(&r, 0), ZAN_REG_RAX);
  EXPECT_EQ(zan_operand_values_get_base_reg(&r, 1), ZAN_REG_RDI);
  EXPECT_EQ(zan_operand_values_get_base_reg(&r, 2), ZAN_REG_INVALID);
  EXPECT_EQ(zan_operand_values_get_seg_reg(&r, 1), ZAN_REG_ES);
  EXPECT_EQ(zan_operand_values_get_index_reg(&r, 0), ZAN_REG_RBX);
  EXPECT_EQ(zan_operand_values_get_index_reg(&r, 1), ZAN_REG_INVALID);

  // mem0 with a 32-bit displacement and no modrm reads as a memory operand without modrm. Setting
  // modrm turns this off.
  zan_storage_set_mem0(s(), 1);
  zan_storage_set_disp_width(s(), 32);
  EXPECT_EQ(zan_operand_values_memop_without_modrm(&r), 1u);
  zan_storage_set_modrm(s(), 1);
  EXPECT_EQ(zan_operand_values_memop_without_modrm(&r), 0u);
}

TEST_F(OperandValues, SetRegByRow) {
  const uint32_t reg_rows[] = {ZAN_OPERAND_BASE0, ZAN_OPERAND_BASE1, ZAN_OPERAND_INDEX, ZAN_OPERAND_REG0,
                               ZAN_OPERAND_REG1,  ZAN_OPERAND_REG2,  ZAN_OPERAND_REG3,  ZAN_OPERAND_REG4,
                               ZAN_OPERAND_REG5,  ZAN_OPERAND_REG6,  ZAN_OPERAND_REG7,  ZAN_OPERAND_REG8,
                               ZAN_OPERAND_SEG0,  ZAN_OPERAND_SEG1};
  // Each of these 14 rows stores the register as the row's value.
  for (uint32_t row : reg_rows) {
    zan_decoded_inst_zero(&r);
    zan_operand_values_set_reg(s(), row, ZAN_REG_ZMM31);
    EXPECT_EQ(zan_operand_storage_field_value(s(), row), uint64_t{ZAN_REG_ZMM31}) << row;
  }
  // Rows that are not register rows, OUTREG included, take no value: every field from 1 up stays
  // 0.
  for (uint32_t row : {0u, uint32_t{ZAN_OPERAND_OUTREG}, uint32_t{ZAN_OPERAND_MEM0}, 125u}) {
    zan_decoded_inst_zero(&r);
    zan_operand_values_set_reg(s(), row, ZAN_REG_RAX);
    for (uint32_t other = 1; other < ZAN_OPERAND_LAST; ++other)
      EXPECT_EQ(zan_operand_storage_field_value(s(), other), 0u) << row;
  }
}

TEST_F(OperandValues, SignedImmediateByWidth) {
  const struct {
    uint64_t uimm0;
    uint32_t width;
    int64_t value;
  } cases[] = {
      {0xF0, 8, -16},          {0x7F, 8, 127},
      {0x8000, 16, -32768},    {0x17FFF, 16, 32767},
      {0xFFFFFFFE, 32, -2},    {0x1234567880000000ull, 64, 0x1234567880000000ll},
      {0xF0, 0, 0},            {0xF0, 12, 0},
  };
  // The value is sign-extended from the low imm_width bits, and bits above the width are dropped.
  // For example 0x17FFF at 16 bits keeps 0x7FFF, which is 32767. Widths other than 8/16/32/64 (0,
  // 12) read 0.
  for (const auto& c : cases) {
    zan_storage_set_uimm0(s(), c.uimm0);
    zan_storage_set_imm_width(s(), c.width);
    EXPECT_EQ(zan_operand_values_get_signed_imm(&r), c.value) << c.width;
  }
}

TEST_F(OperandValues, ImmediateSetters) {
  // The _bits setters take a width in bits and the plain setters a width in bytes (2 gives 16).
  // set_simm_bits stores -1 sign-extended to all 64 bits and marks the immediate signed; set_uimm
  // clears that mark.
  zan_operand_values_set_simm_bits(s(), -1, 8);
  EXPECT_EQ(zan_storage_get_uimm0(s()), UINT64_MAX);
  EXPECT_EQ(zan_storage_get_imm_width(s()), 8u);
  EXPECT_EQ(zan_operand_values_imm_is_signed(&r), 1u);
  EXPECT_EQ(zan_operand_values_get_signed_imm(&r), -1);
  zan_operand_values_set_uimm(s(), 0x1234, 2);
  EXPECT_EQ(zan_storage_get_uimm0(s()), 0x1234u);
  EXPECT_EQ(zan_storage_get_imm_width(s()), 16u);
  EXPECT_EQ(zan_operand_values_imm_is_signed(&r), 0u);
  zan_operand_values_set_uimm_bits(s(), 0x55, 0);  // no width: no value
  EXPECT_EQ(zan_storage_get_uimm0(s()), 0u);
  zan_operand_values_set_simm(s(), -2, 4);
  EXPECT_EQ(zan_operand_values_get_signed_imm(&r), -2);
  // Erasing clears both the value and the has-immediate answer.
  zan_operand_values_erase_imm(s());
  EXPECT_EQ(zan_operand_values_has_immediate(&r), 0u);
  EXPECT_EQ(zan_storage_get_uimm0(s()), 0u);
}

TEST_F(OperandValues, ImmediateBytes) {
  zan_storage_set_uimm0(s(), 0x8877665544332211ull);
  // Bytes are taken least significant first, and only once the imm0 marker is set. Index 8 and
  // beyond reads 0. The second immediate likewise needs imm1.
  EXPECT_EQ(zan_operand_values_get_imm_byte(&r, 0), 0u);  // no imm0 marker
  zan_storage_set_imm0(s(), 1);
  EXPECT_EQ(zan_operand_values_get_imm_byte(&r, 0), 0x11u);
  EXPECT_EQ(zan_operand_values_get_imm_byte(&r, 7), 0x88u);
  EXPECT_EQ(zan_operand_values_get_imm_byte(&r, 8), 0u);
  EXPECT_EQ(zan_operand_values_get_imm_byte(&r, 64), 0u);
  zan_storage_set_uimm1(s(), 0x7F);
  EXPECT_EQ(zan_operand_values_get_second_imm(&r), 0u);
  zan_storage_set_imm1(s(), 1);
  EXPECT_EQ(zan_operand_values_get_second_imm(&r), 0x7Fu);
}

TEST_F(OperandValues, Displacements) {
  // A width of 1 byte stores 8 bits. The bytes come from the sign-extended value, so byte 0 is
  // 0xFB and byte 7 is 0xFF for -5.
  zan_operand_values_set_branch_disp(s(), -5, 1);
  EXPECT_EQ(zan_storage_get_brdisp_width(s()), 8u);
  EXPECT_EQ(zan_operand_values_get_branch_disp(&r), -5);
  EXPECT_EQ(zan_operand_values_branch_disp_bytes(&r), 1u);
  // A branch displacement counts for has_displacement but not for the memory-displacement queries.
  EXPECT_EQ(zan_operand_values_has_mem_disp(&r), 0u);  // a branch displacement is not a memory one
  EXPECT_EQ(zan_operand_values_mem_disp_value(&r), 0);
  EXPECT_EQ(zan_operand_values_has_displacement(&r), 1u);
  EXPECT_EQ(zan_operand_values_get_branch_disp_byte(&r, 0), 0xFBu);
  EXPECT_EQ(zan_operand_values_get_branch_disp_byte(&r, 7), 0xFFu);
  EXPECT_EQ(zan_operand_values_get_branch_disp_byte(&r, 8), 0u);
  zan_operand_values_erase_branch_disp(s());
  EXPECT_EQ(zan_operand_values_has_displacement(&r), 0u);

  // 64 is no branch width, so the getter reads 0. The width is reset afterwards so the memory
  // displacement below is read alone.
  zan_storage_set_brdisp_width(s(), 64);  // not a branch displacement width
  zan_storage_set_disp(s(), 7);
  EXPECT_EQ(zan_operand_values_get_branch_disp(&r), 0);
  zan_storage_set_brdisp_width(s(), 0);

  zan_operand_values_set_mem_disp(s(), 0x12345678, 4);
  EXPECT_EQ(zan_operand_values_mem_disp_bits(&r), 32u);
  EXPECT_EQ(zan_operand_values_mem_disp_bytes(&r), 4u);
  EXPECT_EQ(zan_operand_values_mem_disp_raw(&r), 0x12345678);
  // Byte 3 is the top byte of 0x12345678.
  EXPECT_EQ(zan_operand_values_get_mem_disp_byte(&r, 3), 0x12u);
  zan_operand_values_erase_mem_disp(s());
  EXPECT_EQ(zan_operand_values_has_memory_displacement(&r), 0u);
}

// EVEX compressed 8-bit displacements are scaled by the memory operand size.
TEST_F(OperandValues, CompressedDisplacement) {
  const struct {
    int64_t disp;
    uint32_t nelem, element_size, no_scale;
    int64_t value;
    uint32_t bits;
  } cases[] = {
      {-2, 1, 512, 0, -128, 16},  // full 512-bit operand: disp8 * 64
      {-2, 0, 0, 0, -2, 8},       // legacy disp8: unscaled
      {3, 16, 32, 0, 192, 16},    // 16 dwords
      {3, 16, 32, 1, 12, 16},     // no scaling by element count: one element
      {5, 1, 8, 0, 5, 16},        // one byte: scale 1, still widened
  };
  // When nelem is nonzero, the value is disp × nelem × element_size / 8, or disp × element_size /
  // 8 with no_scale. For example -2 × 1 × 512 / 8 = -128, 3 × 16 × 32 / 8 = 192, and 3 × 32 / 8 =
  // 12. Every scaled value reports 16 bits, even at scale 1, while nelem 0 leaves the 8-bit value
  // as it is. The raw queries always give the encoded disp8.
  for (const auto& c : cases) {
    zan_decoded_inst_zero(&r);
    zan_operand_values_set_mem_disp_bits(s(), c.disp, 8);
    zan_storage_set_nelem(s(), c.nelem);
    zan_storage_set_element_size(s(), c.element_size);
    zan_storage_set_no_scale_disp8(s(), c.no_scale);
    EXPECT_EQ(zan_operand_values_mem_disp_value(&r), c.value) << c.disp << " x " << c.nelem;
    EXPECT_EQ(zan_operand_values_mem_disp_bits(&r), c.bits) << c.disp << " x " << c.nelem;
    EXPECT_EQ(zan_operand_values_mem_disp_raw(&r), c.disp);
    EXPECT_EQ(zan_operand_values_mem_disp_raw_bits(&r), 8u);
  }
  zan_decoded_inst_zero(&r);
  // An unknown width makes both the value and the raw displacement read 0.
  zan_storage_set_disp_width(s(), 24);  // no such displacement width
  zan_storage_set_disp(s(), 9);
  EXPECT_EQ(zan_operand_values_mem_disp_value(&r), 0);
  EXPECT_EQ(zan_operand_values_mem_disp_raw(&r), 0);
}

TEST_F(OperandValues, SizeWords) {
  const struct {
    uint32_t bytes;
    const char* word;
  } cases[] = {{1, "byte "},     {2, "word "}, {4, "dword "}, {8, "qword "}, {16, "xmmword "},
               {32, "ymmword "}, {64, "zmmword "}, {0, ""},   {10, ""},      {65, ""},
               {UINT32_MAX, ""}};
  // Only the exact sizes 1 to 64 listed here have a word, and each word carries its trailing
  // blank. Every other size, 0 and UINT32_MAX included, gives "".
  for (const auto& c : cases) EXPECT_STREQ(zan_size_word(c.bytes), c.word) << c.bytes;
}

TEST_F(OperandValues, ValuesLineOfAHandFilledRecord) {
  // MODE:2 and SMODE:2 in the expected line come from this call, not from the storage setters.
  zan_decoded_inst_set_mode(&r, 1, 8);
  zan_decoded_inst_set_input_chip(&r, ZAN_CHIP_KITE);
  zan_storage_set_iclass(s(), ZAN_ICLASS_MOV);  // never listed
  zan_storage_set_mem0(s(), 1);
  zan_storage_set_base0(s(), ZAN_REG_RAX);
  zan_storage_set_index(s(), ZAN_REG_RBX);
  zan_storage_set_scale(s(), 8);
  zan_operand_values_set_mem_disp(s(), 16, 1);
  zan_storage_set_reg0(s(), ZAN_REG_RCX);
  zan_operand_values_set_simm(s(), -16, 1);
  zan_storage_set_imm0(s(), 1);
  zan_storage_set_eosz(s(), 3);
  zan_storage_set_lock(s(), 1);
  zan_storage_set_type(s(), 3);  // the element type never prints
  // Rows appear in name order as NAME:value joined by ", ", and flags print bare (IMM0SIGNED,
  // LOCK). The -16 immediate prints as its 8 bits, 0xf0. With no MEM_WIDTH, the memory operand
  // prints "ptr" with no size word.
  const std::string want =
      "CHIP:KITE, DISP_WIDTH:8, EOSZ:3, IMM0:0xf0, IMM0SIGNED, IMM_WIDTH:8, LOCK, "
      "MEM0:ptr [RAX+RBX*8+0x10], MODE:2, REG0:RCX, SMODE:2";
  EXPECT_EQ(line(), want);
  EXPECT_EQ(last_room, 500 - static_cast<int32_t>(want.size()));
}

TEST_F(OperandValues, ValuesLineCutsAtTheLastWholePiece) {
  zan_decoded_inst_set_mode(&r, 1, 8);
  zan_decoded_inst_set_input_chip(&r, ZAN_CHIP_KITE);
  // The line is cut into pieces of name, colon and value, and a piece is written only if it fits
  // with the terminator. Room 10 takes "CHIP:KITE" plus its terminator but not the ", " that would
  // follow. Room 9 stops after the colon, and room 5 after the name.
  EXPECT_EQ(line(10), "CHIP:KITE");
  EXPECT_EQ(last_room, 0);
  EXPECT_EQ(line(9), "CHIP:");
  EXPECT_EQ(line(5), "CHIP");
  EXPECT_EQ(line(1), "");
  EXPECT_EQ(last_room, 0);

  // With room 0 the call returns 0 and leaves even the first byte alone.
  char buf[4] = "xyz";
  EXPECT_EQ(zan_decoded_inst_dump_operand_values(&r, buf, 0), 0);
  EXPECT_STREQ(buf, "xyz");  // no room: nothing written at all
}

TEST_F(OperandValues, ValuesLineOfAZeroedRecordIsEmpty) {
  // Every row holding 0 is left out, so nothing is written and all 500 stay as room.
  EXPECT_EQ(line(), "");
  EXPECT_EQ(last_room, 500);
}

TEST_F(OperandValues, ValuesLineRowTexts) {
  struct row_case {
    const char* name;
    // Captureless lambdas below convert to this plain function pointer.
    void (*fill)(zan_operand_storage_s*);
    const char* text;
  };
  const row_case cases[] = {
      {"negative displacement after a base",
       [](zan_operand_storage_s* s) {
         zan_storage_set_mem0(s, 1);
         zan_storage_set_base0(s, ZAN_REG_RBP);
         // After a base, a negative displacement prints as "-" and its magnitude.
         zan_operand_values_set_mem_disp(s, -8, 1);
       },
       "DISP_WIDTH:8, MEM0:ptr [RBP-0x8]"},
      {"absolute displacement keeps its bits",
       [](zan_operand_storage_s* s) {
         zan_storage_set_mem0(s, 1);
         zan_storage_set_mem_width(s, 8);
         zan_storage_set_seg0(s, ZAN_REG_FS);
         // With no base, the 32-bit displacement prints as its bits. The segment goes before the
         // bracket, and MEM_WIDTH 8 brings the word "qword".
         zan_operand_values_set_mem_disp(s, -8, 4);
       },
       "DISP_WIDTH:32, MEM0:qword ptr FS[0xfffffff8], MEM_WIDTH:8"},
      {"address generation has no segment",
       [](zan_operand_storage_s* s) {
         zan_storage_set_agen(s, 1);
         // The DS set here does not appear in the AGEN text.
         zan_storage_set_seg0(s, ZAN_REG_DS);
         zan_storage_set_index(s, ZAN_REG_RSI);
         zan_storage_set_scale(s, 2);
       },
       "AGEN:ptr [RSI*2]"},
      {"second memory operand",
       [](zan_operand_storage_s* s) {
         zan_storage_set_mem1(s, 1);
         zan_storage_set_seg1(s, ZAN_REG_ES);
         // The expected text for this second memory operand has no "ptr".
         zan_storage_set_base1(s, ZAN_REG_RDI);
       },
       "MEM1:ES[RDI]"},
      {"branch displacement in 64-bit decoding",
       [](zan_operand_storage_s* s) {
         zan_storage_set_mode(s, 2);
         zan_storage_set_relbr(s, 1);
         // In mode 2 the branch displacement prints as its 64-bit two's complement, and in mode 1
         // (below) as 32 bits.
         zan_operand_values_set_branch_disp(s, -5, 4);
       },
       "BRDISP_WIDTH:32, MODE:2, RELBR:0xfffffffffffffffb"},
      {"branch displacement in 32-bit decoding",
       [](zan_operand_storage_s* s) {
         zan_storage_set_mode(s, 1);
         zan_storage_set_ptr(s, 1);
         zan_operand_values_set_branch_disp(s, -5, 1);
       },
       "BRDISP_WIDTH:8, MODE:1, PTR:0xfffffffb"},
      {"unsigned immediate over its width, second immediate",
       [](zan_operand_storage_s* s) {
         zan_storage_set_imm0(s, 1);
         // 0x1FFFF at 2 bytes prints as its low 16 bits, 0xffff.
         zan_operand_values_set_uimm(s, 0x1FFFF, 2);
         zan_storage_set_imm1(s, 1);
         zan_storage_set_uimm1(s, 0x7F);
       },
       "IMM0:0xffff, IMM1:0x7f, IMM_WIDTH:16"},
      {"error, register and plain number rows",
       [](zan_operand_storage_s* s) {
         // The error prints by name and OUTREG as the register's text, st(0). Plain numbers like
         // MAP and ELEMENT_SIZE print in decimal.
         zan_storage_set_error(s, ZAN_ERROR_GENERAL_ERROR);
         zan_storage_set_outreg(s, ZAN_REG_ST0);
         zan_storage_set_element_size(s, 512);
         zan_storage_set_map(s, 1);
         zan_storage_set_uimm0(s, 5);  // listed only through IMM0
       },
       "ELEMENT_SIZE:512, ERROR:GENERAL_ERROR, MAP:1, OUTREG:st(0)"},
  };
  for (const auto& c : cases) {
    zan_decoded_inst_zero(&r);
    c.fill(s());
    EXPECT_EQ(line(), c.text) << c.name;
  }
}

}  // namespace
