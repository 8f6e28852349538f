/*
 * Tests CreateQuestionnaire end to end in a scratch folder. Each test writes a source
 * "kavtest.dat", runs it with a fixed seed, and compares the shown messages and the answer sheet,
 * code file and printable questionnaire byte for byte with expectations built from the same
 * Windows-1251 and CRLF helpers. Failure cases check that earlier files and the folder listing
 * stay exactly as they were. Concurrent runs check that the sheet and the code file on disk always
 * come from one run, whichever finishes last.
 */
#include "generate/create_questionnaire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "model/answer_sheet_format.h"
#include "model/cp1251.h"
#include "testing/recording_show_message.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::RecordingShowMessage;
using testing::ScratchFolder;
using testing::ShownMessage;
using testing::WithCrLf;

// PairShuffleTest expects {2, 0, 1} for three entries with this seed, which puts the third pair
// first, then the first, then the second.
constexpr std::uint32_t kSeed = 1765763712;  // orders three pairs as 3, 1, 2

// Three pairs with codes 1/2, 37/38 and 73/74, with a comment line and blank lines around them.
// The Cyrillic text checks that the Windows-1251 bytes pass through unchanged, and WithCrLf gives
// every line a CRLF end.
const std::string kSource = WithCrLf(Cp1251("; three pairs\n"
                                            "1. Первое утверждение.\n"
                                            "2. Второе утверждение.\n"
                                            "\n"
                                            "37. Third\n"
                                            "38. Fourth\n"
                                            "\n"
                                            "73. Fifth\n"
                                            "74. Sixth\n")
                                         .str());

// Must equal AnswerSheetHeader with CRLF line ends, since the expected sheet is this header
// followed by the statement lines.
const std::string kSheetHeader = WithCrLf(
    Cp1251(";Определение соционического типа по тесту Р. Мойстера\n\n"
           ";выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
           ";оставив знак '*' лишь возле верных утверждений, и убрав его перед ложными\n\n\n")
        .str());

// The printable questionnaire's header, with CRLF ends; it differs from the sheet header in having
// no ';' comment marks.
const std::string kPrintableHeader =
    WithCrLf(Cp1251("Определение соционического типа по тесту Р. Мойстера\n\n"
                    "(выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
                    "и запишите его номер)\n\n\n")
                 .str());

// Builds the expected code file: four little-endian bytes per code, in the order given, using the
// same encoder the generator uses.
std::string Codes(std::initializer_list<std::uint8_t> codes) {
  std::string bytes;
  for (std::uint8_t code : codes) AppendCodeRecord(code, bytes);
  return bytes;
}

// The caption is empty for the success message; both errors carry "Ошибка" as their caption.
const ShownMessage kDone{MessageKind::kInformation, Cp1251("      Готово!").str(), ""};
const ShownMessage kSourceError{MessageKind::kError,
                                Cp1251("Ошибка: плохой исходный файл с вопросами").str(),
                                Cp1251("Ошибка").str()};
const ShownMessage kOutputError{
    MessageKind::kError, Cp1251("Ошибка: не могу создать опросник").str(), Cp1251("Ошибка").str()};

// Every run here uses kSeed, so the pair order is known in advance; only the outcome is returned,
// and messages land in `shown`.
CreateOutcome Create(const ScratchFolder& folder, RecordingShowMessage& shown) {
  return CreateQuestionnaire({folder.path(), kSeed}, shown).outcome;
}

