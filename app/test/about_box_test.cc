/*
 * Runs InitInstance under RunDriven while a UiDriver works the dialogs. It checks that the system
 * commands IDM_ABOUTBOX, IDM_ABOUTBOX + 1 and IDM_ABOUTBOX + 15 each open the About box with its
 * expected controls, centred over the main dialog, which stays disabled while the box is open. It
 * also checks that Escape, Enter, the OK button or the close command each return to the main
 * dialog with its place unchanged. Commands just outside that range open nothing.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/ui_driver.h"

namespace typetest::testing {
namespace {

struct AboutRequest {
  std::string name;
  UINT command;
  std::function<void(UiDriver&, HWND box)> close;
};

// Lets the test runner print a case by its name instead of its bytes.
void PrintTo(const AboutRequest& request, std::ostream* out) { *out << request.name; }

const AboutRequest kRequests[] = {
    {"AboutItemThenEscape", IDM_ABOUTBOX, [](UiDriver& ui, HWND) { ui.Press(VK_ESCAPE); }},
    {"Command17ThenEnter", IDM_ABOUTBOX + 1, [](UiDriver& ui, HWND) { ui.Press(VK_RETURN); }},
    {"Command31ThenOk", IDM_ABOUTBOX + 15,
     [](UiDriver& ui, HWND box) { ui.Click(GetDlgItem(box, IDOK)); }},
    {"AboutItemThenCloseBox", IDM_ABOUTBOX,
     [](UiDriver&, HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class AboutBoxTest : public AppTest, public ::testing::WithParamInterface<AboutRequest> {};

void ExpectAboutBoxContent(HWND box) {
  EXPECT_EQ(TextOf(box), L"О программе");
  // The children are walked in z-order: the icon, two texts, then the OK button, so any change to
  // the template's control order breaks these checks.
  HWND icon = GetWindow(box, GW_CHILD);
  EXPECT_EQ(GetWindowLongPtrW(icon, GWL_STYLE) & SS_TYPEMASK, SS_ICON);
  EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0);
  HWND author = GetWindow(icon, GW_HWNDNEXT);
  EXPECT_EQ(TextOf(author), L"Автор:");
  HWND author_line = GetWindow(author, GW_HWNDNEXT);
  EXPECT_EQ(TextOf(author_line), L"Команда TypeTest, 2026");
  HWND ok = GetWindow(author_line, GW_HWNDNEXT);
  EXPECT_EQ(GetDlgCtrlID(ok), IDOK);
  EXPECT_EQ(TextOf(ok), L"OK");
}

TEST_P(AboutBoxTest, OpensCentredOverTheMainDialogAndClosesBackToIt) {
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              RECT main_before;
              GetWindowRect(dialog, &main_before);

              // Posted, not sent, because the About box runs a modal loop and a sent message would
              // not return until the box closed.
              PostMessageW(dialog, WM_SYSCOMMAND, GetParam().command, 0);
              HWND box = ui.WaitForDialogOwnedBy(dialog);
              ASSERT_NE(box, nullptr);
              ExpectAboutBoxContent(box);
              RECT box_rect;
              GetWindowRect(box, &box_rect);
              EXPECT_TRUE(CentredOver(box_rect, main_before));
              // The owner stays disabled for as long as the modal box runs.
              EXPECT_FALSE(IsWindowEnabled(dialog));

              GetParam().close(ui, box);
              EXPECT_TRUE(ui.WaitUntilGone(box));
              EXPECT_TRUE(IsWindowVisible(dialog));
              EXPECT_TRUE(IsWindowEnabled(dialog));
              RECT main_after;
              GetWindowRect(dialog, &main_after);
              // Opening and closing the box must neither move nor resize the main dialog.
              EXPECT_TRUE(EqualRect(&main_before, &main_after));
            });
}

INSTANTIATE_TEST_SUITE_P(AllWays, AboutBoxTest, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return info.param.name; });

using OtherSystemCommandTest = AppTest;

// Sent and not posted: the call comes back only once the command has been
// handled, and an About box would keep it from coming back in time.
TEST_F(OtherSystemCommandTest, CommandsOutsideTheAboutRangeOpenNothing) {
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              // IDM_ABOUTBOX - 1 and IDM_ABOUTBOX + 16 differ from IDM_ABOUTBOX in the bits above
              // the low four, so neither is the About command.
              for (UINT command : {IDM_ABOUTBOX - 1, IDM_ABOUTBOX + 16}) {
                SCOPED_TRACE(command);
                DWORD_PTR ignored;
                // A nonzero return means the command was handled within three seconds rather than
                // held up in a box's modal loop.
                EXPECT_NE(SendMessageTimeoutW(dialog, WM_SYSCOMMAND, command, 0, SMTO_NORMAL, 3000,
                                              &ignored),
                          0);
                EXPECT_TRUE(IsWindowEnabled(dialog));
              }
            });
}

}  // namespace
}  // namespace typetest::testing
