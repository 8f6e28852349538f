/*
 * Runs a table of pieces through ClassifyLine, each piece copied into a Piece buffer as the reader
 * would fill it.
 */
#include "model/line_class.h"

#include <gtest/gtest.h>

#include <string>

namespace typetest {
namespace {

TEST(LineClassTest, FirstCharacterThatIsNotWhitespaceDecides) {
  struct Case {
    std::string piece;
    LineClass expected;
  };
  const Case cases[] = {
      {"", LineClass::kBlank},
      {"   \t\v\f\r\n", LineClass::kBlank},
      {std::string("\0* text\n", 8), LineClass::kBlank},
      {"   * statement\n", LineClass::kMarked},
      {"*", LineClass::kMarked},
      {"word * later\n", LineClass::kUnmarked},
      {"  ;* comment\n", LineClass::kComment},
      {"\xC2\xFB\xE1\xEE\xF0\n", LineClass::kUnmarked},
      {"\xA0* no-break space is no whitespace\n", LineClass::kUnmarked},
      {std::string(" \0;", 3), LineClass::kBlank},
  };
  for (const auto& c : cases) {
    Piece piece;
    // The buffer starts zeroed, so a NUL always follows the copied bytes.
    c.piece.copy(piece.text, c.piece.size());
    piece.size = c.piece.size();
    EXPECT_EQ(ClassifyLine(piece.Examined()), c.expected) << '"' << c.piece << '"';
  }
}

}  // namespace
}  // namespace typetest
