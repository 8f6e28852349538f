/*
 * Builds Russian count phrases, choosing the noun form from the last one or two digits of the
 * number.
 */
#include "model/russian_count.h"

namespace typetest {

namespace {

// The number with the word's form for it: "1 пара", "3 пары", "5 пар".
std::string WithForm(int count, const char* one, const char* few, const char* many) {
  int last = count % 10;
  bool teens = count % 100 >= 11 && count % 100 <= 14;
  // Numbers ending in 11–14 always take the "many" form. Otherwise a last digit of 1 takes "one"
  // and 2–4 takes "few"; for example, 22 gives "пары" and 112 gives "пар".
  const char* word = teens ? many : last == 1 ? one : (last >= 2 && last <= 4) ? few : many;
  return std::to_string(count) + word;
}

}  // namespace

std::string Pairs(int count) { return WithForm(count, " пара", " пары", " пар"); }

std::string Statements(int count) {
  return WithForm(count, " утверждение", " утверждения", " утверждений");
}

std::string InPairs(int count) {
  // 1, 21 and 101 take the singular; 11, 111 and 0 take the plural.
  bool singular = count % 10 == 1 && count % 100 != 11;
  return "в " + std::to_string(count) + (singular ? " паре" : " парах");
}

}  // namespace typetest
