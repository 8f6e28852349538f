// A bar of `cells` characters for a share of a whole: full blocks for the
// share, light shade for the rest, as terminals with any Unicode font show.
#pragma once

#include <string>

namespace typetest {

// `part` of `whole` (whole > 0), rounded to the nearest cell, halves up.
std::string BlockBar(int part, int whole, int cells);

}  // namespace typetest
