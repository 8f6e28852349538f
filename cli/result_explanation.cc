/*
 * Builds the explanation printed after a result: a general text, one extra line for each dichotomy
 * at exactly 50%, and a closing note. Scores come from ScoreCounts, so the percentages checked
 * here are the ones the scoring uses.
 */
#include "cli/result_explanation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "cli/word_wrap.h"
#include "model/cp1251.h"
#include "model/statement_code.h"
#include "score/scoring.h"

namespace typetest {
namespace {

// At this percentage the first pole is taken, so the other pole is shown as an alternative.
constexpr int kEvenSplit = 50;
// The widest line of the explanation, its indent included.
constexpr int kExplanationWidth = 76;

constexpr std::string_view kGeneral =
    "\n"
    "Как читать результат:\n"
    "  Каждая из четырёх строк — дихотомия: полюс, к которому склоняются ваши\n"
    "  ответы, и доля её 18 пар, в которых вы выбрали утверждение этого полюса.\n"
    "  Процент типа — среднее этих четырёх процентов, округлённое: чем он ближе\n"
    "  к 100%, тем согласнее ответы. При 50% ответы дихотомии разделились\n"
    "  поровну, и тогда берётся её первый полюс.\n";

constexpr std::string_view kNotADiagnosis =
    "  Это опросник-самоотчёт, а не диагноз: он показывает, как вы сами описали\n"
    "  свои предпочтения. Описания 16 типов — в разделе «Шестнадцать типов»\n"
    "  руководства пользователя: docs/user-guide-ru.md в папке исходников\n"
    "  программы, user-guide-ru.txt в папке пакета для Windows.\n";

// "  Сенсорика: 50% — с полюсом «Интуиция» вышел бы тип «…»."
std::string OtherPoleLine(const Scores& scores, int dichotomy) {
  std::array<int, kDichotomyCount> poles = scores.pole;
  // Pole values count across dichotomies (PoleName is called with 2·dichotomy and 2·dichotomy+1),
  // so XOR with 1 swaps within the pair: 4 becomes 5, 5 becomes 4.
  int other = poles[dichotomy] ^ 1;
  poles[dichotomy] = other;
  // Wrapped as the lines above it are.
  return WrapText(Cp1251ToUtf8(PoleName(scores.pole[dichotomy])) + ": 50% — с полюсом «" +
                      Cp1251ToUtf8(PoleName(other)) + "» вышел бы тип «" +
                      Cp1251ToUtf8(TypeName(TypeOfPoles(poles))) + "».",
                  kExplanationWidth, "  ", "  ");
}

}  // namespace

std::string ExplainResult(const FirstPoleCounts& counts) {
  std::string explanation(kGeneral);
  Scores scores = ScoreCounts(counts);
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    // Only an exact 50% adds a line; with two split dichotomies, each line changes just its own
    // pole.
    if (scores.percentage[dichotomy] == kEvenSplit) explanation += OtherPoleLine(scores, dichotomy);
  }
  return explanation + std::string(kNotADiagnosis);
}

}  // namespace typetest
