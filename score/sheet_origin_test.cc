/*
 * Runs CompareSheetWithBank and SeemsFromAnotherQuestionnaire on the sample answer files written
 * to a scratch folder, against a generated bank whose text for code N ends in N. The first test
 * changes the sheet, the code file or the bank in one way at a time and checks the three counts
 * and the verdict. The second test deletes one statement line or doubles it, and checks the shift,
 * the physical line where it begins, the missing text and the statement count.
 */
#include "score/sheet_origin.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/cp1251.h"
#include "testing/answer_files.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;

// A bank in which code N has the text `wording` followed by N.
std::string Bank(const std::string& wording) {
  // The bank starts with a comment line and a blank line. Its statements come in CR LF lines,
  // grouped two by two with a blank line after each pair.
  std::string bank = Cp1251("; a statement bank\r\n\r\n").str();
  for (int code = 1; code <= 144; ++code) {
    // For example, code 7 gives "7. " followed by the wording and "7".
    bank += std::to_string(code) + ". " + wording + std::to_string(code) + "\r\n";
    if (code % 2 == 0) bank += "\r\n";
  }
  return bank;
}

// The bank the test answer files were made from: testing::WriteAnswerFiles
// gives code N the text "Утверждение номер N".
std::string Bank() { return Bank(Cp1251("Утверждение номер ").str()); }

struct Files {
  std::string sheet;
  std::string codes;
  std::string bank;
};

// Pair j of the code file gets the codes of pair j + 1: the texts are the
// bank's, each beside the code of another statement.
void CodesOfAnotherOrder(Files& files) {
  // Each code record is 4 bytes, so 8 bytes are the two records of one pair. Moving them from the
  // front to the back shifts every pair's codes by one pair.
  files.codes = files.codes.substr(8) + files.codes.substr(0, 8);
}

void ReplaceFirst(std::string& text, std::string_view what, std::string_view with) {
  // `what` must occur in `text`: find would otherwise return npos, and replace would throw
  // std::out_of_range.
  text.replace(text.find(what), what.size(), with);
}

TEST(SheetOriginTest, ASheetBelongsToItsCodeFileUnlessMostTextsAreMisplaced) {
  struct Case {
    const char* name;
    std::function<void(Files&)> change;
    struct {
      int compared, matching, misplaced;
    } expected;
    bool another_questionnaire;
  };
  const Case cases[] = {
      {"the sheet as filled in", [](Files&) {}, {144, 144, 0}, false},
      {"trailing spaces and a lost asterisk",
       [](Files& files) {
         // The trailing spaces and tab are trimmed before comparing, so statement 1 still matches.
         ReplaceFirst(files.sheet, Cp1251("номер 1\r"), Cp1251("номер 1  \t\r"));
         // Texts are compared from their first letter, so a line that lost its asterisk still
         // matches.
         ReplaceFirst(files.sheet, "* ", "");
       },
       {144, 144, 0},
       false},
      {"three statements edited",
       [](Files& files) {
         // The three texts become words the bank lacks. They count neither as matching nor as
         // misplaced, which leaves 141 matching and 0 misplaced.
         for (int code : {5, 77, 140}) {
           ReplaceFirst(files.sheet, Cp1251("номер ").str() + std::to_string(code) + "\r",
                        Cp1251("другими словами\r"));
         }
       },
       {144, 141, 0},
       false},
      {"a code file of another questionnaire", CodesOfAnotherOrder, {144, 0, 144}, true},
      {"a bank of another edition",
       [](Files& files) {
         // Neither the new texts nor the shifted codes meet any of the sheet's texts, so nothing
         // is misplaced and the verdict stays false.
         files.bank = Bank(Cp1251("Новое утверждение ").str());
         CodesOfAnotherOrder(files);
       },
       {144, 0, 0},
       false},
  };
  ScratchFolder folder;
  // The files are written once, filled in with the sample choices.
  testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
  for (const Case& c : cases) {
    // Each case starts from fresh copies of the files and the standard bank, so the changes made
    // by one case do not carry into the next.
    Files files{*folder.Read("kavopros.txt"), *folder.Read("kavopros.bin"), Bank()};
    c.change(files);
    SheetOrigin origin = CompareSheetWithBank(files.sheet, files.codes, files.bank);
    EXPECT_EQ(origin.compared, c.expected.compared) << c.name;
    EXPECT_EQ(origin.matching, c.expected.matching) << c.name;
    EXPECT_EQ(origin.misplaced, c.expected.misplaced) << c.name;
    EXPECT_EQ(SeemsFromAnotherQuestionnaire(origin), c.another_questionnaire) << c.name;
    // None of these changes adds or removes a statement line, so no shift may be reported.
    EXPECT_EQ(origin.line_shift, 0) << c.name;
  }
}

