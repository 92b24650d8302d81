// The decoded-instruction record: operand rows, layout, generic get/set, zeroing and reset.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "zan/zan.h"

namespace {

// One parsed line of the field table, in column order: field name, storage width in bits, row
// name, row number, logical bits and C type name.
struct field_row {
  std::string field;
  unsigned storage;
  std::string row_name;
  uint32_t row;
  uint32_t bits;
  std::string ctype;
};

// The field table the generator reads: the test checks the built library against it.
std::vector<field_row> load_fields() {
  // The path is fixed at build time; if the file cannot be opened the loop never runs and an empty
  // vector comes back, which the 124-row count test then fails on.
  std::ifstream in(TOLM_SOURCE_DIR "/decoder/gen/data/operand_fields.tsv");
  std::vector<field_row> rows;
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and lines starting with '#' are skipped, so they never consume a row.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream cols(line);
    field_row r;
    std::string storage, row, bits;
    // The columns are read tab by tab in a fixed order and any columns after the sixth are
    // ignored.
    std::getline(cols, r.field, '\t');
    std::getline(cols, storage, '\t');
    std::getline(cols, r.row_name, '\t');
    std::getline(cols, row, '\t');
    std::getline(cols, bits, '\t');
    std::getline(cols, r.ctype, '\t');
    // std::stoul throws on a non-numeric column, so a malformed table stops the test instead of
    // yielding a zero row.
    r.storage = std::stoul(storage);
    r.row = std::stoul(row);
    r.bits = std::stoul(bits);
    rows.push_back(r);
  }
  return rows;
}

const std::vector<field_row>& fields() {
  // The function-local static parses the file once per process, and every later call shares the
  // same vector.
  static const std::vector<field_row> rows = load_fields();
  return rows;
}

