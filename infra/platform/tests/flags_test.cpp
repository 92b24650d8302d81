/*
 * Drives FlagSet through whole command lines. Each case builds a fresh set with a text flag, a
 * switch and an integer flag, and parses into a captured output stream. It then compares the
 * values, the leftover arguments, the outcome and the printed text. Accepted lines print nothing,
 * refused ones print a complaint and then the usage, and help prints only the usage.
 */
#include "infra/platform/flags.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tolm::platform {
namespace {

// A snapshot of one parse, taken by value so each case stands alone.
struct Parsed {
  FlagSet::Outcome outcome;
  std::string output;
  std::string text;
  bool on;
  int64_t number;
  std::vector<std::string> rest;
};

Parsed parse(const std::vector<std::string>& arguments) {
  FlagSet flags("/bin/prog");
  std::ostringstream out;
  flags.SetOutput(out);
  // The defaults "dflt", false and 7 are what a case expects when its line leaves a flag unset.
  std::string* text = flags.String("name", "dflt", "a text");
  bool* on = flags.Bool("on", false, "a switch");
  int64_t* number = flags.Int64("count", 7, "a number");
  FlagSet::Outcome outcome = flags.Parse(arguments);
  // The flag pointers are read only after Parse, which writes through them.
  return {outcome, out.str(), *text, *on, *number, flags.Args()};
}

// The listing orders flags by name, not by the order they were defined, and quotes a text default.
// It shows no default for the switch, whose default is false.
const std::string kListing =
    "  -count int\n    \ta number (default 7)\n"
    "  -name string\n    \ta text (default \"dflt\")\n"
    "  -on\n    \ta switch\n";

// Integers take a 0x, leading-0 or 0b prefix and underscores between digits, so 0x1F is 31 and 010
// is 8. Of repeated flags the last wins, and only the first "--" is consumed.
TEST(FlagSet, AcceptedCommandLines) {
  struct Case {
    std::vector<std::string> arguments;
    std::string text;
    bool on;
    int64_t number;
    std::vector<std::string> rest;
  } cases[] = {
      {{}, "dflt", false, 7, {}},
      {{"-name", "x", "file"}, "x", false, 7, {"file"}},
      {{"--name=x=y", "file"}, "x=y", false, 7, {"file"}},
      {{"-name="}, "", false, 7, {}},
      {{"-on", "file"}, "dflt", true, 7, {"file"}},
      {{"-on=false"}, "dflt", false, 7, {}},
      {{"-on=T", "-on=0"}, "dflt", false, 7, {}},
      // A switch never takes the next argument as its value.
      {{"-on", "false"}, "dflt", true, 7, {"false"}},
      {{"-count", "-3"}, "dflt", false, -3, {}},
      {{"-count=0x1F"}, "dflt", false, 31, {}},
      {{"-count=010"}, "dflt", false, 8, {}},
      {{"-count=0b101"}, "dflt", false, 5, {}},
      {{"-count=1_000"}, "dflt", false, 1000, {}},
      {{"-count=-9223372036854775808"}, "dflt", false, INT64_MIN, {}},
      // Parsing stops at the first argument that is not an option.
      {{"file", "-on"}, "dflt", false, 7, {"file", "-on"}},
      {{"-", "-on"}, "dflt", false, 7, {"-", "-on"}},
      {{"--", "-on"}, "dflt", false, 7, {"-on"}},
      {{"-on", "--", "--"}, "dflt", true, 7, {"--"}},
      // A value that looks like an option is still the value.
      {{"-name", "-on"}, "-on", false, 7, {}},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(p.outcome, FlagSet::Outcome::Parsed);
    EXPECT_EQ(p.output, "");
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.on, c.on);
    EXPECT_EQ(p.number, c.number);
    EXPECT_EQ(p.rest, c.rest);
  }
}

