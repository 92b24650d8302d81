#include "infra/platform/comments.h"

#include <gtest/gtest.h>

namespace tolm::platform {
namespace {

TEST(RemoveComments, MatchesThePatternLeftmostFirst) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a // note\nb", "a b"},
      {"a // no newline", "a // no newline"},
      {"a /* x */ b", "a  b"},
      {"a /* one\ntwo */ b", "a  b"},
      {"a /* open", "a /* open"},
      {"/* a */ x /* b */", " x "},
      // Non-greedy: the first newline and the first "*/" end a comment.
      {"// a\n// b\nc", "c"},
      {"/* a */ b */", " b */"},
      // Whichever comment starts first wins; a "/*" inside a line comment ends with the line.
      {"// x /* y\nz */", "z */"},
      {"/* // */ k", " k"},
      // Strings are not special.
      {"{\"url\": \"http://x\"\n}", "{\"url\": \"http:}"},
      {"a //\n", "a "},
      {"a /**/b", "a b"},
      {"a /*/ b */c", "a c"},
      {"\xff// \xfe\xfd\nq", "\xffq"},
  };
  for (const Case& c : cases) EXPECT_EQ(RemoveComments(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace tolm::platform
