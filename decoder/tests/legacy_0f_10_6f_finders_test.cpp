// The finders of 0F 10-17, 28-2F, 50-5F and 60-6F over records filled directly, for key values that
// no byte sequence reaches (REX.W outside 64-bit mode, other encoding spaces) and for the
// mandatory-prefix rule as a property of every one of these opcodes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "internal/eff_sizes.h"
#include "zan/record.h"
#include "zan_finders.h"

namespace {

struct Key {
  uint32_t opcode = 0;
  uint32_t mod = 0;
  uint32_t osz = 0, rep = 0, rexw = 0;
  uint32_t mode = 2;
  uint32_t vexvalid = 0;
};

uint32_t Find(const Key& k) {
  zan_decoded_inst_s d;
  std::memset(&d, 0, sizeof d);
  zan_operand_storage_s* o = &d._operands;
  zan_storage_set_mode(o, k.mode);
  zan_storage_set_smode(o, k.mode);
  zan_storage_set_map(o, 1);
  zan_storage_set_vexvalid(o, k.vexvalid);
  zan_storage_set_nominal_opcode(o, k.opcode);
  zan_storage_set_srm(o, k.opcode & 7);
  zan_storage_set_mod(o, k.mod);
  zan_storage_set_osz(o, k.osz);
  zan_storage_set_rep(o, k.rep);
  zan_storage_set_rexw(o, k.rexw);
  zan_compute_effective_sizes(&d);
  // the finder itself, so that a key of another encoding space reaches it too
  const zan_finder_fn f = zan_legacy_0f_finders[k.opcode];
  return f == nullptr ? 0xFFFFFFFFu : f(&d);
}

Key K(uint32_t opcode, uint32_t mod, uint32_t osz = 0, uint32_t rep = 0, uint32_t rexw = 0, uint32_t mode = 2) {
  Key k;
  k.opcode = opcode;
  k.mod = mod;
  k.osz = osz;
  k.rep = rep;
  k.rexw = rexw;
  k.mode = mode;
  return k;
}

std::vector<uint32_t> PrefixOpcodes() {
  std::vector<uint32_t> ops;
  for (uint32_t op = 0x10; op <= 0x17; ++op) ops.push_back(op);
  for (uint32_t op : {0x28u, 0x29u, 0x2Bu, 0x2Eu, 0x2Fu}) ops.push_back(op);
  for (uint32_t op = 0x50; op <= 0x6D; ++op) ops.push_back(op);
  ops.push_back(0x6F);
  return ops;
}

// F2 and F3 decide whatever OSZ says; with neither, OSZ picks between the no-prefix and 66 forms,
// which therefore differ wherever both exist.
TEST(Legacy0F10To6FFinders, RepeatPrefixDecidesBeforeTheOperandSizePrefix) {
  for (uint32_t op : PrefixOpcodes()) {
    for (uint32_t mod : {0u, 3u}) {
      SCOPED_TRACE(testing::Message() << "0F " << std::hex << op << " mod " << mod);
      for (uint32_t rep : {2u, 3u}) EXPECT_EQ(Find(K(op, mod, 0, rep)), Find(K(op, mod, 1, rep)));
      const uint32_t none = Find(K(op, mod, 0, 0)), with66 = Find(K(op, mod, 1, 0));
      if (none != 0 && with66 != 0) {
        EXPECT_NE(none, with66);
      }
    }
  }
}

// The conversions 0F 2A, 2C, 2D: REX.W selects the 64-bit general-purpose form in the F2 and F3
// columns only.
TEST(Legacy0F10To6FFinders, RexWMattersOnlyForTheGeneralPurposeConversions) {
  for (uint32_t op : {0x2Au, 0x2Cu, 0x2Du}) {
    for (uint32_t mod : {0u, 3u}) {
      SCOPED_TRACE(testing::Message() << "0F " << std::hex << op << " mod " << mod);
      for (uint32_t osz : {0u, 1u}) {
        EXPECT_NE(Find(K(op, mod, osz, 0, 0)), 0u);
        EXPECT_EQ(Find(K(op, mod, osz, 0, 0)), Find(K(op, mod, osz, 0, 1)));
      }
      for (uint32_t rep : {2u, 3u}) {
        EXPECT_NE(Find(K(op, mod, 0, rep, 0)), Find(K(op, mod, 0, rep, 1)));
        EXPECT_EQ(Find(K(op, mod, 0, rep, 1)), Find(K(op, mod, 1, rep, 1)));
      }
    }
  }
  EXPECT_EQ(Find(K(0x2A, 3, 0, 3, 0)), 649u);
  EXPECT_EQ(Find(K(0x2A, 3, 0, 3, 1)), 651u);
  EXPECT_EQ(Find(K(0x2A, 0, 0, 0, 1)), 300u);
  EXPECT_EQ(Find(K(0x2A, 3, 0, 0, 1)), 301u);
}

// 0F 6E in 16- and 32-bit mode: the doubleword moves answer for REX.W 1 too (stored although the
// length decoder never sets it there), with the rows of those modes, not the 64-bit ones.
TEST(Legacy0F10To6FFinders, MovdOutside64BitModeWhateverRexW) {
  struct {
    uint32_t mod, osz, want;
  } rows[] = {{0, 0, 1229}, {3, 0, 1230}, {0, 1, 1221}, {3, 1, 1222}};
  for (uint32_t mode : {0u, 1u}) {
    for (const auto& r : rows) {
      for (uint32_t rexw : {0u, 1u}) EXPECT_EQ(Find(K(0x6E, r.mod, r.osz, 0, rexw, mode)), r.want);
      for (uint32_t rep : {2u, 3u}) EXPECT_EQ(Find(K(0x6E, r.mod, r.osz, rep, 0, mode)), 0u);
    }
  }
  EXPECT_EQ(Find(K(0x6E, 3, 1, 0, 1, 2)), 417u);
  EXPECT_EQ(Find(K(0x6E, 3, 1, 0, 0, 2)), 1220u);
  EXPECT_EQ(Find(K(0x6E, 0, 0, 0, 1, 2)), 424u);
  EXPECT_EQ(Find(K(0x6E, 0, 0, 0, 0, 2)), 1227u);
}

// A key of another encoding space, or with the REP value 1 that the length decoder never
// produces, matches nothing.
TEST(Legacy0F10To6FFinders, OtherEncodingSpacesAndUnstoredRepFindNothing) {
  std::vector<uint32_t> ops = PrefixOpcodes();
  for (uint32_t op : {0x2Au, 0x2Cu, 0x2Du, 0x6Eu}) ops.push_back(op);
  for (uint32_t op : ops) {
    SCOPED_TRACE(testing::Message() << "0F " << std::hex << op);
    for (uint32_t mod : {0u, 3u}) {
      for (uint32_t osz : {0u, 1u}) {
        Key k = K(op, mod, osz);
        for (uint32_t v : {1u, 2u, 3u}) {
          k.vexvalid = v;
          EXPECT_EQ(Find(k), 0u);
        }
        EXPECT_EQ(Find(K(op, mod, osz, 1)), 0u);
      }
    }
  }
}

}  // namespace