// An earlier answer sheet is present, so this also checks that a run replaces it entirely.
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
  // One record per sheet statement line, in sheet order: 73, 74 (the third pair), then 1, 2, then
  // 37, 38.
  EXPECT_EQ(folder.Read("kavopros.bin"), Codes({73, 74, 1, 2, 37, 38}));
  // Items are numbered 1 to 6 in output order, and the key lists item numbers rather than codes.
  // Item 3 (code 1) is under Рациональность and item 5 (code 37) under Логика. Items 1 and 2
  // (codes 73, 74) fall under Сенсорика and Интуиция. The last key line has no line end.
  EXPECT_EQ(folder.Read("kavopros_h.txt"),
            kPrintableHeader + WithCrLf(Cp1251("1. Fifth\n2. Sixth\n\n"
                                               "3. Первое утверждение.\n4. Второе утверждение.\n\n"
                                               "5. Third\n6. Fourth\n\n"
                                               "\nКлюч к тесту\n\n"
                                               "Рациональность: 3\nИррациональность: 4\n\n"
                                               "Логика: 5\nЭтика: 6\n\n"
                                               "Сенсорика: 1\nИнтуиция: 2\n\n"
                                               "Экстраверсия: \nИнтроверсия: ")
                                            .str()));
  // Exactly the source and three outputs: no temporary file is left behind.
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
}

// A source with only a comment line has no pairs, and that is still a success.
TEST(CreateQuestionnaireTest, SourceWithoutStatementsGivesEmptyQuestionnaire) {
  ScratchFolder folder;
  folder.Write("kavtest.dat", "; nothing yet\r\n");
  RecordingShowMessage shown;

  EXPECT_EQ(Create(folder, shown), CreateOutcome::kDone);

  // With no pairs, the sheet is just its header and the code file is empty, but the key's pole
  // lines are still written.
  EXPECT_EQ(folder.Read("kavopros.txt"), kSheetHeader);
  EXPECT_EQ(folder.Read("kavopros.bin"), "");
  EXPECT_TRUE(folder.Read("kavopros_h.txt")->ends_with(Cp1251("Интроверсия: ").view()));
}

// Each failure shows its message, and the earlier questionnaire stays byte for
// byte with no temporary file beside it.
TEST(CreateQuestionnaireTest, FailuresLeaveEarlierFilesUntouched) {
  // `folder_at_code_file` puts a directory where kavopros.bin goes, so the run cannot write its
  // code file.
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
      // A directory named like the code file; it can be neither written nor replaced by a file.
      std::filesystem::create_directory(folder / "kavopros.bin");
    } else {
      folder.Write("kavopros.bin", "earlier codes");
    }
    // Captured before the run, so that any added or removed file shows up as a difference.
    const std::string listing = folder.Listing();
    RecordingShowMessage shown;

    CreateOutcome outcome = Create(folder, shown);

    EXPECT_EQ(outcome, c.outcome) << c.name;
    EXPECT_EQ(shown.shown, std::vector<ShownMessage>{c.message}) << c.name;
    EXPECT_EQ(folder.Listing(), listing) << c.name;
    EXPECT_EQ(folder.Read("kavopros.txt"), "earlier sheet\r\n") << c.name;
    EXPECT_EQ(folder.Read("kavopros_h.txt"), "earlier printable\r\n") << c.name;
    // With a directory at kavopros.bin there are no file contents to compare.
    if (!c.folder_at_code_file) {
      EXPECT_EQ(folder.Read("kavopros.bin"), "earlier codes") << c.name;
    }
  }
}

// 144 statements with codes 1 to 144 make 72 pairs. The same seed must give the same code file,
// and seed 1001 must give a different one. 576 bytes is 144 records of four bytes.
TEST(CreateQuestionnaireTest, SameSecondGivesSameOrder) {
  ScratchFolder folder;
  std::string source;
  for (int code = 1; code <= 144; ++code)
    source += std::to_string(code) + ". S" + std::to_string(code) + "\r\n";
  folder.Write("kavtest.dat", source);
  RecordingShowMessage shown;
  ASSERT_EQ(CreateQuestionnaire({folder.path(), 1000}, shown).outcome, CreateOutcome::kDone);
  auto first = folder.Read("kavopros.bin");
  ASSERT_EQ(CreateQuestionnaire({folder.path(), 1000}, shown).outcome, CreateOutcome::kDone);
  EXPECT_EQ(folder.Read("kavopros.bin"), first);
  ASSERT_EQ(CreateQuestionnaire({folder.path(), 1001}, shown).outcome, CreateOutcome::kDone);
  EXPECT_NE(folder.Read("kavopros.bin"), first);
  EXPECT_EQ(first->size(), 576u);
}

}  // namespace
}  // namespace typetest

