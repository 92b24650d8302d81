/*
 * Tests the knob checks and the JSON setup. Each table case starts from knobs that pass, changes
 * one or two fields, and runs initValues and then checkValues. It then compares the exact first
 * error text, or expects no error. The setup tests go through the global archKnobs and ModelName,
 * so they rely on each call replacing the globals whole.
 */
#include "arch/arch.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolm::arch {
namespace {

// Sits at the lower edges where it can: 8 ports, 2 load units and a 9 by 9 bypass table. RsMemSize
// -1 keeps the memory station off. Latencies stay 0, inside the cycle range.
ArchKnobs validKnobs() {
  ArchKnobs k;
  k.MachineWidth = 4;
  k.RsSize = 97;
  k.RsMemSize = -1;
  k.VecPrfSize = 168;
  k.LBArraySize = 72;
  k.NumOfPorts = 8;
  k.NumLoadUnits = 2;
  k.LoadPorts = {2, 3};
  k.StoreAddressPorts = {2, 3, 7};
  k.StoreComplexAddressPorts = {2, 3};
  k.StoreDataPorts = {4};
  k.VecBypassTable.assign(9, std::vector<int64_t>(9, 0));
  return k;
}

TEST(ArchKnobs, ValidKnobsPass) {
  ArchKnobs k = validKnobs();
  k.initValues();
  EXPECT_FALSE(k.checkValues());
}

// Only -1 leaves the station off: 0 turns it on, and a flag already set by the document survives
// -1.
TEST(ArchKnobs, InitValuesEnablesMemoryStationUnlessMinusOne) {
  ArchKnobs k = validKnobs();
  k.initValues();
  EXPECT_FALSE(k.RsMemEnable);
  k.RsMemSize = 0;
  k.initValues();
  EXPECT_TRUE(k.RsMemEnable);
  ArchKnobs fromDocument = validKnobs();
  fromDocument.RsMemEnable = true;
  fromDocument.initValues();
  EXPECT_TRUE(fromDocument.RsMemEnable);
}

// Most bounds have a case on each side, such as 25 and 26 ports or MachineWidth 0 and 1, so moving
// a limit by one breaks a case.
TEST(ArchKnobs, ChecksRefuseUnusableValues) {
  struct Case {
    const char* what;
    std::function<void(ArchKnobs&)> change;
    std::string message;  // empty: accepted
  } cases[] = {
      {"25 ports", [](ArchKnobs& k) { k.NumOfPorts = 25; }, ""},
      {"26 ports", [](ArchKnobs& k) { k.NumOfPorts = 26; }, "FATAL: NumOfPorts > MAX_NUM_OF_PORTS"},
      {"26 ports and RsSize 0 (first check wins)",
       [](ArchKnobs& k) { k.NumOfPorts = 26; k.RsSize = 0; }, "FATAL: NumOfPorts > MAX_NUM_OF_PORTS"},
      {"RsSize 0", [](ArchKnobs& k) { k.RsSize = 0; }, "FATAL: knob value invalid"},
      {"VecPrfSize 0", [](ArchKnobs& k) { k.VecPrfSize = 0; }, "FATAL: knob value invalid"},
      {"LBArraySize -1", [](ArchKnobs& k) { k.LBArraySize = -1; }, "FATAL: knob value invalid"},
      {"RsSize 1", [](ArchKnobs& k) { k.RsSize = 1; }, ""},
      {"MachineWidth 0", [](ArchKnobs& k) { k.MachineWidth = 0; }, "FATAL: MachineWidth < 1"},
      {"MachineWidth 1", [](ArchKnobs& k) { k.MachineWidth = 1; }, ""},
      {"7 ports", [](ArchKnobs& k) { k.NumOfPorts = 7; }, "FATAL: NumOfPorts < MIN_NUM_OF_PORTS (8)"},
      {"-1 ports", [](ArchKnobs& k) { k.NumOfPorts = -1; }, "FATAL: NumOfPorts < MIN_NUM_OF_PORTS (8)"},
      {"1 load unit", [](ArchKnobs& k) { k.NumLoadUnits = 1; }, "FATAL: NumLoadUnits must be from 2 to NumOfPorts"},
      {"9 load units on 8 ports", [](ArchKnobs& k) { k.NumLoadUnits = 9; },
       "FATAL: NumLoadUnits must be from 2 to NumOfPorts"},
      {"8 load units on 8 ports", [](ArchKnobs& k) { k.NumLoadUnits = 8; }, ""},
      {"load port 8 of 8", [](ArchKnobs& k) { k.LoadPorts = {2, 8}; },
       "FATAL: LoadPorts port 8 is not below NumOfPorts"},
      {"store-address port -1", [](ArchKnobs& k) { k.StoreAddressPorts = {-1}; },
       "FATAL: StoreAddressPorts port -1 is not below NumOfPorts"},
      {"complex store-address port 9", [](ArchKnobs& k) { k.StoreComplexAddressPorts = {9}; },
       "FATAL: StoreComplexAddressPorts port 9 is not below NumOfPorts"},
      {"store-data port 8", [](ArchKnobs& k) { k.StoreDataPorts = {8}; },
       "FATAL: StoreDataPorts port 8 is not below NumOfPorts"},
      {"port 24 of 25", [](ArchKnobs& k) { k.NumOfPorts = 25; k.StoreDataPorts = {24}; }, ""},
      {"no load port", [](ArchKnobs& k) { k.LoadPorts = {}; }, "FATAL: LoadPorts names no port"},
      {"no store-data port", [](ArchKnobs& k) { k.StoreDataPorts = {}; }, "FATAL: StoreDataPorts names no port"},
      {"load ports not from the first", [](ArchKnobs& k) { k.LoadPorts = {3, 2}; },
       "FATAL: LoadPorts port 2 is below the first load port"},
      {"memory station of size 0", [](ArchKnobs& k) { k.RsMemSize = 0; },
       "FATAL: RsMemSize < 1 with the memory reservation station enabled"},
      {"memory station enabled by the document with size -1",
       [](ArchKnobs& k) { k.RsMemEnable = true; },
       "FATAL: RsMemSize < 1 with the memory reservation station enabled"},
      {"memory station of size 1", [](ArchKnobs& k) { k.RsMemSize = 1; }, ""},
      {"bypass row too short", [](ArchKnobs& k) { k.VecBypassTable[3].pop_back(); },
       "FATAL: VecBypassTable is not square"},
      {"bypass table 9x10", [](ArchKnobs& k) { for (auto& row : k.VecBypassTable) row.push_back(0); },
       "FATAL: VecBypassTable is not square"},
      {"bypass table 8x8",
       [](ArchKnobs& k) { k.VecBypassTable.assign(8, std::vector<int64_t>(8, 0)); },
       "FATAL: VecBypassTable has fewer than 9 rows"},
      {"no bypass table", [](ArchKnobs& k) { k.VecBypassTable.clear(); }, "FATAL: VecBypassTable has fewer than 9 rows"},
      {"bypass table 10x10",
       [](ArchKnobs& k) { k.VecBypassTable.assign(10, std::vector<int64_t>(10, 1)); }, ""},
  };
  for (const Case& c : cases) {
    ArchKnobs k = validKnobs();
    c.change(k);
    // initValues runs after the change, so cases that set RsMemSize or RsMemEnable are checked
    // with the derived flag.
    k.initValues();
    aux::Error error = k.checkValues();
    if (c.message.empty()) {
      EXPECT_FALSE(error) << c.what << ": " << (error ? error.Text() : "");
    } else {
      // ASSERT ends the test when an expected error is missing, before its text is compared.
      ASSERT_TRUE(error) << c.what;
      EXPECT_EQ(error.Text(), c.message) << c.what;
    }
  }
}

// The lowercase "rssize" in ONE still fills RsSize. "NUL" holds null, to show that a null model
// block reads nothing.
const char* kDocument = R"({
  "ArchKnobs": {
    "default": {"ZanArch": "KTE", "MachineWidth": 4, "RsSize": 10, "LoadPorts": [2, 3], "VecBypass": true},
    "ONE": {"ZanArch": "ONE", "rssize": 20, "LoadPorts": [5]},
    "NUL": null
  }
})";

