/*
 * Checks the screen's layout: wrapping to a width, cutting statements to a height with an ellipsis
 * while the progress line stays, switching to the short keys line, leaving the bar out, and
 * blanking a sheet's control characters.
 */
#include "cli/answer_screen.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(AnswerScreenTest, ProgressStatementsAndKeys) {
  const std::string first = Cp1251("Я заранее составляю список покупок.").str();
  const std::string second = Cp1251("Я решаю, что купить, уже в магазине.").str();
  // 11 of 72 answered in 40 cells gives (2·11·40 + 72) / (2·72) = 952 / 144, rounded down to 6
  // full blocks.
  EXPECT_EQ(AnswerScreen({12, 72, 11, first, second}, 79),
            "Пара 12 из 72   ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░\n"
            "\n"
            "1  Я заранее составляю список покупок.\n"
            "2  Я решаю, что купить, уже в магазине.\n"
            "\n"
            "1 или 2 — выбрать,  Backspace — назад,  q — выйти (ответы сохранены)\n");
  // At width 30, "Пара 72 из 72" takes 13 columns, which leaves 30 − 13 − 3 = 14 bar cells, all of
  // them filled.
  EXPECT_EQ(AnswerScreen({72, 72, 72, first, second}, 30),
            "Пара 72 из 72   ██████████████\n"
            "\n"
            "1  Я заранее составляю список\n"
            "   покупок.\n"
            "2  Я решаю, что купить, уже в\n"
            "   магазине.\n"
            "\n"
            "1 или 2 — выбрать, Backspace —\n"
            "назад, q — выйти (ответы\n"
            "сохранены)\n");
}

TEST(AnswerScreenTest, LongStatementsAreCutSoThatTheProgressLineStays) {
  const std::string first = Cp1251("Я заранее составляю список покупок и держусь его.").str();
  const std::string second = Cp1251("Я решаю, что купить, уже в магазине, глядя на полки.").str();
  // Height 10: room = 10 − 1 − 1 − 2 − 3 = 3, so the keys stay on 3 lines; the first statement
  // gets 3 / 2 = 1 line and the second gets 2.
  EXPECT_EQ(AnswerScreen({3, 72, 2, first, second}, 30, 10),
            "Пара 3 из 72   ░░░░░░░░░░░░░░░\n"
            "\n"
            "1  Я заранее составляю список…\n"
            "2  Я решаю, что купить, уже в\n"
            "   магазине, глядя на полки.\n"
            "\n"
            "1 или 2 — выбрать, Backspace —\n"
            "назад, q — выйти (ответы\n"
            "сохранены)\n");
  // Height 9: room = 2; the short keys line is 39 columns, which is too wide for 30, so each
  // statement keeps 1 line.
  EXPECT_EQ(AnswerScreen({3, 72, 2, first, second}, 30, 9),
            "Пара 3 из 72   ░░░░░░░░░░░░░░░\n"
            "\n"
            "1  Я заранее составляю список…\n"
            "2  Я решаю, что купить, уже в…\n"
            "\n"
            "1 или 2 — выбрать, Backspace —\n"
            "назад, q — выйти (ответы\n"
            "сохранены)\n");
  // With 12 rows at width 40 nothing needs to be cut, so the screen matches the one drawn with no
  // height given.
  EXPECT_EQ(AnswerScreen({3, 72, 2, first, second}, 40, 12),
            AnswerScreen({3, 72, 2, first, second}, 40));
}

// On the smallest terminal the answer command draws on (one column is left
// free), the keys shrink to one line rather than push the progress away.
TEST(AnswerScreenTest, TheSmallestTerminalKeepsProgressAndBothStatements) {
  const std::string first = Cp1251("Я заранее составляю список покупок и держусь его.").str();
  const std::string second = Cp1251("Я решаю, что купить, уже в магазине, глядя на полки.").str();
  // At 39 columns the bar gets 39 − 12 − 3 = 24 cells, 1 of them filled for 2 of 72; the short
  // keys line fits exactly, which makes room for a second line of the second statement.
  EXPECT_EQ(AnswerScreen({3, 72, 2, first, second}, kLeastColumns - 1, kLeastRows),
            "Пара 3 из 72   █░░░░░░░░░░░░░░░░░░░░░░░\n"
            "\n"
            "1  Я заранее составляю список покупок…\n"
            "2  Я решаю, что купить, уже в магазине,\n"
            "   глядя на полки.\n"
            "\n"
            "1 или 2,  Backspace — назад,  q — выйти\n");
  EXPECT_TRUE(
      AnswerScreen({3, 72, 2, first, second}, 79, 0, false).starts_with("Пара 3 из 72\n\n"));
}

TEST(AnswerScreenTest, ControlCharactersOfTheSheetNeverReachTheTerminal) {
  // Escape, BEL, 0x98, tab and DEL all become spaces, so no escape byte reaches the screen.
  std::string screen = AnswerScreen({1, 1, 0, "\x1B]0;title\x07\x98x", "a\tb\x7F"}, 79);
  EXPECT_NE(screen.find("1  ]0;title x\n2  a b\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find('\x1B'), std::string::npos);
}

}  // namespace
}  // namespace typetest
