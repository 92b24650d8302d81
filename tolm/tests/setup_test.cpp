/*
 * Checks that setupFromDocument reads a commented JSON document of globals and per-model knob
 * blocks into arch::archKnobs and constants::configKnobs. It also checks that decrypt turns the
 * stored configuration back into its source document. A model's block is laid over the "default"
 * block: the scalars it names replace the default's, a list it names replaces the default's whole,
 * key case is ignored and unknown keys are skipped. Bad documents and out-of-range knobs must end
 * the run with one fatal line after a date-time prefix. Each setupFromDocument call overwrites the
 * shared knob globals, so each assertion reads the state left by the call just before it.
 */
#include "tolm/setup.h"

#include <gtest/gtest.h>

#include <regex>

#include "arch/arch.h"
#include "constants/constants.h"
#include "constants/stored_config.h"
#include "process.h"
#include "infra/platform/expect_fatal.h"

namespace tolm {
namespace {

// The plain source of the stored configuration, compared byte for byte with what decrypt returns.
const std::string kDocumentPath = std::string(TOLM_SOURCE_DIR) + "/constants/config.jsonc";

// Puts a backslash before each regex metacharacter, since $& is the whole match, so messages such
// as "VecBypassTable[7][7]" or "(16)" match literally.
std::string escapeRegex(const std::string& text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(text, special, R"(\$&)");
}

// The fatal line: date-time prefix, the message, end of output.
std::string fatalLine(const std::string& message) {
  // The date and time are matched by shape alone. The trailing "\n$" requires the message to be
  // the last thing printed.
  return "^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} " + escapeRegex(message) + "\n$";
}

// A small valid document; `defaultExtra` and `modelBlocks` splice into it.
std::string document(const std::string& defaultExtra = "", const std::string& modelBlocks = R"("KTE": {"RsSize": 50})",
                     const std::string& globals = R"("Warmup": 2, "MaxLoopCount": 20, "MinLoopCount": 3, "ConvergenceWindow": 4)") {
  // Globals come first, then ArchKnobs with a line comment and a block comment that the reader
  // must skip. defaultExtra lands right after the 9 by 9 bypass table, so it must begin with a
  // comma. By default only KTE has a block besides "default".
  return "{\n" + globals + R"(,
  // a line comment
  "ArchKnobs": {
    /* a block
       comment */
    "default": {
      "ZanArch": "KTE", "MachineWidth": 4, "RsSize": 97, "RsMemSize": -1, "VecPrfSize": 168,
      "LBArraySize": 72, "NumOfPorts": 8, "NumLoadUnits": 2, "LoadPorts": [2, 3],
      "StoreAddressPorts": [2, 3, 7], "StoreComplexAddressPorts": [2, 3], "StoreDataPorts": [4],
      "VecBypassTable": [[0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0],
                         [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0],
                         [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0]])" +
         defaultExtra + R"(
    },
    )" + modelBlocks + R"(
  }
}
)";
}

TEST(Decrypt, RealDocumentRoundTrip) {
  // The size check shows the stored form is exactly one 16-byte initialisation vector longer than
  // the text, with nothing else added.
  Deciphered result = decrypt(constants::ConfigKey(), constants::StoredConfigDocument());
  ASSERT_FALSE(result.error);
  EXPECT_EQ(result.plain, tolm_test::ReadFile(kDocumentPath));
  EXPECT_EQ(constants::StoredConfigDocument().size(), result.plain.size() + 16);
}

// Refusals go by length: under 16 bytes, or a key other than 32 bytes, gives a message naming the
// size. Exactly 16 bytes decrypts without error to an empty text, which the JSON reader then
// refuses.
TEST(Decrypt, Refusals) {
  const uint8_t stored[15] = {};
  Deciphered shortDocument = decrypt(constants::ConfigKey(), stored);
  ASSERT_TRUE(shortDocument.error);
  EXPECT_EQ(shortDocument.error.Text(),
            "FATAL: stored configuration is 15 bytes long, shorter than its 16-byte initialisation vector");
  const uint8_t key[31] = {};
  Deciphered badKey = decrypt(key, constants::StoredConfigDocument());
  ASSERT_TRUE(badKey.error);
  EXPECT_EQ(badKey.error.Text(), "aes: invalid key size 31 (want 32 bytes)");
  // Only the vector: an empty document, read later as bad JSON.
  const uint8_t onlyVector[16] = {};
  Deciphered empty = decrypt(constants::ConfigKey(), onlyVector);
  EXPECT_FALSE(empty.error);
  EXPECT_EQ(empty.plain, "");
}