TEST(SetupFromJSON, ModelBlockOverDefault) {
  ASSERT_FALSE(SetupFromJSON(kDocument, "ONE"));
  EXPECT_EQ(ModelName, "ONE");
  EXPECT_EQ(archKnobs.ZanArch, "ONE");
  EXPECT_EQ(archKnobs.RsSize, 20);
  EXPECT_EQ(archKnobs.MachineWidth, 4);
  // The model's list replaces the default's {2, 3} whole rather than extending it.
  EXPECT_EQ(archKnobs.LoadPorts, (std::vector<int64_t>{5}));
  EXPECT_TRUE(archKnobs.VecBypass);
  // Knobs no block names stay zero.
  EXPECT_EQ(archKnobs.NumOfPorts, 0);
  // A null block reads nothing: the default's values stay.
  ASSERT_FALSE(SetupFromJSON(kDocument, "NUL"));
  // Each call starts from a fresh knob set, so ONE's 20 is gone and only the default's 10 remains.
  EXPECT_EQ(archKnobs.RsSize, 10);
  EXPECT_EQ(archKnobs.LoadPorts, (std::vector<int64_t>{2, 3}));
}

// The cases cover, in order: a missing default block, a missing model block, wrong value kinds for
// a scalar and for a vector element, a block and the whole ArchKnobs value of the wrong kind, and
// truncated text.
TEST(SetupFromJSON, Failures) {
  struct Case {
    std::string document, model, start;
  } cases[] = {
      {R"({"ArchKnobs": {"KTE": {}}})", "KTE", "JSON Parse Error:unexpected end of JSON input"},
      {R"({"ArchKnobs": {"default": {}}})", "KTE", "JSON Parse Error:unexpected end of JSON input"},
      {R"({"ArchKnobs": {"default": {"RsSize": "1"}, "KTE": {}}})", "KTE", "JSON Parse Error:json: cannot read string into field RsSize"},
      {R"({"ArchKnobs": {"default": {}, "KTE": {"LoadPorts": [1.5]}}})", "KTE", "JSON Parse Error:json: cannot read number 1.5 into field LoadPorts"},
      {R"({"ArchKnobs": {"default": [], "KTE": {}}})", "KTE", "JSON Parse Error:json: cannot read array"},
      {R"({"ArchKnobs": []})", "KTE", "JSON Parse Error:json: cannot read array into field ArchKnobs"},
      {R"({"ArchKnobs": {)", "KTE", "JSON Parse Error:[json.exception.parse_error"},
  };
  for (const Case& c : cases) {
    aux::Error error = SetupFromJSON(c.document, c.model);
    ASSERT_TRUE(error) << c.document;
    // rfind from position 0 only matches at the start, so 0 means the text begins with start.
    EXPECT_EQ(error.Text().rfind(c.start, 0), 0u) << error.Text();
  }
}

}  // namespace
}  // namespace tolm::arch
