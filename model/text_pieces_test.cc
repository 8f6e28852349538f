/*
 * Checks that pieces and their line numbers come out as the file readers cut them, and that
 * reading content skips blank and comment pieces.
 */
#include "model/text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace typetest {
namespace {

struct Split {
  std::vector<std::string> pieces;  // as the readers give them, NULs included
  std::vector<std::int64_t> lines;
};

// Each piece is kept with its size, so embedded NULs survive, and it is recorded with the line
// number given for it.
Split SplitAll(std::string_view bytes) {
  Split split;
  TextPieces pieces(bytes);
  Piece piece;
  while (pieces.Next(piece)) {
    split.pieces.emplace_back(piece.text, piece.size);
    split.lines.push_back(pieces.line());
  }
  return split;
}

// The answer sheet reader and the generator read these the same way; a
// check on bytes that cut them otherwise would count other lines.
TEST(TextPiecesTest, CutAsTheFileReadersCut) {
  const std::string line_999(999, 'x');
  const std::string line_1000(1000, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    Split expected;
  };
  const Case cases[] = {
      {"CR LF reads as LF, a lone CR stays", "a\r\nb\rc\nd", {{"a\n", "b\rc\n", "d"}, {1, 2, 3}}},
      {"a CR LF that fits is the piece's last character",
       line_999 + "\r\nz",
       {{line_999 + "\n", "z"}, {1, 2}}},
      {"a full piece leaves the line end to the next piece",
       line_1000 + "\r\nz",
       {{line_1000, "\n", "z"}, {1, 1, 2}}},
      {"Ctrl-Z ends the text",
       "a\nb\x1A"
       "c\nd\n",
       {{"a\n", "b"}, {1, 2}}},
      {"a NUL is kept", std::string("a\0b\n", 4), {{std::string("a\0b\n", 4)}, {1}}},
      {"no bytes, no piece", "", {{}, {}}},
  };
  for (const Case& c : cases) {
    Split split = SplitAll(c.bytes);
    EXPECT_EQ(split.pieces, c.expected.pieces) << c.name;
    EXPECT_EQ(split.lines, c.expected.lines) << c.name;
  }
}

TEST(TextPiecesTest, ContentLinesSkipBlankAndCommentPieces) {
  TextPieces pieces(";comment\r\n\r\n  \t\r\n* kept\r\n; another\r\n dropped\r\n");
  Piece piece;
  LineClass line_class;
  ASSERT_TRUE(pieces.NextContent(piece, line_class));
  EXPECT_EQ(line_class, LineClass::kMarked);
  EXPECT_EQ(pieces.line(), 4);
  ASSERT_TRUE(pieces.NextContent(piece, line_class));
  EXPECT_EQ(line_class, LineClass::kUnmarked);
  EXPECT_EQ(piece.Examined(), " dropped\n");
  EXPECT_FALSE(pieces.NextContent(piece, line_class));
}

}  // namespace
}  // namespace typetest
