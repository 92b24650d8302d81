/*
 * Checks the helpers' edge cases: Eq against reordered, longer, shorter and absent lists, Max on
 * negatives, RoundDown on exact, smaller and negative inputs, Distance in both orders, and Check
 * both silent and fatal.
 */
#include "infra/auxiliary/auxiliary.h"
#include "infra/platform/expect_fatal.h"

#include <gtest/gtest.h>

namespace tolm::aux {
namespace {

TEST(Eq, SameLengthSameOrder) {
  std::vector<int64_t> a{1, 2}, b{1, 2}, c{2, 1}, d{1, 2, 3}, empty;
  EXPECT_TRUE(Eq(a, b));
  EXPECT_FALSE(Eq(a, c));
  EXPECT_FALSE(Eq(a, d));
  EXPECT_FALSE(Eq(d, a));
  EXPECT_TRUE(Eq(&a, &b));
  // An absent list equals only an absent list, not an empty one.
  EXPECT_TRUE(Eq(nullptr, nullptr));
  EXPECT_FALSE(Eq(&empty, nullptr));
  EXPECT_FALSE(Eq(nullptr, &empty));
}

TEST(Numbers, MaxRoundDownDistance) {
  EXPECT_EQ(Max(-3, -5), -3);
  EXPECT_EQ(RoundDown(9, 4), 8);
  EXPECT_EQ(RoundDown(8, 4), 8);
  EXPECT_EQ(RoundDown(3, 4), 0);
  // Truncation goes toward zero.
  EXPECT_EQ(RoundDown(-5, 4), -4);
  EXPECT_EQ(Distance(1.5, 4.0), 2.5);
  EXPECT_EQ(Distance(4.0, 1.5), 2.5);
}

TEST(Check, NoErrorDoesNothing) { Check(Error()); }

TEST(CheckFatal, ErrorIsFatalWithItsTextAndStatus1) {
  // The expected line is a date-time prefix, then the error's own text (which here itself begins
  // with FATAL:), then one newline.
  EXPECT_FATAL(Check(Error::Of("FATAL: boom")),
               "^[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} FATAL: boom\n$");
}

}  // namespace
}  // namespace tolm::aux
