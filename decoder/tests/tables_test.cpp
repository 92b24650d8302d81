// Register, operand-width, size-word and decorator tables after the start-up fill, and the fill's
// once-only behaviour.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "internal/tables.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

// Every test in this fixture reads the tables either through the lookups or directly, so the fill
// runs once for the suite before the first test, and every expectation below is of the filled
// state.
class TablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zan_tables_init(); }
};

// One expected row for a register: its class, its general-register subclass (INVALID for any other
// class), the widest register enclosing it in the 64-bit and in the 32-bit view, and its width in
// bits outside and inside 64-bit mode.
struct RegCase {
    const char* name;
    zan_reg_enum_t reg;
    zan_reg_class_enum_t cls, subclass;
    zan_reg_enum_t widest, widest32;
    std::uint32_t bits, bits64;
};

// A sample of every register class. The two widest columns differ only where a 32-bit register
// sits between, e.g. AX gives RAX and EAX, FLAGS gives RFLAGS and EFLAGS. XMM5 and YMM5 both fold
// to ZMM5. Only CR3, DR7 and X87LASTIP change width with the mode, 32 to 64.
const RegCase reg_cases[] = {
    {"INVALID", ZAN_REG_INVALID, ZAN_REG_CLASS_INVALID, ZAN_REG_CLASS_INVALID, ZAN_REG_INVALID, ZAN_REG_INVALID, 0, 0},
    {"BNDCFGU", ZAN_REG_BNDCFGU, ZAN_REG_CLASS_BNDCFG, ZAN_REG_CLASS_INVALID, ZAN_REG_BNDCFGU, ZAN_REG_BNDCFGU, 64, 64},
    {"BND0", ZAN_REG_BND0, ZAN_REG_CLASS_BOUND, ZAN_REG_CLASS_INVALID, ZAN_REG_BND0, ZAN_REG_BND0, 128, 128},
    {"CR3", ZAN_REG_CR3, ZAN_REG_CLASS_CR, ZAN_REG_CLASS_INVALID, ZAN_REG_CR3, ZAN_REG_CR3, 32, 64},
    {"DR7", ZAN_REG_DR7, ZAN_REG_CLASS_DR, ZAN_REG_CLASS_INVALID, ZAN_REG_DR7, ZAN_REG_DR7, 32, 64},
    {"FLAGS", ZAN_REG_FLAGS, ZAN_REG_CLASS_FLAGS, ZAN_REG_CLASS_INVALID, ZAN_REG_RFLAGS, ZAN_REG_EFLAGS, 16, 16},
    {"EFLAGS", ZAN_REG_EFLAGS, ZAN_REG_CLASS_FLAGS, ZAN_REG_CLASS_INVALID, ZAN_REG_RFLAGS, ZAN_REG_EFLAGS, 32, 32},
    {"RFLAGS", ZAN_REG_RFLAGS, ZAN_REG_CLASS_FLAGS, ZAN_REG_CLASS_INVALID, ZAN_REG_RFLAGS, ZAN_REG_RFLAGS, 64, 64},
    {"RAX", ZAN_REG_RAX, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR64, ZAN_REG_RAX, ZAN_REG_RAX, 64, 64},
    {"EAX", ZAN_REG_EAX, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR32, ZAN_REG_RAX, ZAN_REG_EAX, 32, 32},
    {"AX", ZAN_REG_AX, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR16, ZAN_REG_RAX, ZAN_REG_EAX, 16, 16},
    {"AL", ZAN_REG_AL, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR8, ZAN_REG_RAX, ZAN_REG_EAX, 8, 8},
    {"AH", ZAN_REG_AH, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR8, ZAN_REG_RAX, ZAN_REG_EAX, 8, 8},
    {"BH", ZAN_REG_BH, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR8, ZAN_REG_RBX, ZAN_REG_EBX, 8, 8},
    {"RBX", ZAN_REG_RBX, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR64, ZAN_REG_RBX, ZAN_REG_RBX, 64, 64},
    {"BX", ZAN_REG_BX, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR16, ZAN_REG_RBX, ZAN_REG_EBX, 16, 16},
    {"R8B", ZAN_REG_R8B, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR8, ZAN_REG_R8, ZAN_REG_R8D, 8, 8},
    {"R9B", ZAN_REG_R9B, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR8, ZAN_REG_R9, ZAN_REG_R9D, 8, 8},
    {"R9W", ZAN_REG_R9W, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR16, ZAN_REG_R9, ZAN_REG_R9D, 16, 16},
    {"R9D", ZAN_REG_R9D, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR32, ZAN_REG_R9, ZAN_REG_R9D, 32, 32},
    {"R15", ZAN_REG_R15, ZAN_REG_CLASS_GPR, ZAN_REG_CLASS_GPR64, ZAN_REG_R15, ZAN_REG_R15, 64, 64},
    {"ERROR", ZAN_REG_ERROR, ZAN_REG_CLASS_INVALID, ZAN_REG_CLASS_INVALID, ZAN_REG_ERROR, ZAN_REG_ERROR, 0, 0},
    {"RIP", ZAN_REG_RIP, ZAN_REG_CLASS_IP, ZAN_REG_CLASS_INVALID, ZAN_REG_RIP, ZAN_REG_RIP, 64, 64},
    {"EIP", ZAN_REG_EIP, ZAN_REG_CLASS_IP, ZAN_REG_CLASS_INVALID, ZAN_REG_RIP, ZAN_REG_EIP, 32, 32},
    {"IP", ZAN_REG_IP, ZAN_REG_CLASS_IP, ZAN_REG_CLASS_INVALID, ZAN_REG_RIP, ZAN_REG_EIP, 16, 16},
    {"K0", ZAN_REG_K0, ZAN_REG_CLASS_MASK, ZAN_REG_CLASS_INVALID, ZAN_REG_K0, ZAN_REG_K0, 64, 64},
    {"MMX0", ZAN_REG_MMX0, ZAN_REG_CLASS_MMX, ZAN_REG_CLASS_INVALID, ZAN_REG_MMX0, ZAN_REG_MMX0, 64, 64},
    {"SSP", ZAN_REG_SSP, ZAN_REG_CLASS_MSR, ZAN_REG_CLASS_INVALID, ZAN_REG_SSP, ZAN_REG_SSP, 0, 0},
    {"MXCSR", ZAN_REG_MXCSR, ZAN_REG_CLASS_MXCSR, ZAN_REG_CLASS_INVALID, ZAN_REG_MXCSR, ZAN_REG_MXCSR, 32, 32},
    {"STACKPUSH", ZAN_REG_STACKPUSH, ZAN_REG_CLASS_PSEUDO, ZAN_REG_CLASS_INVALID, ZAN_REG_STACKPUSH, ZAN_REG_STACKPUSH, 0, 0},
    {"GDTR", ZAN_REG_GDTR, ZAN_REG_CLASS_PSEUDO, ZAN_REG_CLASS_INVALID, ZAN_REG_GDTR, ZAN_REG_GDTR, 80, 80},
    {"TSC", ZAN_REG_TSC, ZAN_REG_CLASS_PSEUDO, ZAN_REG_CLASS_INVALID, ZAN_REG_TSC, ZAN_REG_TSC, 32, 32},
    {"X87CONTROL", ZAN_REG_X87CONTROL, ZAN_REG_CLASS_PSEUDOX87, ZAN_REG_CLASS_INVALID, ZAN_REG_X87CONTROL, ZAN_REG_X87CONTROL, 16, 16},
    {"X87POP2", ZAN_REG_X87POP2, ZAN_REG_CLASS_PSEUDOX87, ZAN_REG_CLASS_INVALID, ZAN_REG_X87POP2, ZAN_REG_X87POP2, 0, 0},
    {"X87OPCODE", ZAN_REG_X87OPCODE, ZAN_REG_CLASS_PSEUDOX87, ZAN_REG_CLASS_INVALID, ZAN_REG_X87OPCODE, ZAN_REG_X87OPCODE, 11, 11},
    {"X87LASTIP", ZAN_REG_X87LASTIP, ZAN_REG_CLASS_PSEUDOX87, ZAN_REG_CLASS_INVALID, ZAN_REG_X87LASTIP, ZAN_REG_X87LASTIP, 32, 64},
    {"CS", ZAN_REG_CS, ZAN_REG_CLASS_SR, ZAN_REG_CLASS_INVALID, ZAN_REG_CS, ZAN_REG_CS, 16, 16},
    {"GS", ZAN_REG_GS, ZAN_REG_CLASS_SR, ZAN_REG_CLASS_INVALID, ZAN_REG_GS, ZAN_REG_GS, 16, 16},
    {"TMP0", ZAN_REG_TMP0, ZAN_REG_CLASS_TMP, ZAN_REG_CLASS_INVALID, ZAN_REG_TMP0, ZAN_REG_TMP0, 0, 0},
    {"st(0)", ZAN_REG_ST0, ZAN_REG_CLASS_X87, ZAN_REG_CLASS_INVALID, ZAN_REG_ST0, ZAN_REG_ST0, 80, 80},
    {"st(7)", ZAN_REG_ST7, ZAN_REG_CLASS_X87, ZAN_REG_CLASS_INVALID, ZAN_REG_ST7, ZAN_REG_ST7, 80, 80},
    {"XCR0", ZAN_REG_XCR0, ZAN_REG_CLASS_XCR, ZAN_REG_CLASS_INVALID, ZAN_REG_XCR0, ZAN_REG_XCR0, 64, 64},
    {"XMM0", ZAN_REG_XMM0, ZAN_REG_CLASS_XMM, ZAN_REG_CLASS_INVALID, ZAN_REG_ZMM0, ZAN_REG_ZMM0, 128, 128},
    {"XMM5", ZAN_REG_XMM5, ZAN_REG_CLASS_XMM, ZAN_REG_CLASS_INVALID, ZAN_REG_ZMM5, ZAN_REG_ZMM5, 128, 128},
    {"XMM31", ZAN_REG_XMM31, ZAN_REG_CLASS_XMM, ZAN_REG_CLASS_INVALID, ZAN_REG_ZMM31, ZAN_REG_ZMM31, 128, 128},
    {"YMM5", ZAN_REG_YMM5, ZAN_REG_CLASS_YMM, ZAN_REG_CLASS_INVALID, ZAN_REG_ZMM5, ZAN_REG_ZMM5, 256, 256},
    {"YMM31", ZAN_REG_YMM31, ZAN_REG_CLASS_YMM, ZAN_REG_CLASS_INVALID, ZAN_REG_ZMM31, ZAN_REG_ZMM31, 256, 256},
    {"ZMM31", ZAN_REG_ZMM31, ZAN_REG_CLASS_ZMM, ZAN_REG_CLASS_INVALID, ZAN_REG_ZMM31, ZAN_REG_ZMM31, 512, 512},
};

