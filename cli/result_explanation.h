// What the command line prints after the result: what its percentages are,
// how the type's percentage is made, and, for a dichotomy split evenly, the
// type its other pole would have given.
#pragma once

#include <string>

#include "score/scoring.h"

namespace typetest {

// For the counts of a scored sheet; UTF-8, starting with an empty line.
std::string ExplainResult(const FirstPoleCounts& counts);

}  // namespace typetest
