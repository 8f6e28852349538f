/*
 * Runs the built program as a separate process in a scratch folder that holds a two-statement
 * source. A UiDriver attached to the process's main thread drives the program's dialogs, and the
 * test then checks that the program exits with code 0 and leaves the expected files.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/framework/program_path.h"
#include "app/test/ui_driver.h"
#include "model/cp1251.h"
#include "testing/scratch_folder.h"

namespace typetest::testing {
namespace {

// Two numbered statements, encoded in code page 1251 with CRLF line ends, written as the source
// file the program reads.
const std::string kSmallSource = WithCrLf(Cp1251("1. Первое утверждение.\n"
                                                 "2. Второе утверждение.\n")
                                              .str());

std::wstring TypeTestExe() {
  std::wstring path = ProgramPath();
  // The program is looked for beside the test binary. With no separator, find_last_of gives npos,
  // npos + 1 wraps to 0, and the bare name is used.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"TypeTest.exe";
}

// The real program, started as a user starts it, in a folder with a
// statement source: the command's box shows, and closing the dialog ends
// the process, which leaves only the questionnaire behind.
TEST(TypeTestProgramTest, RunsTheDialogAndEndsWithIt) {
  ScratchFolder folder;
  folder.Write("kavtest.dat", kSmallSource);
  std::wstring exe = TypeTestExe();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                             folder.path().wstring().c_str(), &startup, &process));
  // Only the process handle is needed later, so the thread handle is closed at once.
  CloseHandle(process.hThread);

  UiDriver ui(process.dwThreadId);
  HWND dialog = ui.WaitForMainDialog();
  EXPECT_NE(dialog, nullptr);
  if (dialog != nullptr) {
    EXPECT_EQ(TextOf(dialog), L"Определение соционического типа по тесту Р. Мойстера");
    ui.Press(VK_RETURN);
    HWND box = ui.WaitForDialogOwnedBy(dialog);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), L"      Готово!");
    ui.Press(VK_RETURN);
    EXPECT_TRUE(ui.WaitUntilGone(box));
    PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  // The process gets 15 seconds to end after the close; if it is still running it is killed, so
  // the test cannot hang.
  bool ended = WaitForSingleObject(process.hProcess, 15000) == WAIT_OBJECT_0;
  EXPECT_TRUE(ended);
  if (!ended) TerminateProcess(process.hProcess, 1);
  // The code starts at 1 so that an exit code that could not be read counts as a failure.
  DWORD exit_code = 1;
  GetExitCodeProcess(process.hProcess, &exit_code);
  EXPECT_EQ(exit_code, 0u);
  CloseHandle(process.hProcess);
  EXPECT_EQ(folder.Listing(), "kavopros.bin kavopros.txt kavopros_h.txt kavtest.dat ");
}

}  // namespace
}  // namespace typetest::testing
