// Register, operand-width, size-word and decorator tables after the start-up fill, and the fill's
// once-only behaviour.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "zan/zan.h"

namespace {

class TablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zan_tables_init(); }
};

// Register numbers of the register enumeration, kept local so the test reads like the table.
enum : std::uint32_t {
    R_INVALID = 0, R_BNDCFGU = 1, R_BND0 = 3, R_CR3 = 10, R_DR7 = 30, R_FLAGS = 39, R_EFLAGS = 40,
    R_RFLAGS = 41, R_AX = 42, R_BX = 45, R_R9W = 51, R_EAX = 58, R_EBX = 61, R_R9D = 67, R_RAX = 74,
    R_RBX = 77, R_R9 = 83, R_R15 = 89, R_AL = 90, R_R8B = 98, R_R9B = 99, R_AH = 106, R_BH = 109,
    R_ERROR = 110, R_RIP = 111, R_EIP = 112, R_IP = 113, R_K0 = 114, R_MMX0 = 122, R_SSP = 130,
    R_MXCSR = 132, R_STACKPUSH = 133, R_GDTR = 135, R_TSC = 139, R_X87CONTROL = 144,
    R_X87POP2 = 149, R_X87OPCODE = 150, R_X87LASTIP = 152, R_CS = 155, R_GS = 160, R_TMP0 = 161,
    R_ST0 = 177, R_ST7 = 184, R_XCR0 = 185, R_XMM0 = 186, R_XMM5 = 191, R_XMM31 = 217,
    R_YMM5 = 223, R_YMM31 = 249, R_ZMM5 = 255, R_ZMM31 = 281, R_LAST = 282,
};

// Register classes in the order of their names.
enum : std::uint32_t {
    C_INVALID = 0, C_BNDCFG = 1, C_BOUND = 3, C_CR = 4, C_DR = 5, C_FLAGS = 6, C_GPR = 7,
    C_GPR16 = 8, C_GPR32 = 9, C_GPR64 = 10, C_GPR8 = 11, C_IP = 12, C_MASK = 13, C_MMX = 14,
    C_MSR = 15, C_MXCSR = 16, C_PSEUDO = 17, C_PSEUDOX87 = 18, C_SR = 19, C_TMP = 20, C_X87 = 21,
    C_XCR = 22, C_XMM = 23, C_YMM = 24, C_ZMM = 25,
};

struct RegCase {
    const char* name;
    std::uint32_t reg, cls, subclass, widest, widest32, bits, bits64;
};

