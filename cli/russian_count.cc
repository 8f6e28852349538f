/*
 * Chooses the singular ending from the last digit, and the last two digits rule out 11, 111 and
 * the like.
 */
#include "cli/russian_count.h"

namespace typetest {

std::string InPairs(int count) {
  bool singular = count % 10 == 1 && count % 100 != 11;
  return "в " + std::to_string(count) + (singular ? " паре" : " парах");
}

}  // namespace typetest
