// The encoder's group and operand-order tables after the start-up fill: every class placed once,
// groups that hold only classes taking the same operands, and operand orders that are exactly the
// orders the templates' explicit operands come in.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "internal/tables.h"
#include "internal/templates.h"
#include "zan/zan.h"

namespace {

// Fixture that runs zan_tables_init once before the suite's first test, so the encoder tables are
// read after the start-up fill.
class EncoderTablesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zan_tables_init(); }
};

// Resolves a class by name and flags a misspelt name at once, instead of letting it quietly stand
// for the invalid class, whose group is 0.
std::uint32_t iclass(const char* name) {
    const zan_iclass_enum_t c = zan_iclass_enum_t_from_str(name);
    EXPECT_NE(c, ZAN_ICLASS_INVALID) << name;
    return c;
}

TEST_F(EncoderTablesTest, EveryClassHasOneSlotAndEveryGroupIsFilledFromPositionZero) {
    // The invalid class sits at group 0, position 0.
    EXPECT_EQ(zan_enc_iclass_group[ZAN_ICLASS_INVALID], 0);
    EXPECT_EQ(zan_enc_iclass_index_in_group[ZAN_ICLASS_INVALID], 0);
    std::map<std::uint32_t, std::vector<std::uint32_t>> members;  // group -> classes by position
    // Classes are walked in ascending number, so each class's expected position is the count of
    // classes already seen in its group: 0 for the first, 1 for the next, and so on.
    for (std::uint32_t c = 1; c < ZAN_ICLASS_LAST; ++c) {
        const std::uint32_t g = zan_enc_iclass_group[c];
        // Stops here, before the map grows an entry for a group number outside the table.
        ASSERT_LT(g, zan_enc_group_count) << zan_iclass_enum_t2str(c);
        std::vector<std::uint32_t>& m = members[g];
        // positions follow the class numbers, so each class lands at the current end of its group
        ASSERT_EQ(zan_enc_iclass_index_in_group[c], m.size()) << zan_iclass_enum_t2str(c);
        m.push_back(c);
    }
    // With every group below zan_enc_group_count and this many distinct groups seen, each group
    // number holds at least one class.
    ASSERT_EQ(members.size(), zan_enc_group_count);
    // groups are numbered in the order of their first class
    std::uint32_t previous_first = 0;
    // std::map visits groups in ascending number, so the first classes must rise with the group
    // numbers; previous_first starts at 0, below any real class.
    for (const auto& [g, m] : members) {
        EXPECT_GT(m.front(), previous_first) << "group " << g;
        previous_first = m.front();
    }
}

// One expectation about grouping: classes that must share one group in the listed order of
// positions, and classes that must lie outside it.
struct GroupCase {
    const char* what;
    std::vector<const char*> together;  // one group, positions in this order
    std::vector<const char*> apart;     // none of them in that group
};

const GroupCase group_cases[] = {
    {"the ALU classes differ only in their opcodes",
     {"ADC", "ADD", "AND", "CMP", "OR", "SBB", "SUB", "XOR"}, {"MOV", "TEST", "ADC_LOCK"}},
    {"the locked ALU classes take only memory destinations",
     {"ADC_LOCK", "ADD_LOCK", "AND_LOCK", "OR_LOCK", "SBB_LOCK", "SUB_LOCK", "XOR_LOCK"}, {"ADD"}},
    {"VEX and EVEX packed single arithmetic",
     {"VADDPS", "VDIVPS", "VMAXPS", "VMINPS", "VMULPS", "VSUBPS"}, {"VADDPD", "ADDPS"}},
    {"the element type is part of the shape", {"ADDPS", "MULPS"}, {"ADDPD", "ADDSS"}},
    {"forms without operands, the multi-byte NOPs among them",
     {"AAA", "CLC", "CPUID", "NOP2", "NOP9", "REP_MOVSB"}, {"NOP", "PREFETCHW"}},
    {"a form named by its opcode still takes its memory operand",
     {"CLFLUSH", "PREFETCHNTA", "PREFETCHW", "PREFETCH_RESERVED"}, {"AAA"}},
    {"conditional branches", {"JB", "JBE", "JNZ", "JZ"}, {"JMP", "CALL_NEAR", "LOOP"}},
};