// SCOPED_TRACE puts the row's name on each failure, so a wrong column can be traced to its
// register.
TEST_F(TablesTest, RegisterLookupsFollowTheRegisterTable) {
    for (const RegCase& c : reg_cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zan_reg_class(c.reg), c.cls);
        EXPECT_EQ(zan_reg_gpr_subclass(c.reg), c.subclass);
        EXPECT_EQ(zan_reg_widest_enclosing(c.reg), c.widest);
        EXPECT_EQ(zan_reg_widest_enclosing32(c.reg), c.widest32);
        EXPECT_EQ(zan_reg_width_in_bits(c.reg), c.bits);
        EXPECT_EQ(zan_reg_width_in_bits_64(c.reg), c.bits64);
    }
}

// Codes at and beyond ZAN_REG_LAST, up to all ones, must make every lookup answer 0 rather than
// read a table entry.
TEST_F(TablesTest, RegisterLookupsAnswerZeroPastTheLastRegister) {
    for (std::uint32_t reg : std::initializer_list<std::uint32_t>{ZAN_REG_LAST, ZAN_REG_LAST + 1, 1000, 0xffffffff}) {
        SCOPED_TRACE(reg);
        EXPECT_EQ(zan_reg_class(reg), 0u);
        EXPECT_EQ(zan_reg_gpr_subclass(reg), 0u);
        EXPECT_EQ(zan_reg_widest_enclosing(reg), 0u);
        EXPECT_EQ(zan_reg_widest_enclosing32(reg), 0u);
        EXPECT_EQ(zan_reg_width_in_bits(reg), 0u);
        EXPECT_EQ(zan_reg_width_in_bits_64(reg), 0u);
    }
}

