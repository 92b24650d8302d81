// The compiled databases: model lookup, the reference rows, and the invariants every row keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "inst/itypes/model_tables.h"
#include "zan/enums.h"

namespace db = tolm::itypes::db;
using Uops = std::vector<std::vector<int64_t>>;

namespace {

// The decoder's number of an iform; the tables are indexed by it.
int64_t iformNamed(const char* name) {
  const uint32_t n = zan_iform_enum_t_from_str(name);
  EXPECT_NE(n, 0u) << name;
  return n;
}

const db::RawRow& rowOf(const char* model, const char* iform) {
  return db::RowOf(*db::FindTable(model), iformNamed(iform));
}

struct Expected {
  const char* model;
  const char* iform;
  int64_t lat, exeStack, utype;
  Uops uops;
};

const Uops kAluUop = {{0, 1, 5, 6}};

}  // namespace

TEST(ModelTables, FindsExactlyTheFourModelCodes) {
  for (const char* m : {"LRK", "WRN", "KTE", "KTX"}) {
    const db::RawTable* t = db::FindTable(m);
    ASSERT_NE(t, nullptr) << m;
    EXPECT_EQ(std::string(t->model), m);
  }
  for (const char* m : {"", "lrk", "LRK ", "default", "KTXX", "SKL"}) EXPECT_EQ(db::FindTable(m), nullptr) << m;
}

