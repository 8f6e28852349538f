/*
 * Runs DetermineType on scratch folders with a recording message sink. Each test checks the
 * outcome, the boxes shown in their order, and the folder's files afterwards.
 */
#include "score/determine_type.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/answer_sheet_format.h"
#include "model/cp1251.h"
#include "score/scoring.h"
#include "testing/answer_files.h"
#include "testing/recording_show_message.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::kSampleSheetChoices;
using testing::kSampleSheetResult;
using testing::RecordingShowMessage;
using testing::ScratchFolder;
using testing::ShownMessage;
using testing::WithCrLf;
using testing::WriteAnswerFiles;

// The boxes the run is expected to show, built from the same Windows-1251 texts and the shared
// error caption.
const ShownMessage kResultBox{MessageKind::kInformation, kSampleSheetResult.str(),
                              Cp1251("Соционический тип").str()};
const ShownMessage kBadFilesBox{MessageKind::kError, Cp1251("Ошибка: плохой файл с ответами").str(),
                                Cp1251("Ошибка").str()};
const ShownMessage kFilledWronglyBox{
    MessageKind::kError, Cp1251("Ошибка: неверно заполнен опросник").str(), Cp1251("Ошибка").str()};
const ShownMessage kNotWrittenBox{MessageKind::kError,
                                  Cp1251("Ошибка: не могу создать файл с результатом").str(),
                                  Cp1251("Ошибка").str()};

TEST(DetermineTypeTest, SampleSheetIsWrittenThenShown) {
  ScratchFolder folder;
  WriteAnswerFiles(folder, kSampleSheetChoices);
  // A longer earlier result must be replaced whole, not overwritten in part.
  folder.Write("kavresult.txt", std::string(1000, 'o'));
  RecordingShowMessage shown;

  DetermineTypeReport report = DetermineType({folder.path()}, shown);

  EXPECT_EQ(report.outcome, DetermineOutcome::kScored);
  EXPECT_TRUE(report.status.ok());
  // A count of 12 gives the first pole 67, while 5 gives it 28, so that dichotomy's second pole
  // wins with 72.
  EXPECT_EQ(report.counts, (FirstPoleCounts{12, 5, 9, 18}));
  EXPECT_EQ(shown.shown, std::vector<ShownMessage>{kResultBox});
  EXPECT_EQ(folder.Read("kavresult.txt"), kSampleSheetResult.str());
  // No side file from writing the result remains.
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavresult.txt ");
}

TEST(DetermineTypeTest, ReaderFailureShowsOneBoxAndTouchesNoResult) {
  struct Case {
    const char* name;
    bool with_code_file;
    DetermineOutcome outcome;
    ShownMessage box;
    SheetStop stop;
  };
  const Case cases[] = {
      {"no code file", false, DetermineOutcome::kBadAnswerFiles, kBadFilesBox, {}},
      {"unedited sheet",
       true,
       DetermineOutcome::kSheetFilledWrongly,
       kFilledWronglyBox,
       {SheetFault::kBothMarked, 8, 1}},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    folder.Write("kavopros.txt", WithCrLf(std::string(AnswerSheetHeader()) + "* a\n* b\n\n"));
    if (c.with_code_file)
      folder.Write("kavopros.bin", testing::MakeAnswerFiles(std::nullopt).codes);
    folder.Write("kavresult.txt", "earlier result");
    // Taken before the run, so any file created or removed by it shows up.
    const std::string listing = folder.Listing();
    RecordingShowMessage shown;

    DetermineTypeReport report = DetermineType({folder.path()}, shown);

    EXPECT_EQ(report.outcome, c.outcome) << c.name;
    EXPECT_EQ(report.stop, c.stop) << c.name;
    EXPECT_EQ(shown.shown, std::vector<ShownMessage>{c.box}) << c.name;
    // A failed reading must leave the earlier result byte for byte.
    EXPECT_EQ(folder.Read("kavresult.txt"), "earlier result") << c.name;
    EXPECT_EQ(folder.Listing(), listing) << c.name;
  }
}

// The error box comes first, then the result as usual; what stands at the
// result's name stays and no side file is left. (Every other failure of the
// result file is tried on the in-memory file system by the command tests.)
TEST(DetermineTypeTest, ResultThatCannotBeWrittenIsStillShown) {
  ScratchFolder folder;
  WriteAnswerFiles(folder, kSampleSheetChoices);
  // A directory at the result's name makes the write fail with kNotARegularFile while scoring
  // still succeeds.
  std::filesystem::create_directory(folder / "kavresult.txt");
  const std::string listing = folder.Listing();
  RecordingShowMessage shown;

  DetermineTypeReport report = DetermineType({folder.path()}, shown);

  EXPECT_EQ(report.outcome, DetermineOutcome::kScored);
  EXPECT_EQ(report.status.error(), FileError::kNotARegularFile);
  EXPECT_EQ(shown.shown, (std::vector<ShownMessage>{kNotWrittenBox, kResultBox}));
  EXPECT_EQ(folder.Listing(), listing);
}

}  // namespace
}  // namespace typetest
