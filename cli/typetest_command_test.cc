#include "cli/typetest_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "model/answer_sheet_format.h"
#include "model/cp1251.h"
#include "model/statement_code.h"
#include "testing/answer_files.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;
using testing::WithCrLf;

struct CapturingConsole : Console {
  void Out(std::string_view utf8) override { out += utf8; }
  void Err(std::string_view utf8) override { err += utf8; }
  std::string out;
  std::string err;
};

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

CommandRun RunWith(const std::vector<std::string>& arguments) {
  CapturingConsole console;
  int status = RunTypetest(arguments, console);
  return {status, console.out, console.err};
}

TEST(TypetestCommandTest, CommandLinesThatCannotBeUnderstood) {
  const std::vector<std::vector<std::string>> lines = {
      {}, {"-C"}, {"frobnicate"}, {"create", "determine"}, {"--bogus"},
      {"-C", "/no/such/folder/anywhere", "create"},
  };
  for (const auto& line : lines) {
    CommandRun run = RunWith(line);
    EXPECT_EQ(run.status, 2) << ::testing::PrintToString(line);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Использование: typetest"), std::string::npos);
  }
}

TEST(TypetestCommandTest, HelpAndVersionGoToStandardOutput) {
  CommandRun help = RunWith({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Использование: typetest"));
  CommandRun version = RunWith({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "typetest 1.0.0.1\n");
}

TEST(TypetestCommandTest, CreateReportsInUtf8WithItsStatus) {
  ScratchFolder folder;
  CommandRun missing = RunWith({"-C", folder.path().string(), "create"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Ошибка: плохой исходный файл с вопросами\n");
  EXPECT_EQ(folder.Listing(), "");

  folder.Write("kavtest.dat", "1. One\r\n2. Two\r\n");
  CommandRun done = RunWith({"-C", folder.path().string(), "create"});
  EXPECT_EQ(done.status, 0);
  EXPECT_EQ(done.out, "      Готово!\n");
  EXPECT_EQ(done.err, "");
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
}


// Keeps the first-pole statement in the first counts[d] of the 18 pairs of
// dichotomy d (pairs ordered by code), the second-pole one in the others.
bool Keeps(StatementCode code, const testing::FirstPoleChoices& counts) {
  int pair_in_dichotomy = (code - 1) % 36 / 2 + 1;
  return IsFirstPole(code) == (pair_in_dichotomy <= counts[DichotomyOfCode(code)]);
}

// Does what the user does: removes the asterisk before every statement not
// kept, finding each statement's code in the code file.
void FillSheet(const ScratchFolder& folder, const testing::FirstPoleChoices& counts) {
  std::string codes = *folder.Read("kavopros.bin");
  std::istringstream sheet(*folder.Read("kavopros.txt"));
  std::string filled;
  std::size_t statement = 0;
  for (std::string line; std::getline(sheet, line);) {
    if (line.starts_with("* ")) {
      auto record = reinterpret_cast<const unsigned char*>(codes.data()) + 4 * statement++;
      if (!Keeps(DecodeCodeRecord(record), counts)) line.erase(0, 2);
    }
    filled += line + "\n";
  }
  ASSERT_EQ(statement, 144u);
  folder.Write("kavopros.txt", filled);
}

TEST(TypetestCommandTest, CreateThenDetermineFromEndToEnd) {
  ScratchFolder folder;
  std::string source = "; 72 pairs, the second-pole statement first in every third\n";
  for (int pair = 1; pair <= 72; ++pair) {
    int odd = 2 * pair - 1;
    for (int code : pair % 3 == 0 ? std::vector{odd + 1, odd} : std::vector{odd, odd + 1}) {
      source += std::to_string(code) + Cp1251(". Утверждение номер ").str() +
                std::to_string(code) + "\n";
    }
    source += "\n";
  }
  folder.Write("kavtest.dat", WithCrLf(source));
  ASSERT_EQ(RunWith({"-C", folder.path().string(), "create"}).status, 0);
  FillSheet(folder, testing::kWorkedExampleChoices);
  folder.Write("kavresult.txt", "earlier result");

  CommandRun run = RunWith({"-C", folder.path().string(), "determine"});

  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, Cp1251ToUtf8(testing::kWorkedExampleResult) + "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(folder.Read("kavresult.txt"), testing::kWorkedExampleResult.str());
  EXPECT_EQ(folder.Listing(),
            "kavopros.bin kavopros.txt kavopros_h.txt kavresult.txt kavtest.dat ");
}

TEST(TypetestCommandTest, DetermineSaysWhereTheSheetWentWrong) {
  struct Case {
    std::string body;  // after the six header lines
    std::string where;
  };
  const Case cases[] = {
      {"* a\n* b\n\n",
       "kavopros.txt, строка 8, пара 1: звёздочки оставлены у обоих утверждений пары\n"},
      {"* a\nb\n\n; a comment\n\nc\nd\n",
       "kavopros.txt, строка 13, пара 2: звёздочка не оставлена ни у одного утверждения пары\n"},
      {"* a\nb\n\nc\n",
       "kavopros.txt, строка 10, пара 2: опросник кончается, не дойдя до конца последней, "
       "72-й пары\n"},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    folder.Write("kavopros.txt", WithCrLf(std::string(AnswerSheetHeader()) + c.body));
    folder.Write("kavopros.bin", std::string(576, '\1'));
    CommandRun run = RunWith({"-C", folder.path().string(), "determine"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "Ошибка: неверно заполнен опросник\n" + c.where);
  }

  ScratchFolder empty;
  empty.Write("kavopros.txt", "");
  empty.Write("kavopros.bin", std::string(576, '\1'));
  CommandRun run = RunWith({"-C", empty.path().string(), "determine"});
  EXPECT_EQ(run.err,
            "Ошибка: неверно заполнен опросник\nkavopros.txt пуст: в нём нет ни одной пары\n");
}

TEST(TypetestCommandTest, DetermineFailsWhenNoResultFileIsWritten) {
  ScratchFolder folder;
  CommandRun missing = RunWith({"-C", folder.path().string(), "determine"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "Ошибка: плохой файл с ответами\n");

  std::string sheet(AnswerSheetHeader());
  std::string codes;
  for (int code = 1; code <= 144; ++code) {
    sheet += code % 2 == 1 ? "* first\n" : "second\n";
    codes += std::string{static_cast<char>(code), 0, 0, 0};
  }
  folder.Write("kavopros.txt", sheet);
  folder.Write("kavopros.bin", codes);
  std::filesystem::create_directory(folder / "kavresult.txt");
  CommandRun unwritable = RunWith({"-C", folder.path().string(), "determine"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "Ошибка: не могу создать файл с результатом\n");
  EXPECT_TRUE(unwritable.out.ends_with("(ЛСЭ) - Администратор (Ульмак): 100%\n"));
}

}  // namespace
}  // namespace typetest
