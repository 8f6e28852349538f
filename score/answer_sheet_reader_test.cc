/*
 * Tests the answer sheet reader against sheets built from one fixed filling: a header, then 72
 * pairs of statements with codes 1..144, each pair followed by a blank line. Each case edits those
 * lines and writes the sheet with LF and with CR LF beside a code file. It then checks the
 * outcome, where reading stopped and which codes were marked. Further tests cover an empty sheet,
 * missing or short code files, and code blocks that no questionnaire could hold.
 */
#include "score/answer_sheet_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/answer_sheet_format.h"
#include "model/cp1251.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;
using testing::WithCrLf;

// The test sheet: codes 1..144 in order, pair p keeps its first statement
// when p is odd and its second when p is even. After the six header lines,
// pair p stands on lines 3p + 4 and 3p + 5, and line 3p + 6 is empty.
bool KeepsFirst(int pair) { return pair % 2 == 1; }

// A kept statement starts with an asterisk and a space, and the code number at the end makes each
// text different.
std::string Statement(int code, bool kept) {
  return (kept ? "* " : "") + Cp1251("Утверждение ").str() + std::to_string(code);
}

std::vector<std::string> FilledLines() {
  std::vector<std::string> lines;
  for (int pair = 1; pair <= 72; ++pair) {
    // Pair p holds codes 2p - 1 and 2p at vector indexes 3(p - 1) and 3(p - 1) + 1; for example,
    // pair 5 is at indexes 12 and 13.
    lines.push_back(Statement(2 * pair - 1, KeepsFirst(pair)));
    lines.push_back(Statement(2 * pair, !KeepsFirst(pair)));
    lines.push_back("");
  }
  return lines;
}

std::vector<StatementCode> FilledCodes() {
  std::vector<StatementCode> codes;
  for (int pair = 1; pair <= 72; ++pair) {
    codes.push_back(KeepsFirst(pair) ? 2 * pair - 1 : 2 * pair);
  }
  return codes;
}

std::string Sheet(const std::vector<std::string>& lines) {
  std::string sheet(AnswerSheetHeader());
  for (const auto& line : lines) sheet += line + "\n";
  return sheet;
}

// Codes 1..144 and then bytes that no test may see, cut to `size` bytes.
std::string CodeFile(std::size_t size) {
  std::string bytes;
  // The first 576 bytes hold the 144 records. The 580-byte case reaches into the record for 145,
  // and it still passes only because those bytes are never decoded.
  for (int code = 1; code <= 145; ++code) AppendCodeRecord(code, bytes);
  return bytes.substr(0, size);
}

// 1000 characters: a piece of its own when the line goes on.
std::string FirstPiece(std::string_view start) {
  // Pads start with x to exactly 1000 characters, a full piece, so whatever follows on the same
  // line becomes the next piece. start must be at most 1000 characters.
  return std::string(start) + std::string(1000 - start.size(), 'x');
}

using Edit = std::function<void(std::vector<std::string>&)>;

struct SheetCase {
  const char* name;
  Edit edit;
  SheetOutcome outcome;
  SheetStop stop;
};

