// Bars under a result on a terminal, one per dichotomy between its two poles:
//   Рациональность 67% ██████████████░░░░░░░ 33% Иррациональность
// The result text and file are left as they are; the bars are for the eye.
#pragma once

#include <string>

#include "cli/console.h"
#include "score/determine_type.h"
#include "score/scoring.h"

namespace typetest {

// The four lines in UTF-8, first poles right-aligned so that the bars stand
// one under another, the first pole's share from the left. `columns` is the
// room on the screen; the bars shrink to fit it.
std::string DichotomyBars(const FirstPoleCounts& counts, int columns);

// The bars, after an empty line, for a determine that scored the sheet when
// standard output is a terminal; otherwise nothing.
std::string DichotomyBarsForTerminal(const DetermineTypeReport& report, Console& console);

}  // namespace typetest
