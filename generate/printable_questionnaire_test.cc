/*
 * Checks the printable questionnaire's test key, its pole order, line ends and blocked output, and
 * the format of its numbered item lines.
 */
#include "generate/printable_questionnaire.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/cp1251.h"
#include "model/statement_code.h"

namespace typetest {
namespace {

TEST(PrintableQuestionnaireTest, KeyListsExactlyEachPolesItems) {
  // Items 1..6: poles 0, 1, none, 0, 7, 0.
  const std::vector<std::int8_t> item_poles = {0, 1, kNoPole, 0, 7, 0};
  std::string key;
  WriteTestKey(item_poles, [&key](std::string_view part) { key += part; });
  EXPECT_EQ(key, Cp1251("\nКлюч к тесту\n\n"
                        "Рациональность: 1, 4, 6\nИррациональность: 2\n\n"
                        "Логика: \nЭтика: \n\n"
                        "Сенсорика: \nИнтуиция: \n\n"
                        "Экстраверсия: \nИнтроверсия: 5")
                     .view());
}

// Many blocks' worth of key: the same text, in few calls.
TEST(PrintableQuestionnaireTest, LongKeyComesInBlocks) {
  // 30000 items, with every seventh in pole 0 and the rest in pole 1. This gives about 200 KB of
  // key, roughly 50 blocks of 4096 bytes, against some 30000 calls if every number were written on
  // its own.
  std::vector<std::int8_t> item_poles(30000);
  std::string lists[2];
  for (std::size_t i = 0; i < item_poles.size(); ++i) {
    item_poles[i] = i % 7 == 0 ? 0 : 1;
    std::string& list = lists[item_poles[i]];
    list += (list.empty() ? "" : ", ") + std::to_string(i + 1);
  }
  std::string key;
  int calls = 0;
  WriteTestKey(item_poles, [&](std::string_view part) {
    key += part;
    ++calls;
  });
  EXPECT_EQ(key, Cp1251("\nКлюч к тесту\n\nРациональность: ").str() + lists[0] +
                     Cp1251("\nИррациональность: ").str() + lists[1] +
                     Cp1251("\n\nЛогика: \nЭтика: \n\n"
                            "Сенсорика: \nИнтуиция: \n\n"
                            "Экстраверсия: \nИнтроверсия: ")
                         .str());
  EXPECT_LT(calls, 100);
}

TEST(PrintableQuestionnaireTest, ItemLinesAreNumbered) {
  std::string lines;
  AppendPrintableItemLine("144", "Text", lines);
  // An empty statement text still yields the number, ". " and a line end.
  AppendPrintableItemLine("3", "", lines);
  EXPECT_EQ(lines, "144. Text\n3. \n");
}

}  // namespace
}  // namespace typetest