TEST_F(EncoderTablesTest, ClassesShareAGroupExactlyWhenTheyTakeTheSameOperandShapes) {
    for (const GroupCase& gc : group_cases) {
        SCOPED_TRACE(gc.what);
        const std::uint32_t g = zan_enc_iclass_group[iclass(gc.together.front())];
        // Starts at -1 so the first listed class passes even at position 0; after that, positions
        // must rise strictly in list order.
        std::int32_t last_position = -1;
        for (const char* name : gc.together) {
            const std::uint32_t c = iclass(name);
            EXPECT_EQ(zan_enc_iclass_group[c], g) << name;
            EXPECT_GT(static_cast<std::int32_t>(zan_enc_iclass_index_in_group[c]), last_position) << name;
            last_position = zan_enc_iclass_index_in_group[c];
        }
        for (const char* name : gc.apart)
            EXPECT_NE(zan_enc_iclass_group[iclass(name)], g) << name;
    }
}

// The explicit operands of a template by kind, the row number dropped (REG1 -> REG), so that
// forms naming their registers from different rows still compare equal.
std::string explicit_kinds(const zan_inst_s* t) {
    std::string out;
    for (std::uint32_t i = 0; i < zan_inst_noperands(t); ++i) {
        const zan_operand_s* o = zan_inst_operand(t, i);
        if (zan_operand_visibility(o) != ZAN_OPVIS_EXPLICIT)
            continue;
        std::string name = zan_operand_enum_t2str(zan_operand_name(o));
        // Drops trailing digits, so REG1 and REG0 both become REG, and IMM0 becomes IMM.
        while (!name.empty() && name.back() >= '0' && name.back() <= '9')
            name.pop_back();
        // The trailing space separates kinds; a template without explicit operands yields the
        // empty string.
        out += name + " ";
    }
    return out;
}

// For each group, the first class seen is kept as a reference, and every later class of that group
// must have the same set of operand-kind strings across its forms.
TEST_F(EncoderTablesTest, ClassesOfOneGroupTakeTheSameExplicitOperands) {
    std::map<std::uint32_t, std::set<std::string>> kinds;  // class -> operand kinds of its forms
    // Walks template entries 1 up to 6473 and collects, per class, the distinct kind strings of
    // its forms.
    for (std::uint32_t i = 1; i < 6474; ++i) {
        const zan_inst_s* t = &zan_template_table[i];
        kinds[zan_inst_iclass(t)].insert(explicit_kinds(t));
    }
    std::map<std::uint32_t, std::pair<std::uint32_t, std::set<std::string>>> by_group;
    for (std::uint32_t c = 1; c < ZAN_ICLASS_LAST; ++c) {
        // A class with no templates counts as taking no explicit operands, the same as a form
        // whose kind string is empty.
        const std::set<std::string> k = kinds.count(c) ? kinds[c] : std::set<std::string>{""};
        // emplace keeps the entry already present, so the class stored for a group stays the first
        // class of that group.
        const auto [it, fresh] = by_group.emplace(zan_enc_iclass_group[c], std::make_pair(c, k));
        if (!fresh) {
            EXPECT_EQ(k, it->second.second) << zan_iclass_enum_t2str(c) << " and "
                                            << zan_iclass_enum_t2str(it->second.first);
        }
    }
}

// Unlike explicit_kinds, keeps the full operand names in template order, so REG0 then REG1 differs
// from REG1 then REG0.
std::vector<std::uint32_t> explicit_rows(const zan_inst_s* t) {
    std::vector<std::uint32_t> rows;
    for (std::uint32_t i = 0; i < zan_inst_noperands(t); ++i) {
        const zan_operand_s* o = zan_inst_operand(t, i);
        if (zan_operand_visibility(o) == ZAN_OPVIS_EXPLICIT)
            rows.push_back(zan_operand_name(o));
    }
    return rows;
}

