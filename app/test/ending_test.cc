/*
 * Checks that each way of closing the main dialog ends DoModal with the expected result and writes
 * no file, and that InitInstance returns FALSE once its dialog has ended. Each Ending pairs an
 * action, run on the driving thread, with the result DoModal should return. Tab, Escape, Enter and
 * clicks go through UiDriver; the close box, Alt+F4 and the OK command are posted as messages.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/ui_driver.h"
#include "app/type_test_dlg.h"

namespace typetest::testing {
namespace {

struct Ending {
  std::string how;
  std::function<void(UiDriver&, HWND dialog)> act;
  INT_PTR result;
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.how; }

// Tabs until the control has the focus, checking that each press lands on the next tab stop after
// the one before. A failed ASSERT returns from TabTo only.
void TabTo(UiDriver& ui, HWND dialog, int id) {
  while (ui.Focus() != GetDlgItem(dialog, id)) {
    HWND before = ui.Focus();
    ui.Press(VK_TAB);
    ASSERT_TRUE(ui.WaitUntilFocusOn(GetNextDlgTabItem(dialog, before, FALSE)));
  }
}

const Ending kEndings[] = {
    {"EscapeAtStart", [](UiDriver& ui, HWND) { ui.Press(VK_ESCAPE); }, IDCANCEL},
    {"EscapeOnTheSecondButton",
     [](UiDriver& ui, HWND dialog) {
       TabTo(ui, dialog, IDC_DETERMINE_TYPE);
       ui.Press(VK_ESCAPE);
     },
     IDCANCEL},
    {"ExitButton", [](UiDriver& ui, HWND dialog) { ui.Click(GetDlgItem(dialog, IDCANCEL)); },
     IDCANCEL},
    {"TabTabEnter",
     [](UiDriver& ui, HWND dialog) {
       TabTo(ui, dialog, IDCANCEL);
       ui.Press(VK_RETURN);
     },
     IDCANCEL},
    {"CloseBox", [](UiDriver&, HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
     IDCANCEL},
    {"AltF4",
     [](UiDriver& ui, HWND) { PostMessageW(ui.Focus(), WM_SYSKEYDOWN, VK_F4, (1 << 29) | 1); },
     IDCANCEL},
    {"CommandOk",
     [](UiDriver&, HWND dialog) { PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, 0), 0); },
     IDOK},
};

class EndingTest : public AppTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, EndsTheModalLoopAndWritesNothing) {
  INT_PTR result = RunDriven(
      [&] {
        CTypeTestDlg dialog;
        app_.m_pMainWnd = &dialog;
        return dialog.DoModal();
      },
      [&](UiDriver& ui) {
        HWND dialog = ui.WaitForMainDialog();
        ASSERT_NE(dialog, nullptr);
        GetParam().act(ui, dialog);
        EXPECT_TRUE(ui.WaitUntilGone(dialog));
      });
  EXPECT_EQ(result, GetParam().result);
  // An empty listing: closing by any way writes nothing.
  EXPECT_EQ(folder_.Listing(), "");
}

INSTANTIATE_TEST_SUITE_P(AllWays, EndingTest, ::testing::ValuesIn(kEndings),
                         [](const auto& info) { return info.param.how; });

using ProgramRunTest = AppTest;

TEST_F(ProgramRunTest, InitInstanceRunsTheDialogAndSaysThereIsNothingMoreToRun) {
  BOOL goes_on = RunDriven([&] { return app_.InitInstance(); },
                           [&](UiDriver& ui) {
                             HWND dialog = ui.WaitForMainDialog();
                             ASSERT_NE(dialog, nullptr);
                             ui.Press(VK_ESCAPE);
                             EXPECT_TRUE(ui.WaitUntilGone(dialog));
                           });
  // FALSE from InitInstance means the program has nothing more to run; m_pMainWnd is null again
  // once the dialog has ended.
  EXPECT_FALSE(goes_on);
  EXPECT_EQ(app_.m_pMainWnd, nullptr);
  EXPECT_EQ(folder_.Listing(), "");
}

}  // namespace
}  // namespace typetest::testing
