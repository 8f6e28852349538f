#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/ui_driver.h"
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

using CommandsTest = AppTest;

// Presses a command button, reads the box it puts up and dismisses it;
// `while_shown` runs while the box is up.
BoxContent RunCommand(UiDriver& ui, HWND dialog, int button,
                      const std::function<void()>& while_shown = [] {}) {
  ui.Click(GetDlgItem(dialog, button));
  HWND box = ui.WaitForDialogOwnedBy(dialog);
  if (box == nullptr) {
    ADD_FAILURE() << "no message box";
    return {};
  }
  BoxContent content = ReadBox(box);
  EXPECT_FALSE(IsWindowEnabled(dialog)) << "the box is modal to the dialog";
  while_shown();
  ui.Click(GetDlgItem(box, IDOK));
  EXPECT_TRUE(ui.WaitUntilGone(box));
  EXPECT_TRUE(IsWindowEnabled(dialog));
  return content;
}

TEST_F(CommandsTest, EnterAtStartCreatesTheQuestionnaireAndSaysDoneWithAnEmptyCaption) {
  folder_.Write("kavtest.dat", kSmallSource);
  RunDriven([&] { return app_.InitInstance(); }, [&](UiDriver& ui) {
    HWND dialog = ui.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    ui.Press(VK_RETURN);
    HWND box = ui.WaitForDialogOwnedBy(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadBox(box), (BoxContent{L"", L"      Готово!", kOkOnly, false}));
    EXPECT_EQ(folder_.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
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

TEST_F(CommandsTest, CreatingWithoutAStatementSourceShowsAnError) {
  RunDriven([&] { return app_.InitInstance(); }, [&](UiDriver& ui) {
    HWND dialog = ui.WaitForMainDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RunCommand(ui, dialog, IDC_CREATE_QUESTIONNAIRE),
              (BoxContent{L"Ошибка", L"Ошибка: плохой исходный файл с вопросами", kOkOnly, false}));
  });
  EXPECT_EQ(folder_.Listing(), "");
}

}  // namespace
}  // namespace typetest::testing
