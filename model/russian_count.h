// Numbers of pairs and statements in running Russian text.
#pragma once

#include <string>

namespace typetest {

// "в 1 паре", "в 21 паре", "в 5 парах", "в 11 парах".
std::string InPairs(int count);

// "1 пара", "3 пары", "5 пар", "11 пар", "22 пары"; UTF-8.
std::string Pairs(int count);

// "1 утверждение", "143 утверждения", "145 утверждений"; UTF-8.
std::string Statements(int count);

}  // namespace typetest