TEST(ModelTables, ReferenceRowsComeOutAsStated) {
  const std::vector<Expected> rows = {
      {"LRK", "ADD_GPRv_GPRv_01", 1, 0, 0, kAluUop},
      {"KTX", "ADD_GPRv_GPRv_01", 1, 0, 0, kAluUop},
      {"WRN", "ADD_GPRv_MEMv", 1, 0, 2, {{2, 3}, {0, 1, 5, 6}}},
      {"KTE", "ADD_MEMv_GPRv", 1, 0, 7, {{2, 3}, {0, 1, 5, 6}, {2, 3, 7}, {4}}},
      {"KTX", "MOV_MEMv_GPRv", 0, 0, 8, {{2, 3, 7}, {4}}},
      {"LRK", "CALL_NEAR_RELBRd", 2, 0, 8, {{2, 3, 7}, {4}, {0, 1, 5, 6}, {0, 6}}},
      {"LRK", "ADDPS_XMMps_XMMps", 3, 2, 0, {{1}}},
      {"WRN", "ADDPS_XMMps_XMMps", 3, 2, 0, {{1}}},
      {"KTE", "ADDPS_XMMps_XMMps", 4, 2, 0, {{0, 1}}},
      {"KTX", "ADDPS_XMMps_XMMps", 4, 2, 0, {{0, 1, 5}}},
      {"LRK", "VPMULLD_YMMqq_YMMqq_YMMqq", 10, 3, 0, {{0}, {0}}},
      {"KTE", "VPMULLD_YMMqq_YMMqq_YMMqq", 8, 3, 0, {{0, 1, 5}, {0, 1, 5}}},
      // DIVPD keeps its measured latency on the models where the stated row has 0 (a divide is
      // never free): the middle of the measured 10-20.
      {"WRN", "DIVPD_XMMpd_XMMpd", 15, 2, 0, {{0}}},
      {"KTX", "DIVPD_XMMpd_XMMpd", 14, 2, 0, {{0}}},
      {"LRK", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", -1, 0, 1, {}},
      {"KTE", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", -1, 0, 1, {}},
      {"KTX", "VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512", 4, 2, 0, {{0, 1, 5}}},
      {"KTE", "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", 0, 3, 1, {{0}, {2, 3}, {2, 3}, {5}, {0, 1, 5}}},
      {"KTX", "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", 0, 3, 1, {{0}, {2, 3}, {2, 3}, {5}, {0, 1, 5}}},
      {"WRN", "VZEROUPPER", 4, 0, 0, {{0, 1, 5}, {0, 1, 5, 6}, {0, 1, 5, 6}, {0, 1, 5, 6}}},
  };
  for (const Expected& e : rows) {
    const db::RawTable& t = *db::FindTable(e.model);
    const db::RawRow& r = rowOf(e.model, e.iform);
    SCOPED_TRACE(std::string(e.model) + " " + e.iform);
    EXPECT_EQ(r.lat, e.lat);
    EXPECT_EQ(r.exeStack, e.exeStack);
    EXPECT_EQ(r.utype, e.utype);
    EXPECT_EQ(db::UopsOf(t, r), e.uops);
  }
}

TEST(ModelTables, LoadsThatOnlyMoveTakeARegisterMovesLatency) {
  // The simulator adds the load's own latency to a row's, so a load that does nothing else takes
  // what its register form takes, 1 (VMOVAPS_28's top), whether the register form was measured
  // under a legacy 0F opcode (MOVAPS_0F28), under a VEX one (VMOVAPS_28), or does not exist
  // (LDDQU, the VEX scalar loads): the same move in either encoding costs the same.
  const char* loads[] = {
      "MOVAPS_XMMps_MEMps", "VMOVAPS_XMMdq_MEMdq", "MOVUPS_XMMps_MEMps", "VMOVUPS_XMMdq_MEMdq",
      "MOVDQA_XMMdq_MEMdq", "VMOVDQA_XMMdq_MEMdq", "MOVDQU_XMMdq_MEMdq", "VMOVDQU_XMMdq_MEMdq",
      "MOVAPD_XMMpd_MEMpd", "VMOVAPD_XMMdq_MEMdq", "MOVSS_XMMdq_MEMss", "VMOVSS_XMMdq_MEMd",
      "MOVSD_XMM_XMMdq_MEMsd", "VMOVSD_XMMdq_MEMq", "LDDQU_XMMpd_MEMdq", "VLDDQU_XMMdq_MEMdq",
      "VLDDQU_YMMqq_MEMqq", "VMOVAPS_YMMqq_MEMqq",
  };
  for (const char* model : {"LRK", "WRN", "KTE", "KTX"}) {
    for (const char* iform : loads) {
      SCOPED_TRACE(std::string(model) + " " + iform);
      const db::RawRow& r = rowOf(model, iform);
      EXPECT_EQ(r.lat, 1);
      EXPECT_EQ(db::UopsOf(*db::FindTable(model), r), (Uops{{2, 3}}));
    }
  }
}

TEST(ModelTables, NearReturnsAreALoadAndABranch) {
  // Published per-instruction figures, not the measurement of the call that reached the return.
  for (const char* model : {"LRK", "WRN", "KTE", "KTX"}) {
    for (const char* iform : {"RET_NEAR", "RET_NEAR_IMMw"}) {
      SCOPED_TRACE(std::string(model) + " " + iform);
      const db::RawRow& r = rowOf(model, iform);
      EXPECT_EQ(r.utype, 2);
      EXPECT_EQ(db::UopsOf(*db::FindTable(model), r), (Uops{{2, 3}, {6}}));
    }
  }
}

TEST(ModelTables, GathersKeepTheirStatedUopCounts) {
  // The older models' gather rows keep the measured uop list; only its length is fixed.
  const char* gather = "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256";
  EXPECT_EQ(db::UopsOf(*db::FindTable("LRK"), rowOf("LRK", gather)).size(), 14u);
  EXPECT_EQ(db::UopsOf(*db::FindTable("WRN"), rowOf("WRN", gather)).size(), 34u);
  const db::RawRow& lrk = rowOf("LRK", gather);
  EXPECT_EQ(lrk.lat, 0);
  EXPECT_EQ(lrk.exeStack, 5);
  EXPECT_EQ(lrk.utype, 1);
}

TEST(ModelTables, RowZeroAndOutOfRangeNumbersAreTheUnsupportedRow) {
  for (const char* m : {"LRK", "WRN", "KTE", "KTX"}) {
    const db::RawTable& t = *db::FindTable(m);
    for (int64_t iform : {int64_t{0}, int64_t{-1}, int64_t{6050}, int64_t{1} << 40}) {
      const db::RawRow& r = db::RowOf(t, iform);
      EXPECT_EQ(&r, &t.rows[0]) << m << " " << iform;
    }
    EXPECT_EQ(t.rows[0].lat, -1);
    EXPECT_EQ(t.rows[0].exeStack, 0);
    EXPECT_EQ(t.rows[0].utype, 1);
    EXPECT_TRUE(db::UopsOf(t, t.rows[0]).empty());
  }
}

TEST(ModelTables, EveryRowIsWellFormed) {
  // Port lists the models have; a row naming any other would bind uops to ports no model runs.
  const std::vector<std::vector<int64_t>> known = {{0}, {1}, {4}, {5}, {6}, {0, 1}, {0, 5}, {0, 6}, {1, 5},
                                                  {2, 3}, {0, 1, 5}, {2, 3, 7}, {0, 1, 5, 6}};
  for (const char* m : {"LRK", "WRN", "KTE", "KTX"}) {
    const db::RawTable& t = *db::FindTable(m);
    for (int i = 0; i < db::kRowCount; ++i) {
      const db::RawRow& r = t.rows[i];
      SCOPED_TRACE(std::string(m) + " row " + std::to_string(i));
      ASSERT_GE(r.lat, -1);
      ASSERT_TRUE(r.exeStack >= 0 && r.exeStack <= 5);
      ASSERT_TRUE(r.utype >= 0 && r.utype <= 11);
      ASSERT_LE(r.firstUop + r.uopCount, t.uopPortCount);
      ASSERT_LE(r.uopCount, 100);
      if (r.lat == -1) {
        ASSERT_EQ(r.uopCount, 0);
      }
      // 512-bit memory kinds exist on the model with 512-bit registers only.
      if (std::string(m) != "KTX") {
        ASSERT_TRUE(r.utype != 6 && r.utype != 11);
      }
      const Uops uops = db::UopsOf(t, r);
      for (const auto& uop : uops) {
        ASSERT_NE(std::find(known.begin(), known.end(), uop), known.end());
      }
      // A row that stores carries the store-address and store-data uops the front end builds the
      // store from.
      if (r.utype >= 7 && r.lat != -1) {
        ASSERT_NE(std::find(uops.begin(), uops.end(), std::vector<int64_t>{2, 3, 7}), uops.end());
        ASSERT_NE(std::find(uops.begin(), uops.end(), std::vector<int64_t>{4}), uops.end());
      }
    }
  }
}

TEST(ModelTables, UopsOfStaysInsideThePool) {
  const db::RawTable& t = *db::FindTable("LRK");
  const db::RawRow past{1, 0, 0, static_cast<uint16_t>(t.uopPortCount), 1};
  EXPECT_TRUE(db::UopsOf(t, past).empty());
}

TEST(ModelTables, RecordOfCopiesTheRow) {
  const tolm::itypes::IRec rec = db::RecordOf(*db::FindTable("KTE"), iformNamed("ADD_MEMv_GPRv"));
  EXPECT_EQ(rec.Lat, 1);
  EXPECT_EQ(rec.ExeStack, 0);
  EXPECT_EQ(rec.Utype, 7);
  EXPECT_EQ(rec.Uops, (Uops{{2, 3}, {0, 1, 5, 6}, {2, 3, 7}, {4}}));
  EXPECT_TRUE(rec.IsLoad());
  EXPECT_TRUE(rec.IsStore());
  const tolm::itypes::IRec none =
      db::RecordOf(*db::FindTable("LRK"), iformNamed("VADDPS_ZMMf32_MASKmskw_ZMMf32_ZMMf32_AVX512"));
  EXPECT_EQ(none.Lat, -1);
  EXPECT_TRUE(none.Uops.empty());
}

namespace {

struct FigureCase {
  db::FormFigure kind;
  const char* iform;
  const char* model;
  std::optional<int64_t> want;
};

}  // namespace

TEST(FormFigures, ListedUnlistedAndMissingValues) {
  using K = db::FormFigure;
  const std::vector<FigureCase> cases = {
      // gathers: the model selects the value; WRN lists -5, which never exceeds a row's latency
      {K::GatherLatency, "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "LRK", 19},
      {K::GatherLatency, "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "WRN", -5},
      {K::GatherLatency, "VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128", "LRK", 16},
      {K::GatherLatency, "VGATHERDPS_ZMMf32_MASKmskw_MEMf32_AVX512_VL512", "KTE", -5},
      {K::GatherLatency, "VGATHERDPS_ZMMf32_MASKmskw_MEMf32_AVX512_VL512", "KTX", 23},
      {K::GatherLatency, "ADD_MEMv_GPRv", "LRK", -5},  // not listed
      {K::GatherLatency, "ADD_MEMv_GPRv", "SKL", -5},  // not listed: any model name
      {K::GatherLatency, "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "SKL", std::nullopt},
      // scatters: only KTX has values
      {K::ScatterLatency, "VPSCATTERDD_MEMu32_MASKmskw_XMMu32_AVX512_VL128", "KTX", 7},
      {K::ScatterLatency, "VSCATTERDPS_MEMf32_MASKmskw_ZMMf32_AVX512_VL512", "KTX", 17},
      {K::ScatterLatency, "VSCATTERDPS_MEMf32_MASKmskw_ZMMf32_AVX512_VL512", "LRK", std::nullopt},
      {K::ScatterLatency, "VGATHERDPS_YMMf32_MEMqq_YMMi32_VL256", "LRK", 0},
      // divider
      {K::DivBlockedCount, "DIVPD_XMMpd_XMMpd", "LRK", 8},  // packed: 8, the scalar divide 4
      {K::DivBlockedCount, "DIVPD_XMMpd_XMMpd", "WRN", 8},
      {K::DivBlockedCount, "SQRTPD_XMMpd_XMMpd", "KTE", 5},  // measured 4.5, a half rounded up
      {K::DivBlockedCount, "VDIVPD_ZMMf64_MASKmskw_ZMMf64_ZMMf64_AVX512", "KTX", 8},
      {K::DivBlockedCount, "VDIVPD_ZMMf64_MASKmskw_ZMMf64_ZMMf64_AVX512", "KTE", std::nullopt},
      {K::DivBlockedCount, "VSQRTPS_ZMMf32_MASKmskw_ZMMf32_AVX512", "KTX", 6},
      {K::DivBlockedCount, "VDIVPD_XMMf64_MASKmskw_XMMf64_XMMf64_AVX512", "WRN", 0},  // EVEX 128-bit divide: not listed
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(std::string(c.model) + " " + c.iform);
    EXPECT_EQ(db::FigureOf(c.kind, iformNamed(c.iform), c.model), c.want);
  }
  // Numbers outside the iform range are not listed.
  for (const int64_t outside : {int64_t{-1}, int64_t{70000}}) {
    EXPECT_EQ(db::FigureOf(db::FormFigure::DivBlockedCount, outside, "LRK"), 0) << outside;
  }
}
