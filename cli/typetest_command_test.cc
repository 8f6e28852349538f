#include "cli/typetest_command.h"

#include <gtest/gtest.h>

#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;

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

}  // namespace
}  // namespace typetest
