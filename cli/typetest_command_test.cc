/*
 * Runs RunTypetest on argument lists against real files in scratch folders and checks its exit
 * status, what it prints on each stream and which files it leaves behind. RunWith and RunIn
 * capture both streams, while Shown and Command spell out folder names and suggested commands
 * independently of the code under test. Bank builds a 72-pair statement file that create turns
 * into a sheet; each case of the determine test builds a folder, runs determine and compares
 * standard error exactly.
 */
#include "cli/typetest_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cli/program_name.h"
#include "cli/working_folder.h"
#include "model/answer_sheet_format.h"
#include "model/cp1251.h"
#include "testing/answer_files.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;
using testing::WithCrLf;

// Records output instead of writing it, so whole streams can be compared.
struct CapturingConsole : Console {
  void Out(std::string_view utf8) override { out += utf8; }
  void Err(std::string_view utf8) override { err += utf8; }
  std::string out;
  std::string err;
};

// The exit status and everything printed on each stream during one run.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Uses the real file system, so every run reads and writes actual files.
CommandRun RunWith(const std::vector<std::string>& arguments) {
  CapturingConsole console;
  int status = RunTypetest(arguments, console, RealFileSystem());
  return {status, console.out, console.err};
}

CommandRun RunIn(const ScratchFolder& folder, std::vector<std::string> arguments) {
  // Prepends -C and the scratch folder, so every command runs there.
  arguments.insert(arguments.begin(), {"-C", folder.path().string()});
  return RunWith(arguments);
}

std::string Program() { return std::string(kProgramName); }

// The folder as the messages name it, and the commands they suggest, spelt
// out here rather than asked of the code that makes them. A scratch folder's
// absolute path needs no quoting.
std::string Shown(const ScratchFolder& folder) { return "«" + folder.path().string() + "»"; }
// The suggested command exactly as the messages spell it, with the folder unquoted.
std::string Command(const ScratchFolder& folder, std::string_view arguments) {
  return Program() + " -C " + folder.path().string() + " " + std::string(arguments);
}

// An empty folder adds no -C at all; a plain word stays unquoted, and a name with a space or a
// semicolon is quoted for the platform's shell.
TEST(WorkingFolderTest, NamesTheFolderAndQuotesItForTheShell) {
  struct Case {
    std::u8string given;
    std::string command;
  };
  const Case cases[] = {
      {u8"", " answer"},
      {u8"work", " -C work answer"},
#ifdef _WIN32
      {u8"w/моя папка", " -C \"w/моя папка\" answer"},
      {u8"a;b", " -C \"a;b\" answer"},
#else
      {u8"w/моя папка", " -C 'w/моя папка' answer"},
      {u8"a;b", " -C 'a;b' answer"},
#endif
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkingFolder(std::filesystem::path(c.given)).Command("answer"),
              Program() + c.command)
        << c.command;
  }
}

// A bank of 72 pairs in which code N reads "Утверждение номер N", the text
// testing::WriteAnswerFiles gives it; the second-pole statement comes first
// in every third pair.
std::string Bank() {
  // A comment line first, then the 72 pairs.
  std::string source = "; 72 pairs\n";
  for (int pair = 1; pair <= 72; ++pair) {
    int odd = 2 * pair - 1;
    // Every third pair lists its even code first: pair 3 has odd code 5, so its lines are code 6,
    // then code 5.
    for (int code : pair % 3 == 0 ? std::vector{odd + 1, odd} : std::vector{odd, odd + 1}) {
      source +=
          std::to_string(code) + Cp1251(". Утверждение номер ").str() + std::to_string(code) + "\n";
    }
    // A blank line closes each pair.
    source += "\n";
  }
  // The statement file is given CRLF line ends.
  return WithCrLf(source);
}

