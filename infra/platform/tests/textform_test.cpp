/*
 * Checks the default text forms of lists, records and doubles, along with the printf-style Format
 * and the Line joiner.
 */
#include "infra/platform/format.h"
#include "infra/platform/textform.h"

#include <gtest/gtest.h>

namespace tolm::platform {
namespace {

TEST(TextForm, ListsAndRecords) {
  EXPECT_EQ(TextForm(std::vector<std::vector<int64_t>>{{1}, {5}}), "[[1] [5]]");
  EXPECT_EQ(TextForm(std::vector<int64_t>{}), "[]");
  EXPECT_EQ(TextForm(std::vector<std::vector<int64_t>>{{}, {0, 1, 5, 6}}), "[[] [0 1 5 6]]");
  EXPECT_EQ(TextForm(std::vector<std::string>{"a", "b"}), "[a b]");
  EXPECT_EQ(RecordForm({TextForm(int64_t{3}), TextForm(std::vector<int64_t>{2, 3}), TextForm(true)}), "{3 [2 3] true}");
}

TEST(TextForm, Doubles) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, "0"},        {1, "1"},          {1.5, "1.5"},         {-2.25, "-2.25"},  {123456, "123456"},
               {1e6, "1e+06"},  {1234567, "1.234567e+06"}, {0.0001, "0.0001"}, {0.00001, "1e-05"}, {0.1, "0.1"},
               {1.0 / 3, "0.3333333333333333"}, {1e21, "1e+21"}};
  // The shortest text that reads back is kept, with exponent form from 1e+06 up and from 1e-05
  // down.
  for (const Case& c : cases) EXPECT_EQ(TextForm(c.value), c.text) << c.value;
}

TEST(Format, PrintfConversionsAndLines) {
  EXPECT_EQ(Format("%-50s|", "abc"), "abc" + std::string(47, ' ') + "|");
  EXPECT_EQ(Format("%-3s|", "abcdef"), "abcdef|");
  // %4.1f turns 2.25 into " 2.2", and %-3s shows that a width pads a shorter text but never cuts a
  // longer one.
  EXPECT_EQ(Format("%4.1f|%-4.1f|%.2f|%f", 2.25, 1.0, 3.14159, 0.5), " 2.2|1.0 |3.14|0.500000");
  // Line puts one blank between values and ends with a newline.
  EXPECT_EQ(Line("a", int64_t{1}, std::vector<int64_t>{2}), "a 1 [2]\n");
}

}  // namespace
}  // namespace tolm::platform