// The built program must not hold the document's first 40 characters or two of its phrases as
// plain bytes, so the text does not appear in the clear.
TEST(StoredDocument, PlainTextIsNotInTheProgram) {
  const std::string program = tolm_test::ReadFile(TOLM_EXE);
  const std::string plain = tolm_test::ReadFile(kDocumentPath);
  ASSERT_GT(program.size(), 0u);
  EXPECT_EQ(program.find(plain.substr(0, 40)), std::string::npos);
  EXPECT_EQ(program.find("Tolmaris machine models"), std::string::npos);
  EXPECT_EQ(program.find("Figures shared by the four models"), std::string::npos);
}

// Only RsSize and the per-register-state penalty differ between the four models. Every other knob
// checked here is the same for all of them.
TEST(Setup, RealDocumentEveryModel) {
  const std::string plain = tolm_test::ReadFile(kDocumentPath);
  struct Case {
    const char* model;
    int64_t rsSize;
    bool perRegisterState;
  } cases[] = {{"WRN", 60, false}, {"LRK", 64, false}, {"KTE", 97, true}, {"KTX", 97, true}};
  for (const Case& c : cases) {
    setupFromDocument(plain, c.model);
    const arch::ArchKnobs& k = arch::archKnobs;
    EXPECT_EQ(k.ZanArch, c.model);
    EXPECT_EQ(arch::ModelName, c.model);
    EXPECT_EQ(k.RsSize, c.rsSize) << c.model;
    EXPECT_FALSE(k.GatherFSM) << c.model;
    EXPECT_EQ(k.AvxSsePenaltyByRegStates, c.perRegisterState) << c.model;
    EXPECT_EQ(k.MachineWidth, 4);
    EXPECT_EQ(k.NumOfPorts, 8);
    EXPECT_EQ(k.NumLoadUnits, 2);
    // RsMemSize -1 leaves the memory station off; MemoryStationEnabledBySize shows that a positive
    // size turns it on.
    EXPECT_EQ(k.RsMemSize, -1);
    EXPECT_FALSE(k.RsMemEnable);
    EXPECT_EQ(k.VecPrfSize, 168);
    EXPECT_EQ(k.LBArraySize, 72);
    EXPECT_EQ(k.LoadPorts, (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(k.StoreAddressPorts, (std::vector<int64_t>{2, 3, 7}));
    EXPECT_EQ(k.StoreComplexAddressPorts, (std::vector<int64_t>{2, 3}));
    EXPECT_EQ(k.StoreDataPorts, (std::vector<int64_t>{4}));
    EXPECT_EQ(k.UOP_LOAD_LATENCY, 4);  // base plus displacement, the pointer-chain case
    EXPECT_EQ(k.UOP_LOAD128_LATENCY, 6);
    EXPECT_EQ(k.UOP_LOAD256_LATENCY, 7);
    EXPECT_EQ(k.UOP_LOAD512_LATENCY, 8);
    EXPECT_EQ(k.VecBypassTable.size(), 9u);
  }
  // These globals come from the last call, for KTX, but sit at the top level and so do not depend
  // on the model.
  EXPECT_EQ(constants::configKnobs.Title, "Tolmaris machine models");
  EXPECT_GT(constants::configKnobs.MaxLoopCount, constants::configKnobs.Warmup + 1);
  EXPECT_GT(constants::configKnobs.ConvergenceAccuracy, 0);
  EXPECT_EQ(constants::configKnobs.ConvergenceWindow, 40);
  // "default" counts as supported alongside the four models.
  for (const char* model : {"default", "WRN", "LRK", "KTE", "KTX"}) EXPECT_TRUE(constants::ArchSupported(model));
}

// One document is read for two models. KTE's block sets only RsSize and keeps the default's
// VecPrfSize and LoadPorts. WRN keeps the default RsSize of 97, and its one-element LoadPorts
// replaces the default's two instead of merging with them.
TEST(Setup, ModelBlockOverridesOneKnobAndListsAreReplacedWhole) {
  setupFromDocument(document("", R"("KTE": {"RsSize": 50}, "WRN": {"ZanArch": "WRN", "LoadPorts": [3]})"), "KTE");
  EXPECT_EQ(arch::archKnobs.RsSize, 50);
  EXPECT_EQ(arch::archKnobs.VecPrfSize, 168);
  EXPECT_EQ(arch::archKnobs.LoadPorts, (std::vector<int64_t>{2, 3}));
  EXPECT_EQ(constants::configKnobs.Warmup, 2);
  setupFromDocument(document("", R"("KTE": {"RsSize": 50}, "WRN": {"ZanArch": "WRN", "LoadPorts": [3]})"), "WRN");
  EXPECT_EQ(arch::archKnobs.ZanArch, "WRN");
  EXPECT_EQ(arch::archKnobs.RsSize, 97);
  EXPECT_EQ(arch::archKnobs.LoadPorts, (std::vector<int64_t>{3}));
}

TEST(Setup, CaseInsensitiveKeysAndUnknownKeys) {
  // Names in any case (rssize, LBARRAYSIZE, warmup) reach their fields. Unknown keys are skipped
  // without error, even a nested array in the default block or a string among the globals.
  setupFromDocument(document(R"(, "SomethingNew": [1, {"x": 2}])", R"("KTE": {"rssize": 33, "LBARRAYSIZE": 7})",
                             R"("warmup": 1, "MAXLOOPCOUNT": 13, "convergencewindow": 3, "Extra": "x")"),
                    "KTE");
  EXPECT_EQ(arch::archKnobs.RsSize, 33);
  EXPECT_EQ(arch::archKnobs.LBArraySize, 7);
  EXPECT_EQ(constants::configKnobs.Warmup, 1);
  // 13 is exactly the least allowed here: Warmup 1 + 2 * MachineWidth 4 + 4.
  EXPECT_EQ(constants::configKnobs.MaxLoopCount, 13);
  EXPECT_EQ(constants::configKnobs.ConvergenceWindow, 3);
}

TEST(Setup, MemoryStationEnabledBySize) {
  // A positive RsMemSize alone turns the memory station on; the second block also sets
  // RsMemEnable.
  setupFromDocument(document("", R"("KTE": {"RsMemSize": 24})"), "KTE");
  EXPECT_TRUE(arch::archKnobs.RsMemEnable);
  setupFromDocument(document("", R"("KTE": {"RsMemEnable": true, "RsMemSize": 2})"), "KTE");
  EXPECT_TRUE(arch::archKnobs.RsMemEnable);
}

TEST(Setup, AcceptsTheBoundsOfTheCycleFiguresWidthAndLoopCount) {
  // Each figure sits on its accepted bound. With MachineWidth 1000 and Warmup 0, the loop-count
  // floor is 0 + 2000 + 4 = 2004, which is under the MaxLoopCount given.
  setupFromDocument(document("", R"("KTE": {"UOP_LOAD_LATENCY": 1000, "MinimalSreadyToDispatchTime": 0,
                                          "RetirePostRetireDelay": 1000, "MachineWidth": 1000})",
                             R"("Warmup": 0, "MaxLoopCount": 1000000, "MinLoopCount": 3, "ConvergenceWindow": 1000)"),
                    "KTE");
  EXPECT_EQ(arch::archKnobs.UOP_LOAD_LATENCY, 1000);
  EXPECT_EQ(arch::archKnobs.MachineWidth, 1000);
  EXPECT_EQ(constants::configKnobs.MaxLoopCount, 1000000);
  EXPECT_EQ(constants::configKnobs.ConvergenceWindow, 1000);
}