namespace typetest {
namespace {

// The code behind each statement line of the sheet agrees with its text,
// "c<code>": the sheet and the code file come from one run.
bool SheetAndCodesAgree(const ScratchFolder& folder) {
  // Each statement line on the sheet reads "* c<code>". The atoi at `at + 4` skips "\n* c" and
  // reads the code, which must match record number `statement` in the code file.
  std::string sheet = *folder.Read("kavopros.txt");
  std::string codes = *folder.Read("kavopros.bin");
  std::size_t statement = 0;
  for (std::size_t at = sheet.find("\n* c"); at != std::string::npos;
       at = sheet.find("\n* c", at + 1), ++statement) {
    if (4 * statement + 4 > codes.size()) return false;
    auto record = reinterpret_cast<const unsigned char*>(codes.data()) + 4 * statement;
    if (std::atoi(sheet.c_str() + at + 4) != DecodeCodeRecord(record)) return false;
  }
  // The sheet and the code file must hold the same number of statements, and there must be at
  // least one.
  return 4 * statement == codes.size() && statement > 0;
}

// 6000 statements whose codes cycle through 1 to 144, each with text "c<code>", so the sheet shows
// which code each line should have.
TEST(CreateQuestionnaireTest, TwoRunsAtOnceTakeTurns) {
  ScratchFolder folder;
  std::string source;
  for (int pair = 0; pair < 3000; ++pair) {
    int code = pair % 72 * 2 + 1;
    source += std::to_string(code) + ". c" + std::to_string(code) + "\r\n";
    source += std::to_string(code + 1) + ". c" + std::to_string(code + 1) + "\r\n";
  }
  folder.Write("kavtest.dat", source);
  // Each round starts two runs at once with different seeds (2 * round and 2 * round + 1), so a
  // sheet from one and a code file from the other would disagree.
  for (std::uint32_t round = 0; round < 4; ++round) {
    std::vector<CreateOutcome> outcomes(2);
    std::vector<std::thread> runs;
    for (std::uint32_t run = 0; run < 2; ++run) {
      runs.emplace_back([&, run] {
        RecordingShowMessage shown;
        outcomes[run] = CreateQuestionnaire({folder.path(), 2 * round + run}, shown).outcome;
      });
    }
    for (std::thread& run : runs) run.join();
    // Both runs must succeed, not just one of them.
    EXPECT_EQ(outcomes, std::vector<CreateOutcome>(2, CreateOutcome::kDone));
    EXPECT_TRUE(SheetAndCodesAgree(folder)) << "round " << round;
    EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
  }
}

#ifdef _WIN32
// A word processor holds a file open without letting it be deleted or
// renamed: the whole questionnaire stays as it was.
TEST(CreateQuestionnaireTest, FileHeldByAnotherProgramChangesNothing) {
  ScratchFolder folder;
  folder.Write("kavtest.dat", kSource);
  folder.Write("kavopros.txt", "earlier sheet\r\n");
  folder.Write("kavopros.bin", "earlier codes");
  folder.Write("kavopros_h.txt", "earlier printable\r\n");
  // The handle shares reading and writing but not deletion, so kavopros.bin cannot be deleted or
  // renamed while it is held.
  HANDLE held = CreateFileW((folder / "kavopros.bin").c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  RecordingShowMessage shown;
  EXPECT_EQ(Create(folder, shown), CreateOutcome::kOutputError);
  // Closed before the checks, which read the files back.
  CloseHandle(held);
  EXPECT_EQ(shown.shown, std::vector<ShownMessage>{kOutputError});
  EXPECT_EQ(folder.Read("kavopros.txt"), "earlier sheet\r\n");
  EXPECT_EQ(folder.Read("kavopros.bin"), "earlier codes");
  EXPECT_EQ(folder.Read("kavopros_h.txt"), "earlier printable\r\n");
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
}
#endif

}  // namespace
}  // namespace typetest
