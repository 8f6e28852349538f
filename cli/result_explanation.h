// What the command line prints after the result: what its percentages are,
// how the type's percentage is made, and, for a dichotomy split evenly, the
// type its other pole would have given.
#pragma once

#include <string>
#include <string_view>

namespace typetest {

// `result` is the result text as the determine command shows it
// (Windows-1251); the explanation is UTF-8 and starts with an empty line.
std::string ExplainResult(std::string_view result);

}  // namespace typetest