// The operand storage as the design states it, written here rather than read from the generator's
// input, so that the library and operand_fields.tsv are both held to it: every field in declared
// order with its storage width, operand row, logical bits and C type.
struct stated_field {
  const char* field;
  unsigned storage;
  uint32_t row;
  uint32_t bits;
  const char* ctype;
};
// Order matters: the generator-input test compares this table index by index, and the
// storage-width test requires each field to start past the previous one in this order.
const stated_field kStatedFields[] = {
    {"agen", 8, 1, 1, "ZAN_BITS_T"},
    {"amd3dnow", 8, 2, 1, "ZAN_BITS_T"},
    {"asz", 8, 3, 1, "ZAN_BITS_T"},
    {"bcrc", 8, 7, 1, "ZAN_BITS_T"},
    {"cet", 8, 9, 1, "ZAN_BITS_T"},
    {"df32", 8, 12, 1, "ZAN_BITS_T"},
    {"df64", 8, 13, 1, "ZAN_BITS_T"},
    {"dummy", 8, 16, 1, "ZAN_BITS_T"},
    {"encoder_preferred", 8, 19, 1, "ZAN_BITS_T"},
    {"evexrr", 8, 23, 1, "ZAN_BITS_T"},
    {"has_sib", 8, 26, 1, "ZAN_BITS_T"},
    {"ild_f2", 8, 29, 1, "ZAN_BITS_T"},
    {"ild_f3", 8, 30, 1, "ZAN_BITS_T"},
    {"imm0", 8, 32, 1, "ZAN_BITS_T"},
    {"imm0signed", 8, 33, 1, "ZAN_BITS_T"},
    {"imm1", 8, 34, 1, "ZAN_BITS_T"},
    {"lock", 8, 40, 1, "ZAN_BITS_T"},
    {"lzcnt", 8, 41, 1, "ZAN_BITS_T"},
    {"mem0", 8, 45, 1, "ZAN_BITS_T"},
    {"mem1", 8, 46, 1, "ZAN_BITS_T"},
    {"modep5", 8, 50, 1, "ZAN_BITS_T"},
    {"modep55c", 8, 51, 1, "ZAN_BITS_T"},
    {"mode_first_prefix", 8, 52, 1, "ZAN_BITS_T"},
    {"modrm", 8, 53, 1, "ZAN_BITS_T"},
    {"mpxmode", 8, 55, 1, "ZAN_BITS_T"},
    {"needrex", 8, 56, 1, "ZAN_BITS_T"},
    {"norex", 8, 60, 1, "ZAN_BITS_T"},
    {"no_scale_disp8", 8, 61, 1, "ZAN_BITS_T"},
    {"osz", 8, 65, 1, "ZAN_BITS_T"},
    {"out_of_bytes", 8, 67, 1, "ZAN_BITS_T"},
    {"p4", 8, 68, 1, "ZAN_BITS_T"},
    {"prefix66", 8, 75, 1, "ZAN_BITS_T"},
    {"ptr", 8, 76, 1, "ZAN_BITS_T"},
    {"realmode", 8, 77, 1, "ZAN_BITS_T"},
    {"relbr", 8, 88, 1, "ZAN_BITS_T"},
    {"rex", 8, 90, 1, "ZAN_BITS_T"},
    {"rexb", 8, 91, 1, "ZAN_BITS_T"},
    {"rexr", 8, 92, 1, "ZAN_BITS_T"},
    {"rexrr", 8, 93, 1, "ZAN_BITS_T"},
    {"rexw", 8, 94, 1, "ZAN_BITS_T"},
    {"rexx", 8, 95, 1, "ZAN_BITS_T"},
    {"sae", 8, 98, 1, "ZAN_BITS_T"},
    {"sib", 8, 103, 1, "ZAN_BITS_T"},
    {"skip_osz", 8, 107, 1, "ZAN_BITS_T"},
    {"tzcnt", 8, 111, 1, "ZAN_BITS_T"},
    {"ubit", 8, 112, 1, "ZAN_BITS_T"},
    {"using_default_segment0", 8, 115, 1, "ZAN_BITS_T"},
    {"using_default_segment1", 8, 116, 1, "ZAN_BITS_T"},
    {"vexdest3", 8, 118, 1, "ZAN_BITS_T"},
    {"vexdest4", 8, 119, 1, "ZAN_BITS_T"},
    {"vex_c4", 8, 121, 1, "ZAN_BITS_T"},
    {"zeroing", 8, 124, 1, "ZAN_BITS_T"},
    {"default_seg", 8, 11, 2, "ZAN_BITS_T"},
    {"easz", 8, 17, 2, "ZAN_BITS_T"},
    {"eosz", 8, 20, 2, "ZAN_BITS_T"},
    {"first_f2f3", 8, 24, 2, "ZAN_BITS_T"},
    {"has_modrm", 8, 25, 2, "ZAN_BITS_T"},
    {"last_f2f3", 8, 38, 2, "ZAN_BITS_T"},
    {"llrc", 8, 39, 2, "ZAN_BITS_T"},
    {"mod", 8, 48, 2, "ZAN_BITS_T"},
    {"mode", 8, 49, 2, "ZAN_BITS_T"},
    {"rep", 8, 89, 2, "ZAN_BITS_T"},
    {"sibscale", 8, 106, 2, "ZAN_BITS_T"},
    {"smode", 8, 108, 2, "ZAN_BITS_T"},
    {"vex_prefix", 8, 122, 2, "ZAN_BITS_T"},
    {"vl", 8, 123, 2, "ZAN_BITS_T"},
    {"hint", 8, 27, 3, "ZAN_BITS_T"},
    {"mask", 8, 43, 3, "ZAN_BITS_T"},
    {"reg", 8, 78, 3, "ZAN_BITS_T"},
    {"rm", 8, 96, 3, "ZAN_BITS_T"},
    {"roundc", 8, 97, 3, "ZAN_BITS_T"},
    {"seg_ovd", 8, 102, 3, "ZAN_BITS_T"},
    {"sibbase", 8, 104, 3, "ZAN_BITS_T"},
    {"sibindex", 8, 105, 3, "ZAN_BITS_T"},
    {"srm", 8, 109, 3, "ZAN_BITS_T"},
    {"vexdest210", 8, 117, 3, "ZAN_BITS_T"},
    {"vexvalid", 8, 120, 3, "ZAN_BITS_T"},
    {"error", 8, 21, 8, "ZAN_ERROR_ENUM_T"},
    {"esrc", 8, 22, 4, "ZAN_BITS_T"},
    {"_map", 8, 42, 4, "ZAN_BITS_T"},
    {"nelem", 8, 58, 4, "ZAN_BITS_T"},
    {"scale", 8, 99, 4, "ZAN_BITS_T"},
    {"_type", 8, 110, 4, "ZAN_OPERAND_ELEMENT_TYPE_ENUM_T"},
    {"bcast", 8, 6, 5, "ZAN_BITS_T"},
    {"chip", 8, 10, 16, "ZAN_CHIP_ENUM_T"},
    {"need_memdisp", 8, 57, 6, "ZAN_BITS_T"},
    {"brdisp_width", 8, 8, 8, "ZAN_UINT8_T"},
    {"disp_width", 8, 15, 8, "ZAN_UINT8_T"},
    {"ild_seg", 8, 31, 8, "ZAN_BITS_T"},
    {"imm1_bytes", 8, 35, 8, "ZAN_BITS_T"},
    {"imm_width", 8, 36, 8, "ZAN_UINT8_T"},
    {"max_bytes", 8, 44, 8, "ZAN_BITS_T"},
    {"modrm_byte", 8, 54, 8, "ZAN_BITS_T"},
    {"nominal_opcode", 8, 59, 8, "ZAN_BITS_T"},
    {"nprefixes", 8, 62, 8, "ZAN_BITS_T"},
    {"nrexes", 8, 63, 8, "ZAN_BITS_T"},
    {"nseg_prefixes", 8, 64, 8, "ZAN_BITS_T"},
    {"pos_disp", 8, 69, 8, "ZAN_BITS_T"},
    {"pos_imm", 8, 70, 8, "ZAN_BITS_T"},
    {"pos_imm1", 8, 71, 8, "ZAN_BITS_T"},
    {"pos_modrm", 8, 72, 8, "ZAN_BITS_T"},
    {"pos_nominal_opcode", 8, 73, 8, "ZAN_BITS_T"},
    {"pos_sib", 8, 74, 8, "ZAN_BITS_T"},
    {"uimm1", 8, 114, 8, "ZAN_UINT8_T"},
    {"base0", 16, 4, 16, "ZAN_REG_ENUM_T"},
    {"base1", 16, 5, 16, "ZAN_REG_ENUM_T"},
    {"element_size", 16, 18, 9, "ZAN_BITS_T"},
    {"index", 16, 37, 16, "ZAN_REG_ENUM_T"},
    {"outreg", 16, 66, 16, "ZAN_REG_ENUM_T"},
    {"reg0", 16, 79, 16, "ZAN_REG_ENUM_T"},
    {"reg1", 16, 80, 16, "ZAN_REG_ENUM_T"},
    {"reg2", 16, 81, 16, "ZAN_REG_ENUM_T"},
    {"reg3", 16, 82, 16, "ZAN_REG_ENUM_T"},
    {"reg4", 16, 83, 16, "ZAN_REG_ENUM_T"},
    {"reg5", 16, 84, 16, "ZAN_REG_ENUM_T"},
    {"reg6", 16, 85, 16, "ZAN_REG_ENUM_T"},
    {"reg7", 16, 86, 16, "ZAN_REG_ENUM_T"},
    {"reg8", 16, 87, 16, "ZAN_REG_ENUM_T"},
    {"seg0", 16, 100, 16, "ZAN_REG_ENUM_T"},
    {"seg1", 16, 101, 16, "ZAN_REG_ENUM_T"},
    {"iclass", 16, 28, 16, "ZAN_ICLASS_ENUM_T"},
    {"mem_width", 16, 47, 16, "ZAN_UINT16_T"},
    {"disp", 64, 14, 64, "ZAN_INT64_T"},
    {"uimm0", 64, 113, 64, "ZAN_UINT64_T"},
};

