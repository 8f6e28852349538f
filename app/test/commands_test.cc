#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/ui_driver.h"
#include "model/answer_sheet_format.h"
#include "model/cp1251.h"

namespace typetest::testing {
namespace {

const std::string kSmallSource = WithCrLf(Cp1251(
    "; three pairs\n"
    "1. Первое утверждение.\n"
    "2. Второе утверждение.\n"
    "\n"
    "37. Третье\n"
    "38. Четвёртое\n"
    "\n"
    "73. Пятое\n"
    "74. Шестое\n").str());

const std::vector<int> kOkOnly = {IDOK};

BoxContent Box(std::wstring caption, std::wstring text) {
  return {std::move(caption), std::move(text), kOkOnly, false};
}

// The worked example: 12, 5, 9 and 18 first-pole statements chosen in the
// four dichotomies.
constexpr std::array<int, 4> kWorkedExampleChoices = {12, 5, 9, 18};
constexpr wchar_t kWorkedExampleResult[] =
    L"Соционический тип:\n\n"
    L" Рациональность: 67%\n"
    L" Этика: 72%\n"
    L" Сенсорика: 50%\n"
    L" Экстраверсия: 100%\n"
    L"\n"
    L"Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст (Мейтран): 72%";

// An answer sheet with its code file: the statements in code order, pair by
// pair, each pair an odd (first-pole) code and the even one after it. In
// dichotomy d the first `first_pole_choices[d]` pairs keep the first
// statement's asterisk, the others the second's; a sheet nobody has filled
// in yet keeps both.
void WriteAnswerFiles(const ScratchFolder& folder, const std::array<int, 4>* first_pole_choices) {
  std::string sheet(AnswerSheetHeader());
  std::string codes;
  for (int code = 1; code <= kSheetStatementCount; ++code) {
    int pair_in_dichotomy = ((code - 1) % 36) / 2;
    bool first_of_pair = code % 2 == 1;
    bool kept = first_pole_choices == nullptr ||
                (pair_in_dichotomy < (*first_pole_choices)[(code - 1) / 36]) == first_of_pair;
    std::string text = Cp1251("Утверждение ").str() + std::to_string(code);
    sheet += (kept ? "* " : "  ") + text + "\n" + (first_of_pair ? "" : "\n");
    codes += std::string{static_cast<char>(code), 0, 0, 0};
  }
  folder.Write("kavopros.txt", WithCrLf(sheet));
  folder.Write("kavopros.bin", codes);
}

// Presses a command button and reads and dismisses the boxes it puts up,
// one after the other, as many as are expected.
std::vector<BoxContent> RunCommand(UiDriver& ui, HWND dialog, int button, std::size_t boxes) {
  std::vector<BoxContent> shown;
  ui.Click(GetDlgItem(dialog, button));
  while (shown.size() < boxes) {
    HWND box = ui.WaitForDialogOwnedBy(dialog);
    if (box == nullptr) break;
    shown.push_back(ReadBox(box));
    EXPECT_FALSE(IsWindowEnabled(dialog)) << "a box is modal to the dialog";
    ui.Press(VK_RETURN);
    EXPECT_TRUE(ui.WaitUntilGone(box));
  }
  EXPECT_TRUE(ui.WaitUntilFocusOn(GetDlgItem(dialog, button))) << "the dialog is back";
  return shown;
}

using CommandsTest = AppTest;

TEST_F(CommandsTest, EnterAtStartCreatesTheQuestionnaireAndSaysDoneWithAnEmptyCaption) {
  folder_.Write("kavtest.dat", kSmallSource);
  RunDriven([&] { return app_.InitInstance(); }, [&](UiDriver& ui) {
    HWND dialog = ui.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    ui.Press(VK_RETURN);
    HWND box = ui.WaitForDialogOwnedBy(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadBox(box), Box(L"", L"      Готово!"));
    EXPECT_EQ(folder_.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ")
        << "all three files are complete before the box";
    EXPECT_EQ(folder_.Read("kavopros.bin").value_or("").size(), 6u * 4u);
    ui.Press(VK_RETURN);
    EXPECT_TRUE(ui.WaitUntilGone(box));
  });
  std::string sheet = folder_.Read("kavopros.txt").value_or("");
  for (std::string pair : {Cp1251("* Первое утверждение.\r\n* Второе утверждение.\r\n").str(),
                           Cp1251("* Третье\r\n* Четвёртое\r\n").str(),
                           Cp1251("* Пятое\r\n* Шестое\r\n").str()}) {
    EXPECT_NE(sheet.find(pair), std::string::npos) << Cp1251ToUtf8(pair);
  }
}

TEST_F(CommandsTest, DeterminingAFilledSheetShowsTheResultAndWritesIt) {
  WriteAnswerFiles(folder_, &kWorkedExampleChoices);
  RunDriven([&] { return app_.InitInstance(); }, [&](UiDriver& ui) {
    HWND dialog = ui.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RunCommand(ui, dialog, IDC_DETERMINE_TYPE, 1),
              std::vector<BoxContent>{Box(L"Соционический тип", kWorkedExampleResult)});
  });
  EXPECT_EQ(folder_.Read("kavresult.txt"),
            Cp1251("Соционический тип:\n\n"
                   " Рациональность: 67%\n"
                   " Этика: 72%\n"
                   " Сенсорика: 50%\n"
                   " Экстраверсия: 100%\n"
                   "\n"
                   "Этико-сенсорный экстраверт (ЭСЭ) - Энтузиаст (Мейтран): 72%")
                .str());
}

struct Failure {
  std::string name;
  std::function<void(const ScratchFolder&)> prepare;
  int button;
  std::vector<BoxContent> boxes;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

const Failure kFailures[] = {
    {"CreatingWithoutAStatementSource", [](const ScratchFolder&) {}, IDC_CREATE_QUESTIONNAIRE,
     {Box(L"Ошибка", L"Ошибка: плохой исходный файл с вопросами")}},
    {"DeterminingWithoutAnswerFiles", [](const ScratchFolder&) {}, IDC_DETERMINE_TYPE,
     {Box(L"Ошибка", L"Ошибка: плохой файл с ответами")}},
    {"DeterminingASheetNobodyFilledIn",
     [](const ScratchFolder& folder) { WriteAnswerFiles(folder, nullptr); }, IDC_DETERMINE_TYPE,
     {Box(L"Ошибка", L"Ошибка: неверно заполнен опросник")}},
    {"ResultFileCannotBeCreated",
     [](const ScratchFolder& folder) {
       WriteAnswerFiles(folder, &kWorkedExampleChoices);
       std::filesystem::create_directory(folder / "kavresult.txt");
     },
     IDC_DETERMINE_TYPE,
     {Box(L"Ошибка", L"Ошибка: не могу создать файл с результатом"),
      Box(L"Соционический тип", kWorkedExampleResult)}},
};

class CommandFailureTest : public AppTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(CommandFailureTest, ShowsTheErrorBoxesInOrder) {
  GetParam().prepare(folder_);
  std::string listing_before = folder_.Listing();
  RunDriven([&] { return app_.InitInstance(); }, [&](UiDriver& ui) {
    HWND dialog = ui.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RunCommand(ui, dialog, GetParam().button, GetParam().boxes.size()),
              GetParam().boxes);
  });
  EXPECT_EQ(folder_.Listing(), listing_before);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace typetest::testing
