/*
 * Bodies of the header's helpers: Check hands an error's text to platform::Fatal, the two Eq forms
 * compare lists by value, and the rest is plain arithmetic.
 */
#include "infra/auxiliary/auxiliary.h"

#include <cmath>

#include "infra/platform/log.h"

namespace tolm::aux {

void Check(const Error& error) {
  if (error) platform::Fatal(error.Text());
}

bool Eq(const std::vector<int64_t>& a, const std::vector<int64_t>& b) { return a == b; }

bool Eq(const std::vector<int64_t>* a, const std::vector<int64_t>* b) {
  // Two nulls are equal; a null against any list, even an empty one, is not.
  if (a == nullptr || b == nullptr) return a == b;
  return *a == *b;
}

int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }

int64_t RoundDown(int64_t x, int64_t y) { return x / y * y; }

double Distance(double a, double b) { return std::fabs(a - b); }

}  // namespace tolm::aux