// A field's operand row is its name in upper case without a leading underscore (_map is MAP).
std::string row_name_of(const char* field) {
  std::string name;
  // Skips one leading underscore and upper-cases only a to z by subtracting 32, so "_map" becomes
  // "MAP" and "vex_c4" becomes "VEX_C4".
  for (const char* c = field[0] == '_' ? field + 1 : field; *c != '\0'; ++c)
    name += static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 32 : *c);
  return name;
}

// Gives the number of bytes zan_operand_get_generic is expected to write for a C type: 1 for
// UINT8, 2 for UINT16, 8 for the 64-bit types, and 4 for bit fields and enums.
size_t generic_out_bytes(const std::string& ctype) {
  if (ctype == "ZAN_UINT8_T") return 1;
  if (ctype == "ZAN_UINT16_T") return 2;
  if (ctype == "ZAN_INT64_T" || ctype == "ZAN_UINT64_T") return 8;
  return 4;
}

// Scans every byte of the record, padding included, so the zeroing tests also show that padding is
// cleared.
std::vector<size_t> nonzero_bytes(const zan_decoded_inst_s& r) {
  std::vector<size_t> at;
  const auto* p = reinterpret_cast<const unsigned char*>(&r);
  for (size_t i = 0; i < sizeof r; ++i)
    if (p[i] != 0) at.push_back(i);
  return at;
}

