/*
 * Exercises JsonBinder on a record with one field of each bound kind, reading JSON text into it
 * through ReadText. The field names begin with capitals, so lower- and upper-case keys test the
 * letter-case match.
 */
#include "infra/platform/json_binder.h"

#include <gtest/gtest.h>

namespace tolm::platform {
namespace {

struct Record {
  int64_t Count = 0;
  double Ratio = 0;
  bool Flag = false;
  std::string Name;
  std::vector<int64_t> Ports;
  std::vector<std::vector<int64_t>> Table;
  std::vector<std::string> Names;
};

// A new binder is built for each call, bound to the caller's record, so a second read into the
// same record starts from the values the first one left.
std::string read(const std::string& text, Record& r) {
  JsonBinder binder;
  binder.Bind("Count", r.Count)
      .Bind("Ratio", r.Ratio)
      .Bind("Flag", r.Flag)
      .Bind("Name", r.Name)
      .Bind("Ports", r.Ports)
      .Bind("Table", r.Table)
      .Bind("Names", r.Names);
  return binder.ReadText(text);
}

TEST(JsonBinder, ReadsEveryKind) {
  Record r;
  // Ratio receives the whole number 2, so a double field takes integers too.
  ASSERT_EQ(read(R"({"Count": -3, "Ratio": 2, "Flag": true, "Name": "x", "Ports": [1, 2],
                     "Table": [[1], [2, 3]], "Names": ["a", "b"]})", r), "");
  EXPECT_EQ(r.Count, -3);
  EXPECT_EQ(r.Ratio, 2.0);
  EXPECT_TRUE(r.Flag);
  EXPECT_EQ(r.Name, "x");
  EXPECT_EQ(r.Ports, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(r.Table, (std::vector<std::vector<int64_t>>{{1}, {2, 3}}));
  EXPECT_EQ(r.Names, (std::vector<std::string>{"a", "b"}));
}

TEST(JsonBinder, KeyMatchingAndUnknownKeys) {
  Record r;
  // count and RATIO reach their fields by letter case; Unknown and name2 match no field and are
  // skipped without error.
  ASSERT_EQ(read(R"({"count": 4, "RATIO": 0.5, "Unknown": {"deep": [1]}, "name2": 1})", r), "");
  EXPECT_EQ(r.Count, 4);
  EXPECT_EQ(r.Ratio, 0.5);
  // Two keys naming one field: the later one in the document wins.
  ASSERT_EQ(read(R"({"count": 1, "Count": 2})", r), "");
  EXPECT_EQ(r.Count, 2);
  ASSERT_EQ(read(R"({"Count": 2, "count": 1})", r), "");
  EXPECT_EQ(r.Count, 1);
}

TEST(JsonBinder, ListsAreReplacedWholeAndNullLeavesScalars) {
  Record r;
  r.Count = 9;
  r.Ports = {1, 2, 3};
  // Ports is replaced, not appended to, and null leaves Count at 9.
  ASSERT_EQ(read(R"({"Ports": [7], "Count": null})", r), "");
  EXPECT_EQ(r.Ports, (std::vector<int64_t>{7}));
  EXPECT_EQ(r.Count, 9);
  ASSERT_EQ(read(R"({"Ports": null})", r), "");
  EXPECT_TRUE(r.Ports.empty());
  ASSERT_EQ(read("null", r), "");
}

TEST(JsonBinder, WrongKindsNameTheField) {
  struct Case {
    std::string text, field;
  } cases[] = {
      {R"({"Count": "3"})", "Count"},
      {R"({"Count": 1.5})", "Count"},
      {R"({"Count": 1.0})", "Count"},
      {R"({"Count": 1e3})", "Count"},
      {R"({"Count": 9223372036854775808})", "Count"},
      {R"({"Count": true})", "Count"},
      {R"({"Ratio": "1"})", "Ratio"},
      {R"({"Flag": 1})", "Flag"},
      {R"({"Name": 5})", "Name"},
      {R"({"Ports": [1, "2"]})", "Ports"},
      {R"({"Ports": 1})", "Ports"},
      {R"({"Table": [1]})", "Table"},
      {R"({"Table": [[0.5]]})", "Table"},
      {R"({"Names": [1]})", "Names"},
  };
  // 1.0 and 1e3 are refused for Count because the JSON value is a floating number even when it is
  // whole. 9223372036854775808 is one past the int64 range, and one bad element refuses the whole
  // list.
  for (const Case& c : cases) {
    Record r;
    std::string reason = read(c.text, r);
    EXPECT_NE(reason.find("field " + c.field + " "), std::string::npos) << c.text << " -> " << reason;
  }
}

TEST(JsonBinder, SyntaxErrorsAndNonObjects) {
  Record r;
  // Besides broken syntax, a top-level array, number or string is refused; only an object or null
  // is read.
  for (const char* text : {"", "{", "{\"Count\": 1,}", "{\"Count\": 1} x", "[1]", "3", "\"s\""}) {
    EXPECT_NE(read(text, r), "") << text;
  }
}

}  // namespace
}  // namespace tolm::platform
