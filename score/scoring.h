// Scoring: how many first-pole statements the user kept in each dichotomy,
// the percentages that follow, the type they point to, and the result text.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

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

// What a result says: the winning pole of each dichotomy with its share,
// and the type those poles make with its share. An even split goes to the
// first pole.
struct Scores {
  std::array<int, kDichotomyCount> pole{};        // 0..7, as PoleName numbers them
  std::array<int, kDichotomyCount> percentage{};  // the winning pole's share
  int type = 0;                                   // 0..15, as TypeName numbers them
  int type_percentage = 0;
};

Scores ScoreCounts(const FirstPoleCounts& counts);

// The type the given winning poles make.
int TypeOfPoles(const std::array<int, kDichotomyCount>& poles);

// The type line of the result without its percentage, Windows-1251:
// "Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст (Мейтран)".
std::string_view TypeName(int type);

// "Соционический тип:", the winning pole of each dichotomy with its
// percentage, and the type line; Windows-1251, LF line ends, no final LF.
// An even split goes to the first pole.
std::string BuildResultText(const FirstPoleCounts& counts);

}  // namespace typetest