// A line that cannot be understood gets status 2, nothing on standard output and two lines on
// standard error: the fault and the hint to ask for help.
TEST(TypetestCommandTest, AMisunderstoodLineGetsOneLineAndAHint) {
  struct Case {
    std::vector<std::string> line;
    std::string error;
  };
  const Case cases[] = {
      {{}, "не указана команда: create, answer или determine"},
      {{"-C"}, "после «-C» нужна папка"},
      {{"create", "--directory"}, "после «--directory» нужна папка"},
      {{"--directory=", "create"}, "после «--directory» нужна папка"},
      {{"frobnicate"}, "неизвестная команда «frobnicate»"},
      {{"create", "determine"}, "лишний аргумент «determine»"},
      {{"--bogus", "create"}, "неизвестный параметр «--bogus»"},
      {{"create", "-f"}, "неизвестный параметр «-f»"},
      {{"-C", "/no/such/folder/anywhere", "frobnicate"}, "неизвестная команда «frobnicate»"},
  };
  // The last case shows the order of checks: an unknown command is a usage error even with a -C
  // folder that does not exist, because the folder is looked at only after the command is
  // accepted.
  for (const Case& c : cases) {
    CommandRun run = RunWith(c.line);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.line);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Program() + ": " + c.error + "\nПопробуйте «" + Program() + " --help».\n");
  }
}

TEST(TypetestCommandTest, HelpAndVersionGoToStandardOutput) {
  for (const char* help : {"--help", "-h"}) {
    // Help wins in both spellings, even after a command name.
    CommandRun run = RunWith({"create", help});
    EXPECT_EQ(run.status, 0) << help;
    EXPECT_TRUE(run.out.starts_with("Использование: " + Program() + " [-C ПАПКА]")) << help;
    EXPECT_NE(run.out.find("--directory=ПАПКА"), std::string::npos) << help;
  }
  // The command `help` is the same help, and it gives the order of the work.
  CommandRun help = RunWith({"help"});
  EXPECT_EQ(help.status, 0);
  // The help command prints the same text as --help.
  EXPECT_EQ(help.out, RunWith({"--help"}).out);
  EXPECT_NE(help.out.find("Порядок: create, затем answer (или правка kavopros.txt в редакторе), "
                          "затем\ndetermine"),
            std::string::npos);
  CommandRun version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  // The version goes to standard output with status 0.
  EXPECT_EQ(version.out, "typetest 1.0.0.1\n");
}

TEST(TypetestCommandTest, EveryFormOfTheFolderOption) {
  ScratchFolder parent;
  std::filesystem::create_directory(parent / "inner");
  const std::string folder = (parent / "inner").string();
  // The last form chains two -C options, the second taken relative to the first, reaching the same
  // inner folder.
  const std::vector<std::vector<std::string>> lines = {
      {"-C", folder, "create"},
      {"-C" + folder, "create"},
      {"--directory=" + folder, "create"},
      {"create", "--directory", folder},
      {"-C", parent.path().string(), "-C", "inner", "create"},
  };
  for (const auto& line : lines) {
    // Each form starts from a fresh folder holding only kavtest.dat, so the sheet found afterwards
    // proves that this run made it.
    std::filesystem::remove_all(parent / "inner");
    std::filesystem::create_directory(parent / "inner");
    // Two statements are enough for create to succeed.
    parent.Write("inner/kavtest.dat", "1. One\r\n2. Two\r\n");
    CommandRun run = RunWith(line);
    EXPECT_EQ(run.status, 0) << ::testing::PrintToString(line);
    EXPECT_EQ(run.out, "      Готово!\n");
    EXPECT_TRUE(parent.Exists("inner/kavopros.txt")) << ::testing::PrintToString(line);
  }
}

TEST(TypetestCommandTest, AFolderThatIsNotThereIsARunTimeError) {
  CommandRun missing = RunWith({"-C", "/no/such/folder/anywhere", "create"});
  // A missing folder is a run-time failure with status 1, not a usage error with 2.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, Program() + ": папка «/no/such/folder/anywhere» не найдена\n");

  ScratchFolder folder;
  folder.Write("plain", "");
  // A plain file given as the folder is named as a file, not as a missing folder.
  CommandRun file = RunWith({"-C", (folder / "plain").string(), "determine"});
  EXPECT_EQ(file.status, 1);
  EXPECT_EQ(file.err,
            Program() + ": «" + (folder / "plain").string() + "» — это файл, а не папка\n");

#ifndef _WIN32
  // Two links that name each other lead nowhere, but not for want of a folder.
  std::filesystem::create_symlink("loop2", folder / "loop1");
  // Each link points at the other, so resolving either one never ends.
  std::filesystem::create_symlink("loop1", folder / "loop2");
  CommandRun loop = RunWith({"-C", (folder / "loop1").string(), "determine"});
  EXPECT_EQ(loop.status, 1);
  // Such a folder is reported as out of reach, with the reason in Russian, rather than as not
  // found.
  EXPECT_EQ(loop.err, Program() + ": папка «" + (folder / "loop1").string() +
                          "» недоступна: ссылки замыкаются в круг\n");
#endif
}

