/*
 * Tests FindSheetPairs and ChoosePair against the full sheet reader. Sheets are built with the
 * standard header and CR LF ends and read with a code file listing codes 1 to 144 in order, so
 * statement k carries code k. ExpectReaderAgrees checks that the reader's outcome, kept codes or
 * stopping place match what the pairs say, and Texts renders pairs compactly for comparison. Cases
 * cover unusual layouts, single-asterisk edits and their round trips, lines as users leave them,
 * and edits that must be refused.
 */
#include "answer/answer_sheet_edit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "score/answer_sheet_reader.h"
#include "testing/answer_files.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::WithCrLf;

std::string CodesInOrder() {
  std::string codes;
  // 144 codes: two for each of 72 pairs.
  for (int code = 1; code <= 144; ++code) AppendCodeRecord(code, codes);
  return codes;
}

// `count` pairs "* s<2j-1>" / "* s<2j>" after the header, both kept.
std::string CreatedSheet(int count) {
  std::string sheet(AnswerSheetHeader());
  for (int code = 1; code <= 2 * count; ++code) {
    sheet += "* s" + std::to_string(code) + "\n";
    // A blank line follows each second statement.
    if (code % 2 == 0) sheet += "\n";
  }
  return WithCrLf(sheet);
}

// What the reader makes of a sheet whose statement k (from 1) has code k,
// told in the pairs' terms: every pair answered, or where it stops.
void ExpectReaderAgrees(const std::string& sheet, const std::string& name) {
  std::vector<SheetPair> pairs = FindSheetPairs(sheet);
  SheetReading reading = ReadAnswerSheetBytes(sheet, CodesInOrder());
  std::size_t first_open = 0;
  while (first_open < pairs.size() && pairs[first_open].answered()) ++first_open;
  // Only a full 72-pair sheet with no open pair is read as answers.
  if (pairs.size() == 72 && first_open == 72) {
    ASSERT_EQ(reading.outcome, SheetOutcome::kAnswersRead) << name;
    for (std::size_t j = 0; j < 72; ++j) {
      // Pair j holds codes 2j+1 and 2j+2; for example pair 3 keeping its second statement gives
      // code 8.
      int kept = pairs[j].lines[0].marked ? 0 : 1;
      EXPECT_EQ(reading.marked_codes[j], static_cast<int>(2 * j + kept + 1)) << name;
    }
    return;
  }
  ASSERT_EQ(reading.outcome, SheetOutcome::kSheetFilledWrongly) << name;
  // An open pair whose first line is marked has both marked, otherwise neither; the reader counts
  // pairs from 1.
  if (first_open < pairs.size()) {
    EXPECT_EQ(reading.stop.pair, static_cast<int>(first_open + 1)) << name;
    EXPECT_EQ(reading.stop.fault, pairs[first_open].lines[0].marked ? SheetFault::kBothMarked
                                                                    : SheetFault::kNeitherMarked)
        << name;
  } else {
    // Every pair answered but fewer than 72: the reader stops at the pair after the last.
    EXPECT_EQ(reading.stop.fault, SheetFault::kEndsEarly) << name;
    EXPECT_EQ(reading.stop.pair, static_cast<int>(pairs.size() + 1)) << name;
  }
}

std::string Texts(const std::string& sheet) {
  std::string texts;
  for (const SheetPair& pair : FindSheetPairs(sheet)) {
    for (const SheetLine& line : pair.lines) {
      // Each statement renders as "*" or "-" for its mark, then its text.
      texts += std::string(line.marked ? "*" : "-") + std::string(StatementText(sheet, line)) + " ";
    }
    texts += "| ";
  }
  return texts;
}

TEST(AnswerSheetPairsTest, PairsAreTheReadersPairs) {
  struct Case {
    const char* name;
    std::string sheet;
    std::string texts;  // each statement as marked (*) or not (-) and its text
  };
  // "* " and 998 characters make 1000, so the "*y" after them starts a second statement on the
  // same line.
  const std::string long_first = "* " + std::string(998, 'x');
  const Case cases[] = {
      {"as created, CR LF", CreatedSheet(2), "*s1 *s2 | *s3 *s4 | "},
      {"comments, blank and indented lines inside a pair",
       "; head\n\n  * a  \n; between\n \t\nb\r\n", "*a -b | "},
      {"a comment that starts with an asterisk is no statement", ";* a\n*b\n c\n", "*b -c | "},
      {"an odd line at the end belongs to no pair", "*a\nb\n*c\n", "*a -b | "},
      {"Ctrl-Z ends the sheet", "*a\n\x1A*b\n*c\n", ""},
      {"a lone CR is whitespace within a line", "\r*a\nb\n", "*a -b | "},
      {"a line over 1000 characters is two statements", long_first + "*y\nz\n*w\n",
       "*" + std::string(998, 'x') + " *y | -z *w | "},
      {"no lines", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Texts(c.sheet), c.texts) << c.name;
    ExpectReaderAgrees(c.sheet, c.name);
  }
}

