#include "generate/create_questionnaire.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/cp1251.h"
#include "testing/recording_show_message.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::RecordingShowMessage;
using testing::ScratchFolder;
using testing::ShownMessage;
using testing::WithCrLf;

constexpr std::uint32_t kSeed = 1765763712;  // orders three pairs as 3, 1, 2

const std::string kSource = WithCrLf(Cp1251(
    "; three pairs\n"
    "1. Первое утверждение.\n"
    "2. Второе утверждение.\n"
    "\n"
    "37. Third\n"
    "38. Fourth\n"
    "\n"
    "73. Fifth\n"
    "74. Sixth\n").str());

const std::string kSheetHeader = WithCrLf(Cp1251(
    ";Определение соционического типа по тесту Р. Мойстера\n\n"
    ";выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
    ";оставив знак '*' лишь возле верных утверждений, и убрав его перед ложными\n\n\n").str());

const std::string kPrintableHeader = WithCrLf(Cp1251(
    "Определение соционического типа по тесту Р. Мойстера\n\n"
    "(выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
    "и запишите его номер)\n\n\n").str());

std::string Codes(std::initializer_list<std::uint8_t> codes) {
  std::string bytes;
  for (std::uint8_t code : codes) bytes += std::string{static_cast<char>(code), 0, 0, 0};
  return bytes;
}

const ShownMessage kDone{Cp1251("      Готово!").str(), ""};
const ShownMessage kSourceError{Cp1251("Ошибка: плохой исходный файл с вопросами").str(),
                                Cp1251("Ошибка").str()};
const ShownMessage kOutputError{Cp1251("Ошибка: не могу создать опросник").str(),
                                Cp1251("Ошибка").str()};

CreateOutcome Create(const ScratchFolder& folder, RecordingShowMessage& shown) {
  return OnCreateQuestionnaire({folder.path(), kSeed}, shown).outcome;
}

TEST(CreateQuestionnaireTest, SmallSourceGivesKnownFiles) {
  ScratchFolder folder;
  folder.Write("kavtest.dat", kSource);
  folder.Write("kavopros.txt", "an earlier sheet");
  RecordingShowMessage shown;

  EXPECT_EQ(Create(folder, shown), CreateOutcome::kDone);

  EXPECT_EQ(shown.shown, std::vector<ShownMessage>{kDone});
  EXPECT_EQ(folder.Read("kavopros.txt"),
            kSheetHeader + WithCrLf(Cp1251("* Fifth\n* Sixth\n\n"
                                           "* Первое утверждение.\n* Второе утверждение.\n\n"
                                           "* Third\n* Fourth\n\n")
                                        .str()));
  EXPECT_EQ(folder.Read("kavopros.bin"), Codes({73, 74, 1, 2, 37, 38}));
  EXPECT_EQ(folder.Read("kavopros_h.txt"),
            kPrintableHeader +
                WithCrLf(Cp1251("1. Fifth\n2. Sixth\n\n"
                                "3. Первое утверждение.\n4. Второе утверждение.\n\n"
                                "5. Third\n6. Fourth\n\n"
                                "\nКлюч к тесту\n\n"
                                "Рациональность: 3\nИррациональность: 4\n\n"
                                "Логика: 5\nЭтика: 6\n\n"
                                "Сенсорика: 1\nИнтуиция: 2\n\n"
                                "Экстраверсия: \nИнтроверсия: ")
                             .str()));
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
}

TEST(CreateQuestionnaireTest, SourceWithoutStatementsGivesEmptyQuestionnaire) {
  ScratchFolder folder;
  folder.Write("kavtest.dat", "; nothing yet\r\n");
  RecordingShowMessage shown;

  EXPECT_EQ(Create(folder, shown), CreateOutcome::kDone);

  EXPECT_EQ(folder.Read("kavopros.txt"), kSheetHeader);
  EXPECT_EQ(folder.Read("kavopros.bin"), "");
  EXPECT_TRUE(folder.Read("kavopros_h.txt")->ends_with(Cp1251("Интроверсия: ").view()));
}

// Each failure shows its message, and the earlier questionnaire stays byte for
// byte with no temporary file beside it.
TEST(CreateQuestionnaireTest, FailuresLeaveEarlierFilesUntouched) {
  struct Case {
    const char* name;
    bool with_source;
    bool folder_at_code_file;
    CreateOutcome outcome;
    ShownMessage message;
  };
  const Case cases[] = {
      {"no source", false, false, CreateOutcome::kSourceError, kSourceError},
      {"folder at the code file", true, true, CreateOutcome::kOutputError, kOutputError},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    if (c.with_source) folder.Write("kavtest.dat", kSource);
    folder.Write("kavopros.txt", "earlier sheet\r\n");
    folder.Write("kavopros_h.txt", "earlier printable\r\n");
    if (c.folder_at_code_file) {
      std::filesystem::create_directory(folder / "kavopros.bin");
    } else {
      folder.Write("kavopros.bin", "earlier codes");
    }
    const std::string listing = folder.Listing();
    RecordingShowMessage shown;

    CreateOutcome outcome = Create(folder, shown);

    EXPECT_EQ(outcome, c.outcome) << c.name;
    EXPECT_EQ(shown.shown, std::vector<ShownMessage>{c.message}) << c.name;
    EXPECT_EQ(folder.Listing(), listing) << c.name;
    EXPECT_EQ(folder.Read("kavopros.txt"), "earlier sheet\r\n") << c.name;
    EXPECT_EQ(folder.Read("kavopros_h.txt"), "earlier printable\r\n") << c.name;
    if (!c.folder_at_code_file) {
      EXPECT_EQ(folder.Read("kavopros.bin"), "earlier codes") << c.name;
    }
  }
}

TEST(CreateQuestionnaireTest, SameSecondGivesSameOrder) {
  ScratchFolder folder;
  std::string source;
  for (int code = 1; code <= 144; ++code) source += std::to_string(code) + ". S" + std::to_string(code) + "\r\n";
  folder.Write("kavtest.dat", source);
  RecordingShowMessage shown;
  ASSERT_EQ(OnCreateQuestionnaire({folder.path(), 1000}, shown).outcome, CreateOutcome::kDone);
  auto first = folder.Read("kavopros.bin");
  ASSERT_EQ(OnCreateQuestionnaire({folder.path(), 1000}, shown).outcome, CreateOutcome::kDone);
  EXPECT_EQ(folder.Read("kavopros.bin"), first);
  ASSERT_EQ(OnCreateQuestionnaire({folder.path(), 1001}, shown).outcome, CreateOutcome::kDone);
  EXPECT_NE(folder.Read("kavopros.bin"), first);
  EXPECT_EQ(first->size(), 576u);
}

}  // namespace
}  // namespace typetest
