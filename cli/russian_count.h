// Numbers of pairs in running Russian text.
#pragma once

#include <string>

namespace typetest {

// "в 1 паре", "в 21 паре", "в 5 парах", "в 11 парах".
std::string InPairs(int count);

}  // namespace typetest