TEST(Setup, AcceptsTheBoundsOfTheSizesLoopCountAndAccuracy) {
  // Sizes sit at the upper bound 1024 here and at the lower bound 1 in the next call. MaxLoopCount
  // 22 is the least allowed for Warmup 10 on width 4 (10 + 8 + 4), and ConvergenceAccuracy is at
  // its upper bound 1.
  setupFromDocument(document("", R"("KTE": {"RsSize": 1024, "VecPrfSize": 1024, "LBArraySize": 1024, "RsMemSize": 1024})",
                             R"("Warmup": 10, "MaxLoopCount": 22, "ConvergenceWindow": 4, "ConvergenceAccuracy": 1)"),
                    "KTE");
  EXPECT_EQ(arch::archKnobs.RsSize, 1024);
  EXPECT_EQ(arch::archKnobs.VecPrfSize, 1024);
  EXPECT_EQ(arch::archKnobs.LBArraySize, 1024);
  EXPECT_EQ(arch::archKnobs.RsMemSize, 1024);
  EXPECT_EQ(constants::configKnobs.MaxLoopCount, 22);
  EXPECT_EQ(constants::configKnobs.ConvergenceAccuracy, 1);
  setupFromDocument(document("", R"("KTE": {"RsSize": 1, "VecPrfSize": 1, "LBArraySize": 1})"), "KTE");
  EXPECT_EQ(arch::archKnobs.RsSize, 1);
}