TEST(OperandRows, DataTableHas124FieldsNumbered1To124) {
  ASSERT_EQ(fields().size(), 124u);
  // Sized 125 so that row 124 is a valid index; a row repeated in the file trips the EXPECT_FALSE
  // below.
  std::vector<bool> seen(125, false);
  for (const auto& f : fields()) {
    ASSERT_GE(f.row, 1u);
    ASSERT_LE(f.row, 124u);
    EXPECT_FALSE(seen[f.row]) << f.row_name;
    seen[f.row] = true;
  }
}

TEST(OperandRows, NamesRoundTripThroughTheNameTable) {
  for (const auto& f : fields()) {
    EXPECT_STREQ(zan_operand_enum_t2str(f.row), f.row_name.c_str());
    EXPECT_EQ(zan_operand_enum_t_from_str(f.row_name.c_str()), f.row) << f.row_name;
  }
  EXPECT_STREQ(zan_operand_enum_t2str(0), "INVALID");
  // Every row at or above 125 maps to "LAST", including UINT32_MAX, so the name lookup never
  // indexes past its table.
  EXPECT_STREQ(zan_operand_enum_t2str(125), "LAST");
  EXPECT_STREQ(zan_operand_enum_t2str(126), "LAST");
  EXPECT_STREQ(zan_operand_enum_t2str(UINT32_MAX), "LAST");
  EXPECT_EQ(zan_operand_enum_t_last(), 125u);
  EXPECT_EQ(zan_operand_enum_t_from_str("LAST"), 125u);
  EXPECT_EQ(zan_operand_enum_t_from_str("INVALID"), 0u);
  // The lookup is case-sensitive and does not accept the leading underscore of a field name; empty
  // and null strings both answer 0.
  EXPECT_EQ(zan_operand_enum_t_from_str("agen"), 0u);  // case-sensitive
  EXPECT_EQ(zan_operand_enum_t_from_str("_MAP"), 0u);
  EXPECT_EQ(zan_operand_enum_t_from_str(""), 0u);
  EXPECT_EQ(zan_operand_enum_t_from_str(nullptr), 0u);
}

TEST(OperandRows, EveryFieldHasItsStatedRowBitsAndType) {
  ASSERT_EQ(std::size(kStatedFields), 124u);
  for (const auto& s : kStatedFields) {
    SCOPED_TRACE(s.field);
    // The row name is derived from the field name by row_name_of, so a renamed row or field breaks
    // this line.
    EXPECT_EQ(zan_operand_enum_t2str(s.row), row_name_of(s.field));
    EXPECT_EQ(zan_operand_field_bits(s.row), s.bits);
    EXPECT_EQ(zan_operand_field_ctype(s.row), zan_operand_ctype_enum_from_str(s.ctype));
  }
}

TEST(OperandRows, GeneratorInputAgreesWithTheStatedTable) {
  // Equal counts let the loop compare both tables index by index, which also holds the file to the
  // stated declared order.
  ASSERT_EQ(fields().size(), std::size(kStatedFields));
  for (size_t i = 0; i < fields().size(); ++i) {
    const field_row& f = fields()[i];
    const stated_field& s = kStatedFields[i];
    SCOPED_TRACE(s.field);
    EXPECT_EQ(f.field, s.field);
    EXPECT_EQ(f.storage, s.storage);
    EXPECT_EQ(f.row_name, row_name_of(s.field));
    EXPECT_EQ(f.row, s.row);
    EXPECT_EQ(f.bits, s.bits);
    EXPECT_EQ(f.ctype, s.ctype);
  }
}

