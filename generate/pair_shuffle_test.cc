#include "generate/pair_shuffle.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace typetest {
namespace {

std::vector<std::int64_t> Shuffled(int count, std::uint32_t seed) {
  std::vector<std::int64_t> table(count);
  std::iota(table.begin(), table.end(), 0);
  SattoloShuffle(table, seed);
  return table;
}

TEST(PairShuffleTest, GeneratorMatchesTheWindowsRuntime) {
  CrtRandom random(1765763712);
  for (int expected : {23602, 27302, 21396, 15709, 11767}) EXPECT_EQ(random.Next(), expected);
}

TEST(PairShuffleTest, KnownSeedsGiveKnownOrders) {
  EXPECT_EQ(Shuffled(0, 1), std::vector<std::int64_t>{});
  EXPECT_EQ(Shuffled(1, 1), std::vector<std::int64_t>{0});
  EXPECT_EQ(Shuffled(2, 7), (std::vector<std::int64_t>{1, 0}));
  EXPECT_EQ(Shuffled(3, 1765763712), (std::vector<std::int64_t>{2, 0, 1}));
  EXPECT_EQ(Shuffled(5, 1765763712), (std::vector<std::int64_t>{3, 4, 1, 2, 0}));
  EXPECT_EQ(Shuffled(8, 42), (std::vector<std::int64_t>{1, 2, 5, 7, 6, 4, 3, 0}));
}

TEST(PairShuffleTest, ResultIsOneCycleThroughEveryEntry) {
  for (int count : {2, 3, 72, 1000}) {
    for (std::uint32_t seed : {0u, 1u, 1765763712u, 0xFFFFFFFFu}) {
      std::vector<std::int64_t> table = Shuffled(count, seed);
      int steps = 0;
      std::int64_t at = 0;
      do {
        at = table[at];
        ++steps;
      } while (at != 0 && steps <= count);
      EXPECT_EQ(steps, count) << count << " entries, seed " << seed;
    }
  }
}

// The index can also be written with the double nearest to -1/32769; both
// forms must pick the same entry for every draw and distance.
TEST(PairShuffleTest, IntegerIndexAgreesWithTheFloatingPointForm) {
  const double factor = -3.0516646830846227e-05;
  for (std::int64_t after : {1, 2, 3, 71, 255, 1000, 65535, 1000000}) {
    for (std::int64_t r = 0; r <= 32767; ++r) {
      std::int64_t integer = 1 + (r + 1) * after / 32769;
      auto k = static_cast<std::int64_t>((r + 1.0) * static_cast<double>(after) * factor);
      ASSERT_EQ(integer, 1 - k) << "r " << r << " after " << after;
    }
  }
}

}  // namespace
}  // namespace typetest