TEST(Setup, AcceptsTwentyFivePorts) {
  // 25 ports is the most accepted; 26 is refused in FatalMessages.
  setupFromDocument(document("", R"("KTE": {"NumOfPorts": 25})"), "KTE");
  EXPECT_EQ(arch::archKnobs.NumOfPorts, 25);
}

// Cases include a trailing // comment without a newline, refused as bad JSON, and model names that
// differ only in case or have no block, reported as unsupported. The loop-count floor is 4 + 2 * 4
// + 4 = 16 for Warmup 4 on the default width.
TEST(SetupFatal, FatalMessages) {
  const std::string validModels = R"("KTE": {"RsSize": 50})";
  struct Case {
    const char* what;
    std::string document, model;
    std::string message;  // exact message, or a prefix when `prefixOnly`
    bool prefixOnly = false;
  } cases[] = {
      {"bad JSON", "{\"Warmup\": }", "KTE", "JSON Parse Error:[json.exception.parse_error.101]", true},
      {"empty document", "", "KTE", "JSON Parse Error:[json.exception.parse_error.101]", true},
      {"trailing line comment without newline", document() + "// end", "KTE",
       "JSON Parse Error:[json.exception.parse_error.101]", true},
      {"global of the wrong type", document("", validModels, R"("Warmup": "2", "MaxLoopCount": 10)"), "KTE",
       "JSON Parse Error:json: cannot read string into field Warmup (wants a whole number (signed 64-bit))"},
      {"ArchKnobs not an object", R"({"ArchKnobs": [1]})", "KTE",
       "JSON Parse Error:json: cannot read array into field ArchKnobs (wants an object of model blocks)"},
      {"unknown model", document(), "XYZ", "FATAL: Arch XYZ is not supported."},
      {"lower-case model", document(), "kte", "FATAL: Arch kte is not supported."},
      {"model without its block in this document", document(), "WRN", "FATAL: Arch WRN is not supported."},
      {"missing default", R"({"ArchKnobs": {"KTE": {"RsSize": 1}}})", "KTE",
       "JSON Parse Error:unexpected end of JSON input (ArchKnobs has no block \"default\")"},
      {"knob of the wrong type", document("", R"("KTE": {"RsSize": 1.5})"), "KTE",
       "JSON Parse Error:json: cannot read number 1.5 into field RsSize (wants a whole number (signed 64-bit))"},
      {"26 ports", document("", R"("KTE": {"NumOfPorts": 26})"), "KTE", "FATAL: NumOfPorts > MAX_NUM_OF_PORTS"},
      {"RsSize 0", document("", R"("KTE": {"RsSize": 0})"), "KTE", "FATAL: knob value invalid"},
      {"MachineWidth 0", document("", R"("KTE": {"MachineWidth": 0})"), "KTE", "FATAL: MachineWidth < 1"},
      {"7 ports", document("", R"("KTE": {"NumOfPorts": 7})"), "KTE", "FATAL: NumOfPorts < MIN_NUM_OF_PORTS (8)"},
      {"bypass table not square", document("", R"("KTE": {"VecBypassTable": [[0, 1], [1]]})"), "KTE",
       "FATAL: VecBypassTable is not square"},
      {"MaxLoopCount = Warmup + 1", document("", validModels, R"("Warmup": 4, "MaxLoopCount": 5)"), "KTE",
       "FATAL: MaxLoopCount must be at least Warmup + 2 * MachineWidth + 4 (16) for the block to get a figure, is 5"},
      {"no convergence window", document("", validModels, R"("Warmup": 2, "MaxLoopCount": 20)"), "KTE",
       "FATAL: ConvergenceWindow must be from 2 to 1000, is 0"},
      {"convergence window 1", document("", validModels, R"("Warmup": 2, "MaxLoopCount": 20, "ConvergenceWindow": 1)"),
       "KTE", "FATAL: ConvergenceWindow must be from 2 to 1000, is 1"},
      {"convergence window 1001",
       document("", validModels, R"("Warmup": 2, "MaxLoopCount": 20, "ConvergenceWindow": 1001)"), "KTE",
       "FATAL: ConvergenceWindow must be from 2 to 1000, is 1001"},
      {"no database for default", document(), "default", "Architecture default does not have a database file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The pattern is built before trimming, so a prefix match still anchors the date-time at the
    // start.
    std::string pattern = fatalLine(c.message);
    if (c.prefixOnly) pattern.resize(pattern.size() - 2);  // drop the "\n$" anchor
    EXPECT_FATAL(setupFromDocument(c.document, c.model), pattern);
  }
}

// Figures that would overflow what the simulation adds up, or make a run practically endless, are
// refused with the knob's name; the bounds themselves are accepted.
TEST(SetupFatal, KnobsOutsideTheirBounds) {
  // Values one past each bound and the 64-bit extremes are given, and each message echoes the
  // value as read. For Warmup at the largest 64-bit value, the floor Warmup + 2 * MachineWidth + 4
  // is reported as that same value. For width 6 the floor is 10 + 12 + 4 = 26, and 1e308 prints as
  // 1e+308.
  const std::string validModels = R"("KTE": {"RsSize": 50})";
  struct Case {
    const char* what;
    std::string document;
    std::string message;
  } cases[] = {
      {"a load latency of 2^62", document("", R"("KTE": {"UOP_LOAD_LATENCY": 4611686018427387904})"),
       "FATAL: UOP_LOAD_LATENCY must be from 0 to 1000 cycles, is 4611686018427387904"},
      {"a store latency of the largest 64-bit value", document("", R"("KTE": {"UOP_STORE512_DATA_LATENCY": 9223372036854775807})"),
       "FATAL: UOP_STORE512_DATA_LATENCY must be from 0 to 1000 cycles, is 9223372036854775807"},
      {"a delay of 10^9 cycles", document("", R"("KTE": {"MinimalAllocToDispatchTime": 1000000000})"),
       "FATAL: MinimalAllocToDispatchTime must be from 0 to 1000 cycles, is 1000000000"},
      {"a retirement delay of 1001 cycles", document("", R"("KTE": {"RetirePostRetireDelay": 1001})"),
       "FATAL: RetirePostRetireDelay must be from 0 to 1000 cycles, is 1001"},
      {"a negative delay", document("", R"("KTE": {"MinimalWritebackToRetireTime": -1})"),
       "FATAL: MinimalWritebackToRetireTime must be from 0 to 1000 cycles, is -1"},
      {"the smallest 64-bit latency", document("", R"("KTE": {"UOP_LOADX87_LATENCY": -9223372036854775808})"),
       "FATAL: UOP_LOADX87_LATENCY must be from 0 to 1000 cycles, is -9223372036854775808"},
      {"a bypass delay of 10^9 cycles",
       document("", R"("KTE": {"VecBypassTable": [[0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0],
                 [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,0,0],
                 [0,0,0,0,0,0,0,0,0], [0,0,0,0,0,0,0,1000000000,0], [0,0,0,0,0,0,0,0,0]]})"),
       "FATAL: VecBypassTable[7][7] must be from 0 to 1000 cycles, is 1000000000"},
      {"a machine 2^62 wide", document("", R"("KTE": {"MachineWidth": 4611686018427387904})"),
       "FATAL: MachineWidth must be at most 1000, is 4611686018427387904"},
      {"Warmup the smallest 64-bit value",
       document("", validModels, R"("Warmup": -9223372036854775808, "MaxLoopCount": 10)"),
       "FATAL: Warmup must not be negative, is -9223372036854775808"},
      {"Warmup -1", document("", validModels, R"("Warmup": -1, "MaxLoopCount": 10)"),
       "FATAL: Warmup must not be negative, is -1"},
      {"Warmup the largest 64-bit value",
       document("", validModels, R"("Warmup": 9223372036854775807, "MaxLoopCount": 10)"),
       "FATAL: MaxLoopCount must be at least Warmup + 2 * MachineWidth + 4 (9223372036854775807) for the block to "
       "get a figure, is 10"},
      {"MaxLoopCount of 10^9", document("", validModels, R"("Warmup": 2, "MaxLoopCount": 1000000000)"),
       "FATAL: MaxLoopCount must be at most 1000000, is 1000000000"},
      // Two or three iterations past Warmup, on a machine 4 wide, once reported 0.00 cycles.
      {"MaxLoopCount Warmup + 2", document("", validModels, R"("Warmup": 10, "MaxLoopCount": 12, "ConvergenceWindow": 4)"),
       "FATAL: MaxLoopCount must be at least Warmup + 2 * MachineWidth + 4 (22) for the block to get a figure, is 12"},
      {"MaxLoopCount one short for a machine 6 wide",
       document("", R"("KTE": {"MachineWidth": 6})", R"("Warmup": 10, "MaxLoopCount": 25, "ConvergenceWindow": 4)"),
       "FATAL: MaxLoopCount must be at least Warmup + 2 * MachineWidth + 4 (26) for the block to get a figure, is 25"},
      // Sizes of this order once took 47 s and 118 MB for a block of 100,000 instructions.
      {"RsSize 100000", document("", R"("KTE": {"RsSize": 100000})"),
       "FATAL: RsSize must be from 1 to 1024 entries, is 100000"},
      {"VecPrfSize 1025", document("", R"("KTE": {"VecPrfSize": 1025})"),
       "FATAL: VecPrfSize must be from 1 to 1024 entries, is 1025"},
      {"LBArraySize the largest 64-bit value", document("", R"("KTE": {"LBArraySize": 9223372036854775807})"),
       "FATAL: LBArraySize must be from 1 to 1024 entries, is 9223372036854775807"},
      {"RsMemSize 1025 with the memory station", document("", R"("KTE": {"RsMemSize": 1025})"),
       "FATAL: RsMemSize must be from 1 to 1024 entries, is 1025"},
      {"a negative ConvergenceAccuracy",
       document("", validModels, R"("Warmup": 2, "MaxLoopCount": 20, "ConvergenceWindow": 4, "ConvergenceAccuracy": -0.5)"),
       "FATAL: ConvergenceAccuracy must be from 0 to 1, is -0.5"},
      {"ConvergenceAccuracy 1e308",
       document("", validModels, R"("Warmup": 2, "MaxLoopCount": 20, "ConvergenceWindow": 4, "ConvergenceAccuracy": 1e308)"),
       "FATAL: ConvergenceAccuracy must be from 0 to 1, is 1e+308"},
  };
  // Every case is read for KTE, whose block the document carries either through validModels or
  // through its own override.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FATAL(setupFromDocument(c.document, "KTE"), fatalLine(c.message));
  }
}

}  // namespace
}  // namespace tolm