TEST(OperandRows, StatedRowNumbers) {
  EXPECT_EQ(ZAN_OPERAND_MAP, 42u);
  EXPECT_EQ(ZAN_OPERAND_TYPE, 110u);
  EXPECT_EQ(ZAN_OPERAND_MPXMODE, 55u);
  EXPECT_EQ(ZAN_OPERAND_VEXVALID, 120u);
  EXPECT_EQ(ZAN_OPERAND_VEX_C4, 121u);
  EXPECT_EQ(ZAN_OPERAND_ZEROING, 124u);
  EXPECT_EQ(ZAN_OPERAND_MODEP5, 50u);
  EXPECT_EQ(ZAN_OPERAND_MODEP55C, 51u);
  EXPECT_EQ(ZAN_OPERAND_MODE_FIRST_PREFIX, 52u);
}

TEST(OperandCtypes, NamesAndPerRowTypes) {
  const char* names[] = {"INVALID", "ZAN_BITS_T", "ZAN_CHIP_ENUM_T", "ZAN_ERROR_ENUM_T", "ZAN_ICLASS_ENUM_T",
                         "ZAN_INT64_T", "ZAN_OPERAND_ELEMENT_TYPE_ENUM_T", "ZAN_REG_ENUM_T", "ZAN_UINT16_T",
                         "ZAN_UINT64_T", "ZAN_UINT8_T", "LAST"};
  // The C-type enum runs from INVALID at 0 to LAST at 11 inclusive, and index 12 also names
  // "LAST".
  for (uint32_t i = 0; i < 12; ++i) {
    EXPECT_STREQ(zan_operand_ctype_enum_name(i), names[i]);
    EXPECT_EQ(zan_operand_ctype_enum_from_str(names[i]), i);
  }
  EXPECT_STREQ(zan_operand_ctype_enum_name(12), "LAST");
  EXPECT_EQ(zan_operand_ctype_enum_last(), 11u);
  for (const auto& f : fields()) {
    EXPECT_EQ(zan_operand_field_ctype(f.row), zan_operand_ctype_enum_from_str(f.ctype.c_str())) << f.row_name;
    EXPECT_EQ(zan_operand_field_bits(f.row), f.bits) << f.row_name;
  }
  // Row 0 and rows from 125 up report C type 0 and 0 bits rather than reading outside the field
  // table.
  for (uint32_t row : {0u, 125u, 126u, UINT32_MAX}) {
    EXPECT_EQ(zan_operand_field_ctype(row), 0u);
    EXPECT_EQ(zan_operand_field_bits(row), 0u);
  }
}

// Each row's generic set must land in exactly one field of its stated storage width, and the fields
// must lie in the stated declared order without overlapping.
TEST(GenericSetGet, EveryRowKeepsItsStorageWidth) {
  // next_free is the first byte past the previous field, so each field must start at or after the
  // end of the one declared before it.
  size_t next_free = 0;
  for (const auto& f : kStatedFields) {
    SCOPED_TRACE(f.field);
    zan_decoded_inst_s r;
    zan_decoded_inst_zero(&r);
    // Writing all ones through the generic setter makes every byte the field occupies nonzero in
    // an otherwise zero record.
    zan_operand_set_generic(&r, f.row, 0xFFFFFFFFu);
    const auto at = nonzero_bytes(r);
    // A 64-bit field receives the 32-bit value zero-extended: its low four bytes change.
    const size_t width = f.storage == 64 ? 4 : f.storage / 8;
    // The count of changed bytes must match the storage width, and the span check on the next line
    // makes those bytes contiguous.
    ASSERT_EQ(at.size(), width);
    EXPECT_EQ(at.back() - at.front() + 1, width);
    EXPECT_GE(at.front(), next_free);
    // For example, disp with 64-bit storage must start at a multiple of 8, which is why it sits at
    // 144 rather than directly after mem_width.
    EXPECT_EQ(at.front() % (f.storage / 8), 0u) << "field not naturally aligned";
    next_free = at.front() + f.storage / 8;
    // Every storage field lies before _operand_order, that is, inside the operand storage at the
    // start of the record.
    EXPECT_LT(at.back(), offsetof(zan_decoded_inst_s, _operand_order));

    unsigned char out[16];
    // 0xCC is a sentinel: any byte past the expected output width that changes shows that the
    // getter wrote too much.
    std::memset(out, 0xCC, sizeof out);
    zan_operand_get_generic(&r, f.row, out);
    const size_t n = generic_out_bytes(f.ctype);
    for (size_t i = n; i < sizeof out; ++i) EXPECT_EQ(out[i], 0xCC) << "byte " << i << " written";
    uint64_t got = 0;
    std::memcpy(&got, out, n);
    // The value as stored is the all-ones input cut to storage width: 8-bit storage keeps 0xFF,
    // 16-bit keeps 0xFFFF, and 64-bit holds the zero-extended 0xFFFFFFFF.
    const uint64_t stored = f.storage == 8 ? 0xFFu : f.storage == 16 ? 0xFFFFu : 0xFFFFFFFFu;
    // The output then cuts it again to n bytes; for example, an 8-bit bit field read out as 4
    // bytes gives 0xFF, and mem_width read as 2 bytes gives 0xFFFF.
    const uint64_t seen = n == 1 ? (stored & 0xFF) : n == 2 ? (stored & 0xFFFF) : stored;
    EXPECT_EQ(got, seen);
  }
}

