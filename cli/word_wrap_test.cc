/*
 * Checks WrapText by exact output. In the width-4 case, "abcdefghij" is cut into "abcd" and
 * "efgh". Then "ij" stays alone, because "ij xy" would need five columns, and "xy" gets a line of
 * its own. Empty text gives a lone LF because Finish always breaks.
 */
#include "cli/word_wrap.h"

#include <gtest/gtest.h>

namespace typetest {
namespace {

TEST(WordWrapTest, BreaksAtSpacesByColumns) {
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::string wrapped;
  };
  const Case cases[] = {
      {"fits", "one two", 7, "one two\n"},
      {"breaks before the word that does not fit", "one two three", 8, "one two\nthree\n"},
      {"runs of spaces count as one break", "  one   two  ", 20, "one two\n"},
      {"Cyrillic letters are one column each", "Пара слов и ещё", 10, "Пара слов\nи ещё\n"},
      {"a word longer than a line is cut", "abcdefghij xy", 4, "abcd\nefgh\nij\nxy\n"},
      {"a Cyrillic word is cut between letters", "утверждение", 5, "утвер\nждени\nе\n"},
      {"nothing", "", 10, "\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.wrapped) << c.name;
}

TEST(WordWrapTest, PrefixesTakeTheirColumns) {
  EXPECT_EQ(WrapText("Я заранее составляю список", 14, "1  ", "   "),
            "1  Я заранее\n   составляю\n   список\n");
  EXPECT_EQ(WrapText("abcdef", 5, "1  ", "   "), "1  ab\n   cd\n   ef\n");
  EXPECT_EQ(DisplayColumns("Пара 1 из 72 ███"), 16);
}

}  // namespace
}  // namespace typetest
