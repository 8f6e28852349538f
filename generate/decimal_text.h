// Item numbers in decimal, written by the million into the printable
// questionnaire and its key: two digits at a time, with no locale, sign or
// error cases to look at, or counted up in decimal.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace typetest {

// The longest number, a 64-bit one, in decimal.
inline constexpr int kLongestDecimal = 20;

namespace decimal_detail {

inline constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

}  // namespace decimal_detail

// Writes `number` in decimal so that it ends just before `end`, and gives its
// first digit.
// REQUIRES: the kLongestDecimal characters before `end` are writable.
inline char* DecimalBefore(std::uint64_t number, char* end) {
  using decimal_detail::kDigitPairs;
  while (number >= 100) {
    auto pair = static_cast<std::size_t>(number % 100) * 2;
    number /= 100;
    *--end = kDigitPairs[pair + 1];
    *--end = kDigitPairs[pair];
  }
  if (number >= 10) {
    *--end = kDigitPairs[number * 2 + 1];
    *--end = kDigitPairs[number * 2];
  } else {
    *--end = static_cast<char>('0' + number);
  }
  return end;
}

// The decimal text of a count that goes up by one at a time, as the item
// numbers do: a step changes only the last digits, mostly one.
class DecimalCounter {
 public:
  // Zero.
  DecimalCounter() { digits_[kLongestDecimal - 1] = '0'; }

  void Increment() {
    int at = kLongestDecimal - 1;
    while (at >= first_ && digits_[at] == '9') digits_[at--] = '0';
    if (at < first_) {
      digits_[--first_] = '1';
    } else {
      ++digits_[at];
    }
  }

  std::string_view text() const {
    return {digits_ + first_, static_cast<std::size_t>(kLongestDecimal - first_)};
  }

 private:
  char digits_[kLongestDecimal];  // the number ends at the last
  int first_ = kLongestDecimal - 1;
};

}  // namespace typetest
