// Scoring: how many first-pole statements the user kept in each dichotomy,
// the percentages that follow, the type they point to, and the result text.
#pragma once

#include <array>
#include <span>
#include <string>

#include "model/statement_code.h"

namespace typetest {

using FirstPoleCounts = std::array<int, kDichotomyCount>;

// floor(x) when its fraction is below one half, else ceil(x): halves go up.
double RoundHalfUp(double x);

// Counts the odd codes of 1..144 by dichotomy; other codes count for nothing.
FirstPoleCounts CountFirstPoleChoices(std::span<const StatementCode> marked_codes);

// The first pole's share of a dichotomy for `count` kept first-pole
// statements out of 18. Not clamped: a count above 18 gives more than 100.
int FirstPolePercentage(int count);

// "Соционический тип:", the winning pole of each dichotomy with its
// percentage, and the type line; Windows-1251, LF line ends, no final LF.
// An even split goes to the first pole.
std::string BuildResultText(const FirstPoleCounts& counts);

}  // namespace typetest
