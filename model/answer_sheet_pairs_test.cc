/*
 * Checks FindSheetPairs on sheets built from the standard header plus a body. It covers which
 * pairs count as answered, both marked or neither, and that reading stops at 72 pairs with the
 * right line numbers.
 */
#include "model/answer_sheet_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/answer_sheet_format.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::WithCrLf;

enum PairAnswer { kAnswered, kBoth, kNeither };

std::vector<PairAnswer> Answers(const std::vector<SheetPair>& pairs) {
  std::vector<PairAnswer> answers;
  for (const SheetPair& pair : pairs) {
    // answered() is tested first, so kBoth and kNeither apply only to pairs that have both lines
    // marked or neither marked.
    answers.push_back(pair.answered() ? kAnswered : pair.both_marked() ? kBoth : kNeither);
  }
  return answers;
}

TEST(AnswerSheetPairsTest, PairsAreTakenByPositionAsTheReaderTakesThem) {
  struct Case {
    const char* name;
    std::string body;  // after the header
    std::vector<PairAnswer> expected;
  };
  const Case cases[] = {
      {"as created", "* a\n* b\n\n* c\n* d\n", {kBoth, kBoth}},
      {"one kept, either side", "* a\n  b\n\nc\n* d\n", {kAnswered, kAnswered}},
      {"asterisks moved to other lines", "a\nb\n\n* c\n* d\n", {kNeither, kBoth}},
      {"blank and comment lines inside a pair", "* a\n\n; note\nb\n", {kAnswered}},
      {"a pair without its second line is not counted", "* a\nb\n\n* c\n", {kAnswered}},
  };
  for (const Case& c : cases) {
    std::vector<SheetPair> pairs =
        FindSheetPairs(WithCrLf(std::string(AnswerSheetHeader()) + c.body));
    EXPECT_EQ(Answers(pairs), c.expected) << c.name;
  }
}

TEST(AnswerSheetPairsTest, CountsAnsweredPairsAndWhereEachEnds) {
  std::string body;
  // Each pair takes three lines. Every third pair has both lines marked and the others have one,
  // so of the first 72 pairs, 24 have both marked and 48 are answered.
  for (int pair = 1; pair <= 80; ++pair) body += pair % 3 == 0 ? "* a\n* b\n\n" : "* a\nb\n\n";
  std::vector<SheetPair> pairs = FindSheetPairs(std::string(AnswerSheetHeader()) + body);
  ASSERT_EQ(pairs.size(), 72u);  // the sheet's pairs, not what follows them
  EXPECT_EQ(CountAnswered(pairs), 48);
  EXPECT_EQ(pairs[0].lines[1].line, 8);  // six header lines, then the pair's two
  // The 72nd pair ends at 6 + 71 × 3 + 2 = 221.
  EXPECT_EQ(pairs[71].lines[1].line, 221);
}

}  // namespace
}  // namespace typetest