// Each refusal prints its complaint line, then the same usage a help request prints. Values are
// shown through Quote, so a tab appears as \t. An integer one past the int64 range, or far past
// it, is refused as out of range rather than as a parse error.
TEST(FlagSet, RefusedCommandLinesPrintComplaintAndUsage) {
  struct Case {
    std::vector<std::string> arguments;
    std::string complaint;
  } cases[] = {
      {{"-nope"}, "flag provided but not defined: -nope"},
      {{"--nope=1"}, "flag provided but not defined: -nope"},
      {{"-name"}, "flag needs an argument: -name"},
      {{"-count"}, "flag needs an argument: -count"},
      {{"-count", "abc"}, "invalid value \"abc\" for flag -count: parse error"},
      {{"-count="}, "invalid value \"\" for flag -count: parse error"},
      {{"-count=1.5"}, "invalid value \"1.5\" for flag -count: parse error"},
      {{"-count=0x"}, "invalid value \"0x\" for flag -count: parse error"},
      {{"-count=1__0"}, "invalid value \"1__0\" for flag -count: parse error"},
      {{"-count=_1"}, "invalid value \"_1\" for flag -count: parse error"},
      {{"-count=9223372036854775808"}, "invalid value \"9223372036854775808\" for flag -count: value out of range"},
      {{"-count=99999999999999999999"}, "invalid value \"99999999999999999999\" for flag -count: value out of range"},
      {{"-on=yes"}, "invalid boolean value \"yes\" for -on: parse error"},
      {{"-on="}, "invalid boolean value \"\" for -on: parse error"},
      {{"-on=a\tb"}, "invalid boolean value \"a\\tb\" for -on: parse error"},
      {{"---on"}, "bad flag syntax: ---on"},
      {{"-=on"}, "bad flag syntax: -=on"},
      {{"--=x"}, "bad flag syntax: --=x"},
  };
  for (const Case& c : cases) {
    Parsed p = parse(c.arguments);
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    EXPECT_EQ(p.outcome, FlagSet::Outcome::Refused);
    EXPECT_EQ(p.output, c.complaint + "\nUsage of /bin/prog:\n" + kListing);
  }
}

TEST(FlagSet, HelpPrintsUsageWithoutComplaint) {
  for (const char* help : {"-h", "-help", "--h", "--help"}) {
    // Whichever of the four spellings is used, help ends parsing after -on with its own outcome.
    Parsed p = parse({"-on", help, "file"});
    EXPECT_EQ(p.outcome, FlagSet::Outcome::HelpRequested) << help;
    EXPECT_EQ(p.output, "Usage of /bin/prog:\n" + kListing) << help;
  }
}

// A one-letter switch keeps its help after a tab on the flag's own line; a typed flag or a longer
// name moves it to the next line. Only a non-zero default, here true, adds "(default ...)".
TEST(FlagSet, OneLetterSwitchKeepsHelpOnItsLine) {
  FlagSet flags("p");
  flags.Bool("v", false, "version");
  flags.Bool("w", true, "on by default");
  flags.String("s", "", "short text");
  flags.Int64("n", 0, "zero default");
  EXPECT_EQ(flags.Defaults(),
            "  -n int\n    \tzero default\n"
            "  -s string\n    \tshort text\n"
            "  -v\tversion\n"
            "  -w\ton by default (default true)\n");
}

// Quote escapes quotes, backslashes and control bytes, and keeps a valid UTF-8 sequence as it is.
// A lone invalid byte is written as an \x escape.
TEST(Quote, EscapesLikeTheComplaintsExpect) {
  EXPECT_EQ(Quote("plain"), "\"plain\"");
  EXPECT_EQ(Quote("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(Quote(std::string("\x01\x7f\n", 3)), "\"\\x01\\x7f\\n\"");
  EXPECT_EQ(Quote("caf\xc3\xa9"), "\"caf\xc3\xa9\"");
  EXPECT_EQ(Quote("\xff"), "\"\\xff\"");
}

}  // namespace
}  // namespace tolm::platform
