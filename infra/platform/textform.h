// The default text form ("%v") of values: a list as its elements in square brackets separated by
// one blank ([[1] [5]]), a record as its fields in braces separated by one blank ({1 2}).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tolm::platform {

std::string TextForm(int64_t value);
std::string TextForm(double value);
std::string TextForm(bool value);
std::string TextForm(std::string_view value);
inline std::string TextForm(const std::string& value) { return std::string(value); }
inline std::string TextForm(const char* value) { return std::string(value); }

template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int64_t>)
std::string TextForm(T value) {
  if constexpr (std::is_signed_v<T>) return TextForm(static_cast<int64_t>(value));
  else return std::to_string(value);
}

template <typename T>
std::string TextForm(const std::vector<T>& list) {
  std::string text = "[";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i) text += ' ';
    text += TextForm(list[i]);
  }
  return text + "]";
}

// A record's fields, each already in its text form.
std::string RecordForm(const std::vector<std::string>& fields);

}  // namespace tolm::platform
