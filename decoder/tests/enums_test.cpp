/*
 * Checks the enumerations' name tables in both directions. Fixed (number, name) pairs must
 * round-trip through lookups that a macro wires up per kind. Each kind has a LAST value, and
 * numbers at or above it must clamp to the name "LAST". Names must match exactly, case included,
 * and each kind has its own value for a miss. Further tests pin the register range table and the
 * byte-wise ordering of class, nonterminal and form names. No fixture is used and no table init is
 * called.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zan/zan.h"
#include "zan_enum_stated_pairs.h"

namespace {

// Each fixed (number, name) pair must hold in both directions.
template <size_t N>
void expectRoundTrip(const zan_stated_pair_s (&pairs)[N], const char* (*toStr)(uint32_t),
                     uint32_t (*fromStr)(const char*)) {
  // Each pair is checked both ways: number to name with string equality, name to number with the
  // exact value.
  for (const auto& p : pairs) {
    EXPECT_STREQ(toStr(p.value), p.name) << "value " << p.value;
    EXPECT_EQ(fromStr(p.name), p.value) << "name " << p.name;
  }
}

// Pastes the kind into the pair table's name and the type into its two lookups; ROUND_TRIP(chip,
// zan_chip_enum_t), for example, uses zan_stated_chip_pairs, zan_chip_enum_t2str and
// zan_chip_enum_t_from_str. The lambda captures nothing, so it converts to the function pointer
// expectRoundTrip takes, and its cast turns the enum result into uint32_t.
#define ROUND_TRIP(kind, type)                                                           \
  TEST(EnumStatedNumbers, kind) {                                                        \
    expectRoundTrip(zan_stated_##kind##_pairs, type##2str,                               \
                    [](const char* s) { return static_cast<uint32_t>(type##_from_str(s)); }); \
  }

ROUND_TRIP(iclass, zan_iclass_enum_t)
ROUND_TRIP(iform, zan_iform_enum_t)
ROUND_TRIP(error, zan_error_enum_t)
ROUND_TRIP(chip, zan_chip_enum_t)
ROUND_TRIP(operand_action, zan_operand_action_enum_t)
ROUND_TRIP(operand_type, zan_operand_type_enum)
ROUND_TRIP(operand_visibility, zan_operand_visibility_enum)
ROUND_TRIP(operand_width, zan_operand_width_enum)
ROUND_TRIP(flag, zan_flag_enum)
ROUND_TRIP(flag_action, zan_flag_action_enum)
ROUND_TRIP(nonterminal, zan_nonterminal_enum)

TEST(EnumStatedNumbers, reg) {
  // Registers are checked apart from the macro because their number-to-name lookup is
  // zan_reg_enum_name, not a name the macro can paste together.
  for (const auto& p : zan_stated_reg_pairs) {
    EXPECT_STREQ(zan_reg_enum_name(p.value), p.name) << "value " << p.value;
    EXPECT_EQ(static_cast<uint32_t>(zan_reg_enum_t_from_str(p.name)), p.value) << p.name;
  }
}

struct LastCase {
  const char* what;
  uint32_t last;
  const char* (*toStr)(uint32_t);
  uint32_t expectedLast;
};

// Converts at the call, outside the braced list, so the enum values returned by the _last()
// functions can initialise a uint32_t field without a narrowing error.
uint32_t u(uint32_t v) { return v; }

// The LAST value of every named enumeration, and value-to-name clamping above it.
TEST(EnumNames, LastValuesAndClamping) {
  const LastCase cases[] = {
      {"iclass", u(zan_iclass_enum_t_last()), zan_iclass_enum_t2str, 1526},
      {"iform", u(zan_iform_enum_t_last()), zan_iform_enum_t2str, 6050},
      {"chip", u(zan_chip_enum_t_last()), zan_chip_enum_t2str, 48},
      {"error", u(zan_error_enum_t_last()), zan_error_enum_t2str, 19},
      {"nonterminal", u(zan_nonterminal_enum_last()), zan_nonterminal_enum2str, 247},
      {"operand_action", u(zan_operand_action_enum_t_last()), zan_operand_action_enum_t2str, 8},
      {"operand_type", u(zan_operand_type_enum_last()), zan_operand_type_enum2str, 7},
      {"operand_visibility", u(zan_operand_visibility_enum_last()), zan_operand_visibility_enum2str, 4},
      {"operand_width", u(zan_operand_width_enum_last()), zan_operand_width_enum2str, 115},
      {"reg", u(zan_reg_enum_t_last()), zan_reg_enum_name, 282},
      {"flag", u(zan_flag_enum_last()), zan_flag_enum2str, 22},
      {"flag_action", u(zan_flag_action_enum_last()), zan_flag_action_enum2str, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.last, c.expectedLast);
    // Each value must give "LAST": the value itself, the one above it, the largest value that
    // stays positive when read as signed, and the largest 32-bit value.
    for (uint32_t v : {c.last, c.last + 1, 0x7FFFFFFFu, 0xFFFFFFFFu}) EXPECT_STREQ(c.toStr(v), "LAST") << v;
    // The name just below LAST must be a real one, so the table is not one entry short.
    EXPECT_NE(c.toStr(c.last - 1), nullptr);
    EXPECT_STRNE(c.toStr(c.last - 1), "LAST");
  }
}

TEST(EnumNames, FirstRowIsInvalidExceptForErrors) {
  EXPECT_STREQ(zan_iclass_enum_t2str(0), "INVALID");
  EXPECT_STREQ(zan_iform_enum_t2str(0), "INVALID");
  EXPECT_STREQ(zan_reg_enum_name(0), "INVALID");
  EXPECT_STREQ(zan_chip_enum_t2str(0), "INVALID");
  // Error 0 is success, so its first row is NONE rather than INVALID.
  EXPECT_STREQ(zan_error_enum_t2str(0), "NONE");
}

struct FromStrCase {
  const char* text;
  uint32_t (*fromStr)(const char*);
  uint32_t expected;
};

// Instantiates one plain function per lookup, turning an enum-returning lookup into the
// uint32_t(*)(const char*) that FromStrCase stores.
template <typename E, E (*F)(const char*)>
uint32_t as_u32(const char* s) { return static_cast<uint32_t>(F(s)); }

TEST(EnumNames, NameToValueIsExactAndCaseSensitive) {
  // A miss gives 19 (the error LAST) for errors, so "LAST" and a miss cannot be told apart there;
  // chips, classes, forms and registers miss with 0. "AD", "ADD " and the form name "ADD" all
  // miss, so matching is exact. Flag and register names are lower case, while range names such as
  // GPR8h_FIRST keep their mixed case.
  const FromStrCase cases[] = {
      {"NONE", as_u32<zan_error_enum_t, zan_error_enum_t_from_str>, 0},
      {"none", as_u32<zan_error_enum_t, zan_error_enum_t_from_str>, 19},
      {"", as_u32<zan_error_enum_t, zan_error_enum_t_from_str>, 19},
      {"LAST", as_u32<zan_error_enum_t, zan_error_enum_t_from_str>, 19},
      {"GENERAL_ERROR", as_u32<zan_error_enum_t, zan_error_enum_t_from_str>, 2},
      {"none", as_u32<zan_chip_enum_t, zan_chip_enum_t_from_str>, 0},
      {"kite", as_u32<zan_chip_enum_t, zan_chip_enum_t_from_str>, 0},
      {"KITE_SERVER", as_u32<zan_chip_enum_t, zan_chip_enum_t_from_str>, 41},
      {"add", as_u32<zan_iclass_enum_t, zan_iclass_enum_t_from_str>, 0},
      {"ADD ", as_u32<zan_iclass_enum_t, zan_iclass_enum_t_from_str>, 0},
      {"AD", as_u32<zan_iclass_enum_t, zan_iclass_enum_t_from_str>, 0},
      {"LAST", as_u32<zan_iclass_enum_t, zan_iclass_enum_t_from_str>, 1526},
      {"ADD_GPRV_GPRV_01", as_u32<zan_iform_enum_t, zan_iform_enum_t_from_str>, 0},
      {"ADD_GPRv_GPRv_01", as_u32<zan_iform_enum_t, zan_iform_enum_t_from_str>, 39},
      {"ADD", as_u32<zan_iform_enum_t, zan_iform_enum_t_from_str>, 0},
      {"NOP2", as_u32<zan_iform_enum_t, zan_iform_enum_t_from_str>, 0},
      {"0", as_u32<zan_flag_action_enum, zan_flag_action_enum_from_str>, 4},
      {"1", as_u32<zan_flag_action_enum, zan_flag_action_enum_from_str>, 7},
      {"OF", as_u32<zan_flag_enum, zan_flag_enum_from_str>, 0},
      {"of", as_u32<zan_flag_enum, zan_flag_enum_from_str>, 1},
      {"st(3)", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 180},
      {"ST(3)", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 0},
      {"rax", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 0},
      {"RAX", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 74},
      {"GPR64_FIRST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 74},
      {"GPR64_LAST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 89},
      {"XMM_FIRST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 186},
      {"XMM_LAST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 217},
      {"ZMM_LAST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 281},
      {"INVALID_FIRST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 0},
      {"INVALID_LAST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 110},
      {"GPR8h_FIRST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 106},
      {"GPR8H_FIRST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 0},
      {"LAST", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 282},
      {"", as_u32<zan_reg_enum_t, zan_reg_enum_t_from_str>, 0},
  };
  // The quotes make an empty text or a trailing space visible in the failure message.
  for (const auto& c : cases) EXPECT_EQ(c.fromStr(c.text), c.expected) << '"' << c.text << '"';
}

TEST(EnumNames, NullTextIsAMiss) {
  // A null text gives the same value as an unknown name: 0 for classes and registers, 19 for
  // errors.
  EXPECT_EQ(zan_iclass_enum_t_from_str(nullptr), 0u);
  EXPECT_EQ(zan_error_enum_t_from_str(nullptr), 19u);
  EXPECT_EQ(zan_reg_enum_t_from_str(nullptr), 0u);
}

// The range table lists every group's first and last register, groups in byte-wise order.
TEST(EnumNames, RegisterRangeTable) {
  std::string previous;
  uint32_t rows = 0;
  // Names at i and i + 1 form one group's pair, and the loop ends at the first null name; rows
  // counts names, not groups.
  for (uint32_t i = 0; zan_reg_range_name(i) != nullptr; i += 2, rows += 2) {
    std::string first = zan_reg_range_name(i), last = zan_reg_range_name(i + 1);
    ASSERT_GE(first.size(), 6u);
    // Strips the six characters of "_FIRST" to get the group, which must then also name the
    // matching _LAST entry.
    std::string group = first.substr(0, first.size() - 6);
    EXPECT_EQ(first, group + "_FIRST");
    EXPECT_EQ(last, group + "_LAST");
    // previous starts empty, which sorts before any group, and the strict order also rules out a
    // repeated group.
    EXPECT_LT(previous, group);
    // First may equal last, which allows a group of one register.
    EXPECT_LE(zan_reg_range_value(i), zan_reg_range_value(i + 1)) << group;
    previous = group;
  }
  // 52 names make 26 groups; past the end, the value lookup clamps to 282, the register LAST.
  EXPECT_EQ(rows, 52u);
  EXPECT_EQ(zan_reg_range_value(52), 282u);
  EXPECT_EQ(zan_reg_range_value(0xFFFFFFFFu), 282u);
}

// Enumerators carry the exact values of the name tables.
TEST(EnumNames, EnumeratorsMatchTables) {
  EXPECT_EQ(ZAN_ICLASS_XTEST, 1525u);
  EXPECT_EQ(ZAN_IFORM_XTEST, 6049u);
  EXPECT_EQ(ZAN_IFORM_VADDPS_YMMQQ_YMMQQ_YMMQQ, 1953u);
  EXPECT_EQ(ZAN_ERROR_GENERAL_ERROR, 2u);
  EXPECT_EQ(ZAN_REG_ST0, 177u);
  // A range name is an alias for a register, so GPR64_FIRST carries RAX's number.
  EXPECT_EQ(ZAN_REG_GPR64_FIRST, ZAN_REG_RAX);
  EXPECT_EQ(ZAN_FLAG_OF, 1u);
  EXPECT_EQ(ZAN_FLAG_ACTION_0, 4u);
  EXPECT_EQ(ZAN_FLAG_ACTION_1, 7u);
  EXPECT_EQ(ZAN_OPVIS_SUPPRESSED, 3u);
  EXPECT_EQ(ZAN_OPERAND_WIDTH_ZU128, 114u);
  EXPECT_EQ(ZAN_NONTERMINAL_ZMM_R3_64, 246u);
  EXPECT_EQ(ZAN_CHIP_KITE, 40u);
  EXPECT_EQ(ZAN_REG_CLASS_ZMM, 25u);
  EXPECT_STREQ(zan_iclass_enum_t2str(ZAN_ICLASS_ADD_LOCK), "ADD_LOCK");
}

// Forms are grouped by class in class order; within a class their names ascend byte-wise, and
// each name begins with its class name. Checks the whole table, not only the fixed numbers.
TEST(EnumNames, IformsAreGroupedByIclassInByteOrder) {
  uint32_t cls = 0;
  std::string previous;
  for (uint32_t v = 1; v < zan_iform_enum_t_last(); ++v) {
    std::string name = zan_iform_enum_t2str(v);
    // The class of a form is the longest class name that is the form's name or a prefix ending at '_'.
    uint32_t own = 0;
    size_t ownLen = 0;
    // Tries each prefix that ends before an underscore, and finally the whole name, since substr
    // with npos takes everything. The longest class name wins: for a name starting with ADD_LOCK_,
    // both ADD and ADD_LOCK match, and ADD_LOCK is kept.
    for (size_t cut = name.find('_'); ; cut = name.find('_', cut + 1)) {
      std::string prefix = name.substr(0, cut);
      uint32_t c = zan_iclass_enum_t_from_str(prefix.c_str());
      if (c != 0 && prefix.size() > ownLen) {
        own = c;
        ownLen = prefix.size();
      }
      if (cut == std::string::npos) break;
    }
    ASSERT_NE(own, 0u) << name;
    // The class number never falls from one form to the next, so all forms of a class sit
    // together.
    ASSERT_GE(own, cls) << name;
    // Names must rise only within one class; at a class boundary the name may sort lower.
    if (own == cls) {
      EXPECT_LT(previous, name);
    }
    cls = own;
    previous = name;
  }
  // The last form must belong to XTEST, the highest class.
  EXPECT_EQ(cls, ZAN_ICLASS_XTEST);
}

TEST(EnumNames, IclassesAscendByteWise) {
  // Starts at 2 so row 0, INVALID, is left out of the order; the strict comparison also rules out
  // duplicate names.
  for (uint32_t v = 2; v < zan_iclass_enum_t_last(); ++v)
    EXPECT_LT(std::string(zan_iclass_enum_t2str(v - 1)), std::string(zan_iclass_enum_t2str(v))) << v;
  for (uint32_t v = 2; v < zan_nonterminal_enum_last(); ++v)
    EXPECT_LT(std::string(zan_nonterminal_enum2str(v - 1)), std::string(zan_nonterminal_enum2str(v))) << v;
}

}  // namespace