// Every general-purpose register shares class 7 and maps to the 64-bit register of its number,
// so that the analyzer can fold all widths of one register together.
TEST_F(TablesTest, EveryGeneralPurposeRegisterFoldsIntoItsSixtyFourBitRegister) {
    // This loop takes the enumeration from AX to BH as one run. The high-byte registers AH to BH
    // come last, so AH gives number 0 and BH gives 3. Every other width group repeats every 16
    // codes, so AX+17 gives (17 % 16) = 1 and must fold to RAX+1.
    for (std::uint32_t reg = ZAN_REG_AX; reg <= ZAN_REG_BH; ++reg) {
        SCOPED_TRACE(reg);
        EXPECT_EQ(zan_reg_class(reg), ZAN_REG_CLASS_GPR);
        const std::uint32_t number = reg >= ZAN_REG_AH ? reg - ZAN_REG_AH : (reg - ZAN_REG_AX) % 16;
        EXPECT_EQ(zan_reg_widest_enclosing(reg), ZAN_REG_RAX + number);
        // The bound accepts any width subclass, so it relies on the subclasses being enumerated
        // from GPR16 through GPR8. RAX's GPR64 must lie between them, since RAX falls in this run.
        EXPECT_GE(zan_reg_gpr_subclass(reg), ZAN_REG_CLASS_GPR16);
        EXPECT_LE(zan_reg_gpr_subclass(reg), ZAN_REG_CLASS_GPR8);
    }
    // This is the complement: no register outside AX..BH is of the general-register class or has a
    // subclass, so the run above is exactly the general registers.
    for (std::uint32_t reg = 0; reg < ZAN_REG_LAST; ++reg) {
        if (reg < ZAN_REG_AX || reg > ZAN_REG_BH) {
            SCOPED_TRACE(reg);
            EXPECT_NE(zan_reg_class(reg), ZAN_REG_CLASS_GPR);
            EXPECT_EQ(zan_reg_gpr_subclass(reg), 0u);
        }
    }
}

