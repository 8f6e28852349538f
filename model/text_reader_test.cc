#include "model/text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace typetest {
namespace {

using namespace std::string_literals;

struct ReadPieces {
  std::vector<std::string> pieces;
  std::vector<std::int64_t> ends;  // Position() after each piece
};

ReadPieces ReadAll(const std::string& bytes) {
  TextReader reader(bytes);
  ReadPieces result;
  Piece piece;
  while (reader.ReadPiece(piece)) {
    result.pieces.emplace_back(piece.text, piece.size);
    result.ends.push_back(reader.Position());
  }
  return result;
}

TEST(TextReaderTest, TranslatesLineEndsAndStopsAtCtrlZ) {
  struct Case {
    std::string bytes;
    std::vector<std::string> pieces;
    std::vector<std::int64_t> ends;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a\n", "b\n"}, {3, 6}},
      {"a\nb\n", {"a\n", "b\n"}, {2, 4}},
      {"a\rb\r\r\nc", {"a\rb\r\n", "c"}, {6, 7}},
      {"a\r", {"a\r"}, {2}},
      {"a\r\nb\x1A"
       "c\r\nd\r\n",
       {"a\n", "b"},
       {3, 4}},
      {"\x1A"
       "a\r\n",
       {},
       {}},
      {std::string("a\0b\r\n", 5), {std::string("a\0b\n", 4)}, {5}},
      {"", {}, {}},
  };
  for (const auto& c : cases) {
    ReadPieces read = ReadAll(c.bytes);
    EXPECT_EQ(read.pieces, c.pieces) << c.bytes;
    EXPECT_EQ(read.ends, c.ends) << c.bytes;
  }
}

TEST(TextReaderTest, LongLinesComeInPiecesOfAThousandCharacters) {
  ReadPieces exactly = ReadAll(std::string(1000, 'x') + "\r\n");
  ASSERT_EQ(exactly.pieces.size(), 2u);
  EXPECT_EQ(exactly.pieces[0], std::string(1000, 'x'));
  EXPECT_EQ(exactly.pieces[1], "\n");
  EXPECT_EQ(exactly.ends[1], 1002);

  ReadPieces longer = ReadAll(std::string(1000, 'x') + std::string(200, 'y') + "\r\nz");
  ASSERT_EQ(longer.pieces.size(), 3u);
  EXPECT_EQ(longer.pieces[1], std::string(200, 'y') + "\n");
  EXPECT_EQ(longer.pieces[2], "z");

  // The 999th character followed by CR LF: the LF still fits in the piece.
  ReadPieces edge = ReadAll(std::string(999, 'x') + "\r\nz");
  ASSERT_EQ(edge.pieces.size(), 2u);
  EXPECT_EQ(edge.pieces[0], std::string(999, 'x') + "\n");
}

TEST(TextReaderTest, SeekReturnsToARecordedPiece) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  TextReader reader(bytes);
  Piece piece;
  std::vector<std::int64_t> starts;
  std::int64_t start = 0;
  while (reader.ReadPiece(piece)) {
    starts.push_back(start);
    start = reader.Position();
  }
  EXPECT_EQ(start, static_cast<std::int64_t>(bytes.size()));
  for (int i : {4999, 0, 2500, 17}) {
    ASSERT_TRUE(reader.Seek(starts[i]));
    ASSERT_TRUE(reader.ReadPiece(piece));
    EXPECT_EQ(std::string(piece.text, piece.size), "line " + std::to_string(i) + "\n");
  }
}

// A Ctrl-Z ends the text for reading from before it; a seek past it reads
// on up to the next one, and a seek back finds the first one again.
TEST(TextReaderTest, SeekPastCtrlZReadsOnToTheNextOne) {
  const std::string bytes =
      "a\r\nb\x1A"
      "c\r\nd\x1A"
      "e";
  TextReader reader(bytes);
  Piece piece;
  auto read = [&](std::int64_t offset) {
    EXPECT_TRUE(reader.Seek(offset));
    std::vector<std::string> pieces;
    while (reader.ReadPiece(piece)) pieces.emplace_back(piece.text, piece.size);
    return pieces;
  };
  EXPECT_EQ(read(0), (std::vector<std::string>{"a\n", "b"}));
  EXPECT_EQ(read(5), (std::vector<std::string>{"c\n", "d"}));
  EXPECT_EQ(reader.Position(), 9);
  EXPECT_EQ(read(3), (std::vector<std::string>{"b"}));
  EXPECT_EQ(read(10), (std::vector<std::string>{"e"}));
  EXPECT_EQ(read(4), (std::vector<std::string>{}));
  EXPECT_EQ(read(7), (std::vector<std::string>{"\n", "d"}));
}

// SkipPiece must step exactly as ReadPiece does and give the class that the
// copied piece has, whatever stands at a piece's edge.
TEST(TextReaderTest, SkipPieceMovesAndClassifiesAsReadPieceDoes) {
  const std::string x999(999, 'x');
  const std::string x1000(1000, 'x');
  const std::string inputs[] = {
      "1. a\r\n; note\r\n\r\n  * marked\r\n\t\r\n",
      x999 + "\r\n2. b\r\n",    // CR LF closing a full piece
      x1000 + "\r\n2. b\r\n",   // CR LF just after a full piece
      x999 + "\r\r\n2. b\r\n",  // lone CR as the 1000th character
      x999 +
          "\r\x1A"
          "2. b\r\n",           // lone CR, then the end
      x999 + "\r",              // lone CR at the very end
      x1000 + "1" + "\r\n",     // 1001 characters
      " \r " + x1000 + "\r\n",  // whitespace, then more than a piece
      std::string(1500, ' ') + "; late comment\n",
      "1. a\x1A"
      "2. b\r\n",
      "\x1A"
      "1. a\r\n",
      "\0 1. hidden\r\n \0x\r\n;\0\r\n*\0\r\n"s,  // a NUL ends the examined text
      "1. a\rb\r\r2.\r\n\r\r\n\r",
      "\n\n\r\n*\n;\n",
      "",
  };
  for (const std::string& bytes : inputs) {
    TextReader reading(bytes);
    TextReader skipping(bytes);
    Piece piece;
    LineClass line_class;
    int index = 0;
    while (reading.ReadPiece(piece)) {
      ASSERT_TRUE(skipping.SkipPiece(line_class)) << bytes << " piece " << index;
      EXPECT_EQ(line_class, ClassifyLine(piece.Examined())) << bytes << " piece " << index;
      EXPECT_EQ(skipping.Position(), reading.Position()) << bytes << " piece " << index;
      ++index;
    }
    EXPECT_FALSE(skipping.SkipPiece(line_class)) << bytes;
    EXPECT_EQ(skipping.Position(), reading.Position()) << bytes;
  }
}

TEST(TextReaderTest, SeekOutsideTheFileChangesNothing) {
  TextReader reader("ab\ncd\n");
  Piece piece;
  ASSERT_TRUE(reader.ReadPiece(piece));
  EXPECT_FALSE(reader.Seek(7));
  EXPECT_FALSE(reader.Seek(-1));
  EXPECT_EQ(reader.Position(), 3);
  EXPECT_TRUE(reader.Seek(6));
  EXPECT_FALSE(reader.ReadPiece(piece));
}

}  // namespace
}  // namespace typetest
