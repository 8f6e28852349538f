/*
 * Turns kept statement codes into first-pole counts per dichotomy, and the counts into percentages
 * and winning poles. The poles become one of sixteen type indices, and all of it becomes the
 * Windows-1251 result text. Each type's line is cut from one table by index, so the table's order
 * must match the bits TypeOfPoles builds.
 */
#include "score/scoring.h"

#include <cmath>
#include <string_view>

#include "model/cp1251.h"

namespace typetest {
namespace {

// 100 / 18 as the nearest double, written out so that every build multiplies
// by the same number and the percentages never differ between machines.
constexpr double kPercentPerStatement = 5.555555555555555;

constexpr auto kHeader = Cp1251("Соционический тип:\n\n");

// One line per type, in the order of the decision: dichotomy 0 first, and
// at every level the first pole before the second. The type percentage
// follows each.
constexpr auto kTypeLines = Cp1251(
    "Логико-сенсорный экстраверт (ЛСЭ) - Администратор (Ульмак): \n"
    "Логико-сенсорный интроверт (ЛСИ) - Инспектор (Дарсен): \n"
    "Логико-интуитивный экстраверт (ЛИЭ) - Предприниматель (Ровельд): \n"
    "Логико-интуитивный интроверт (ЛИИ) - Аналитик (Пелгрин): \n"
    "Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст (Мейтран): \n"
    "Этико-сенсорный интроверт (ЭСИ) - Хранитель (Сомбрук): \n"
    "Этико-интуитивный экстраверт (ЭИЭ) - Наставник (Эрвиан): \n"
    "Этико-интуитивный интроверт (ЭИИ) - Гуманист (Квальдер): \n"
    "Сенсорно-логический экстраверт (СЛЭ) - Маршал (Тирсан): \n"
    "Сенсорно-логический интроверт (СЛИ) - Мастер (Ордис): \n"
    "Интуитивно-логический экстраверт (ИЛЭ) - Искатель (Сальмир): \n"
    "Интуитивно-логический интроверт (ИЛИ) - Критик (Ливетт): \n"
    "Сенсорно-этический экстраверт (СЭЭ) - Политик (Борхад): \n"
    "Сенсорно-этический интроверт (СЭИ) - Посредник (Ксанти): \n"
    "Интуитивно-этический экстраверт (ИЭЭ) - Советчик (Морвин): \n"
    "Интуитивно-этический интроверт (ИЭИ) - Лирик (Тальвер): \n");

std::string_view TypeLine(int index) {
  std::string_view lines = kTypeLines;
  // Steps past index lines by their LF. The returned line keeps its trailing ": " but not its LF.
  for (int i = 0; i < index; ++i) lines.remove_prefix(lines.find('\n') + 1);
  return lines.substr(0, lines.find('\n'));
}

std::string PercentText(int percentage) { return std::to_string(percentage) + "%"; }

}  // namespace

double RoundHalfUp(double x) {
  double whole = std::floor(x);
  // Halves go up: 5 * 100/18 = 27.78 gives 28, and 0.25 * 289 = 72.25 gives 72.
  return x - whole < 0.5 ? whole : std::ceil(x);
}

FirstPoleCounts CountFirstPoleChoices(std::span<const StatementCode> marked_codes) {
  FirstPoleCounts counts{};
  for (StatementCode code : marked_codes) {
    if (IsFirstPole(code)) ++counts[DichotomyOfCode(code)];
  }
  return counts;
}

int FirstPolePercentage(int count) {
  return static_cast<int>(RoundHalfUp(count * kPercentPerStatement));
}

Scores ScoreCounts(const FirstPoleCounts& counts) {
  Scores scores;
  int winning_sum = 0;
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    int first = FirstPolePercentage(counts[dichotomy]);
    int second = 100 - first;
    // A 50-50 split goes to the first pole.
    bool first_wins = first >= second;
    // Pole numbers are 2 * dichotomy plus 0 or 1, so pole % 2 recovers which side won.
    scores.pole[dichotomy] = 2 * dichotomy + (first_wins ? 0 : 1);
    scores.percentage[dichotomy] = first_wins ? first : second;
    winning_sum += scores.percentage[dichotomy];
  }
  scores.type = TypeOfPoles(scores.pole);
  // The type's share is a quarter of the summed winning shares, rounded half up: 67 + 72 + 100 +
  // 100 = 339 gives 84.75, hence 85.
  scores.type_percentage = static_cast<int>(RoundHalfUp(0.25 * winning_sum));
  return scores;
}

int TypeOfPoles(const std::array<int, kDichotomyCount>& poles) {
  int type = 0;
  // Dichotomy 0 becomes the highest bit: poles 0, 3, 4, 6 give bits 0, 1, 0, 0, which is type 4.
  for (int pole : poles) type = 2 * type + pole % 2;
  return type;
}

std::string_view TypeName(int type) {
  std::string_view line = TypeLine(type);
  // Drops the trailing ": " that TypeLine keeps for the percentage.
  return line.substr(0, line.rfind(": "));
}

std::string BuildResultText(const FirstPoleCounts& counts) {
  Scores scores = ScoreCounts(counts);
  std::string text(kHeader.view());
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    text += " ";
    text += PoleName(scores.pole[dichotomy]);
    text += ": " + PercentText(scores.percentage[dichotomy]) + "\n";
  }
  text += "\n";
  // The type line already ends in ": ", so the percentage follows it directly and no LF ends the
  // text.
  text += TypeLine(scores.type);
  text += PercentText(scores.type_percentage);
  return text;
}

}  // namespace typetest