// bits is indexed by the effective operand-size code. The V row shows 1, 2 and 3 as 16, 32 and 64
// bits. A size-dependent code gives 0 at code 0, and a fixed one repeats its width four times.
struct WidthCase {
    const char* name;
    zan_operand_width_enum code;
    std::uint16_t bits[4];
};

// Memory codes give byte counts times eight: MEM108 is 864 bits, MEM14 is 112, MXSAVE 4608. S
// gives 48 for 16- and 32-bit sizes and 80 for 64. SPW8 has no 64-bit width. The LAST row is read
// straight from the table as well, so the table has a row at that index.
const WidthCase width_cases[] = {
    {"INVALID", ZAN_OPERAND_WIDTH_INVALID, {0, 0, 0, 0}},
    {"ASZ", ZAN_OPERAND_WIDTH_ASZ, {0, 16, 32, 64}},
    {"B", ZAN_OPERAND_WIDTH_B, {8, 8, 8, 8}},
    {"MEM108", ZAN_OPERAND_WIDTH_MEM108, {864, 864, 864, 864}},
    {"MEM14", ZAN_OPERAND_WIDTH_MEM14, {112, 112, 112, 112}},
    {"MXSAVE", ZAN_OPERAND_WIDTH_MXSAVE, {4608, 4608, 4608, 4608}},
    {"P", ZAN_OPERAND_WIDTH_P, {0, 32, 48, 48}},
    {"P2", ZAN_OPERAND_WIDTH_P2, {0, 32, 48, 80}},
    {"S", ZAN_OPERAND_WIDTH_S, {0, 48, 48, 80}},
    {"S64", ZAN_OPERAND_WIDTH_S64, {80, 80, 80, 80}},
    {"V", ZAN_OPERAND_WIDTH_V, {0, 16, 32, 64}},
    {"Y", ZAN_OPERAND_WIDTH_Y, {0, 32, 32, 64}},
    {"W", ZAN_OPERAND_WIDTH_W, {16, 16, 16, 16}},
    {"Z", ZAN_OPERAND_WIDTH_Z, {0, 16, 32, 32}},
    {"SPW8", ZAN_OPERAND_WIDTH_SPW8, {0, 128, 256, 0}},
    {"SPW3", ZAN_OPERAND_WIDTH_SPW3, {0, 48, 96, 192}},
    {"I1", ZAN_OPERAND_WIDTH_I1, {1, 1, 1, 1}},
    {"I7", ZAN_OPERAND_WIDTH_I7, {7, 7, 7, 7}},
    {"VAR", ZAN_OPERAND_WIDTH_VAR, {0, 0, 0, 0}},
    {"BND32", ZAN_OPERAND_WIDTH_BND32, {96, 96, 96, 96}},
    {"BND64", ZAN_OPERAND_WIDTH_BND64, {192, 192, 192, 192}},
    {"YPD", ZAN_OPERAND_WIDTH_YPD, {256, 256, 256, 256}},
    {"MSKW", ZAN_OPERAND_WIDTH_MSKW, {64, 64, 64, 64}},
    {"ZMSKW", ZAN_OPERAND_WIDTH_ZMSKW, {512, 512, 512, 512}},
    {"ZU128", ZAN_OPERAND_WIDTH_ZU128, {512, 512, 512, 512}},
    {"LAST", ZAN_OPERAND_WIDTH_LAST, {0, 0, 0, 0}},
};

