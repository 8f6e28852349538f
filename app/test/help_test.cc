/*
 * Checks that F1 asks the help engine for the focused dialog's context topic, in the main dialog
 * and in the About box, and that a help engine that fails to start brings up a message box while
 * the dialog stays open. F1 is typed with SendInput into the foreground window. The driving thread
 * polls help_call_count, and the recorded help_calls are compared only after the dialog has ended.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <thread>
#include <vector>

#include "app/framework/program_path.h"
#include "app/framework/win_app.h"
#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/ui_driver.h"

namespace typetest::testing {
namespace {

using HelpTest = AppTest;

// F1 as the keyboard gives it, into the window that has the focus.
void PressF1(HWND dialog) {
  // SendInput goes to the foreground window, so the dialog is brought forward first.
  SetForegroundWindow(dialog);
  INPUT keys[2] = {};
  keys[0].type = keys[1].type = INPUT_KEYBOARD;
  keys[0].ki.wVk = keys[1].ki.wVk = VK_F1;
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, keys, sizeof(INPUT));
}

// Polls every 10 ms and gives up after 1500 tries, about fifteen seconds.
bool WaitForHelpCalls(const HelpRecordingApp& app, int count) {
  for (int waited = 0; app.help_call_count < count; ++waited) {
    if (waited == 1500) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST_F(HelpTest, F1AsksForTheTopicOfTheFocusedDialogInTheProgramsHelpFile) {
  HWND main_dialog = nullptr;
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              main_dialog = ui.WaitForMainDialog();
              ASSERT_NE(main_dialog, nullptr);
              PressF1(main_dialog);
              ASSERT_TRUE(WaitForHelpCalls(app_, 1));

              // Opens the About box through its system menu command.
              PostMessageW(main_dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
              HWND about = ui.WaitForDialogOwnedBy(main_dialog);
              ASSERT_NE(about, nullptr);
              PressF1(about);
              ASSERT_TRUE(WaitForHelpCalls(app_, 2));
              EXPECT_TRUE(IsWindowVisible(about));
              ui.Press(VK_ESCAPE);
              EXPECT_TRUE(ui.WaitUntilGone(about));
              // Closing the About box enables the main dialog again.
              EXPECT_TRUE(IsWindowEnabled(main_dialog));
            });
  std::wstring help_file = HelpFilePathFor(ProgramPath());
  // Both calls have the main dialog as owner, even the one made from the About box; each topic is
  // kDialogHelpContextBase plus that dialog's resource id.
  EXPECT_EQ(app_.help_calls,
            (std::vector<HelpCall>{
                {main_dialog, help_file, HELP_CONTEXT, kDialogHelpContextBase + IDD_MAIN_DIALOG},
                {main_dialog, help_file, HELP_CONTEXT, kDialogHelpContextBase + IDD_ABOUTBOX}}));
}

TEST_F(HelpTest, AHelpEngineThatDoesNotStartIsReportedAndTheDialogStays) {
  app_.help_engine_starts = FALSE;
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              PressF1(dialog);
              HWND box = ui.WaitForDialogOwnedBy(dialog);
              ASSERT_NE(box, nullptr);
              BoxContent content = ReadBox(box);
              // The caption is the application name derived from the program's path.
              EXPECT_EQ(content.caption, ApplicationNameFor(ProgramPath()));
              EXPECT_EQ(content.text, L"Не удалось запустить справочную систему.");
              ui.Press(VK_RETURN);
              EXPECT_TRUE(ui.WaitUntilGone(box));
              EXPECT_TRUE(IsWindowVisible(dialog));
              EXPECT_TRUE(IsWindowEnabled(dialog));
            });
}

}  // namespace
}  // namespace typetest::testing