TEST(TypetestCommandTest, CreateReportsInUtf8WithItsStatus) {
  ScratchFolder folder;
  CommandRun missing = RunIn(folder, {"create"});
  // Without kavtest.dat create fails with status 1, and its message arrives in UTF-8 with the
  // command to repeat.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Ошибка: плохой исходный файл с вопросами\nВ папке " + Shown(folder) +
                             " нет файла с утверждениями kavtest.dat: положите его туда и "
                             "повторите: " +
                             Command(folder, "create") + "\n");
  // A failed create leaves the folder empty.
  EXPECT_EQ(folder.Listing(), "");

  folder.Write("kavtest.dat", "1. One\r\n2. Two\r\n");
  CommandRun done = RunIn(folder, {"create"});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.out, "      Готово!\n");
  EXPECT_EQ(done.err, "");
  // A successful create leaves three files beside the statement file.
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
}

TEST(TypetestCommandTest, CreateKeepsASheetWithAnswersUnlessForced) {
  const std::string as_created = "* a\r\n* b\r\n\r\n* c\r\n* d\r\n";
  const std::string one_answered = "* a\r\n  b\r\n\r\n* c\r\n* d\r\n";
  // The explicit length of 10 keeps the NUL bytes; the const char* constructor would stop at the
  // first NUL, after three bytes.
  const std::string utf16("\xFF\xFE;\0a\0\r\0\n\0", 10);
  struct Case {
    const char* name;
    std::string sheet;
    bool force;
    std::string refusal;  // empty: the sheet is replaced
  };
  // An untouched sheet is replaced, a sheet with one answered pair is refused unless --force is
  // given, and a UTF-16 sheet is refused because it may already hold answers.
  const Case cases[] = {
      {"no pair answered", std::string(AnswerSheetHeader()) + as_created, false, ""},
      {"one pair answered", std::string(AnswerSheetHeader()) + one_answered, false,
       "уже заполняется: в 1 паре из 72 оставлена одна звёздочка, и новый опросник стёр бы эти "
       "ответы.\nЧтобы узнать тип, заполните остальные пары и запустите: "},
      {"one pair answered, forced", std::string(AnswerSheetHeader()) + one_answered, true, ""},
      {"saved as UTF-16", utf16, false,
       "сохранён в кодировке UTF-16 — похоже, его уже заполняли, и новый опросник стёр бы "
       "ответы.\nЧтобы узнать тип, сохраните его в кодировке Windows-1251 (в Блокноте — «ANSI») "
       "и запустите: "},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    folder.Write("kavtest.dat", Bank());
    folder.Write("kavopros.txt", c.sheet);
    // Only the forced case passes --force to create.
    CommandRun run = RunIn(folder, c.force ? std::vector<std::string>{"create", "--force"}
                                           : std::vector<std::string>{"create"});
    if (c.refusal.empty()) {
      EXPECT_EQ(run.status, 0) << c.name;
      // Replaced means only that the content differs from what was written.
      EXPECT_NE(folder.Read("kavopros.txt"), c.sheet) << c.name;
      continue;
    }
    EXPECT_EQ(run.status, 1) << c.name;
    EXPECT_EQ(run.out, "") << c.name;
    // A refusal names the folder, offers determine to keep the answers and create --force to
    // discard them.
    EXPECT_EQ(run.err, Program() + ": kavopros.txt в папке " + Shown(folder) + " " + c.refusal +
                           Command(folder, "determine") +
                           "\nЧтобы начать заново и потерять эти ответы: " +
                           Command(folder, "create --force") + "\n")
        << c.name;
    // A refused create leaves the sheet byte for byte as it was and writes no other file.
    EXPECT_EQ(folder.Read("kavopros.txt"), c.sheet) << c.name;
    EXPECT_EQ(folder.Listing(), "kavopros.txt kavtest.dat ") << c.name;
  }
}