// The query and the raw table are checked against the same numbers, so for codes in range the
// query returns the table entry unchanged.
TEST_F(TablesTest, OperandWidthsByEffectiveOperandSize) {
    for (const WidthCase& c : width_cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t eosz = 0; eosz < 4; ++eosz) {
            EXPECT_EQ(zan_operand_width_code_bits(c.code, eosz), c.bits[eosz]) << "eosz " << eosz;
            EXPECT_EQ(zan_operand_width_table[c.code][eosz], c.bits[eosz]) << "eosz " << eosz;
        }
    }
}

// An operand template keeps its width code in _oc2, and the query resolves it through the same
// table. So Z stays 32 bits at size code 3, and SPW8 gives 0 there.
TEST_F(TablesTest, OperandTemplateWidthFollowsItsWidthCode) {
    struct Case { zan_operand_width_enum code; std::uint32_t eosz, bits; };
    const Case cases[] = {{ZAN_OPERAND_WIDTH_Z, 3, 32}, {ZAN_OPERAND_WIDTH_Z, 1, 16}, {ZAN_OPERAND_WIDTH_SPW8, 3, 0},
                          {ZAN_OPERAND_WIDTH_SPW8, 2, 256}, {ZAN_OPERAND_WIDTH_V, 3, 64}, {ZAN_OPERAND_WIDTH_B, 0, 8}};
    for (const Case& c : cases) {
        zan_operand_s operand{};
        operand._oc2 = static_cast<std::uint8_t>(c.code);
        EXPECT_EQ(zan_operand_width_bits(&operand, c.eosz), c.bits) << "code " << c.code << " eosz " << c.eosz;
    }
    // A null operand is answered with 0.
    EXPECT_EQ(zan_operand_width_bits(nullptr, 2), 0u);
}

// A code past the table, a size code of 4 and all-ones arguments must all answer 0 rather than
// index the table.
TEST_F(TablesTest, OperandWidthOutsideTheTableIsZero) {
    EXPECT_EQ(zan_operand_width_code_bits(116, 2), 0u);
    EXPECT_EQ(zan_operand_width_code_bits(ZAN_OPERAND_WIDTH_B, 4), 0u);
    EXPECT_EQ(zan_operand_width_code_bits(0xffffffffu, 0xffffffffu), 0u);
}

// Size words are indexed by the operand's byte count: slots 1, 2, 4, 8, 16, 32 and 64 hold a word
// and an AT&T suffix, and every other slot below zan_size_word_slots is null. The strings are
// compared with their trailing blank.
TEST_F(TablesTest, SizeWordsExistOnlyForPowerOfTwoSizes) {
    struct Word { std::uint32_t bytes; const char* word; const char* suffix; };
    const Word words[] = {{1, "byte ", "b "}, {2, "word ", "w "}, {4, "dword ", "l "}, {8, "qword ", "q "},
                          {16, "xmmword ", "x "}, {32, "ymmword ", "y "}, {64, "zmmword ", "z "}};
    // Marks the slots filled by the loop below, so the second loop checks only the ones left null.
    std::vector<bool> set(zan_size_word_slots, false);
    for (const Word& w : words) {
        SCOPED_TRACE(w.bytes);
        ASSERT_NE(zan_size_words[w.bytes], nullptr);
        ASSERT_NE(zan_att_size_suffixes[w.bytes], nullptr);
        EXPECT_STREQ(zan_size_words[w.bytes], w.word);
        EXPECT_STREQ(zan_att_size_suffixes[w.bytes], w.suffix);
        set[w.bytes] = true;
    }
    for (std::uint32_t b = 0; b < zan_size_word_slots; ++b) {
        if (!set[b]) {
            SCOPED_TRACE(b);
            EXPECT_EQ(zan_size_words[b], nullptr);
            EXPECT_EQ(zan_att_size_suffixes[b], nullptr);
        }
    }
}

// This mirrors the bound of a decorator lookup: a value at or above the row's limit gives
// "BADCVT". Row 0 has limit 0, so its null text array is never read.
std::string decorator_text(std::uint32_t row, std::uint32_t value) {
    const zan_decorator_s& d = zan_decorator_table[row];
    return value < d.limit ? d.texts[value] : "BADCVT";
}