const RegCase reg_cases[] = {
    {"INVALID", R_INVALID, C_INVALID, 0, R_INVALID, R_INVALID, 0, 0},
    {"BNDCFGU", R_BNDCFGU, C_BNDCFG, 0, R_BNDCFGU, R_BNDCFGU, 64, 64},
    {"BND0", R_BND0, C_BOUND, 0, R_BND0, R_BND0, 128, 128},
    {"CR3", R_CR3, C_CR, 0, R_CR3, R_CR3, 32, 64},
    {"DR7", R_DR7, C_DR, 0, R_DR7, R_DR7, 32, 64},
    {"FLAGS", R_FLAGS, C_FLAGS, 0, R_RFLAGS, R_EFLAGS, 16, 16},
    {"EFLAGS", R_EFLAGS, C_FLAGS, 0, R_RFLAGS, R_EFLAGS, 32, 32},
    {"RFLAGS", R_RFLAGS, C_FLAGS, 0, R_RFLAGS, R_RFLAGS, 64, 64},
    {"RAX", R_RAX, C_GPR, C_GPR64, R_RAX, R_RAX, 64, 64},
    {"EAX", R_EAX, C_GPR, C_GPR32, R_RAX, R_EAX, 32, 32},
    {"AX", R_AX, C_GPR, C_GPR16, R_RAX, R_EAX, 16, 16},
    {"AL", R_AL, C_GPR, C_GPR8, R_RAX, R_EAX, 8, 8},
    {"AH", R_AH, C_GPR, C_GPR8, R_RAX, R_EAX, 8, 8},
    {"BH", R_BH, C_GPR, C_GPR8, R_RBX, R_EBX, 8, 8},
    {"RBX", R_RBX, C_GPR, C_GPR64, R_RBX, R_RBX, 64, 64},
    {"BX", R_BX, C_GPR, C_GPR16, R_RBX, R_EBX, 16, 16},
    {"R8B", R_R8B, C_GPR, C_GPR8, R_RAX + 8, R_EAX + 8, 8, 8},
    {"R9B", R_R9B, C_GPR, C_GPR8, R_R9, R_R9D, 8, 8},
    {"R9W", R_R9W, C_GPR, C_GPR16, R_R9, R_R9D, 16, 16},
    {"R9D", R_R9D, C_GPR, C_GPR32, R_R9, R_R9D, 32, 32},
    {"R15", R_R15, C_GPR, C_GPR64, R_R15, R_R15, 64, 64},
    {"ERROR", R_ERROR, C_INVALID, 0, R_ERROR, R_ERROR, 0, 0},
    {"RIP", R_RIP, C_IP, 0, R_RIP, R_RIP, 64, 64},
    {"EIP", R_EIP, C_IP, 0, R_RIP, R_EIP, 32, 32},
    {"IP", R_IP, C_IP, 0, R_RIP, R_EIP, 16, 16},
    {"K0", R_K0, C_MASK, 0, R_K0, R_K0, 64, 64},
    {"MMX0", R_MMX0, C_MMX, 0, R_MMX0, R_MMX0, 64, 64},
    {"SSP", R_SSP, C_MSR, 0, R_SSP, R_SSP, 0, 0},
    {"MXCSR", R_MXCSR, C_MXCSR, 0, R_MXCSR, R_MXCSR, 32, 32},
    {"STACKPUSH", R_STACKPUSH, C_PSEUDO, 0, R_STACKPUSH, R_STACKPUSH, 0, 0},
    {"GDTR", R_GDTR, C_PSEUDO, 0, R_GDTR, R_GDTR, 80, 80},
    {"TSC", R_TSC, C_PSEUDO, 0, R_TSC, R_TSC, 32, 32},
    {"X87CONTROL", R_X87CONTROL, C_PSEUDOX87, 0, R_X87CONTROL, R_X87CONTROL, 16, 16},
    {"X87POP2", R_X87POP2, C_PSEUDOX87, 0, R_X87POP2, R_X87POP2, 0, 0},
    {"X87OPCODE", R_X87OPCODE, C_PSEUDOX87, 0, R_X87OPCODE, R_X87OPCODE, 11, 11},
    {"X87LASTIP", R_X87LASTIP, C_PSEUDOX87, 0, R_X87LASTIP, R_X87LASTIP, 32, 64},
    {"CS", R_CS, C_SR, 0, R_CS, R_CS, 16, 16},
    {"GS", R_GS, C_SR, 0, R_GS, R_GS, 16, 16},
    {"TMP0", R_TMP0, C_TMP, 0, R_TMP0, R_TMP0, 0, 0},
    {"st(0)", R_ST0, C_X87, 0, R_ST0, R_ST0, 80, 80},
    {"st(7)", R_ST7, C_X87, 0, R_ST7, R_ST7, 80, 80},
    {"XCR0", R_XCR0, C_XCR, 0, R_XCR0, R_XCR0, 64, 64},
    {"XMM0", R_XMM0, C_XMM, 0, R_ZMM5 - 5, R_ZMM5 - 5, 128, 128},
    {"XMM5", R_XMM5, C_XMM, 0, R_ZMM5, R_ZMM5, 128, 128},
    {"XMM31", R_XMM31, C_XMM, 0, R_ZMM31, R_ZMM31, 128, 128},
    {"YMM5", R_YMM5, C_YMM, 0, R_ZMM5, R_ZMM5, 256, 256},
    {"YMM31", R_YMM31, C_YMM, 0, R_ZMM31, R_ZMM31, 256, 256},
    {"ZMM31", R_ZMM31, C_ZMM, 0, R_ZMM31, R_ZMM31, 512, 512},
};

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

