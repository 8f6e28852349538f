/*
 * Drives the main dialog's command buttons from a second thread and checks both the message boxes
 * each command puts up and the files it leaves in the scratch folder. Every test starts the
 * application through InitInstance under RunDriven, inside the folder AppTest makes current.
 * RunCommand clicks a button, then reads and dismisses a given number of boxes in order. Two
 * parameter tables cover the remaining cases: creating over a sheet that may already hold answers,
 * and the error boxes of failing commands.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/ui_driver.h"
#include "model/cp1251.h"
#include "testing/answer_files.h"

namespace typetest::testing {
namespace {

// Three pairs, numbered 1/2, 37/38 and 73/74, stored in cp1251 with CRLF line endings as the
// command reads them from disk.
const std::string kSmallSource = WithCrLf(Cp1251("; three pairs\n"
                                                 "1. Первое утверждение.\n"
                                                 "2. Второе утверждение.\n"
                                                 "\n"
                                                 "37. Третье\n"
                                                 "38. Четвёртое\n"
                                                 "\n"
                                                 "73. Пятое\n"
                                                 "74. Шестое\n")
                                              .str());

// The plain boxes these tests expect offer only an OK button; the last field of each box is false.
const std::vector<int> kOkOnly = {IDOK};

BoxContent Box(std::wstring caption, std::wstring text) {
  return {std::move(caption), std::move(text), kOkOnly, false};
}

// What the result box shows for the sample sheet.
std::wstring SampleSheetResult() {
  std::u16string text = Cp1251ToUtf16(testing::kSampleSheetResult);
  return std::wstring(text.begin(), text.end());
}

// Presses a command button and reads and dismisses the boxes it puts up,
// one after the other, as many as are expected.
std::vector<BoxContent> RunCommand(UiDriver& ui, HWND dialog, int button, std::size_t boxes) {
  std::vector<BoxContent> shown;
  ui.Click(GetDlgItem(dialog, button));
  // Stops early when no box appears, so a missing box shows up as a shorter vector in the
  // comparison.
  while (shown.size() < boxes) {
    HWND box = ui.WaitForDialogOwnedBy(dialog);
    if (box == nullptr) break;
    shown.push_back(ReadBox(box));
    // While a box is up, the dialog must be disabled.
    EXPECT_FALSE(IsWindowEnabled(dialog)) << "a box is modal to the dialog";
    ui.Press(VK_RETURN);
    EXPECT_TRUE(ui.WaitUntilGone(box));
  }
  // After the last box is dismissed, focus must return to the button that was clicked.
  EXPECT_TRUE(ui.WaitUntilFocusOn(GetDlgItem(dialog, button))) << "the dialog is back";
  return shown;
}

using CommandsTest = AppTest;

TEST_F(CommandsTest, EnterAtStartCreatesTheQuestionnaireAndSaysDoneWithAnEmptyCaption) {
  folder_.Write("kavtest.dat", kSmallSource);
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              // Enter at start presses the default button, which is expected to create the
              // questionnaire.
              ui.Press(VK_RETURN);
              HWND box = ui.WaitForDialogOwnedBy(dialog);
              ASSERT_NE(box, nullptr);
              EXPECT_EQ(ReadBox(box), Box(L"", L"      Готово!"));
              // The listing is sorted names, each followed by a space; all three files already
              // exist while the box is still open.
              EXPECT_EQ(folder_.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ")
                  << "all three files are complete before the box";
              // 24 bytes, written as six statements times four.
              EXPECT_EQ(folder_.Read("kavopros.bin").value_or("").size(), 6u * 4u);
              ui.Press(VK_RETURN);
              EXPECT_TRUE(ui.WaitUntilGone(box));
            });
  std::string sheet = folder_.Read("kavopros.txt").value_or("");
  // Each pair of the source appears in the sheet as two lines that begin with "* ".
  for (std::string pair :
       {Cp1251("* Первое утверждение.\r\n* Второе утверждение.\r\n").str(),
        Cp1251("* Третье\r\n* Четвёртое\r\n").str(), Cp1251("* Пятое\r\n* Шестое\r\n").str()}) {
    EXPECT_NE(sheet.find(pair), std::string::npos) << Cp1251ToUtf8(pair);
  }
}

TEST_F(CommandsTest, DeterminingAFilledSheetShowsTheResultAndWritesIt) {
  testing::WriteAnswerFiles(folder_, testing::kSampleSheetChoices);
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              EXPECT_EQ(RunCommand(ui, dialog, IDC_DETERMINE_TYPE, 1),
                        std::vector<BoxContent>{Box(L"Соционический тип", SampleSheetResult())});
            });
  // The file holds the same cp1251 text the box showed.
  EXPECT_EQ(folder_.Read("kavresult.txt"), testing::kSampleSheetResult.str());
}

// A sheet with answers is replaced only after a Yes; Enter keeps it.
struct CreatingOver {
  std::string name;
  // asked says whether the Yes/No question appears; replaced says whether the sheet on disk
  // differs afterwards.
  std::optional<FirstPoleChoices> choices;  // nothing: no pair answered
  bool yes;
  bool asked;
  bool replaced;
};

void PrintTo(const CreatingOver& c, std::ostream* out) { *out << c.name; }

const CreatingOver kCreatingOver[] = {
    {"AnsweredEnterKeepsIt", testing::kSampleSheetChoices, false, true, false},
    {"AnsweredYesReplacesIt", testing::kSampleSheetChoices, true, true, true},
    {"NothingAnsweredNoQuestion", std::nullopt, false, false, true},
};

class CreatingOverTest : public AppTest, public ::testing::WithParamInterface<CreatingOver> {};

TEST_P(CreatingOverTest, AnsweredPairsAreAskedAboutFirst) {
  const CreatingOver& c = GetParam();
  testing::WriteAnswerFiles(folder_, c.choices);
  folder_.Write("kavtest.dat", kSmallSource);
  // The sheet as written before the run, compared with the sheet on disk at the end.
  const std::string sheet = folder_.Read("kavopros.txt").value_or("");
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              ui.Click(GetDlgItem(dialog, IDC_CREATE_QUESTIONNAIRE));
              HWND box = ui.WaitForDialogOwnedBy(dialog);
              ASSERT_NE(box, nullptr);
              if (c.asked) {
                // The question shows Yes and No, and its last field is true, unlike the OK-only
                // boxes.
                EXPECT_EQ(ReadBox(box), (BoxContent{L"Создать опросник",
                                                    L"В kavopros.txt уже есть ответы: 72 пары из "
                                                    L"72. Создать новый опросник и потерять их?",
                                                    {IDYES, IDNO},
                                                    true}));
                if (c.yes) {
                  ui.Click(GetDlgItem(box, IDYES));
                } else {
                  // Enter picks the default answer, which keeps the sheet.
                  ui.Press(VK_RETURN);
                }
                EXPECT_TRUE(ui.WaitUntilGone(box));
                // After keeping the sheet no further box appears, so the driver ends here.
                if (!c.yes) return;
                box = ui.WaitForDialogOwnedBy(dialog);
                ASSERT_NE(box, nullptr);
              }
              EXPECT_EQ(ReadBox(box), Box(L"", L"      Готово!"));
              ui.Press(VK_RETURN);
              EXPECT_TRUE(ui.WaitUntilGone(box));
            });
  EXPECT_EQ(folder_.Read("kavopros.txt") != sheet, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(Commands, CreatingOverTest, ::testing::ValuesIn(kCreatingOver),
                         [](const auto& info) { return info.param.name; });

// prepare sets up the folder before the run; boxes lists every expected box in the order it
// appears.
struct Failure {
  std::string name;
  std::function<void(const ScratchFolder&)> prepare;
  int button;
  std::vector<BoxContent> boxes;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

const Failure kFailures[] = {
    {"CreatingWithoutAStatementSource",
     [](const ScratchFolder&) {},
     IDC_CREATE_QUESTIONNAIRE,
     {Box(L"Ошибка", L"Ошибка: плохой исходный файл с вопросами")}},
    {"DeterminingWithoutAnswerFiles",
     [](const ScratchFolder&) {},
     IDC_DETERMINE_TYPE,
     {Box(L"Ошибка", L"Ошибка: плохой файл с ответами")}},
    {"DeterminingASheetNobodyFilledIn",
     [](const ScratchFolder& folder) { testing::WriteAnswerFiles(folder, std::nullopt); },
     IDC_DETERMINE_TYPE,
     {Box(L"Ошибка", L"Ошибка: неверно заполнен опросник")}},
    {"ResultFileCannotBeCreated",
     [](const ScratchFolder& folder) {
       testing::WriteAnswerFiles(folder, testing::kSampleSheetChoices);
       // A directory with the result file's name makes creating that file fail. The error box then
       // comes before the result box.
       std::filesystem::create_directory(folder / "kavresult.txt");
     },
     IDC_DETERMINE_TYPE,
     {Box(L"Ошибка", L"Ошибка: не могу создать файл с результатом"),
      Box(L"Соционический тип", SampleSheetResult())}},
};

class CommandFailureTest : public AppTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(CommandFailureTest, ShowsTheErrorBoxesInOrder) {
  GetParam().prepare(folder_);
  std::string listing_before = folder_.Listing();
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              EXPECT_EQ(RunCommand(ui, dialog, GetParam().button, GetParam().boxes.size()),
                        GetParam().boxes);
            });
  // The folder listing is unchanged: a failing command neither adds nor removes files. The
  // directory created by prepare is already in listing_before.
  EXPECT_EQ(folder_.Listing(), listing_before);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace typetest::testing
