/*
 * Checks the scoring path from statement codes to counts to result text: half-up rounding, the
 * percentage each first-pole count gives, which codes count for which dichotomy, and the exact
 * Windows-1251 result text built from four counts. Each case traces its numbers through
 * RoundHalfUp, FirstPolePercentage, CountFirstPoleChoices and BuildResultText.
 */
#include "score/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(ScoringTest, RoundHalfUpSendsHalvesUp) {
  const std::pair<double, double> cases[] = {
      {65.5, 66}, {72.25, 72}, {72.75, 73}, {0, 0}, {0.5, 1}, {66, 66}, {0.4999999, 0},
  };
  for (auto [x, rounded] : cases) EXPECT_EQ(RoundHalfUp(x), rounded) << x;
}

TEST(ScoringTest, EveryCountHasItsPercentage) {
  // The expected values are count × 100 / 18 rounded half up, so 1 gives 5.56 and then 6, and 12
  // gives 66.67 and then 67.
  const int expected[19] = {0,  6,  11, 17, 22, 28, 33, 39, 44, 50,
                            56, 61, 67, 72, 78, 83, 89, 94, 100};
  for (int count = 0; count <= 18; ++count) {
    EXPECT_EQ(FirstPolePercentage(count), expected[count]) << count;
  }
  // No clamp at 100: 20 gives 111.11, which rounds to 111.
  EXPECT_EQ(FirstPolePercentage(20), 111);
}

TEST(ScoringTest, OnlyFirstPoleCodesAreCounted) {
  // Each dichotomy spans 36 codes, and its odd codes are the first pole. Codes 1, 3 and 35 count
  // for dichotomy 0, code 37 for dichotomy 1, and 109 and 143 for dichotomy 3. The even codes, and
  // 0, 200, -1 and 145, which lie outside 1..144, count for none.
  const std::vector<StatementCode> codes = {1,   3,   35,  2, 36,  37, 72, 108,
                                            109, 143, 144, 0, 200, -1, 145};
  EXPECT_EQ(CountFirstPoleChoices(codes), (FirstPoleCounts{3, 1, 0, 2}));
  // Every one of these codes is even, so none of them is a first-pole choice.
  const std::vector<StatementCode> second_poles = {2, 4, 38, 74, 110, 144};
  EXPECT_EQ(CountFirstPoleChoices(second_poles), (FirstPoleCounts{0, 0, 0, 0}));
}

// With counts 12, 5, 9 and 18: 12 gives 67% rationality, 5 gives 28% so ethics wins with 72%, 9
// ties at 50% and sensing takes it, and 18 gives 100%. The type line then shows (67 + 72 + 50 +
// 100) / 4 = 72.25, rounded to 72.
TEST(ScoringTest, SampleSheetByteForByte) {
  EXPECT_EQ(BuildResultText({12, 5, 9, 18}),
            Cp1251("Соционический тип:\n\n"
                   " Рациональность: 67%\n"
                   " Этика: 72%\n"
                   " Сенсорика: 50%\n"
                   " Экстраверсия: 100%\n"
                   "\n"
                   "Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст (Мейтран): 72%")
                .view());
}

