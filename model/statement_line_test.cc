/*
 * Checks the letter set byte by byte. For sample lines it checks the code that is read, the text
 * that is cut out, and that reading the code leaves the line as it was.
 */
#include "model/statement_line.h"

#include <gtest/gtest.h>

#include <string>

#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(StatementLineTest, TestLettersAreRussianAndLatinOnly) {
  int letters = 0;
  for (int byte = 0; byte < 256; ++byte) letters += IsTestLetter(static_cast<char>(byte));
  EXPECT_EQ(letters, 118);
  for (char c : Cp1251("ЁёАяAzZa").str()) EXPECT_TRUE(IsTestLetter(c));
  // Cyrillic letters outside the Russian alphabet, digits, spaces, punctuation and tabs do not
  // count as letters.
  for (char c : Cp1251("ІіЄєЇїЎўҐґ09 .*\t").str()) EXPECT_FALSE(IsTestLetter(c));
  EXPECT_FALSE(IsTestLetter('\0'));
}

TEST(StatementLineTest, CodeAndTextOfALine) {
  struct Case {
    std::string line;
    StatementCode code;
    std::string text;
  };
  // A sign is not a digit, so -5 and +5 give 0, and parsing stops at the first non-digit, so "1 2"
  // gives 1. The text starts at the first letter, so digits, dots and a leading non-Russian
  // Cyrillic letter are dropped, while a CR and trailing spaces stay.
  const Case cases[] = {
      {"  17. Statement\n", 17, "Statement"},
      {"17Statement\n", 17, "Statement"},
      {"Statement 12\n", 0, "Statement 12"},
      {"-5. Minus\n", 0, "Minus"},
      {"+5. Plus\n", 0, "Plus"},
      {"007. Agent\n", 7, "Agent"},
      {"1 2 Two numbers\n", 1, "Two numbers"},
      {"12. 3 figures come off\n", 12, "figures come off"},
      {Cp1251("5. Ёлка\n").str(), 5, Cp1251("Ёлка").str()},
      {Cp1251("6. Іван Петров\n").str(), 6, Cp1251("ван Петров").str()},
      {"99. ...\n", 99, ""},
      {"\n", 0, ""},
      {"8. Trailing spaces   \n", 8, "Trailing spaces   "},
      {"9. Keeps CR\r\n", 9, "Keeps CR\r"},
      {";comment text\n", 0, "comment text"},
      {"\t42\n", 42, ""},
      {"99999999999. Huge\n", 2147483647, "Huge"},
      {"2147483648. Just over\n", 2147483647, "Just over"},
      {"2147483647. Largest\n", 2147483647, "Largest"},
      {"First\nsecond\n", 0, "First"},
      {"12\nLetter after a line feed\n", 12, "Letter after a line feed"},
  };
  for (const auto& c : cases) {
    // The zeroed buffer ends the copied line with a NUL, as ParseStatementCode needs, so each line
    // must stay under 1001 bytes.
    char buffer[1001] = {};
    c.line.copy(buffer, c.line.size());
    EXPECT_EQ(ParseStatementCode(buffer), c.code) << c.line;
    EXPECT_EQ(std::string(buffer), c.line) << "parsing must leave the line as it was";
    EXPECT_EQ(StatementText(c.line), c.text) << c.line;
  }
}

}  // namespace
}  // namespace typetest
