#include "infra/platform/comments.h"

#include <re2/re2.h>

namespace tolm::platform {

namespace {

RE2::Options latin1() {
  // Latin-1 makes every byte one character, so bytes that are not valid UTF-8 inside a comment
  // are matched by "." like any other.
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  return options;
}

}  // namespace

std::string RemoveComments(std::string_view text) {
  static const RE2 pattern("(?s)//.*?\n|/\\*.*?\\*/", latin1());
  std::string result(text);
  RE2::GlobalReplace(&result, pattern, "");
  return result;
}

}  // namespace tolm::platform