TEST(TypetestCommandTest, CreateThenDetermineFromEndToEnd) {
  ScratchFolder folder;
  folder.Write("kavtest.dat", Bank());
  ASSERT_EQ(RunIn(folder, {"create"}).status, 0);
  // Fills the created sheet with the worked example's choices.
  ASSERT_TRUE(testing::FillSheet(folder.path(), testing::kSampleSheetChoices));
  // A stale result file that determine must overwrite.
  folder.Write("kavresult.txt", "earlier result");

  CommandRun run = RunIn(folder, {"determine"});

  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The new result replaces the stale one, with exactly the expected content.
  EXPECT_EQ(folder.Read("kavresult.txt"), testing::kSampleSheetResult.str());
  EXPECT_EQ(folder.Listing(),
            "kavopros.bin kavopros.txt kavopros_h.txt kavresult.txt kavtest.dat ");
  // The result as the dialog shows it, then what it means; sensing is split
  // evenly, so the command line names the type intuition would have given.
  const std::string result = Cp1251ToUtf8(testing::kSampleSheetResult) + "\n";
  // Standard output starts with the result as the dialog shows it, converted to UTF-8, then the
  // explanation follows.
  ASSERT_TRUE(run.out.starts_with(result)) << run.out;
  std::string explanation = run.out.substr(result.size());
  EXPECT_TRUE(explanation.starts_with("\nКак читать результат:\n")) << explanation;
  EXPECT_NE(explanation.find("Процент типа — среднее этих четырёх процентов"), std::string::npos);
  EXPECT_NE(
      explanation.find("  Сенсорика: 50% — с полюсом «Интуиция» вышел бы тип «Этико-интуитивный\n"
                       "  экстраверт (ЭИЭ) - Наставник (Эрвиан)».\n"),
      std::string::npos)
      << explanation;
  // Ethics is not at 50% in this sample, so no such line names it.
  EXPECT_EQ(explanation.find("Этика: 50%"), std::string::npos);
  EXPECT_NE(explanation.find("не диагноз"), std::string::npos);
}

