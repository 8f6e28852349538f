// `typetest answer` with answers from standard input, one a line, as scripts
// give them: the whole command from the command line to the files it leaves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/dichotomy_bars.h"
#include "cli/program_name.h"
#include "cli/scripted_console.h"
#include "cli/typetest_command.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "testing/answer_files.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;

using testing::ScriptedConsole;

// The exit status and both output streams of one run.
struct Answered {
  int status;
  std::string out;
  std::string err;
};

// Runs the whole command line with -C pointing at the folder, against the real file system, with
// the script as its input.
Answered Answer(const ScratchFolder& folder, const std::string& script,
                const std::string& command = "answer") {
  ScriptedConsole console(script);
  int status = RunTypetest({"-C", folder.path().string(), command}, console, RealFileSystem());
  return {status, console.out, console.err};
}

// The lines a user types to leave the sheet as `filled` has it, pair by pair.
std::vector<std::string> AnswersOf(const std::string& filled) {
  // Only the first line's mark is looked at, so each pair is assumed to carry exactly one marked
  // line.
  std::vector<std::string> answers;
  for (const SheetPair& pair : FindSheetPairs(filled)) {
    answers.push_back(pair.lines[0].marked ? "1" : "2");
  }
  return answers;
}

// Takes answers from index from up to, but not including, index to, one per line.
std::string Script(const std::vector<std::string>& answers, std::size_t from, std::size_t to) {
  std::string script;
  for (std::size_t i = from; i < to; ++i) script += answers[i] + "\n";
  return script;
}

// The exact summary printed after leaving; it assumes a sheet of 72 pairs.
std::string Summary(const ScratchFolder& folder, int answered) {
  return "Отвечено пар: " + std::to_string(answered) +
         " из 72. Ответы сохранены; продолжить: " + std::string(kProgramName) + " -C " +
         folder.path().string() + " answer\n";
}

int AnsweredPairs(const ScratchFolder& folder) {
  return CountAnswered(FindSheetPairs(*folder.Read("kavopros.txt")));
}

// Built once and shared by the tests that answer the sample sheet.
const std::vector<std::string>& SampleSheetAnswers() {
  static const std::vector<std::string> answers =
      AnswersOf(testing::MakeAnswerFiles(testing::kSampleSheetChoices).sheet);
  return answers;
}

// The same sheet filled in by hand, and what determine made of it.
struct HandFilled {
  std::string result;
  std::string out;
};

// The expected result and output come from determine run on the sample sheet written as already
// filled in.
HandFilled FillByHand() {
  ScratchFolder folder;
  testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
  ScriptedConsole console("");
  EXPECT_EQ(RunTypetest({"-C", folder.path().string(), "determine"}, console, RealFileSystem()), 0);
  return {*folder.Read("kavresult.txt"), console.out};
}

TEST(AnswerCommandTest, WholeScriptGivesTheResultOfFillingByHand) {
  HandFilled by_hand = FillByHand();
  ScratchFolder folder;
  testing::WriteAnswerFiles(folder, std::nullopt);
  const std::vector<std::string>& answers = SampleSheetAnswers();

  // The leading blank line is skipped, and the "2" and "not read" lines after the 72nd answer are
  // never read, because no pair is left open by then.
  Answered run = Answer(folder, "\n" + Script(answers, 0, 72) + "2\nnot read\n");

  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, by_hand.out);
  EXPECT_EQ(folder.Read("kavresult.txt"), by_hand.result);
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavresult.txt ");
}

TEST(AnswerCommandTest, ScriptCutShortThenContinued) {
  HandFilled by_hand = FillByHand();
  ScratchFolder folder;
  testing::WriteAnswerFiles(folder, std::nullopt);
  const std::vector<std::string>& answers = SampleSheetAnswers();

  // Thirty answers and then the end of input count as leaving: exit status 0, with the summary on
  // standard output.
  Answered first = Answer(folder, Script(answers, 0, 30));
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out, Summary(folder, 30));
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(AnsweredPairs(folder), 30);
  EXPECT_FALSE(folder.Exists("kavresult.txt"));

  Answered rest = Answer(folder, Script(answers, 30, 72));
  EXPECT_EQ(rest.status, 0);
  EXPECT_EQ(rest.out, by_hand.out);
  EXPECT_EQ(folder.Read("kavresult.txt"), by_hand.result);

  // Nothing left to answer: straight to the result, no input read.
  Answered again = Answer(folder, "x\n");
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, by_hand.out);
}

TEST(AnswerCommandTest, BadLineIsNamedAndTheAnswersBeforeItStay) {
  ScratchFolder folder;
  testing::WriteAnswerFiles(folder, std::nullopt);
  Answered run = Answer(folder, "1\n\n  2\r\n12\n1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Ошибка: строка 4 ввода: ожидается 1 или 2\n");
  EXPECT_EQ(run.out, Summary(folder, 2));
  EXPECT_EQ(AnsweredPairs(folder), 2);
  EXPECT_FALSE(folder.Exists("kavresult.txt"));
}