TEST(GenericSetGet, RowsOutsideTheTableTouchNothing) {
  // Row 0, LAST, and values beyond it must leave the record all zero on set and the output
  // untouched on get.
  for (uint32_t row : {0u, 125u, 126u, 1000u, UINT32_MAX}) {
    zan_decoded_inst_s r;
    zan_decoded_inst_zero(&r);
    zan_operand_set_generic(&r, row, 0xFFFFFFFFu);
    EXPECT_TRUE(nonzero_bytes(r).empty()) << row;
    unsigned char out[8];
    std::memset(out, 0xCC, sizeof out);
    zan_operand_get_generic(&r, row, out);
    for (unsigned char b : out) EXPECT_EQ(b, 0xCC) << row;
  }
}

TEST(GenericSetGet, StatedOutputWidths) {
  zan_decoded_inst_s r;
  zan_decoded_inst_zero(&r);
  // Both the top and the bottom bits are set, so reading back this exact value proves all 8 bytes
  // were copied.
  zan_storage_set_disp(&r._operands, 0x8000000000000001ull);
  zan_storage_set_imm_width(&r._operands, 0x20);
  zan_storage_set_base0(&r._operands, 74);
  struct {
    uint32_t row;
    size_t bytes;
    uint64_t value;
  } cases[] = {{ZAN_OPERAND_DISP, 8, 0x8000000000000001ull},
               {ZAN_OPERAND_IMM_WIDTH, 1, 0x20},
               {ZAN_OPERAND_BASE0, 4, 74},
               {ZAN_OPERAND_MEM_WIDTH, 2, 0}};
  for (const auto& c : cases) {
    unsigned char out[16];
    std::memset(out, 0xCC, sizeof out);
    zan_operand_get_generic(&r, c.row, out);
    uint64_t got = 0;
    std::memcpy(&got, out, c.bytes);
    EXPECT_EQ(got, c.value) << c.row;
    EXPECT_EQ(out[c.bytes], 0xCC) << c.row;
  }
}

TEST(Layout, DeclaredOrderAndSize) {
  // The offsets follow from declared order: 52 one-bit byte fields fill 0 to 51, 14 two-bit ones
  // bring hint to 66, 11 three-bit ones bring error to 77, 27 byte fields end with uimm1 at 103,
  // and 18 16-bit fields run from 104 to 139 with mem_width at 138.
  EXPECT_EQ(sizeof(zan_operand_storage_s), 160u);
  EXPECT_EQ(sizeof(zan_decoded_inst_s), 192u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, agen), 0u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, zeroing), 51u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, default_seg), 52u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, hint), 66u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, error), 77u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, uimm1), 103u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, base0), 104u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, mem_width), 138u);
  // The 16-bit fields end at 140, so disp is padded to 144 for 8-byte alignment, and uimm0 then
  // ends the 160-byte storage.
  EXPECT_EQ(offsetof(zan_operand_storage_s, disp), 144u);
  EXPECT_EQ(offsetof(zan_operand_storage_s, uimm0), 152u);
  EXPECT_EQ(offsetof(zan_decoded_inst_s, _operand_order), 160u);
  EXPECT_EQ(offsetof(zan_decoded_inst_s, _decoded_length), 166u);
  EXPECT_EQ(offsetof(zan_decoded_inst_s, _inst), 168u);
  EXPECT_EQ(offsetof(zan_decoded_inst_s, u), 184u);
}

