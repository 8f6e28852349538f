// The random order of the pairs: Sattolo's shuffle driven by the same
// generator as the Windows C runtime's rand(), so an order can be reproduced
// from the second in which it was made.
#pragma once

#include <cstdint>
#include <span>

namespace typetest {

class CrtRandom {
 public:
  explicit CrtRandom(std::uint32_t seed) : state_(seed) {}
  // 0..32767.
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_;
};

// Every entry is swapped with a strictly later one, so the result is a single
// cycle: with two or more entries none keeps its place.
void SattoloShuffle(std::span<std::int64_t> table, std::uint32_t seed);

}  // namespace typetest
