// The command line end to end on the in-memory file system: every file the
// commands touch goes through the file system they are given.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "answer/answer_sheet_edit.h"
#include "cli/program_name.h"
#include "cli/scripted_console.h"
#include "cli/typetest_command.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "model/utf8.h"
#include "testing/answer_files.h"
#include "testing/memory_file_system.h"

namespace typetest {
namespace {

using testing::ScriptedConsole;

// Holds one run's exit status and everything it wrote to each stream.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Every run gets a fresh ScriptedConsole with the script as standard input. The file system is
// passed by reference, so files one run writes are there for the next, which is how these tests
// chain create, answer and determine.
CommandRun RunOn(MemoryFileSystem& fs, std::vector<std::string> arguments,
                 std::string script = "") {
  ScriptedConsole console(std::move(script));
  int status = RunTypetest(arguments, console, fs);
  return {status, console.out, console.err};
}

// 72 pairs; code N reads "Утверждение номер N".
std::string Bank() {
  // Each code goes on its own CRLF line in CP1251, and an extra blank line follows every even
  // code, so codes 1 and 2, 3 and 4, up to 143 and 144 form the 72 pairs.
  std::string source;
  for (int code = 1; code <= 144; ++code) {
    source += std::to_string(code) + Cp1251(". Утверждение номер ").str() + std::to_string(code) +
              (code % 2 == 0 ? "\r\n\r\n" : "\r\n");
  }
  return source;
}

TEST(CommandsInMemoryTest, CreateAnswerAndDetermine) {
  MemoryFileSystem fs;
  fs.AddFile("work/kavtest.dat", Bank());

  // With "-C work", every file the command touches lies under work in the in-memory file system.
  CommandRun created = RunOn(fs, {"-C", "work", "create"});
  EXPECT_EQ(created.status, 0) << created.err;
  EXPECT_EQ(created.out, "      Готово!\n");

  // The script answers two pairs and then ends; the progress count of 2 shows that answer stops at
  // end of input and keeps what was given.
  CommandRun first_two = RunOn(fs, {"-C", "work", "answer"}, "1\n2\n");
  EXPECT_EQ(first_two.status, 0) << first_two.err;
  EXPECT_TRUE(first_two.out.starts_with("Отвечено пар: 2 из 72.")) << first_two.out;

  std::string rest;
  // One line for each of the 70 pairs left, 3 through 72.
  for (int pair = 3; pair <= 72; ++pair) rest += "1\n";
  CommandRun answered = RunOn(fs, {"-C", "work", "answer"}, rest);
  EXPECT_EQ(answered.status, 0) << answered.err;
  const std::string result = *fs.FileBytes("work/kavresult.txt");
  // The result file is CP1251, and the output is UTF-8, so the file is converted before being
  // compared; the output starting with it shows that answering the last pair also determined the
  // type.
  EXPECT_TRUE(answered.out.starts_with(Cp1251ToUtf8(result) + "\n")) << answered.out;
  EXPECT_EQ(CountAnswered(FindSheetPairs(*fs.FileBytes("work/kavopros.txt"))), 72);

  // Without --force, create refuses with status 1 once the sheet is fully answered, and says so.
  CommandRun kept = RunOn(fs, {"-C", "work", "create"});
  EXPECT_EQ(kept.status, 1);
  EXPECT_NE(kept.err.find("уже заполнен: во всех 72 парах"), std::string::npos) << kept.err;

  CommandRun determined = RunOn(fs, {"-C", "work", "determine"});
  EXPECT_EQ(determined.status, 0) << determined.err;
  // Running determine again over the same answers writes the same bytes.
  EXPECT_EQ(*fs.FileBytes("work/kavresult.txt"), result);
  // Exactly these five names remain, so no run left a side file behind.
  EXPECT_EQ(fs.Names("work"),
            (std::vector<std::string>{"kavopros.bin", "kavopros.txt", "kavopros_h.txt",
                                      "kavresult.txt", "kavtest.dat"}));
}

// With every pair answered, answer --all walks them from the first: an
// answer given again changes nothing, a new one changes only its pair.
TEST(CommandsInMemoryTest, AnswerAllChangesOneAnswerAndKeepsTheRest) {
  MemoryFileSystem fs;
  fs.AddFile("work/kavtest.dat", Bank());
  ASSERT_EQ(RunOn(fs, {"-C", "work", "create"}).status, 0);
  std::string ones;
  for (int pair = 1; pair <= 72; ++pair) ones += "1\n";
  ASSERT_EQ(RunOn(fs, {"-C", "work", "answer"}, ones).status, 0);
  const std::string before = *fs.FileBytes("work/kavopros.txt");

  // The first two lines repeat the choices already made, and the third line picks the second
  // statement. The expected sheet is the earlier one with only the pair ChoosePair reaches by
  // index 2 changed.
  CommandRun changed = RunOn(fs, {"-C", "work", "answer", "--all"}, "1\n1\n2\n");
  EXPECT_EQ(changed.status, 0) << changed.err;
  EXPECT_TRUE(changed.out.starts_with("Отвечено пар: 72 из 72.")) << changed.out;
  EXPECT_EQ(fs.FileBytes("work/kavopros.txt"), ChoosePair(before, 2, PairChoice::kSecond));

  CommandRun misplaced = RunOn(fs, {"-C", "work", "create", "--all"});
  // Status 2 is the code for an invalid command line, given here because --all belongs only to
  // answer.
  EXPECT_EQ(misplaced.status, 2);
  EXPECT_TRUE(
      misplaced.err.starts_with(std::string(kProgramName) + ": --all бывает только у answer"))
      << misplaced.err;
}

// A statement line deleted from the sheet or put in twice is named where it
// happened; no advice risks the answers, and nothing is written.
TEST(CommandsInMemoryTest, AMissingOrExtraStatementLineIsNamed) {
  // The made folder is built only to get a real kavopros.bin and a fully answered sheet; the cases
  // run on copies of them.
  MemoryFileSystem made;
  made.AddFile("work/kavtest.dat", Bank());
  ASSERT_EQ(RunOn(made, {"-C", "work", "create"}).status, 0);
  std::string ones;
  for (int pair = 1; pair <= 72; ++pair) ones += "1\n";
  ASSERT_EQ(RunOn(made, {"-C", "work", "answer"}, ones).status, 0);
  const std::string sheet = *made.FileBytes("work/kavopros.txt");
  const std::vector<SheetPair> pairs = FindSheetPairs(sheet);
  const SheetLine& line = pairs[20].lines[0];  // the 41st statement line
  const std::string text = sheet.substr(line.start, line.end - line.start);
  struct Case {
    const char* name;
    std::string sheet;
    std::string why;
  };
  const Case cases[] = {
      {"deleted", sheet.substr(0, line.start) + sheet.substr(line.end),
       "В kavopros.txt не хватает строки утверждения около строки "},
      {"doubled", sheet.substr(0, line.end) + text + sheet.substr(line.end),
       "В kavopros.txt лишняя строка утверждения около строки "},
  };
  for (const Case& c : cases) {
    // Each damaged sheet is tried with both commands, each on a fresh file system, so one run
    // cannot change what the next one sees.
    for (const char* command : {"determine", "answer"}) {
      MemoryFileSystem fs;
      fs.AddFile("work/kavtest.dat", Bank());
      fs.AddFile("work/kavopros.bin", *made.FileBytes("work/kavopros.bin"));
      fs.AddFile("work/kavopros.txt", c.sheet);
      // The snapshot taken here is compared after the run, to show that no file was written,
      // changed or removed.
      const auto before = fs.Everything();
      CommandRun run = RunOn(fs, {"-C", "work", command}, "1\n");
      EXPECT_EQ(run.status, 1) << c.name << " " << command;
      EXPECT_TRUE(run.err.starts_with("Ошибка: неверно заполнен опросник\n" + c.why)) << run.err;
      // Advice to use --force would be wrong here, because it would risk the answers.
      EXPECT_EQ(run.err.find("--force"), std::string::npos) << run.err;
      EXPECT_EQ(fs.Everything(), before) << c.name << " " << command;
    }
  }
}

TEST(CommandsInMemoryTest, TheFolderGivenMustBeAFolder) {
  MemoryFileSystem fs;
  fs.AddFile("file", "not a folder");
  const std::string program(kProgramName);
  // Folder errors are given after the program name, with no error header before them.
  EXPECT_EQ(RunOn(fs, {"-C", "nowhere", "create"}).err, program + ": папка «nowhere» не найдена\n");
  EXPECT_EQ(RunOn(fs, {"-C", "file", "determine"}).err,
            program + ": «file» — это файл, а не папка\n");
}

// A folder whose names may not be read still holds its files: no command
// takes it for an empty folder or a damaged questionnaire.
TEST(CommandsInMemoryTest, AFolderThatCannotBeListedIsNamed) {
  const std::string program(kProgramName);
  const std::string why =
      "нельзя просмотреть: нет права читать список её файлов. Файлы в ней не тронуты. ";
  struct Case {
    const char* command;
    std::string message;
  };
  const Case cases[] = {
      {"create", "Ошибка: не могу создать опросник\n"},
      {"determine", "Ошибка: плохой файл с ответами\n"},
      {"answer", "Ошибка: плохой файл с ответами\n"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs;
    testing::AnswerFileBytes files = testing::MakeAnswerFiles(testing::kSampleSheetChoices);
    fs.AddFile("work/kavtest.dat", Bank());
    fs.AddFile("work/kavopros.txt", files.sheet);
    fs.AddFile("work/kavopros.bin", files.codes);
    // Mode 0300 gives the owner write and search rights but not read, so the folder's names cannot
    // be listed while its files are still reachable by name.
    fs.SetMode("work", 0300);
    const auto before = fs.Everything();
    CommandRun run = RunOn(fs, {"-C", "work", c.command}, "1\n");
    EXPECT_EQ(run.status, 1) << c.command;
    EXPECT_TRUE(run.err.starts_with(c.message)) << run.err;
    EXPECT_NE(run.err.find(why), std::string::npos) << run.err;
    // The message ends with the exact command to run again, built from the same -C folder and
    // command.
    EXPECT_TRUE(run.err.ends_with("и повторите: " + program + " -C work " + c.command + "\n"))
        << run.err;
    EXPECT_EQ(run.err.find("--force"), std::string::npos) << run.err;
    EXPECT_EQ(fs.Everything(), before) << c.command;
  }
}

TEST(CommandsInMemoryTest, DetermineReadsTheFilesItWasGiven) {
  MemoryFileSystem fs;
  testing::AnswerFileBytes files = testing::MakeAnswerFiles(testing::kSampleSheetChoices);
  fs.AddFile("work/kavopros.txt", files.sheet);
  // Only the first 100 bytes of the codes file are kept, below the 576 the message asks for.
  fs.AddFile("work/kavopros.bin", files.codes.substr(0, 100));
  CommandRun run = RunOn(fs, {"-C", "work", "determine"});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.err.starts_with("Ошибка: плохой файл с ответами\nkavopros.bin в папке «"))
      << run.err;
  EXPECT_NE(run.err.find("испорчен: в нём 100 байт, а нужно не меньше 576"), std::string::npos)
      << run.err;
  // An empty optional means kavresult.txt was never created.
  EXPECT_FALSE(fs.FileBytes("work/kavresult.txt"));
}

TEST(CommandsInMemoryTest, APlantedCommitRecordIsNamedAndLeftAlone) {
  const std::string record = "commit.0123456789abcdef.typetest-record";
  MemoryFileSystem fs;
  testing::AnswerFileBytes files = testing::MakeAnswerFiles(testing::kSampleSheetChoices);
  fs.AddFile("work/kavopros.txt", files.sheet);
  fs.AddFile("work/kavopros.bin", files.codes);
  fs.AddFile("victim.txt", "someone's file");
  fs.AddFile("work/kavresult.txt.0123456789abcdef.typetest-new", "planted");
  // The record names ../victim.txt, outside the folder, as a file to replace with the planted side
  // file. Determine must neither follow it nor remove it, and must still write its own result with
  // status 0.
  fs.AddFile("work/" + record,
             "typetest commit\n../victim.txt\tkavresult.txt.0123456789abcdef"
             ".typetest-new\t\nend\n");
  CommandRun run = RunOn(fs, {"-C", "work", "determine"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.err.starts_with(std::string(kProgramName) + ": в папке «")) << run.err;
  EXPECT_NE(run.err.find("» лежит " + record +
                         " — запись о замене файлов, которая называет не файлы этой программы; её "
                         "не тронули. Если вы её не клали туда, удалите её.\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(fs.FileBytes("victim.txt"), "someone's file");
  EXPECT_TRUE(fs.FileBytes("work/" + record));
  EXPECT_EQ(fs.FileBytes("work/kavresult.txt"), testing::kSampleSheetResult.str());
}

// Input is bounded: a line without end is a bad line at once, and input
// that cannot be read is an error, not the end of the answers.
TEST(CommandsInMemoryTest, ScriptsThatAreNoAnswers) {
  const std::string program(kProgramName);
  struct Case {
    const char* name;
    std::string script;
    bool in_failed;
    std::string err;
  };
  const Case cases[] = {
      {"a line without end", "1\n" + std::string(100000, '\0'), false,
       "Ошибка: строка 2 ввода: ожидается 1 или 2\n"},
      {"input that cannot be read", "1\n", true,
       "Ошибка: ввод не читается; ответы до этого места сохранены\n"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs;
    // A sheet with no answers: later expectations show 0 of 72 answered before the run.
    fs.AddFile("work/kavopros.txt", testing::MakeAnswerFiles(std::nullopt).sheet);
    ScriptedConsole console(c.script);
    // The console reports a read failure, yet the answer before it is still saved, as the out
    // expectation of 1 of 72 shows.
    console.in_failed = c.in_failed;
    EXPECT_EQ(RunTypetest({"-C", "work", "answer"}, console, fs), 1) << c.name;
    EXPECT_EQ(console.err, c.err) << c.name;
    EXPECT_EQ(console.out, "Отвечено пар: 1 из 72. Ответы сохранены; продолжить: " + program +
                               " -C work answer\n")
        << c.name;
  }
}

// Every error of answer says why under the message, how many answers are
// saved, and how to go on.
TEST(CommandsInMemoryTest, AnswerErrorsSayWhyAndHowToGoOn) {
  const std::string program(kProgramName);
  struct Case {
    const char* name;
    bool busy;
    bool read_only;
    std::string err;
  };
  const Case cases[] = {
      {"another run holds the folder", true, false,
       "Ошибка: не могу сохранить ответ\nВ папке «work» сейчас работает другой запуск " + program +
           " или TypeTest.exe. Дождитесь, пока он закончит, и продолжите: " + program +
           " -C work answer\n"},
      {"the sheet may not be replaced", false, true,
       "Ошибка: не могу сохранить ответ\nОтвет не записан в kavopros.txt в папке «work» "
       "(Отвечено пар: 0 из 72, эти ответы сохранены): kavopros.txt защищён от записи или занят "
       "другой программой. Снимите защиту или закройте его в другой программе и повторите: " +
           program + " -C work answer\n"},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs;
    fs.AddFile("work/kavopros.txt", testing::MakeAnswerFiles(std::nullopt).sheet, c.read_only);
    // This makes the folder lock appear to be held by another process, so the first save finds the
    // folder busy.
    fs.HoldLocksElsewhere(c.busy);
    CommandRun run = RunOn(fs, {"-C", "work", "answer"}, "1\n");
    EXPECT_EQ(run.status, 1) << c.name;
    std::string err = run.err;
    // The folder is shown in full; the test names it by what it ends with.
    std::size_t start = err.find("«");
    std::size_t end = err.find("work»");
    if (start != std::string::npos && end != std::string::npos) {
      err.replace(start, end - start, "«");
    }
    EXPECT_EQ(err, c.err) << c.name;
  }
}

// Run one folder too high, the command says where the questionnaire is.
TEST(CommandsInMemoryTest, ASheetInWorkBesideIsNamed) {
  MemoryFileSystem fs;
  testing::AnswerFileBytes files = testing::MakeAnswerFiles(testing::kSampleSheetChoices);
  fs.AddFile("checkout/work/kavopros.txt", files.sheet);
  fs.AddFile("checkout/work/kavopros.bin", files.codes);
  const std::string program(kProgramName);
  // checkout/work, or checkout\work on Windows.
  const std::string work = Utf8(std::filesystem::path("checkout") / "work");
  for (const char* command : {"determine", "answer"}) {
    // The sheet is not in checkout itself but in checkout/work, so each command fails and points
    // there.
    CommandRun run = RunOn(fs, {"-C", "checkout", command});
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_TRUE(run.err.ends_with("Опросник есть в папке work рядом: " + program + " -C " + work +
                                  " " + command + "\n"))
        << run.err;
  }
}

}  // namespace
}  // namespace typetest