const SheetCase kSheetCases[] = {
    {"filled", [](auto&) {}, SheetOutcome::kAnswersRead, {}},
    {"unedited",
     [](auto& lines) {
       // Marks every statement that is not yet marked, so pair 1 already holds two marked lines
       // and reading stops at its second line, 8.
       for (auto& line : lines) {
         if (!line.empty() && line[0] != '*') line = "* " + line;
       }
     },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kBothMarked, 8, 1}},
    {"both kept in pair 5",
     [](auto& lines) { lines[13] = "* " + lines[13]; },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kBothMarked, 20, 5}},
    {"neither kept in pair 72",
     [](auto& lines) { lines[214] = lines[214].substr(2); },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kNeitherMarked, 221, 72}},
    {"comments and blank lines inside pairs",
     [](auto& lines) {
       // Four lines land between pair 1's statements: a comment, an empty line, whitespace only
       // and an indented semicolon line. Skipping them all leaves the pairing unchanged.
       lines.insert(lines.begin() + 1, {"; a comment", "", "  \t", "  ;* not a statement"});
       // A lone semicolon before everything is a comment too and shifts no pair.
       lines.insert(lines.begin(), ";");
     },
     SheetOutcome::kAnswersRead,
     {}},
    {"last pair deleted",
     [](auto& lines) { lines.resize(lines.size() - 3); },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kEndsEarly, 219, 72}},
    // Pair 11 loses its kept statement; pairing by position then meets two
    // unkept statements in a row.
    {"a statement turned into a comment",
     [](auto& lines) { lines[30] = ";" + lines[30]; },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kNeitherMarked, 40, 11}},
    {"comments only",
     [](auto& lines) { lines.clear(); },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kEndsEarly, 6, 1}},
    {"Ctrl-Z before pair 60",
     [](auto& lines) { lines[177] = "\x1A" + lines[177]; },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kEndsEarly, 183, 60}},
    {"anything after the 144th statement",
     [](auto& lines) {
       // Lines after the 72nd pair, marked or not, are expected to leave the reading as filled.
       lines.insert(lines.end(), {"* more", "* and more", "text", "text"});
     },
     SheetOutcome::kAnswersRead,
     {}},
    {"a line of exactly 1000 characters",
     [](auto& lines) { lines[0] = FirstPiece("* "); },
     SheetOutcome::kAnswersRead,
     {}},
    {"a 1200-character line whose second piece is a comment",
     [](auto& lines) { lines[6] = FirstPiece("* ") + ";" + std::string(199, 'y'); },
     SheetOutcome::kAnswersRead,
     {}},
    {"a 1200-character line whose second piece is marked",
     [](auto& lines) { lines[6] = FirstPiece("* ") + "*" + std::string(199, 'y'); },
     SheetOutcome::kSheetFilledWrongly,
     {SheetFault::kBothMarked, 13, 3}},
};

// Each case runs with LF and with CR LF, so stops and codes must not depend on line ends. In the
// marked 1200-character case, the 1000-character piece and the asterisk piece after it form pair 3
// on one physical line, 13.
TEST(AnswerSheetReaderTest, SheetsWithLfAndCrLfLineEnds) {
  for (const auto& c : kSheetCases) {
    std::vector<std::string> lines = FilledLines();
    c.edit(lines);
    for (bool cr_lf : {false, true}) {
      ScratchFolder folder;
      folder.Write("kavopros.txt", cr_lf ? WithCrLf(Sheet(lines)) : Sheet(lines));
      folder.Write("kavopros.bin", CodeFile(576));
      SheetReading reading = ReadAnswerSheet(RealFileSystem(), folder.path());
      std::string name = std::string(c.name) + (cr_lf ? ", CR LF" : ", LF");
      EXPECT_EQ(reading.outcome, c.outcome) << name;
      EXPECT_EQ(reading.stop, c.stop) << name;
      if (c.outcome == SheetOutcome::kAnswersRead) {
        EXPECT_EQ(reading.marked_codes, FilledCodes()) << name;
      }
    }
  }
}

// With no bytes there is no header either, so no line was read, the stop line is 0 and pair 1 is
// the first incomplete pair.
TEST(AnswerSheetReaderTest, EmptySheetIsFilledWrongly) {
  ScratchFolder folder;
  folder.Write("kavopros.txt", "");
  folder.Write("kavopros.bin", CodeFile(576));
  SheetReading reading = ReadAnswerSheet(RealFileSystem(), folder.path());
  EXPECT_EQ(reading.outcome, SheetOutcome::kSheetFilledWrongly);
  EXPECT_EQ(reading.stop, (SheetStop{SheetFault::kEndsEarly, 0, 1}));
}