// The sheets users bring back, and the line the command line puts under the
// system's message for each. Every sheet but the first four is the worked
// example's, beside its code file and the bank it was made from.
TEST(TypetestCommandTest, DetermineSaysWhatIsWrongWithTheSheet) {
  const std::string filled_wrongly = "Ошибка: неверно заполнен опросник\n";
  // Builds a sheet from the header and a short body, turned to CRLF, beside a code file made with
  // no choices; no kavtest.dat is written.
  const auto sheet_only = [](std::string body) {
    return [body](ScratchFolder& folder) {
      folder.Write("kavopros.txt", WithCrLf(std::string(AnswerSheetHeader()) + body));
      folder.Write("kavopros.bin", testing::MakeAnswerFiles(std::nullopt).codes);
    };
  };
  // Starts from the worked example's sheet and code file plus the bank, then lets change edit the
  // sheet and the code bytes in memory before both are written back.
  const auto sample_sheet =
      [](std::function<void(std::string & sheet, std::string & codes)> change) {
        return [change](ScratchFolder& folder) {
          testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
          folder.Write("kavtest.dat", Bank());
          // Both files are read before change runs, since a case may alter either one.
          std::string sheet = *folder.Read("kavopros.txt");
          std::string codes = *folder.Read("kavopros.bin");
          change(sheet, codes);
          folder.Write("kavopros.txt", sheet);
          folder.Write("kavopros.bin", codes);
        };
      };
  // The trailing \r anchors the match, so code 1 matches its own line and not that of code 14.
  const auto edit_statement = [](std::string& sheet, int code) {
    std::string text = Cp1251("Утверждение номер ").str() + std::to_string(code) + "\r";
    sheet.replace(sheet.find(text), text.size(), Cp1251("Моими словами\r"));
  };
  // Blanks the two-byte "* " mark of the named statement and keeps the line's length. The
  // statement must be marked in the sheet: otherwise find gives npos and replace throws.
  const auto unmark_first_pair = [](std::string& sheet, std::string_view nth) {
    std::size_t at = sheet.find(Cp1251("* Утверждение номер ").str() + std::string(nth) + "\r");
    sheet.replace(at, 2, "  ");
  };

  struct Case {
    const char* name;
    std::function<void(ScratchFolder&)> make;
    std::vector<std::string> options;
    int status;
    std::function<std::string(const ScratchFolder&)> err;
  };
  const Case cases[] = {
      {"both asterisks kept",
       sheet_only("* a\n* b\n\n* c\nd\n"),
       {},
       1,
       [&](const ScratchFolder&) {
         return filled_wrongly +
                "kavopros.txt, строка 8, пара 1: звёздочка стоит перед обоими утверждениями пары "
                "— оставьте одну\n";
       }},
      {"neither kept, a comment between",
       sheet_only("* a\nb\n\n; a comment\n\nc\nd\n"),
       {},
       1,
       [&](const ScratchFolder&) {
         return filled_wrongly +
                "kavopros.txt, строка 13, пара 2: звёздочки нет ни перед одним утверждением пары "
                "— поставьте её перед одним\n";
       }},
      {"ends early",
       sheet_only("* a\nb\n\nc\n"),
       {},
       1,
       [&](const ScratchFolder&) {
         return filled_wrongly +
                "kavopros.txt, строка 10, пара 2: файл кончается, не дойдя до конца 72-й пары, — "
                "не удалены ли строки с утверждениями?\n";
       }},
      {"empty",
       [](ScratchFolder& folder) {
         folder.Write("kavopros.txt", "");
         folder.Write("kavopros.bin", testing::MakeAnswerFiles(std::nullopt).codes);
       },
       {},
       1,
       [&](const ScratchFolder&) {
         return filled_wrongly + "kavopros.txt пуст: в нём нет ни одной пары\n";
       }},
      {"two pairs wrong",
       sample_sheet([&](std::string& sheet, std::string&) {
         unmark_first_pair(sheet, "1");   // pair 1: codes 1 and 2, 2 kept
         // The second fault shows up only in the list of other wrong pairs, after the first
         // fault's location.
         unmark_first_pair(sheet, "70");  // pair 35: codes 70 and 69, 69 kept
       }),
       {},
       1,
       [&](const ScratchFolder&) {
         return filled_wrongly +
                "kavopros.txt, строка 8, пара 1: звёздочки нет ни перед одним утверждением пары "
                "— поставьте её перед одним; ошибки есть и в других парах: 35 (строка 110)\n";
       }},
      {"UTF-8 with a byte-order mark",
       sample_sheet([](std::string& sheet, std::string&) { sheet = "\xEF\xBB\xBF" + sheet; }),
       {},
       1,
       [&](const ScratchFolder& folder) {
         return filled_wrongly +
                "kavopros.txt сохранён в кодировке UTF-8 с меткой BOM в начале, а программа "
                "читает только Windows-1251: метка сдвигает все пары на строку. Сохраните файл в "
                "кодировке Windows-1251 (в Блокноте — «ANSI») и повторите: " +
                Command(folder, "determine") + "\n";
       }},
      {"UTF-16",
       sample_sheet([](std::string& sheet, std::string&) {
         std::string wide = "\xFF\xFE";
         for (char c : sheet) wide += {c, '\0'};  // the letters do not matter here
         sheet = wide;
       }),
       {},
       1,
       [&](const ScratchFolder& folder) {
         return filled_wrongly +
                "kavopros.txt сохранён в кодировке UTF-16 (в Блокноте — «Юникод»), а программа "
                "читает только Windows-1251. Сохраните файл в кодировке Windows-1251 "
                "(в Блокноте — «ANSI») и повторите: " +
                Command(folder, "determine") + "\n";
       }},
      {"a code file of another questionnaire",
       sample_sheet(
           [](std::string&, std::string& codes) { codes = codes.substr(8) + codes.substr(0, 8); }),
       {},
       1,
       [&](const ScratchFolder& folder) {
         // A code file from another questionnaire is reported by the command line itself, under
         // the program name; the rotated code file leaves all 144 statements at the wrong codes,
         // and --force is offered as the way past.
         return Program() + ": kavopros.txt и kavopros.bin в папке " + Shown(folder) +
                ", похоже, от разных опросников: по kavtest.dat 144 из 144 утверждений "
                "опросника стоят не при своих кодах. Тип не определён.\nВерните kavopros.bin, "
                "созданный вместе с этим опросником.\nЕсли оба файла от одного опросника, "
                "определите тип всё равно: " +
                Command(folder, "determine --force") + "\n";
       }},
      {"a filled sheet whose code file is cut short",
       sample_sheet([](std::string&, std::string& codes) { codes.resize(100); }),
       {},
       1,
       [&](const ScratchFolder& folder) {
         // A code file cut short is a bad answer file; the message advises keeping the sheet's
         // answers before creating anew.
         return "Ошибка: плохой файл с ответами\nkavopros.bin в папке " + Shown(folder) +
                " испорчен: в нём 100 байт, а нужно не меньше 576. Верните его или сохраните "
                "kavopros.txt под другим именем, чтобы не потерять ответы (72 пары), и создайте "
                "опросник заново: " +
                Command(folder, "create") + "\n";
       }},
      {"a code file of another questionnaire, forced",
       sample_sheet(
           [](std::string&, std::string& codes) { codes = codes.substr(8) + codes.substr(0, 8); }),
       {"--force"},
       0,
       [](const ScratchFolder&) { return ""; }},
      {"a few statements edited",
       sample_sheet([&](std::string& sheet, std::string&) {
         // A few statements reworded in the sheet still let determine succeed with status 0.
         for (int code : {3, 40, 41, 100, 144}) edit_statement(sheet, code);
       }),
       {},
       0,
       [](const ScratchFolder&) { return ""; }},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    c.make(folder);
    std::vector<std::string> line = c.options;
    // Any options come after the command word.
    line.insert(line.begin(), "determine");
    CommandRun run = RunIn(folder, line);
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.err, c.err(folder)) << c.name;
    // The result file exists exactly when the run succeeded.
    EXPECT_EQ(folder.Exists("kavresult.txt"), c.status == 0) << c.name;
    // Standard output is empty exactly when the run failed.
    EXPECT_EQ(run.out.empty(), c.status != 0) << c.name;
  }
}

