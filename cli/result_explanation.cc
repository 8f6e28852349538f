#include "cli/result_explanation.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "model/cp1251.h"
#include "model/statement_code.h"
#include "score/scoring.h"

namespace typetest {
namespace {

constexpr int kPairsPerDichotomy = kCodesPerDichotomy / 2;
constexpr int kEvenSplit = 50;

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
    "  свои предпочтения. Описания 16 типов — в руководстве пользователя\n"
    "  (docs/user-guide-ru.md, в пакете для Windows — user-guide-ru.txt).\n";

// The winning pole and its percentage in each dichotomy, read back from the
// result's lines " Рациональность: 67%".
struct Dichotomies {
  std::array<int, kDichotomyCount> pole{};
  std::array<int, kDichotomyCount> percentage{};
};

std::optional<int> PoleNamed(std::string_view name) {
  for (int pole = 0; pole < kPoleCount; ++pole) {
    if (PoleName(pole) == name) return pole;
  }
  return std::nullopt;
}

std::optional<Dichotomies> ReadDichotomies(std::string_view result) {
  Dichotomies dichotomies;
  std::array<bool, kDichotomyCount> seen{};
  while (!result.empty()) {
    std::string_view line = result.substr(0, result.find('\n'));
    result.remove_prefix(std::min(result.size(), line.size() + 1));
    std::size_t colon = line.find(": ");
    if (!line.starts_with(' ') || colon == std::string_view::npos) continue;
    std::optional<int> pole = PoleNamed(line.substr(1, colon - 1));
    if (!pole) continue;
    int dichotomy = *pole / 2;
    dichotomies.pole[dichotomy] = *pole;
    dichotomies.percentage[dichotomy] = std::atoi(std::string(line.substr(colon + 2)).c_str());
    seen[dichotomy] = true;
  }
  for (bool found : seen) {
    if (!found) return std::nullopt;
  }
  return dichotomies;
}

// The type line's name part, "Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст
// (Мейтран)", for the given winning poles: the scoring's own text for counts
// that make exactly those poles win.
std::string TypeNameFor(const std::array<int, kDichotomyCount>& poles) {
  FirstPoleCounts counts{};
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    counts[dichotomy] = poles[dichotomy] % 2 == 0 ? kPairsPerDichotomy : 0;
  }
  std::string text = BuildResultText(counts);
  std::string_view type_line = std::string_view(text).substr(text.rfind('\n') + 1);
  return std::string(type_line.substr(0, type_line.rfind(": ")));
}

// "  Сенсорика: 50% — с полюсом «Интуиция» вышел бы тип «…»."
std::string OtherPoleLine(const Dichotomies& dichotomies, int dichotomy) {
  std::array<int, kDichotomyCount> poles = dichotomies.pole;
  int other = poles[dichotomy] ^ 1;
  poles[dichotomy] = other;
  return "  " + Cp1251ToUtf8(PoleName(dichotomies.pole[dichotomy])) + ": 50% — с полюсом «" +
         Cp1251ToUtf8(PoleName(other)) + "» вышел бы тип «" + Cp1251ToUtf8(TypeNameFor(poles)) +
         "».\n";
}

}  // namespace

std::string ExplainResult(std::string_view result) {
  std::string explanation(kGeneral);
  if (std::optional<Dichotomies> dichotomies = ReadDichotomies(result)) {
    for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
      if (dichotomies->percentage[dichotomy] == kEvenSplit) {
        explanation += OtherPoleLine(*dichotomies, dichotomy);
      }
    }
  }
  return explanation + std::string(kNotADiagnosis);
}

}  // namespace typetest
