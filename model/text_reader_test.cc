#include "model/text_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace typetest {
namespace {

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
      {"a\r\nb\x1A" "c\r\nd\r\n", {"a\n", "b"}, {3, 4}},
      {"\x1A" "a\r\n", {}, {}},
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
