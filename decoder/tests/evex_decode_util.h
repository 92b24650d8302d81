#pragma once
// Whole-decode checks the EVEX map tests share: tables of encodings with the error and iform the
// decode must give or the operand fields it must leave.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ild_test_util.h"

namespace evextest {

// One encoding, the error its decode gives and, when it succeeds, the iform.
struct EntryCase {
  const char* what;
  const char* hex;
  uint32_t mode;
  zan_error_enum_t error;
  const char* iform;  // when the decode succeeds
};

template <size_t N>
void ExpectEntryCases(const EntryCase (&cases)[N]) {
  for (const EntryCase& c : cases) {
    const ildtest::Decoded d = ildtest::Decode(ildtest::Hex(c.hex), c.mode);
    EXPECT_EQ(d.error, c.error) << c.what;
    if (c.iform != nullptr && d.error == ZAN_ERROR_NONE) {
      EXPECT_EQ(ildtest::IformName(d.record), c.iform) << c.what;
    }
  }
}

// One 64-bit encoding, its iform, operand fields and the memory operand's displacement after scaling.
struct FieldCase {
  const char* what;
  const char* hex;
  const char* iform;
  std::vector<ildtest::FieldWant> fields;
  int64_t mem_disp = 0;
};

// `zero_disp_checked`: a displacement of 0 is checked too (register forms report 0), else 0 means
// the case says nothing of the displacement.
inline void ExpectFieldCases(const std::vector<FieldCase>& cases, bool zero_disp_checked = false) {
  for (const FieldCase& c : cases) {
    const ildtest::Decoded d = ildtest::Decode(ildtest::Hex(c.hex));
    ASSERT_EQ(d.error, ZAN_ERROR_NONE) << c.what;
    EXPECT_EQ(ildtest::IformName(d.record), c.iform) << c.what;
    for (const ildtest::FieldWant& f : c.fields) {
      EXPECT_EQ(f.get(&d.record._operands), f.want) << c.what << ": " << f.name;
    }
    if (c.mem_disp != 0 || zero_disp_checked) {
      EXPECT_EQ(zan_decoded_inst_get_mem_disp(&d.record, 0), c.mem_disp) << c.what;
    }
  }
}

}  // namespace evextest