TEST(AnswerSheetPairsTest, NoMoreThanTheReaderReads) {
  // Of 75 pairs written, only 72 are found, the last ending with statement s144.
  std::string sheet = CreatedSheet(75);
  std::vector<SheetPair> pairs = FindSheetPairs(sheet);
  ASSERT_EQ(pairs.size(), 72u);
  EXPECT_EQ(StatementText(sheet, pairs[71].lines[1]), "s144");
  EXPECT_EQ(CountAnswered(pairs), 0);
}

TEST(AnswerSheetEditTest, ChoosingRemovesOnlyTheRejectedAsterisk) {
  const std::string sheet = CreatedSheet(72);
  const std::vector<SheetPair> pairs = FindSheetPairs(sheet);
  for (int pair : {0, 40, 71}) {
    for (PairChoice choice : {PairChoice::kFirst, PairChoice::kSecond}) {
      std::optional<std::string> answered = ChoosePair(sheet, pair, choice);
      ASSERT_TRUE(answered);
      std::string expected = sheet;
      // Expected: the sheet with only the rejected line's asterisk byte erased.
      expected.erase(pairs[pair].lines[choice == PairChoice::kFirst ? 1 : 0].mark, 1);
      EXPECT_EQ(*answered, expected) << pair;
      EXPECT_EQ(CountAnswered(FindSheetPairs(*answered)), 1);
      // Reopening restores the created bytes exactly, and repeating the same choice changes
      // nothing.
      EXPECT_EQ(ChoosePair(*answered, pair, PairChoice::kReopen), sheet) << pair;
      EXPECT_EQ(ChoosePair(*answered, pair, choice), *answered) << pair;
    }
  }
}

TEST(AnswerSheetEditTest, BackAndForthOnOnePair) {
  const std::string sheet = CreatedSheet(3);
  // Pair 1 holds s3 and s4.
  std::string first = *ChoosePair(sheet, 1, PairChoice::kFirst);
  std::string second = *ChoosePair(first, 1, PairChoice::kSecond);
  EXPECT_EQ(Texts(second), "*s1 *s2 | -s3 *s4 | *s5 *s6 | ");
  EXPECT_EQ(ChoosePair(second, 1, PairChoice::kFirst), first);
  EXPECT_EQ(ChoosePair(second, 1, PairChoice::kReopen), sheet);
}

TEST(AnswerSheetEditTest, LinesAsUsersLeaveThem) {
  struct Case {
    const char* name;
    std::string pair;  // the sheet's one pair
    PairChoice choice;
    std::string after;
  };
  // In "two asterisks" the second line loses both asterisks one at a time, since after the first
  // removal " * b" is still marked; in reopening, the asterisk goes before the indentation.
  const Case cases[] = {
      {"indented", "  * a\n\t*b\n", PairChoice::kFirst, "  * a\n\tb\n"},
      {"indentation stays when reopened", "  * a\n\tb\n", PairChoice::kReopen, "  * a\n*\tb\n"},
      {"two asterisks", "**a\n* * b\n", PairChoice::kFirst, "**a\n  b\n"},
      {"neither kept", "a\n b\n", PairChoice::kSecond, "a\n* b\n"},
      {"neither kept, reopened", "a\n b\n", PairChoice::kReopen, "*a\n* b\n"},
      {"answered the other way", "*a\nb\r\n", PairChoice::kSecond, "a\n*b\r\n"},
      {"line ends stay, a lone CR among them", "*a\r\r\n*b\r\n", PairChoice::kFirst,
       "*a\r\r\nb\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChoosePair(c.pair, 0, c.choice), c.after) << c.name;
  }
}

TEST(AnswerSheetEditTest, RefusesWhatWouldChangeOtherLines) {
  struct Case {
    const char* name;
    std::string sheet;
    int pair;
    PairChoice choice;
  };
  // Each refused edit would change how another line reads, or names a pair outside 0 to count
  // minus 1.
  const Case cases[] = {
      {"a line of only an asterisk would go blank", "*\n*b\n*c\n*d\n", 0, PairChoice::kSecond},
      {"an asterisk before a semicolon would leave a comment", "*;a\n*b\n*c\n*d\n", 0,
       PairChoice::kSecond},
      {"a long line's second piece would move", "*" + std::string(1200, 'x') + "\n*b\n", 0,
       PairChoice::kSecond},
      {"no such pair", CreatedSheet(2), 2, PairChoice::kFirst},
      {"no pair before the first", CreatedSheet(2), -1, PairChoice::kFirst},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ChoosePair(c.sheet, c.pair, c.choice)) << c.name;
  }
}

TEST(AnswerSheetEditTest, AnsweringEveryPairGivesWhatTheReaderAccepts) {
  // The sheet comes from the testing helper, not from CreatedSheet.
  std::string sheet = testing::MakeAnswerFiles(std::nullopt).sheet;
  for (int pair = 0; pair < 72; ++pair) {
    // Every third pair, from pair 0, keeps its second statement; the rest keep the first.
    sheet = *ChoosePair(sheet, pair, pair % 3 == 0 ? PairChoice::kSecond : PairChoice::kFirst);
  }
  EXPECT_EQ(CountAnswered(FindSheetPairs(sheet)), 72);
  ExpectReaderAgrees(sheet, "answered");
}

}  // namespace
}  // namespace typetest