TEST(TypetestCommandTest, DetermineFailsWhenNoResultFileIsWritten) {
  ScratchFolder folder;
  // An empty folder has no sheet, so determine fails without printing to standard output.
  CommandRun missing = RunIn(folder, {"determine"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "Ошибка: плохой файл с ответами\nВ папке " + Shown(folder) +
                             " нет опросника kavopros.txt: сначала положите туда файл с "
                             "утверждениями kavtest.dat, затем создайте опросник: " +
                             Command(folder, "create") + "\n");

  // A valid sheet and code file, so the type can be determined.
  testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
  // A folder in place of kavresult.txt makes writing the result fail.
  std::filesystem::create_directory(folder / "kavresult.txt");
  CommandRun unwritable = RunIn(folder, {"determine"});
  EXPECT_EQ(unwritable.status, 1);
  // The message explains that the type was still determined, that the old result file is
  // untouched, and what is in its place.
  EXPECT_EQ(unwritable.err, "Ошибка: не могу создать файл с результатом\nkavresult.txt в папке " +
                                Shown(folder) +
                                " не записан (тип определён и показан ниже, прежний kavresult.txt "
                                "остался как был): на месте kavresult.txt стоит папка. Уберите "
                                "или переименуйте её и повторите: " +
                                Command(folder, "determine") + "\n");
  // The determined type still reaches standard output, although the status is 1.
  EXPECT_TRUE(unwritable.out.starts_with(Cp1251ToUtf8(testing::kSampleSheetResult) + "\n"));
}

}  // namespace
}  // namespace typetest
