/*
 * Turns scalars into their default text and joins record fields in braces; the header's list forms
 * build on these. Doubles go through std::to_chars in scientific form. Its shortest round-trip
 * digits are then laid out again in plain or exponent form.
 */
#include "infra/platform/textform.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tolm::platform {

std::string TextForm(int64_t value) { return std::to_string(value); }

std::string TextForm(bool value) { return value ? "true" : "false"; }

std::string TextForm(std::string_view value) { return std::string(value); }

// Shortest digits that read back to the same double; exponent form when the decimal exponent is
// below -4 or at least 6 (1e+06, 123456, 0.0001, 1e-05).
std::string TextForm(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
  char buffer[64];
  // Without a precision, scientific to_chars gives the shortest digits that read back, so 1234567
  // comes out as 1.234567e+06 and 123456 as 1.23456e+05.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  (void)ec;
  std::string scientific(buffer, end);  // d.ddde±XX
  size_t e = scientific.find('e');
  std::string mantissa = scientific.substr(0, e);
  int exponent = std::atoi(scientific.c_str() + e + 1);
  bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits += c;
  }
  std::string text;
  if (exponent < -4 || exponent >= 6) {
    text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    text += exp;
  } else if (exponent < 0) {
    // 0.0001 is 1e-04: three zeros after the point, then the digits.
    text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (static_cast<size_t>(exponent) + 1 >= digits.size()) {
    // 123456 has exponent 5 and six digits, so no zeros are added; 1e5 has one digit and gets
    // five.
    text = digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    // 1.5 has exponent 0 and digits 15, so the point goes after the first digit.
    text = digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  // -0.0 keeps its sign and comes out as -0.
  return negative ? "-" + text : text;
}

std::string RecordForm(const std::vector<std::string>& fields) {
  std::string text = "{";
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) text += ' ';
    text += fields[i];
  }
  return text + "}";
}

}  // namespace tolm::platform