TEST_F(EncoderTablesTest, OperandOrdersAreDistinctListsOfDistinctRows) {
    std::set<std::vector<std::uint32_t>> seen;
    std::uint32_t previous_length = 0;
    for (const zan_enc_operand_order_s& order : zan_enc_operand_order) {
        // Each order holds between 1 and zan_enc_operand_order_width rows, and lengths never fall
        // along the table.
        ASSERT_GE(order.length, 1u);
        ASSERT_LE(order.length, zan_enc_operand_order_width);
        EXPECT_GE(order.length, previous_length) << "orders run from the shortest";
        previous_length = order.length;
        std::vector<std::uint32_t> rows(order.rows, order.rows + order.length);
        for (std::uint32_t r : rows)
            EXPECT_TRUE(r > ZAN_OPERAND_INVALID && r < ZAN_OPERAND_LAST) << r;
        EXPECT_EQ(std::set<std::uint32_t>(rows.begin(), rows.end()).size(), rows.size()) << "a row repeats";
        // Slots past the length are padding and must hold ZAN_OPERAND_INVALID.
        for (std::uint32_t j = order.length; j < zan_enc_operand_order_width; ++j)
            EXPECT_EQ(order.rows[j], ZAN_OPERAND_INVALID);
        // insert returns false on a duplicate, so an order listed twice fails; the final count
        // must also match zan_enc_operand_order_count.
        EXPECT_TRUE(seen.insert(rows).second) << "an order repeats";
    }
    EXPECT_EQ(seen.size(), zan_enc_operand_order_count);
}

// Checks both directions: every template's explicit order is in the table, and every table order
// is used by some template.
TEST_F(EncoderTablesTest, OperandOrdersAreExactlyTheOrdersOfTheTemplatesExplicitOperands) {
    std::set<std::vector<std::uint32_t>> table;
    for (const zan_enc_operand_order_s& order : zan_enc_operand_order)
        table.emplace(order.rows, order.rows + order.length);
    std::set<std::vector<std::uint32_t>> used;
    for (std::uint32_t i = 1; i < 6474; ++i) {
        const std::vector<std::uint32_t> rows = explicit_rows(&zan_template_table[i]);
        // Templates without explicit operands are skipped, since the table holds no order of
        // length 0.
        if (rows.empty())
            continue;
        EXPECT_TRUE(table.count(rows)) << "template " << i << " ("
                                       << zan_iform_enum_t2str(zan_inst_iform_enum(&zan_template_table[i]))
                                       << ") binds its operands in an order the table lacks";
        used.insert(rows);
    }
    EXPECT_EQ(used, table);
    // the widest order: a masked EVEX form with a memory source and an immediate
    const std::vector<std::uint32_t> widest = {ZAN_OPERAND_REG0, ZAN_OPERAND_REG1, ZAN_OPERAND_REG2,
                                               ZAN_OPERAND_MEM0, ZAN_OPERAND_IMM0};
    EXPECT_TRUE(table.count(widest));
}

// A copy of the encoder tables.
std::vector<unsigned char> encoder_snapshot() {
    // Copies the raw bytes of the three tables; sizeof gives their full sizes because they are
    // arrays, so any change to any entry alters the copy.
    std::vector<unsigned char> s;
    auto add = [&s](const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        s.insert(s.end(), b, b + n);
    };
    add(zan_enc_iclass_group, sizeof zan_enc_iclass_group);
    add(zan_enc_iclass_index_in_group, sizeof zan_enc_iclass_index_in_group);
    add(zan_enc_operand_order, sizeof zan_enc_operand_order);
    return s;
}

// A plain TEST without the fixture: it calls zan_encoder_tables_init itself and expects AH's
// register class and the encoder tables to be filled afterwards.
TEST(EncoderTablesInit, TheEncoderFillAloneFillsBothFamiliesOnce) {
    zan_encoder_tables_init();
    EXPECT_EQ(zan_reg_class(ZAN_REG_AH), ZAN_REG_CLASS_GPR);
    EXPECT_EQ(zan_enc_operand_order[0].length, 1u);
    EXPECT_EQ(zan_enc_iclass_group[ZAN_ICLASS_ADD], zan_enc_iclass_group[ZAN_ICLASS_SUB]);
    const std::vector<unsigned char> after_encoder_fill = encoder_snapshot();

    // A later fill must not overwrite tables that were changed after start-up.
    const std::uint16_t saved = zan_enc_iclass_group[ZAN_ICLASS_ADD];
    // Changes one entry, then runs both fills again. The 999 must survive, showing that neither
    // fill rewrites tables once they have been filled.
    zan_enc_iclass_group[ZAN_ICLASS_ADD] = 999;
    zan_tables_init();
    zan_encoder_tables_init();
    EXPECT_EQ(zan_enc_iclass_group[ZAN_ICLASS_ADD], 999);
    // Restores the entry, so the snapshot comparison and any later test see the filled value
    // again.
    zan_enc_iclass_group[ZAN_ICLASS_ADD] = saved;
    EXPECT_EQ(encoder_snapshot(), after_encoder_fill);
}

}  // namespace