// Even splits go to the first pole; the type percentage is a quarter of the
// four winning percentages, halves rounded up.
TEST(ScoringTest, PoleLinesTiesAndTypePercentage) {
  struct Case {
    FirstPoleCounts counts;
    std::string text;
  };
  // The case {12, 12, 12, 11} is the one that rounds a half: (67 + 67 + 67 + 61) / 4 = 65.5 gives
  // 66. The case {20, 0, 1, 17} gives (111 + 100 + 94 + 94) / 4 = 99.75, which rounds to 100.
  const Case cases[] = {
      {{18, 18, 18, 18},
       Cp1251(" Рациональность: 100%\n Логика: 100%\n Сенсорика: 100%\n Экстраверсия: 100%\n\n"
              "Логико-сенсорный экстраверт (ЛСЭ) - Администратор (Ульмак): 100%")
           .str()},
      {{0, 0, 0, 0},
       Cp1251(" Иррациональность: 100%\n Этика: 100%\n Интуиция: 100%\n Интроверсия: 100%\n\n"
              "Интуитивно-этический интроверт (ИЭИ) - Лирик (Тальвер): 100%")
           .str()},
      {{9, 9, 9, 9},
       Cp1251(" Рациональность: 50%\n Логика: 50%\n Сенсорика: 50%\n Экстраверсия: 50%\n\n"
              "Логико-сенсорный экстраверт (ЛСЭ) - Администратор (Ульмак): 50%")
           .str()},
      {{12, 12, 12, 11},
       Cp1251(" Рациональность: 67%\n Логика: 67%\n Сенсорика: 67%\n Экстраверсия: 61%\n\n"
              "Логико-сенсорный экстраверт (ЛСЭ) - Администратор (Ульмак): 66%")
           .str()},
      {{8, 10, 8, 10},
       Cp1251(" Иррациональность: 56%\n Логика: 56%\n Интуиция: 56%\n Экстраверсия: 56%\n\n"
              "Интуитивно-логический экстраверт (ИЛЭ) - Искатель (Сальмир): 56%")
           .str()},
      {{20, 0, 1, 17},
       Cp1251(" Рациональность: 111%\n Этика: 100%\n Интуиция: 94%\n Экстраверсия: 94%\n\n"
              "Этико-интуитивный экстраверт (ЭИЭ) - Наставник (Эрвиан): 100%")
           .str()},
  };
  for (const auto& c : cases) {
    // The header line and its blank line come before every case's text, so each case lists only
    // the pole lines and the type line.
    EXPECT_EQ(BuildResultText(c.counts), Cp1251("Соционический тип:\n\n").str() + c.text)
        << c.counts[0] << ' ' << c.counts[1] << ' ' << c.counts[2] << ' ' << c.counts[3];
  }
}

TEST(ScoringTest, EachCombinationOfWinnersHasItsOwnType) {
  // In the order of the decision: rationality before irrationality, then
  // logic before ethics, sensing before intuition, extraversion before
  // introversion.
  const std::string_view types[16] = {
      "(ЛСЭ) - Администратор", "(ЛСИ) - Инспектор", "(ЛИЭ) - Предприниматель", "(ЛИИ) - Аналитик",
      "(ЭСЭ) - Энтузиаст",     "(ЭСИ) - Хранитель", "(ЭИЭ) - Наставник",       "(ЭИИ) - Гуманист",
      "(СЛЭ) - Маршал",        "(СЛИ) - Мастер",    "(ИЛЭ) - Искатель",        "(ИЛИ) - Критик",
      "(СЭЭ) - Политик",       "(СЭИ) - Посредник", "(ИЭЭ) - Советчик",        "(ИЭИ) - Лирик",
  };
  for (int index = 0; index < 16; ++index) {
    FirstPoleCounts counts;
    // Bit 3 - d of the index chooses the winner of dichotomy d. A set bit gives 3, so the second
    // pole wins with 83%; a clear bit gives 15, so the first pole wins with 83%. Index 0 therefore
    // makes every first pole win, which gives ЛСЭ.
    for (int d = 0; d < kDichotomyCount; ++d) counts[d] = (index >> (3 - d)) & 1 ? 3 : 15;
    // The type names in the table are plain literals, so the Windows-1251 result is converted to
    // UTF-8 before it is searched.
    std::string type_line = Cp1251ToUtf8(BuildResultText(counts));
    // The type line is the text after the last line feed.
    type_line = type_line.substr(type_line.rfind('\n') + 1);
    EXPECT_NE(type_line.find(types[index]), std::string::npos) << index << ": " << type_line;
    // All four winning percentages are 83, so their quarter-sum is 83 as well.
    EXPECT_TRUE(type_line.ends_with("): 83%")) << type_line;
  }
}

}  // namespace
}  // namespace typetest
