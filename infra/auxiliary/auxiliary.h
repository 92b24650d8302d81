// Small helpers shared by the analyzer's modules: the error value with its fatal check, and a few
// number and list utilities.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolm::aux {

// The outcome of an operation that can fail: no error, or an error with its text.
class Error {
 public:
  Error() = default;
  static Error Of(std::string text) {
    Error error;
    error.text_ = std::move(text);
    return error;
  }
  explicit operator bool() const { return text_.has_value(); }
  const std::string& Text() const { return *text_; }

 private:
  std::optional<std::string> text_;
};

// Nothing when there is no error; otherwise platform::Fatal with the error's text (the program prints
// it and ends with status 1).
void Check(const Error& error);

// Same length and the same elements in the same order. An absent list equals only an absent list.
bool Eq(const std::vector<int64_t>* a, const std::vector<int64_t>* b);
bool Eq(const std::vector<int64_t>& a, const std::vector<int64_t>& b);

int64_t Max(int64_t a, int64_t b);

// x / y truncated toward zero, times y. y must not be 0.
int64_t RoundDown(int64_t x, int64_t y);

double Distance(double a, double b);

}  // namespace tolm::aux