// Rows are expected in this order: none, zeroing, SAE, rounding, broadcast. Every row but the
// first has texts, and value 0 of each prints nothing, i.e. the decorator is absent.
TEST_F(TablesTest, DecoratorTableRows) {
    struct Row { zan_operand_enum_t operand; std::uint32_t limit; };
    const Row rows[] = {{ZAN_OPERAND_INVALID, 0}, {ZAN_OPERAND_ZEROING, 2}, {ZAN_OPERAND_SAE, 2},
                        {ZAN_OPERAND_ROUNDC, 5}, {ZAN_OPERAND_BCAST, 28}};
    for (std::uint32_t i = 0; i < zan_decorator_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zan_decorator_table[i].operand, rows[i].operand);
        EXPECT_EQ(zan_decorator_table[i].limit, rows[i].limit);
        EXPECT_EQ(zan_decorator_table[i].texts == nullptr, i == 0);
        if (i > 0) {
            EXPECT_EQ(decorator_text(i, 0), "");
        }
    }
    // Rounding values 1 to 4 run from {rne-sae} to {rz-sae}, and 5 is past the limit. The
    // broadcast row has 28 entries in which spellings repeat: {1to4} sits at both 10 and 27.
    EXPECT_EQ(decorator_text(1, 1), "{z}");
    EXPECT_EQ(decorator_text(2, 1), "{sae}");
    EXPECT_EQ(decorator_text(3, 1), "{rne-sae}");
    EXPECT_EQ(decorator_text(3, 4), "{rz-sae}");
    EXPECT_EQ(decorator_text(3, 5), "BADCVT");
    EXPECT_EQ(decorator_text(4, 1), "{1to16}");
    EXPECT_EQ(decorator_text(4, 10), "{1to4}");
    EXPECT_EQ(decorator_text(4, 19), "{1to64}");
    EXPECT_EQ(decorator_text(4, 27), "{1to4}");
    EXPECT_EQ(decorator_text(4, 28), "BADCVT");
}

// A copy of every start-up table, to compare the state after different call orders.
std::vector<unsigned char> snapshot() {
    std::vector<unsigned char> s;
    auto add = [&s](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        s.insert(s.end(), b, b + n);
    };
    add(zan_reg_class_table, sizeof zan_reg_class_table);
    add(zan_gpr_subclass_table, sizeof zan_gpr_subclass_table);
    add(zan_reg_widest_alias, sizeof zan_reg_widest_alias);
    add(zan_reg_widest_alias32, sizeof zan_reg_widest_alias32);
    add(zan_reg_bit_widths, sizeof zan_reg_bit_widths);
    add(zan_operand_width_table, sizeof zan_operand_width_table);
    add(zan_size_words, sizeof zan_size_words);
    add(zan_att_size_suffixes, sizeof zan_att_size_suffixes);
    add(zan_chip_isa_masks, sizeof zan_chip_isa_masks);
    add(zan_decorator_table, sizeof zan_decorator_table);
    return s;
}

// The decoder-only fill runs first. The full init that follows must not change a single byte.
TEST(TablesInit, RepeatedAndPartialInitsLeaveTheSameTables) {
    zan_decoder_tables_init();
    const std::vector<unsigned char> after_decoder_fill = snapshot();
    zan_tables_init();
    const std::vector<unsigned char> after_full_init = snapshot();
    EXPECT_EQ(after_full_init, after_decoder_fill);
    EXPECT_EQ(zan_reg_class(ZAN_REG_AH), ZAN_REG_CLASS_GPR);

    // A later fill must not overwrite tables that were changed after start-up.
    const zan_reg_class_enum_t saved = zan_reg_class_table[ZAN_REG_RAX];
    zan_reg_class_table[ZAN_REG_RAX] = ZAN_REG_CLASS_ZMM;
    zan_tables_init();
    zan_decoder_tables_init();
    zan_encoder_tables_init();
    zan_tables_step_once();
    // The change survives all four calls, which share one once-only guard.
    EXPECT_EQ(zan_reg_class_table[ZAN_REG_RAX], ZAN_REG_CLASS_ZMM);
    // The saved entry is put back so that later tests in the process see the filled table. The
    // final snapshot checks that nothing else moved.
    zan_reg_class_table[ZAN_REG_RAX] = saved;
    EXPECT_EQ(snapshot(), after_full_init);
}

}  // namespace