TEST_F(TablesTest, RegisterLookupsAnswerZeroPastTheLastRegister) {
    for (std::uint32_t reg : std::initializer_list<std::uint32_t>{R_LAST, R_LAST + 1, 1000, 0xffffffff}) {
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
    for (std::uint32_t reg = R_AX; reg <= R_BH; ++reg) {
        SCOPED_TRACE(reg);
        EXPECT_EQ(zan_reg_class(reg), C_GPR);
        const std::uint32_t number = reg >= R_AH ? reg - R_AH : (reg - R_AX) % 16;
        EXPECT_EQ(zan_reg_widest_enclosing(reg), R_RAX + number);
        EXPECT_GE(zan_reg_gpr_subclass(reg), C_GPR16);
        EXPECT_LE(zan_reg_gpr_subclass(reg), C_GPR8);
    }
    for (std::uint32_t reg = 0; reg < R_LAST; ++reg) {
        if (reg < R_AX || reg > R_BH) {
            SCOPED_TRACE(reg);
            EXPECT_NE(zan_reg_class(reg), C_GPR);
            EXPECT_EQ(zan_reg_gpr_subclass(reg), 0u);
        }
    }
}

struct WidthCase {
    const char* name;
    std::uint32_t code;
    std::uint16_t bits[4];
};

const WidthCase width_cases[] = {
    {"INVALID", 0, {0, 0, 0, 0}},
    {"ASZ", 1, {0, 16, 32, 64}},
    {"B", 7, {8, 8, 8, 8}},
    {"MEM108", 36, {864, 864, 864, 864}},
    {"MEM14", 37, {112, 112, 112, 112}},
    {"MXSAVE", 48, {4608, 4608, 4608, 4608}},
    {"P", 50, {0, 32, 48, 48}},
    {"P2", 51, {0, 32, 48, 80}},
    {"S", 56, {0, 48, 48, 80}},
    {"S64", 57, {80, 80, 80, 80}},
    {"V", 61, {0, 16, 32, 64}},
    {"Y", 62, {0, 32, 32, 64}},
    {"W", 63, {16, 16, 16, 16}},
    {"Z", 64, {0, 16, 32, 32}},
    {"SPW8", 65, {0, 128, 256, 0}},
    {"SPW3", 67, {0, 48, 96, 192}},
    {"I1", 69, {1, 1, 1, 1}},
    {"I7", 75, {7, 7, 7, 7}},
    {"VAR", 76, {0, 0, 0, 0}},
    {"BND32", 77, {96, 96, 96, 96}},
    {"BND64", 78, {192, 192, 192, 192}},
    {"YPD", 90, {256, 256, 256, 256}},
    {"MSKW", 94, {64, 64, 64, 64}},
    {"ZMSKW", 95, {512, 512, 512, 512}},
    {"ZU128", 114, {512, 512, 512, 512}},
    {"LAST", 115, {0, 0, 0, 0}},
};

TEST_F(TablesTest, OperandWidthsByEffectiveOperandSize) {
    for (const WidthCase& c : width_cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t eosz = 0; eosz < 4; ++eosz) {
            EXPECT_EQ(zan_operand_width_code_bits(c.code, eosz), c.bits[eosz]) << "eosz " << eosz;
            EXPECT_EQ(zan_operand_width_table[c.code][eosz], c.bits[eosz]) << "eosz " << eosz;
        }
    }
}

TEST_F(TablesTest, OperandWidthOutsideTheTableIsZero) {
    EXPECT_EQ(zan_operand_width_code_bits(116, 2), 0u);
    EXPECT_EQ(zan_operand_width_code_bits(7, 4), 0u);
    EXPECT_EQ(zan_operand_width_code_bits(0xffffffffu, 0xffffffffu), 0u);
}

TEST_F(TablesTest, SizeWordsExistOnlyForPowerOfTwoSizes) {
    struct Word { std::uint32_t bytes; const char* word; const char* suffix; };
    const Word words[] = {{1, "byte ", "b "}, {2, "word ", "w "}, {4, "dword ", "l "}, {8, "qword ", "q "},
                          {16, "xmmword ", "x "}, {32, "ymmword ", "y "}, {64, "zmmword ", "z "}};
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

std::string decorator_text(std::uint32_t row, std::uint32_t value) {
    const zan_decorator_s& d = zan_decorator_table[row];
    return value < d.limit ? d.texts[value] : "BADCVT";
}

TEST_F(TablesTest, DecoratorTableRows) {
    struct Row { std::uint32_t operand, limit; };
    // ZEROING, SAE, ROUNDC and BCAST rows of the operand enumeration
    const Row rows[] = {{0, 0}, {124, 2}, {98, 2}, {97, 5}, {6, 28}};
    for (std::uint32_t i = 0; i < zan_decorator_count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zan_decorator_table[i].operand, rows[i].operand);
        EXPECT_EQ(zan_decorator_table[i].limit, rows[i].limit);
        EXPECT_EQ(zan_decorator_table[i].texts == nullptr, i == 0);
        if (i > 0) {
            EXPECT_EQ(decorator_text(i, 0), "");
        }
    }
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

TEST(TablesInit, RepeatedAndPartialInitsLeaveTheSameTables) {
    zan_decoder_tables_init();
    const std::vector<unsigned char> after_decoder_fill = snapshot();
    zan_tables_init();
    const std::vector<unsigned char> after_full_init = snapshot();
    EXPECT_EQ(after_full_init, after_decoder_fill);
    EXPECT_EQ(zan_reg_class(R_AH), C_GPR);

    // A later fill must not overwrite tables that were changed after start-up.
    const std::uint32_t saved = zan_reg_class_table[R_RAX];
    zan_reg_class_table[R_RAX] = 99;
    zan_tables_init();
    zan_decoder_tables_init();
    zan_encoder_tables_init();
    zan_tables_step_once();
    EXPECT_EQ(zan_reg_class_table[R_RAX], 99u);
    zan_reg_class_table[R_RAX] = saved;
    EXPECT_EQ(snapshot(), after_full_init);
}

}  // namespace
