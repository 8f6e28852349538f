/*
 * Tests ReadPairTable and ReadPair on in-memory sources, each in CRLF and LF form. The checks
 * cover comments and blank lines, odd and long lines, and positions where no pair begins.
 */
#include "generate/pair_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;
using namespace std::string_literals;

struct Pair {
  std::string first;
  std::string second;
  bool operator==(const Pair&) const = default;
};

// Reads every pair from its table position in reverse order and inserts each at the front, so the
// result is in source order.
std::vector<Pair> PairsOf(const std::string& source_bytes) {
  TextReader source(source_bytes);
  std::vector<Pair> pairs;
  Piece first;
  Piece second;
  // Backwards, to show that each pair is found again from its position alone.
  std::vector<std::int64_t> table;
  EXPECT_TRUE(ReadPairTable(source, "source", &table).ok());
  for (auto it = table.rbegin(); it != table.rend(); ++it) {
    EXPECT_TRUE(ReadPair(source, "source", *it, first, second).ok());
    // Piece text ends in "\n" even when the source line ended in CRLF, which is why one
    // expectation serves both forms.
    pairs.insert(pairs.begin(), {first.text, second.text});
  }
  return pairs;
}

TEST(PairTableTest, PairsAreFoundWhateverStandsAroundThem) {
  const std::vector<Pair> expected = {{"1. a\n", "2. b\n"}, {"3. c\n", "4. d\n"}};
  // The sources cover a comment inside a pair, an unpaired last line that is dropped, lines
  // starting with NUL or spaces then NUL that count as blank, and a 0x1A byte after which nothing
  // is read.
  const std::string sources[] = {
      "1. a\n2. b\n3. c\n4. d\n",
      "; head\n\n1. a\n2. b\n\n  \n;between\n3. c\n4. d\n\n;tail\n",
      "1. a\n; inside a pair\n\n2. b\n3. c\n\n4. d\n",
      "1. a\n2. b\n3. c\n4. d\n5. odd one out\n",
      "\0 1. a NUL makes a blank line\n1. a\n2. b\n \0x\n3. c\n4. d\n"s,
      "1. a\n2. b\n3. c\n4. d\n\x1A"
      "5. after the end\n6. f\n",
  };
  for (const std::string& source : sources) {
    EXPECT_EQ(PairsOf(testing::WithCrLf(source)), expected) << source;
    EXPECT_EQ(PairsOf(source), expected) << "LF only: " << source;
  }
}

TEST(PairTableTest, NoPairsInASourceWithoutTwoContentLines) {
  EXPECT_TRUE(PairsOf("").empty());
  EXPECT_TRUE(PairsOf("; only a comment\r\n\r\n").empty());
  EXPECT_TRUE(PairsOf("1. alone\r\n").empty());
}

TEST(PairTableTest, NoPairWhereTheSourceHoldsNone) {
  const std::string bytes = "1. a\n2. b\n\n";
  TextReader source(bytes);
  Piece first;
  Piece second;
  // In "1. a\n2. b\n\n": 5 starts "2. b", which has no content line after it; 10 is the blank
  // line; 11 is the end; 12 and -1 lie outside the source.
  for (std::int64_t position : {5, 10, 11, 12, -1}) {
    Status status = ReadPair(source, "source", position, first, second);
    EXPECT_EQ(status.error(), FileError::kDamaged) << position;
    EXPECT_EQ(status.path(), "source") << position;
  }
}

TEST(PairTableTest, LongLinesArePiecesOfTheirOwn) {
  // A 1500-character line: its first 1000 bytes are one piece, and the remaining 500 are a content
  // line of their own that completes the first pair.
  std::string long_line = "1. " + std::string(1497, 'x') + "\r\n";
  auto pairs = PairsOf(long_line + "2. b\r\n3. c\r\n");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].first, "1. " + std::string(997, 'x'));
  EXPECT_EQ(pairs[0].second, std::string(500, 'x') + "\n");
  EXPECT_EQ(pairs[1], (Pair{"2. b\n", "3. c\n"}));
}

}  // namespace
}  // namespace typetest
