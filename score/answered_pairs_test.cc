/*
 * Feeds sheets made of the format's header plus a body through ReadSheetAnswers, and checks how
 * pairs are classed, capped and located.
 */
#include "score/answered_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/answer_sheet_format.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::WithCrLf;

std::vector<PairAnswer> Answers(const SheetAnswers& sheet) {
  std::vector<PairAnswer> answers;
  for (const PairOnSheet& pair : sheet.pairs) answers.push_back(pair.answer);
  return answers;
}

TEST(AnsweredPairsTest, PairsAreTakenByPositionAsTheReaderTakesThem) {
  constexpr auto kAnswered = PairAnswer::kAnswered;
  constexpr auto kBoth = PairAnswer::kBothMarked;
  constexpr auto kNeither = PairAnswer::kNeitherMarked;
  struct Case {
    const char* name;
    std::string body;  // after the header
    std::vector<PairAnswer> expected;
  };
  // The third case shows that blank and comment lines inside a pair are skipped. The last shows
  // that a lone trailing statement is dropped.
  const Case cases[] = {
      {"as created", "* a\n* b\n\n* c\n* d\n", {kBoth, kBoth}},
      {"one kept, either side", "* a\n  b\n\nc\n* d\n", {kAnswered, kAnswered}},
      {"asterisks moved to other lines", "a\nb\n\n* c\n* d\n", {kNeither, kBoth}},
      {"blank and comment lines inside a pair", "* a\n\n; note\nb\n", {kAnswered}},
      {"a pair without its second line is not counted", "* a\nb\n\n* c\n", {kAnswered}},
  };
  for (const Case& c : cases) {
    SheetAnswers sheet = ReadSheetAnswers(WithCrLf(std::string(AnswerSheetHeader()) + c.body));
    EXPECT_EQ(Answers(sheet), c.expected) << c.name;
  }
}

TEST(AnsweredPairsTest, CountsAnsweredPairsAndWhereEachEnds) {
  std::string body;
  // Builds 80 pairs of three physical lines each, every third pair with both lines marked. Only 72
  // are read, and 24 of those are double-marked, which leaves 48 answered.
  for (int pair = 1; pair <= 80; ++pair) body += pair % 3 == 0 ? "* a\n* b\n\n" : "* a\nb\n\n";
  SheetAnswers sheet = ReadSheetAnswers(std::string(AnswerSheetHeader()) + body);
  ASSERT_EQ(sheet.pairs.size(), 72u);  // the sheet's pairs, not what follows them
  EXPECT_EQ(sheet.answered(), 48);
  EXPECT_EQ(sheet.pairs[0].line, 8);  // six header lines, then the pair's two
  EXPECT_EQ(sheet.pairs[71].line, 221);
}

}  // namespace
}  // namespace typetest
