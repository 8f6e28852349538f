/*
 * Checks the noun forms at the numbers where the rules change.
 */
#include "model/russian_count.h"

#include <gtest/gtest.h>

namespace typetest {
namespace {

TEST(RussianCountTest, PairsAgreeWithTheirNumber) {
  // 12 ends in 2 but is a teen, so it takes "пар". 21 takes the "one" form again.
  const std::pair<int, const char*> pairs[] = {
      {0, "0 пар"},   {1, "1 пара"},  {2, "2 пары"},   {4, "4 пары"},   {5, "5 пар"},
      {11, "11 пар"}, {12, "12 пар"}, {21, "21 пара"}, {22, "22 пары"}, {72, "72 пары"},
  };
  for (const auto& [count, text] : pairs) EXPECT_EQ(Pairs(count), text) << count;
  EXPECT_EQ(InPairs(1), "в 1 паре");
  // 11 ends in 1 but takes the plural.
  EXPECT_EQ(InPairs(11), "в 11 парах");
  EXPECT_EQ(InPairs(21), "в 21 паре");
}

}  // namespace
}  // namespace typetest
