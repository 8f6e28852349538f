/*
 * Compares DecimalBefore and DecimalCounter with std::to_string over digit-count boundaries,
 * across a million increments and at the 64-bit maximum.
 */
#include "generate/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace typetest {
namespace {

TEST(DecimalTextTest, SameDigitsAsTheLibrary) {
  // The values sit at each change in digit count, where DecimalBefore switches between writing one
  // or two leading digits. The 64-bit maximum has twenty digits and fills kLongestDecimal exactly.
  const std::uint64_t numbers[] = {0,
                                   1,
                                   9,
                                   10,
                                   11,
                                   99,
                                   100,
                                   101,
                                   999,
                                   1000,
                                   9999,
                                   10000,
                                   65536,
                                   999999,
                                   1000000,
                                   123456789,
                                   std::numeric_limits<std::uint64_t>::max()};
  for (std::uint64_t number : numbers) {
    // The buffer is exactly kLongestDecimal characters, the least that DecimalBefore requires.
    char text[kLongestDecimal];
    char* end = text + kLongestDecimal;
    EXPECT_EQ(std::string(DecimalBefore(number, end), end), std::to_string(number));
  }
}

TEST(DecimalTextTest, CounterAgreesWithTheLibrary) {
  DecimalCounter counter;
  EXPECT_EQ(counter.text(), "0");
  for (std::uint64_t number = 1; number <= 1'000'001; ++number) {
    counter.Increment();
    // Only the first 100000 values, every 9999th value, and the values from 999999 on are
    // compared. This keeps the string work small while still covering the carry from 999999 to
    // 1000000.
    if (number <= 100'000 || number % 9'999 == 0 || number >= 999'999) {
      ASSERT_EQ(counter.text(), std::to_string(number));
    }
  }
}

}  // namespace
}  // namespace typetest
