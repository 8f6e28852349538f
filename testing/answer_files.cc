/*
 * Builds the sheet and the code file together. For each pair it adds two marked statement lines
 * and their two code records, with the even code first in even pairs and a blank line after the
 * pair. It then fills the sheet if choices are given, and turns LF into CR LF last.
 */
#include "testing/answer_files.h"

#include <string>
#include <vector>

#include "model/answer_sheet_format.h"

namespace typetest::testing {

AnswerFileBytes MakeAnswerFiles(std::optional<FirstPoleChoices> choices) {
  std::string sheet(AnswerSheetHeader());
  std::string codes;
  for (int pair = 1; pair <= kSheetPairCount; ++pair) {
    int odd = 2 * pair - 1;
    // Pair 2 gives codes 4 then 3, and pair 3 gives 5 then 6.
    for (int code : pair % 2 == 0 ? std::vector{odd + 1, odd} : std::vector{odd, odd + 1}) {
      sheet += "* " + Cp1251("Утверждение номер ").str() + std::to_string(code) + "\n";
      AppendCodeRecord(code, codes);
    }
    sheet += "\n";
  }
  // Filling runs before the CR LF conversion, on the sheet's LF lines.
  if (choices) sheet = FilledSheet(sheet, codes, *choices);
  return {WithCrLf(sheet), codes};
}

void WriteAnswerFiles(const ScratchFolder& folder, std::optional<FirstPoleChoices> choices) {
  AnswerFileBytes files = MakeAnswerFiles(choices);
  folder.Write(kAnswerSheetName, files.sheet);
  folder.Write(kCodeFileName, files.codes);
}

}  // namespace typetest::testing
