// Answer sheets as a user leaves them, for the tests of the determine command.
#pragma once

#include <optional>
#include <string>

#include "model/cp1251.h"
#include "testing/filled_sheet.h"
#include "testing/scratch_folder.h"

namespace typetest::testing {

// Writes kavopros.txt and kavopros.bin: pair j holds codes 2j - 1 and 2j,
// the even one first in every other pair. The sheet is filled in with
// `choices` (see FilledSheet): in dichotomy d the first choices[d] pairs keep
// the odd, first-pole statement and the others the even one; with no
// choices the sheet is as created, both kept everywhere.
void WriteAnswerFiles(const ScratchFolder& folder, std::optional<FirstPoleChoices> choices);

struct AnswerFileBytes {
  std::string sheet;
  std::string codes;
};
// The same two files' bytes.
AnswerFileBytes MakeAnswerFiles(std::optional<FirstPoleChoices> choices);

// The sample sheet: 12, 5, 9 and 18 first-pole statements kept, and the
// result text they give.
inline constexpr FirstPoleChoices kSampleSheetChoices = {12, 5, 9, 18};
inline constexpr auto kSampleSheetResult = Cp1251(
    "Соционический тип:\n\n"
    " Рациональность: 67%\n"
    " Этика: 72%\n"
    " Сенсорика: 50%\n"
    " Экстраверсия: 100%\n"
    "\n"
    "Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст (Мейтран): 72%");

}  // namespace typetest::testing
