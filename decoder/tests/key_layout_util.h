#pragma once
// A decoded record built from a finder key: the tests state keys as numbers, as the finder design
// does, and read them back into the key-input fields through the builder's layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "internal/template_lookup.h"
#include "internal/templates.h"
#include "zan/record.h"
#include "zan_enums.h"
#include "zan_operand_storage.h"

namespace keytest {

// `layout` names the key inputs from bit 0 upward with their widths ("pfx:2 vl:2 ..."). Inputs the
// layout leaves out keep values that no key of the layout reads (64-bit mode, mask k0). Names:
// bcrc, map, maskzero (or mz; 1 means no write mask), mod3 (1 register form), mode, easz (the
// address size an address-size prefix and mode give: 1 16-bit, 2 32-bit, 3 64-bit), rexw, reg, rm4
// (1 an rm of 4), v210 (1 vexdest210 = 7), v3, v4, vexvalid, pfx, vl, zeroing.
inline zan_decoded_inst_s RecordForKey(const char* layout, uint64_t key) {
  zan_decoded_inst_s d;
  zan_decoded_inst_zero(&d);
  zan_operand_storage_s* s = &d._operands;
  zan_storage_set_mode(s, 2);
  std::istringstream in(layout);
  std::string item;
  uint32_t pos = 0;
  while (in >> item) {
    const std::string name = item.substr(0, item.find(':'));
    const uint32_t width = static_cast<uint32_t>(std::stoul(item.substr(item.find(':') + 1)));
    const uint32_t v = static_cast<uint32_t>((key >> pos) & ((1u << width) - 1));
    pos += width;
    if (name == "bcrc") zan_storage_set_bcrc(s, v);
    else if (name == "easz") {
      const uint32_t mode[4] = {0, 0, 2, 2}, asz[4] = {1, 0, 1, 0};
      zan_storage_set_mode(s, mode[v]);
      zan_storage_set_asz(s, asz[v]);
    } else if (name == "map") zan_storage_set_map(s, v);
    else if (name == "maskzero" || name == "mz") zan_storage_set_mask(s, v ? 0 : 3);
    else if (name == "mod3") zan_storage_set_mod(s, v ? 3 : 1);
    else if (name == "mode") zan_storage_set_mode(s, v);
    else if (name == "reg") zan_storage_set_reg(s, v);
    else if (name == "rexw") zan_storage_set_rexw(s, v);
    else if (name == "rm4") zan_storage_set_rm(s, v ? 4 : 5);
    else if (name == "v210") zan_storage_set_vexdest210(s, v ? 7 : 2);
    else if (name == "v3") zan_storage_set_vexdest3(s, v);
    else if (name == "v4") zan_storage_set_vexdest4(s, v);
    else if (name == "vexvalid") zan_storage_set_vexvalid(s, v);
    else if (name == "pfx") zan_storage_set_vex_prefix(s, v);
    else if (name == "vl") zan_storage_set_vl(s, v);
    else if (name == "zeroing") zan_storage_set_zeroing(s, v);
    else ADD_FAILURE() << "unknown input " << name;
  }
  if ((key >> pos) != 0) ADD_FAILURE() << "key " << key << " is wider than its layout";
  return d;
}

// A key of one opcode's finder under its builder's layout, and the template it must give (0: none).
struct KeyCase {
  uint8_t opcode;
  const char* layout;
  uint64_t key;
  uint32_t expected;
};

// Each case through the finder in its opcode's slot of the finder array of `space` and `map`.
template <size_t N>
void ExpectKeyCases(uint32_t space, uint32_t map, const KeyCase (&cases)[N]) {
  const zan_finder_fn* arr = zan_finder_arrays[space][map];
  ASSERT_NE(arr, nullptr);
  for (const KeyCase& c : cases) {
    const zan_finder_fn f = arr[c.opcode];
    ASSERT_NE(f, nullptr) << "opcode " << std::hex << int(c.opcode);
    const zan_decoded_inst_s d = RecordForKey(c.layout, c.key);
    EXPECT_EQ(f(&d), c.expected) << "opcode " << std::hex << int(c.opcode) << std::dec << " key " << c.key;
  }
}

// A key and the iform of the template it must give (nullptr: no template), for keys the design
// names by iform only.
struct IformCase {
  uint8_t opcode;
  const char* layout;
  uint64_t key;
  const char* iform;
};

template <size_t N>
void ExpectIformCases(uint32_t space, uint32_t map, const IformCase (&cases)[N]) {
  const zan_finder_fn* arr = zan_finder_arrays[space][map];
  ASSERT_NE(arr, nullptr);
  for (const IformCase& c : cases) {
    const zan_finder_fn f = arr[c.opcode];
    ASSERT_NE(f, nullptr) << "opcode " << std::hex << int(c.opcode);
    const zan_decoded_inst_s d = RecordForKey(c.layout, c.key);
    const uint32_t t = f(&d);
    if (c.iform == nullptr) {
      EXPECT_EQ(t, 0u) << "key " << c.key;
      continue;
    }
    ASSERT_NE(t, 0u) << "key " << c.key << ": " << c.iform;
    EXPECT_STREQ(zan_iform_enum_t2str(static_cast<zan_iform_enum_t>(zan_template_table[t]._iform_enum)), c.iform)
        << "opcode " << std::hex << int(c.opcode) << std::dec << " key " << c.key;
  }
}

}  // namespace keytest