// Setters cut values to the storage width, not to the logical bits: one-bit agen keeps 0xAB, _map
// keeps the low byte of 0x1FF, and 9-bit element_size keeps 0x2345 of 0x12345.
TEST(Accessors, KeepStorageWidthNotLogicalWidth) {
  zan_operand_storage_s s;
  zan_operand_storage_zero(&s);
  zan_storage_set_agen(&s, 0xAB);  // one-bit field, 8-bit storage
  EXPECT_EQ(zan_storage_get_agen(&s), 0xABu);
  zan_storage_set_map(&s, 0x1FF);
  EXPECT_EQ(zan_storage_get_map(&s), 0xFFu);
  zan_storage_set_type(&s, 7);
  EXPECT_EQ(zan_storage_get_type(&s), 7u);
  zan_storage_set_element_size(&s, 0x12345);
  EXPECT_EQ(zan_storage_get_element_size(&s), 0x2345u);
  zan_storage_set_uimm0(&s, 0xFEDCBA9876543210ull);
  EXPECT_EQ(zan_storage_get_uimm0(&s), 0xFEDCBA9876543210ull);
  zan_storage_set_disp(&s, static_cast<uint64_t>(-2));
  EXPECT_EQ(static_cast<int64_t>(zan_storage_get_disp(&s)), -2);
  zan_storage_set_iclass(&s, 1526);
  EXPECT_EQ(zan_storage_get_iclass(&s), 1526u);
}

// Fills every byte with 0xAB so that any byte a zero or reset function leaves alone stays visibly
// nonzero.
zan_decoded_inst_s filled_record() {
  zan_decoded_inst_s r;
  std::memset(&r, 0xAB, sizeof r);
  return r;
}

TEST(Zeroing, ZeroClearsEveryByte) {
  zan_decoded_inst_s r = filled_record();
  zan_decoded_inst_zero(&r);
  EXPECT_TRUE(nonzero_bytes(r).empty());
  EXPECT_EQ(r._inst, nullptr);
  EXPECT_EQ(zan_storage_get_error(&r._operands), 0u);

  zan_operand_storage_s s;
  std::memset(&s, 0xAB, sizeof s);
  zan_operand_storage_zero(&s);
  const auto* p = reinterpret_cast<const unsigned char*>(&s);
  for (size_t i = 0; i < sizeof s; ++i) EXPECT_EQ(p[i], 0) << i;
}

TEST(Zeroing, ZeroWithStateAppliesTheMachineState) {
  zan_decoded_inst_s r = filled_record();
  // A 64-bit long-mode state sets mode and smode to code 2; clearing just those two and finding no
  // other nonzero byte shows nothing else was written.
  const zan_machine_state state{ZAN_MACHINE_MODE_LONG_64, ZAN_ADDRESS_WIDTH_64B};
  zan_decoded_inst_zero_with_state(&r, &state);
  EXPECT_EQ(zan_storage_get_mode(&r._operands), 2u);
  EXPECT_EQ(zan_storage_get_smode(&r._operands), 2u);
  zan_storage_set_mode(&r._operands, 0);
  zan_storage_set_smode(&r._operands, 0);
  EXPECT_TRUE(nonzero_bytes(r).empty());
}

