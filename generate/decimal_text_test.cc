#include "generate/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace typetest {
namespace {

TEST(DecimalTextTest, SameDigitsAsTheLibrary) {
  const std::uint64_t numbers[] = {0,     1,      9,      10,     11,   99,
                                   100,   101,    999,    1000,   9999, 10000,
                                   65536, 999999, 1000000, 123456789,
                                   std::numeric_limits<std::uint64_t>::max()};
  for (std::uint64_t number : numbers) {
    char text[kLongestDecimal];
    char* end = text + kLongestDecimal;
    EXPECT_EQ(std::string(DecimalBefore(number, end), end), std::to_string(number));
  }
}

}  // namespace
}  // namespace typetest
