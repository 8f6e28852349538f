#include "model/russian_count.h"

namespace typetest {

std::string Pairs(int count) {
  int last = count % 10;
  bool teens = count % 100 >= 11 && count % 100 <= 14;
  const char* word = teens                      ? " пар"
                     : last == 1                ? " пара"
                     : (last >= 2 && last <= 4) ? " пары"
                                                : " пар";
  return std::to_string(count) + word;
}

std::string Statements(int count) {
  int last = count % 10;
  bool teens = count % 100 >= 11 && count % 100 <= 14;
  const char* word = teens                      ? " утверждений"
                     : last == 1                ? " утверждение"
                     : (last >= 2 && last <= 4) ? " утверждения"
                                                : " утверждений";
  return std::to_string(count) + word;
}

std::string InPairs(int count) {
  bool singular = count % 10 == 1 && count % 100 != 11;
  return "в " + std::to_string(count) + (singular ? " паре" : " парах");
}

}  // namespace typetest
