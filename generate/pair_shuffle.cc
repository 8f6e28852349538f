/*
 * Implements SattoloShuffle with CrtRandom as its only source of randomness.
 */
#include "generate/pair_shuffle.h"

#include <utility>

namespace typetest {

void SattoloShuffle(std::span<std::int64_t> table, std::uint32_t seed) {
  CrtRandom random(seed);
  const auto count = static_cast<std::int64_t>(table.size());
  for (std::int64_t i = 0; i + 1 < count; ++i) {
    std::int64_t r = random.Next();
    std::int64_t after = count - 1 - i;
    // r + 1 lies in 1..32768, so (r + 1) * after / 32769 lies in 0..after-1 and the index is
    // always later than i. For three entries with seed 1765763712: r = 23602 and after = 2 give
    // 47206 / 32769 = 1, so the index is 2.
    std::int64_t index = i + 1 + (r + 1) * after / 32769;
    std::swap(table[i], table[index]);
  }
}

}  // namespace typetest