TEST(Reset, KeepsModesAndTheFieldsOutsideTheStorage) {
  zan_decoded_inst_s r = filled_record();
  zan_storage_set_mode(&r._operands, 1);
  zan_storage_set_smode(&r._operands, 0);
  zan_storage_set_realmode(&r._operands, 1);
  // Only the pointer is compared afterward; reset must keep _byte_array as it was, not read or
  // clear what it points to.
  const auto* bytes = reinterpret_cast<const uint8_t*>("\x90");
  r._byte_array = bytes;
  r.u = 42;
  zan_decoded_inst_reset(&r);

  EXPECT_EQ(zan_storage_get_mode(&r._operands), 1u);
  EXPECT_EQ(zan_storage_get_smode(&r._operands), 0u);
  EXPECT_EQ(zan_storage_get_realmode(&r._operands), 1u);
  EXPECT_EQ(r._decoded_length, 0u);
  EXPECT_EQ(r._inst, nullptr);
  EXPECT_EQ(r._byte_array, bytes);
  EXPECT_EQ(r.u, 42u);
  // The operand-order bytes still hold the 0xAB fill, so reset leaves them alone, along with
  // _byte_array and u.
  EXPECT_EQ(r._n_operand_order, 0xABu);
  for (uint8_t b : r._operand_order) EXPECT_EQ(b, 0xABu);
  for (const auto& f : fields()) {
    if (f.row_name == "MODE" || f.row_name == "SMODE" || f.row_name == "REALMODE") continue;
    // v starts at zero and is 8 bytes wide, so a getter writing only 1, 2 or 4 bytes still leaves
    // a value that compares as zero.
    uint64_t v = 0;
    zan_operand_get_generic(&r, f.row, &v);
    EXPECT_EQ(v, 0u) << f.row_name;
  }
}

TEST(Reset, FromAnotherRecordTakesItsModes) {
  zan_decoded_inst_s src;
  zan_decoded_inst_zero(&src);
  // Mode 6 with stack width 2 gives mode 0, smode 0 and realmode 1, which reset_from must copy
  // into the 0xAB-filled record.
  zan_decoded_inst_set_mode(&src, 6, 2);  // real mode
  zan_decoded_inst_s r = filled_record();
  zan_decoded_inst_reset_from(&r, &src);
  EXPECT_EQ(zan_storage_get_mode(&r._operands), 0u);
  EXPECT_EQ(zan_storage_get_smode(&r._operands), 0u);
  EXPECT_EQ(zan_storage_get_realmode(&r._operands), 1u);
  // The chip is not carried over from src: the 0xAB fill is cleared, so it reads 0.
  EXPECT_EQ(zan_storage_get_chip(&r._operands), 0u);
}

TEST(MachineMode, SetModeCases) {
  struct {
    uint32_t mode, width;
    uint32_t want_mode, want_smode, want_real;
  } cases[] = {
      {1, 8, 2, 2, 0}, {1, 2, 2, 2, 0},  // 64-bit ignores the stack width
      {6, 2, 0, 0, 1}, {2, 4, 1, 1, 0}, {4, 2, 1, 0, 0}, {3, 2, 0, 0, 0}, {5, 4, 0, 1, 0},
      {4, 8, 1, 3, 0},  // width 8 outside 64-bit mode leaves smode
      {0, 4, 3, 1, 0}, {7, 8, 3, 3, 0},  // a bad mode leaves mode, the width step still runs
  };
  for (const auto& c : cases) {
    zan_decoded_inst_s r;
    zan_decoded_inst_zero(&r);
    // Starting from mode 3, smode 3 and realmode 1 makes any field the call leaves alone read back
    // as that start value.
    zan_storage_set_mode(&r._operands, 3);
    zan_storage_set_smode(&r._operands, 3);
    zan_storage_set_realmode(&r._operands, 1);
    zan_decoded_inst_set_mode(&r, c.mode, c.width);
    EXPECT_EQ(zan_storage_get_mode(&r._operands), c.want_mode) << c.mode << "/" << c.width;
    EXPECT_EQ(zan_storage_get_smode(&r._operands), c.want_smode) << c.mode << "/" << c.width;
    EXPECT_EQ(zan_storage_get_realmode(&r._operands), c.want_real) << c.mode << "/" << c.width;
  }
}

TEST(MachineMode, ChipAndLength) {
  zan_decoded_inst_s r;
  zan_decoded_inst_zero(&r);
  zan_decoded_inst_set_input_chip(&r, ZAN_CHIP_KITE);
  // The chip is stored as given; KITE reads back as 40.
  EXPECT_EQ(zan_storage_get_chip(&r._operands), 40u);
  r._decoded_length = 7;
  // The length is read straight from _decoded_length, whatever was written there.
  EXPECT_EQ(zan_decoded_inst_get_length(&r), 7u);
}

}  // namespace
