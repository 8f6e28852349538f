#include "generate/printable_questionnaire.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(PrintableQuestionnaireTest, KeyListsExactlyEachPolesItems) {
  // Items 1..6: poles 0, 1, none, 0, 7, 0.
  const std::vector<std::uint8_t> item_poles = {0, 1, kItemWithoutPole, 0, 7, 0};
  std::string key;
  WriteTestKey(item_poles, [&key](std::string_view part) { key += part; });
  EXPECT_EQ(key,
            Cp1251("\nКлюч к тесту\n\n"
                   "Рациональность: 1, 4, 6\nИррациональность: 2\n\n"
                   "Логика: \nЭтика: \n\n"
                   "Сенсорика: \nИнтуиция: \n\n"
                   "Экстраверсия: \nИнтроверсия: 5")
                .view());
}

TEST(PrintableQuestionnaireTest, ItemLinesAreNumbered) {
  std::string lines;
  AppendPrintableItemLine(144, "Text", lines);
  AppendPrintableItemLine(3, "", lines);
  EXPECT_EQ(lines, "144. Text\n3. \n");
}

}  // namespace
}  // namespace typetest
