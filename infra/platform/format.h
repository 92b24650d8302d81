// printf-style formatting into a text, and a line printer that joins its operands with one blank.
#pragma once

#include <cstdio>
#include <string>

#include "infra/platform/textform.h"

namespace tolm::platform {

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Joins the text forms of the operands with one blank and ends the line.
template <typename... T>
std::string Line(const T&... operands) {
  std::string text;
  ((text += (text.empty() ? "" : " ") + TextForm(operands)), ...);
  return text + "\n";
}

}  // namespace tolm::platform
