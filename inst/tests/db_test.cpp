// Database selection, the per-form figures with their refusals, and instruction records made from a
// decoded block.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inst/db.h"
#include "inst/zan/bridge.h"
#include "zan/zan.h"
#include "infra/platform/expect_fatal.h"

namespace tolm::inst {
namespace {

int64_t iformNamed(const char* name) {
  const uint32_t n = zan_iform_enum_t_from_str(name);
  EXPECT_NE(n, 0u) << name;
  return n;
}

TEST(InitDB, SelectsTheNamedModelsTable) {
  for (const char* model : {"LRK", "WRN", "KTE", "KTX"}) {
    InitDB(model);
    EXPECT_EQ(DBModel(), model);
  }
  // ADDPS_XMMps_XMMps differs between the models.
  const int64_t addps = iformNamed("ADDPS_XMMps_XMMps");
  InitDB("WRN");
  EXPECT_EQ(DBRow(addps).Uops, (itypes::UopList{{1}}));
  InitDB("KTX");
  EXPECT_EQ(DBRow(addps).Uops, (itypes::UopList{{0, 1, 5}}));
  // Numbers outside the table answer the unsupported row 0.
  EXPECT_EQ(DBRow(0).Lat, -1);
  EXPECT_EQ(DBRow(6050).Lat, -1);
  EXPECT_EQ(DBRow(-1).Lat, -1);
}

TEST(InitDBFatal, UnknownModels) {
  for (const char* model : {"default", "SKL", "kte", ""}) {
    EXPECT_FATAL(InitDB(model),
                 "Architecture " + std::string(model) + " does not have a database file\\.\n");
  }
}

TEST(FormFigures, GatherScatterAndDividerByModel) {
  struct Case {
    const char* iform;
    const char* model;
    int64_t gather, scatter, div;
  } cases[] = {
      {"VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128", "LRK", 16, 0, 0},
      {"VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128", "WRN", -5, 0, 0},
      {"VGATHERDPS_ZMMf32_MASKmskw_MEMf32_AVX512_VL512", "KTE", -5, 0, 0},
      {"VGATHERDPS_ZMMf32_MASKmskw_MEMf32_AVX512_VL512", "KTX", 23, 0, 0},
      {"VPSCATTERDD_MEMu32_MASKmskw_ZMMu32_AVX512_VL512", "KTX", -5, 17, 0},
      {"DIVPD_XMMpd_XMMpd", "WRN", -5, 0, 8},
      {"SQRTPD_XMMpd_XMMpd", "LRK", -5, 0, 8},
      {"SQRTSD_XMMsd_XMMsd", "LRK", -5, 0, 4},  // the scalar form half the packed one
      {"DIVSD_XMMsd_XMMsd", "LRK", -5, 0, 4},
      {"VDIVPD_ZMMf64_MASKmskw_ZMMf64_ZMMf64_AVX512", "KTX", -5, 0, 8},
      // Integer and x87 divides: the measured (x87: published) reciprocal throughput per port-0 uop.
      {"DIV_GPRv", "WRN", -5, 0, 5},  // two uops, 9 cycles
      {"DIV_GPRv", "KTE", -5, 0, 3},  // two uops, 6 cycles
      {"IDIV_MEMv", "WRN", -5, 0, 4},
      {"FDIV_X87_ST0", "LRK", -5, 0, 5},
      {"FIDIV_ST0_MEMmem32int", "KTE", -5, 0, 3},  // two uops, 5 cycles
      {"FSQRT", "KTX", -5, 0, 6},
      {"ADD_GPRv_GPRv_01", "KTE", -5, 0, 0},
      {"IMUL_GPRv_GPRv", "KTE", -5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.iform) + " " + c.model);
    const int64_t iform = iformNamed(c.iform);
    EXPECT_EQ(GatherInstLatency(iform, c.model), c.gather);
    EXPECT_EQ(ScatterInstLatency(iform, c.model), c.scatter);
    EXPECT_EQ(DivUnitBlockedCount(iform, c.model), c.div);
  }
}

TEST(FormFiguresFatal, ModelsWithoutAFigure) {
  const int64_t scatter = iformNamed("VPSCATTERDD_MEMu32_MASKmskw_ZMMu32_AVX512_VL512");
  const int64_t zmmDiv = iformNamed("VDIVPD_ZMMf64_MASKmskw_ZMMf64_ZMMf64_AVX512");
  const int64_t gather = iformNamed("VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128");
  EXPECT_FATAL(ScatterInstLatency(scatter, "KTE"), "Arch: KTE is not supported\n");
  EXPECT_FATAL(DivUnitBlockedCount(zmmDiv, "LRK"), "Arch: LRK is not supported\n");
  EXPECT_FATAL(GatherInstLatency(gather, "SKL"), "Arch: SKL is not supported\n");
}

// A gather's latency is the larger of its row's and its gather figure.
TEST(CreateInst, GatherLatencyFromTheFigures) {
  InstBuilder builder(8);
  zan::ZanFacts f;
  f.iform = iformNamed("VGATHERDPS_XMMf32_MEMdq_XMMi32_VL128");
  f.gather = true;
  f.text = "gather";
  const zan::Zan z(f);

  InitDB("LRK");
  const itypes::IRec lrkRow = DBRow(z.Enu());
  Inst lrk = builder.CreateInst(z, lrkRow, FiguresOf(z));
  EXPECT_EQ(lrk.Lat, std::max<int>(16, lrkRow.Lat));  // the gather figure is 16 on LRK
  EXPECT_GE(lrk.Lat, 16);

  InitDB("WRN");
  const itypes::IRec row = DBRow(z.Enu());
  Inst wrn = builder.CreateInst(z, row, FiguresOf(z));
  EXPECT_EQ(wrn.Lat, row.Lat);  // -5 never exceeds the row
  EXPECT_EQ(wrn.id, 1);
}

TEST(Diss, RecordsInBlockOrderWithTheirRows) {
  InitDB("KTE");
  InstBuilder builder(8);
  // add rax, rbx; add [rbx], eax; mov [rbx], eax; add rax, rbx
  const std::vector<uint8_t> block = {0x48, 0x01, 0xd8, 0x01, 0x03, 0x89, 0x03, 0x48, 0x01, 0xd8};
  std::vector<Inst> insts = Diss(block, "KTE", builder);
  ASSERT_EQ(insts.size(), 4u);
  for (size_t i = 0; i < insts.size(); ++i) EXPECT_EQ(insts[i].id, static_cast<int64_t>(i));
  EXPECT_EQ(insts[0].Enu(), iformNamed("ADD_GPRv_GPRv_01"));
  EXPECT_EQ(insts[0].Uops, (itypes::UopList{{0, 1, 5, 6}}));
  EXPECT_EQ(insts[1].Utype, 7);  // load and store of the same operand
  EXPECT_EQ(insts[2].Utype, 8);
  EXPECT_EQ(insts[2].Uops, (itypes::UopList{{2, 3, 7}, {4}}));
  EXPECT_EQ(insts[3].Enu(), insts[0].Enu());
}

// Identical encodings share one decoded record and one uop list; what the front end changes on one
// instruction (its list replaced, its counters) stays with that instruction.
TEST(Diss, IdenticalInstructionsShareTheirRecordsButNotTheirChanges) {
  InitDB("KTE");
  InstBuilder builder(8);
  // add rax, rbx; add rax, rcx; add rax, rbx
  const std::vector<uint8_t> block = {0x48, 0x01, 0xd8, 0x48, 0x01, 0xc8, 0x48, 0x01, 0xd8};
  std::vector<Inst> insts = Diss(block, "KTE", builder);
  ASSERT_EQ(insts.size(), 3u);
  EXPECT_EQ(&insts[0].Facts(), &insts[2].Facts());
  EXPECT_NE(&insts[0].Facts(), &insts[1].Facts());
  EXPECT_EQ(insts[2].zan::Zan::String(), "add rax, rbx");
  EXPECT_EQ(&insts[0].Uops.List(), &insts[1].Uops.List());

  insts[0].Uops = itypes::UopList{{5}};
  insts[1].Uops.push_back({6});
  insts[0].PortStats[5] += 3;
  EXPECT_EQ(insts[0].Uops, (itypes::UopList{{5}}));
  EXPECT_EQ(insts[1].Uops, (itypes::UopList{{0, 1, 5, 6}, {6}}));
  EXPECT_EQ(insts[2].Uops, (itypes::UopList{{0, 1, 5, 6}}));
  EXPECT_EQ(DBRow(iformNamed("ADD_GPRv_GPRv_01")).Uops, (itypes::UopList{{0, 1, 5, 6}}));
  EXPECT_EQ(insts[2].PortStats[5], 0);

  Inst copy = insts[0];
  copy.PortStats[5] += 1;
  EXPECT_EQ(insts[0].PortStats[5], 3);
  EXPECT_EQ(copy.PortStats[5], 4);
}

TEST(DissFatal, DecodeErrorEndsTheRun) {
  InitDB("KTE");
  InstBuilder builder(8);
  const std::vector<uint8_t> cut = {0x48, 0x01, 0xd8, 0x48, 0x01};
  EXPECT_FATAL(Diss(cut, "KTE", builder), "ILLEGAL INSTRUCTION - 1\n");
}

}  // namespace
}  // namespace tolm::inst
