// A function body analysed with its return, on the built-in configuration of every model: the
// return costs a load and a branch, whatever the instruction database's measurements of the code
// that had to call it.
#include <gtest/gtest.h>

#include <string>

#include "process.h"
#include "report_rows.h"
#include "stats/classic/classic.h"
#include "tolm/analyse.h"
#include "tolm/setup.h"

namespace tolm {
namespace {

struct Case {
  const char* body;  // GNU as, Intel syntax
  const char* text;  // the return's text in the report
};

TEST(NearReturn, IsOneLoadAndABranchOnEveryModel) {
  const std::string dir = tolm_test::FreshDirectory("NearReturn");
  const Case cases[] = {{"add eax, 1\nret\n", "ret"}, {"add eax, 1\nret 8\n", "ret 0x8"}};
  for (const Case& c : cases) {
    const Bytes bytes = tolm_test::AssembleBlock(dir, "ret", c.body);
    for (const char* model : {"LRK", "WRN", "KTE", "KTX"}) {
      SCOPED_TRACE(std::string(model) + ": " + c.text);
      setup(model);
      Analysis a = Analyse(bytes, nullptr);
      ASSERT_EQ(a.insts.size(), 2u);
      const inst::Inst& ret = a.insts[1];
      // The row: the load from the stack and the branch on port 6; nothing stored.
      EXPECT_EQ(ret.Uops, (itypes::UopList{{2, 3}, {6}}));
      EXPECT_TRUE(ret.IsLoad());
      EXPECT_FALSE(ret.IsStore());
      classic::ReportInputs in = ReportInputsOf(a.result);
      in.fileName = "ret.bin";
      in.modelName = model;
      in.versionText = "0.0.0 build date: 2000-01-01;00:00:00";
      const std::string report = classic::ReportText(in, a.insts);
      const tolm_test::ReportRow row = tolm_test::RowOf(report, c.text);
      EXPECT_EQ(row.uops, 2) << report;
      // The stack engine takes the return's own uops off the ports (a stack operation issues its
      // memory uops as fragments of their own): the load alone shows, on the load ports.
      EXPECT_EQ(row.ports, "23") << report;
      EXPECT_EQ(row.marks.find('X'), std::string::npos) << report;
      // One load a return: the loop of add and return runs at 1 cycle per iteration, the add chain.
      EXPECT_NEAR(a.result.blockThroughput, 1.0, 0.05) << report;
    }
  }
}

}  // namespace
}  // namespace tolm