TEST(AnswerSheetReaderTest, CodeFileNeedsItsWholeBlockAndNoMore) {
  struct Case {
    bool with_sheet;
    std::optional<std::size_t> code_bytes;  // nothing: no code file
    SheetOutcome outcome;
  };
  // 580 bytes pass because only the first 576 are decoded, and 575 bytes fall short of the block.
  // A missing sheet or a missing code file fails before any decoding.
  const Case cases[] = {
      {true, 580, SheetOutcome::kAnswersRead},
      {true, 576, SheetOutcome::kAnswersRead},
      {true, 575, SheetOutcome::kBadAnswerFiles},
      {true, 0, SheetOutcome::kBadAnswerFiles},
      {true, std::nullopt, SheetOutcome::kBadAnswerFiles},
      {false, 576, SheetOutcome::kBadAnswerFiles},
      {false, std::nullopt, SheetOutcome::kBadAnswerFiles},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    if (c.with_sheet) folder.Write("kavopros.txt", Sheet(FilledLines()));
    if (c.code_bytes) folder.Write("kavopros.bin", CodeFile(*c.code_bytes));
    SheetReading reading = ReadAnswerSheet(RealFileSystem(), folder.path());
    std::string name = (c.with_sheet ? "sheet, " : "no sheet, ") +
                       (c.code_bytes ? std::to_string(*c.code_bytes) : "no") + " code bytes";
    EXPECT_EQ(reading.outcome, c.outcome) << name;
    if (c.outcome == SheetOutcome::kAnswersRead) {
      EXPECT_EQ(reading.marked_codes, FilledCodes()) << name;
    } else {
      EXPECT_TRUE(reading.marked_codes.empty()) << name;
    }
  }
}

// Codes no questionnaire has would give impossible results (a dichotomy at
// 400 %, a type at 175 %): the code file is damaged, and nothing is scored.
TEST(AnswerSheetReaderTest, CodesOfNoQuestionnaireAreDamage) {
  struct Case {
    const char* name;
    std::function<void(std::vector<StatementCode>&)> change;
    std::string why;  // empty: read as it is
  };
  // "every code 1" fails at the second record, the first repeat. Swapping indexes 1 and 37 puts
  // codes 1 and 38, from different dichotomies, into pair 1. Swapping indexes 1 and 2 gives pair 1
  // two odd codes, both first poles.
  const Case cases[] = {
      {"codes as created", [](auto&) {}, ""},
      {"code 0", [](auto& codes) { codes[4] = 0; }, "код 0 (строка утверждения 5) не из 1–144"},
      {"code 145", [](auto& codes) { codes[0] = 145; },
       "код 145 (строка утверждения 1) не из 1–144"},
      {"a negative code", [](auto& codes) { codes[143] = -1; },
       "код -1 (строка утверждения 144) не из 1–144"},
      {"every code 1", [](auto& codes) { codes.assign(144, 1); },
       "код 1 (строка утверждения 2) уже был"},
      {"two pairs swapped across dichotomies", [](auto& codes) { std::swap(codes[1], codes[37]); },
       "коды 1 и 38 в паре 1 — не два полюса одной дихотомии"},
      {"both first poles", [](auto& codes) { std::swap(codes[1], codes[2]); },
       "коды 1 и 3 в паре 1 — не два полюса одной дихотомии"},
  };
  for (const Case& c : cases) {
    std::vector<StatementCode> codes;
    for (int code = 1; code <= 144; ++code) codes.push_back(code);
    c.change(codes);
    std::string bytes;
    for (StatementCode code : codes) AppendCodeRecord(code, bytes);
    // The bytes variant skips the file system, and its default path names the code file in the
    // messages.
    SheetReading reading = ReadAnswerSheetBytes(Sheet(FilledLines()), bytes);
    if (c.why.empty()) {
      EXPECT_EQ(reading.outcome, SheetOutcome::kAnswersRead) << c.name;
      continue;
    }
    EXPECT_EQ(reading.outcome, SheetOutcome::kBadAnswerFiles) << c.name;
    EXPECT_EQ(reading.status.error(), FileError::kDamaged) << c.name;
    EXPECT_EQ(reading.status.detail(), c.why) << c.name;
  }
}

}  // namespace
}  // namespace typetest
