// Fatal conditions travel upward as FatalError and are printed once, where they are caught, as the
// logger prints any line.
#include "infra/platform/log.h"

#include <gtest/gtest.h>

#include <regex>

#include "infra/platform/expect_fatal.h"

namespace tolm::platform {
namespace {

const std::string kPrefix = "[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} ";

TEST(Fatal, ThrowsItsMessageAndIsPrintedWhereCaught) {
  struct Case {
    const char* message;
    int status;  // what the body answers when it does not throw
    std::string err;
  } cases[] = {
      {"FATAL: boom", 0, "FATAL: boom\n"},
      {"frag 1 trying to wait for frag <nil>\n", 0, "frag 1 trying to wait for frag <nil>\n"},  // brings its newline
      {"", 0, "\n"},
      {nullptr, 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "no fatal error");
    testing::internal::CaptureStderr();
    const int status = CatchFatal([&c] {
      if (c.message != nullptr) Fatal(c.message);
      return c.status;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.message != nullptr ? 1 : c.status);
    if (c.err.empty()) {
      EXPECT_EQ(err, "");
    } else {
      EXPECT_TRUE(std::regex_match(err, std::regex("^" + kPrefix + std::regex_replace(c.err, std::regex(R"([.^$|()\[\]{}*+?\\<>])"), R"(\$&)")))) << err;
    }
  }
}

TEST(Fatal, TheLineATestSees) {
  EXPECT_EQ(FatalLineOf([] {}), std::nullopt);
  const std::optional<std::string> line = FatalLineOf([] { Fatal("FATAL: knob value invalid"); });
  ASSERT_TRUE(line.has_value());
  EXPECT_TRUE(std::regex_match(*line, std::regex(kPrefix + "FATAL: knob value invalid\n"))) << *line;
  EXPECT_FATAL(Fatal("ILLEGAL INSTRUCTION - 3"), "^" + kPrefix + "ILLEGAL INSTRUCTION - 3\n$");
  // Other exceptions are not fatal conditions: they pass through.
  EXPECT_THROW(CatchFatal([]() -> int { throw std::logic_error("not ours"); }), std::logic_error);
}

}  // namespace
}  // namespace tolm::platform