TEST(AnswerCommandTest, NoSheetToAnswer) {
  ScratchFolder folder;
  Answered run = Answer(folder, "1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Ошибка: плохой файл с ответами\nВ папке «" + folder.path().string() +
                         "» нет опросника kavopros.txt: сначала создайте его: " +
                         std::string(kProgramName) + " -C " + folder.path().string() + " create\n");
  // A failed run leaves no file behind in the folder.
  EXPECT_EQ(folder.Listing(), "");
}

TEST(AnswerCommandTest, SheetOfFewerPairsEndsAsDetermineDoes) {
  ScratchFolder folder;
  // A sheet with a single pair: once it is answered no pair is open, so determine runs and rejects
  // the sheet.
  folder.Write("kavopros.txt", "* a\r\n* b\r\n");
  folder.Write("kavopros.bin", testing::MakeAnswerFiles(std::nullopt).codes);
  Answered run = Answer(folder, "2\n");
  EXPECT_EQ(run.status, 1);
  // Answering 2 removes the asterisk from the first statement and leaves the rest of the line as
  // it was.
  EXPECT_EQ(folder.Read("kavopros.txt"), " a\r\n* b\r\n");
  Answered determine = Answer(folder, "", "determine");
  EXPECT_EQ(run.err, determine.err);
  EXPECT_TRUE(run.err.starts_with("Ошибка: неверно заполнен опросник\n")) << run.err;
}

// A sheet as a user may leave it, each statement's asterisk written as \1 so
// that the test says which bytes go: comments and blank lines of the user's
// own, Cyrillic among them, indentation, LF and CR LF line ends mixed, a
// comment inside a pair, and text after the last pair without a final line
// end.
std::string UsersSheet() {
  std::string sheet = std::string(AnswerSheetHeader()) + Cp1251("; мои заметки\n\n").str();
  for (int pair = 1; pair <= 72; ++pair) {
    std::string n = std::to_string(pair);
    // Every fifth pair's first statement is tab-indented, and odd pairs end that line with CR LF.
    sheet += (pair % 5 == 0 ? "\t\1 first " : "\1 first ") + n + (pair % 2 ? "\r\n" : "\n");
    // The comment inside pair 7 contains an asterisk that must not be taken for a statement.
    if (pair == 7) sheet += Cp1251(";  передумал? *\r\n").str();
    sheet += (pair % 7 == 0 ? "  \1second " : "\1 second ") + n + "  \r\n\r\n";
  }
  // The trailing text also contains an asterisk that is not a statement, and it has no final line
  // end.
  return sheet + Cp1251("конец; * не утверждение").str();
}

// Each \1 in turn belongs to the next statement: kept says whether that statement gets an asterisk
// or loses it; kept needs one entry per \1, 144 for UsersSheet.
std::string WithAsterisks(std::string sheet, const std::vector<bool>& kept) {
  std::string bytes;
  std::size_t statement = 0;
  for (char c : sheet) {
    if (c != '\1') {
      bytes += c;
    } else if (kept[statement++]) {
      bytes += '*';
    }
  }
  return bytes;
}

TEST(AnswerCommandTest, OnlyTheRejectedAsterisksGo) {
  ScratchFolder folder;
  const std::string sheet = UsersSheet();
  folder.Write("kavopros.txt", WithAsterisks(sheet, std::vector<bool>(144, true)));
  folder.Write("kavopros.bin", testing::MakeAnswerFiles(std::nullopt).codes);
  std::string script;
  std::vector<bool> kept;
  for (int pair = 1; pair <= 72; ++pair) {
    // Every third pair is answered 2, so its first asterisk goes; in every other pair the second
    // one goes.
    bool first = pair % 3 != 0;
    script += first ? "1\n" : "2\n";
    kept.insert(kept.end(), {first, !first});
  }

  Answered run = Answer(folder, script);

  EXPECT_EQ(run.status, 0) << run.err;
  // The file must match byte for byte: everything except the rejected asterisks stays as the user
  // left it.
  EXPECT_EQ(folder.Read("kavopros.txt"), WithAsterisks(sheet, kept));
}

TEST(AnswerCommandTest, BarsFollowTheResultOnATerminal) {
  ScratchFolder folder;
  testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
  ScriptedConsole console("");
  // With output on a terminal, determine adds the dichotomy bars at width 79 after the result
  // line.
  console.out_is_terminal = true;
  EXPECT_EQ(RunTypetest({"-C", folder.path().string(), "determine"}, console, RealFileSystem()), 0);
  EXPECT_TRUE(console.out.starts_with(Cp1251ToUtf8(testing::kSampleSheetResult) + "\n\n" +
                                      DichotomyBars({12, 5, 9, 18}, 79)))
      << console.out;
  EXPECT_EQ(folder.Read("kavresult.txt"), testing::kSampleSheetResult.str());
}

}  // namespace
}  // namespace typetest
