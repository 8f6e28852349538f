/*
 * Pins CrtRandom's outputs for one seed and SattoloShuffle's orders for several seeds, and checks
 * that every shuffle forms a single cycle.
 */
#include "generate/pair_shuffle.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace typetest {
namespace {

// Starts from 0, 1, 2, ..., so the result shows the permutation itself.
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
  // With zero or one entry the loop condition i + 1 < count is false at once, and nothing moves.
  EXPECT_EQ(Shuffled(0, 1), std::vector<std::int64_t>{});
  EXPECT_EQ(Shuffled(1, 1), std::vector<std::int64_t>{0});
  EXPECT_EQ(Shuffled(2, 7), (std::vector<std::int64_t>{1, 0}));
  // Swapping entry 0 with entry 2, then entry 1 with entry 2, turns {0, 1, 2} into {2, 0, 1}.
  EXPECT_EQ(Shuffled(3, 1765763712), (std::vector<std::int64_t>{2, 0, 1}));
  EXPECT_EQ(Shuffled(5, 1765763712), (std::vector<std::int64_t>{3, 4, 1, 2, 0}));
  EXPECT_EQ(Shuffled(8, 42), (std::vector<std::int64_t>{1, 2, 5, 7, 6, 4, 3, 0}));
}

TEST(PairShuffleTest, ResultIsOneCycleThroughEveryEntry) {
  for (int count : {2, 3, 72, 1000}) {
    for (std::uint32_t seed : {0u, 1u, 1765763712u, 0xFFFFFFFFu}) {
      std::vector<std::int64_t> table = Shuffled(count, seed);
      int steps = 0;
      // The walk follows the table from entry 0. A single cycle through every entry gets back to 0
      // after exactly `count` steps, while a shorter cycle gets back sooner. The `steps <= count`
      // bound stops a walk that never gets back.
      std::int64_t at = 0;
      do {
        at = table[at];
        ++steps;
      } while (at != 0 && steps <= count);
      EXPECT_EQ(steps, count) << count << " entries, seed " << seed;
    }
  }
}

}  // namespace
}  // namespace typetest