// Statement lines as the sheet holds them, each with its physical line.
std::vector<std::pair<std::string, std::int64_t>> StatementLines(const std::string& sheet) {
  // Every CR LF line is numbered from 1, and each non-empty line that does not start with ';' is
  // taken as a statement line.
  std::vector<std::pair<std::string, std::int64_t>> lines;
  std::int64_t number = 0;
  for (std::size_t start = 0; start < sheet.size();) {
    std::size_t end = sheet.find("\r\n", start);
    std::string line = sheet.substr(start, end - start);
    ++number;
    if (!line.empty() && line[0] != ';') lines.push_back({line, number});
    start = end + 2;
  }
  return lines;
}

// A statement line deleted or put in twice is found where it happened,
// whatever the user's edits elsewhere.
TEST(SheetOriginTest, ADeletedOrDoubledStatementLineIsFound) {
  ScratchFolder folder;
  testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
  const std::string sheet = *folder.Read("kavopros.txt");
  const std::string codes = *folder.Read("kavopros.bin");
  const auto lines = StatementLines(sheet);
  // This removes the k-th statement line, counted from 0, together with its CR LF.
  auto without = [&](std::size_t k) {
    std::string edited = sheet;
    ReplaceFirst(edited, lines[k].first + "\r\n", "");
    return edited;
  };
  // This puts a second copy of the k-th statement line right after it.
  auto doubled = [&](std::size_t k) {
    std::string edited = sheet;
    ReplaceFirst(edited, lines[k].first + "\r\n",
                 lines[k].first + "\r\n" + lines[k].first + "\r\n");
    return edited;
  };
  // The text of statement 41 from its first letter on, without the mark. This is the form
  // missing_text takes.
  const std::string text_of_41 = lines[40].first.substr(lines[40].first.find(Cp1251("У").str()));
  struct Case {
    const char* name;
    std::string sheet;
    int shift;
    std::int64_t line;
    std::string missing;
    int sheet_statements;
  };
  // After statement 41 is deleted, statement 42 moves up one physical line, hence lines[41].second
  // - 1. When 41 is doubled, the copy sits where 42 stood and the sheet holds 145 statement lines.
  // When the last line is deleted, the sheet runs out, so the shift is put on the line of
  // statement 143.
  const Case cases[] = {
      {"statement 41 deleted", without(40), 1, lines[41].second - 1, text_of_41, 143},
      {"the last statement deleted", without(143), 1, lines[142].second,
       lines[143].first.substr(lines[143].first.find(Cp1251("У").str())), 143},
      {"statement 41 twice", doubled(40), -1, lines[41].second, "", 145},
      {"the sheet as filled in", sheet, 0, 0, "", 144},
  };
  for (const Case& c : cases) {
    SheetOrigin origin = CompareSheetWithBank(c.sheet, codes, Bank());
    EXPECT_EQ(origin.line_shift, c.shift) << c.name;
    EXPECT_EQ(origin.shift_line, c.line) << c.name;
    EXPECT_EQ(origin.missing_text, c.missing) << c.name;
    EXPECT_EQ(origin.sheet_statements, c.sheet_statements) << c.name;
    EXPECT_EQ(origin.code_statements, 144) << c.name;
  }
}

}  // namespace
}  // namespace typetest
