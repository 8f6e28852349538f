/*
 * Checks the main dialog as it runs in-process. RunDriven runs the application's InitInstance, and
 * with it the modal dialog, on the test thread, while a UiDriver on a second thread waits for the
 * dialog, reads its windows and presses keys. Each test covers one visible trait: the caption, the
 * controls compared with the compiled template, the window styles and centring, the tab order, the
 * system menu's About item, and the icons. When the driving lambda returns, RunDriven cancels
 * whatever is still open, so InitInstance returns and the test ends even after a failed assertion.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "app/resource.h"
#include "app/test/app_fixture.h"
#include "app/test/dialog_template.h"
#include "app/test/ui_driver.h"

namespace typetest::testing {
namespace {

using MainDialogTest = AppTest;

// The dialog's controls are the template's (resources_test.cc holds the
// template itself), in its order, at its places and with its tab stops,
// groups and line breaking.
void ExpectButtonsAsInTemplate(HWND dialog) {
  // Only these bits are compared, so the rest of each control's style may differ between the
  // template and the live window without failing.
  constexpr DWORD kCheckedStyles = WS_TABSTOP | WS_GROUP | BS_MULTILINE;
  const DialogTemplate main = ReadDialogTemplate(GetModuleHandleW(nullptr), IDD_MAIN_DIALOG);
  // Children are walked in z-order from the first, and the test expects that order to match the
  // template's order of controls.
  HWND child = GetWindow(dialog, GW_CHILD);
  for (const TemplateControl& expected : main.controls) {
    SCOPED_TRACE(expected.id);
    // An ASSERT here returns only from this helper, so a missing control stops the comparison
    // while the calling test goes on.
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetDlgCtrlID(child), expected.id);
    EXPECT_EQ(TextOf(child), expected.text);
    // The template gives left, top, width and height in dialog units, and converting them with the
    // live dialog's font gives the pixels the control should occupy.
    RECT pixels = DialogUnitsToPixels(dialog, expected.units.left, expected.units.top,
                                      expected.units.right, expected.units.bottom);
    RECT actual = RectInDialog(child);
    EXPECT_EQ(actual.left, pixels.left);
    EXPECT_EQ(actual.top, pixels.top);
    EXPECT_EQ(actual.right, pixels.right);
    EXPECT_EQ(actual.bottom, pixels.bottom);
    auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    EXPECT_EQ(style & kCheckedStyles, expected.style & kCheckedStyles);
    child = GetWindow(child, GW_HWNDNEXT);
  }
  // After the last template control the walk must reach the end of the child list, so any further
  // window fails here.
  EXPECT_EQ(child, nullptr) << "a control the template does not have";
}

TEST_F(MainDialogTest, ShowsItsCaptionAndButtonsCentredOnTheScreen) {
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              EXPECT_EQ(TextOf(dialog), L"Определение соционического типа по тесту Р. Мойстера");
              ExpectButtonsAsInTemplate(dialog);

              LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
              EXPECT_TRUE(style & WS_SYSMENU);
              EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
              EXPECT_TRUE(GetWindowLongPtrW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW);

              RECT window;
              GetWindowRect(dialog, &window);
              RECT work_area;
              // Centring is checked against the work area, the screen without the taskbar, not
              // against the full screen.
              SystemParametersInfoW(SPI_GETWORKAREA, 0, &work_area, 0);
              // CentredOver lets the sums of opposite edges differ by at most 2. For example, a
              // window from 100 to 300 (sum 400) over a work area from 0 to 398 (sum 398) passes.
              EXPECT_TRUE(CentredOver(window, work_area));
            });
}

TEST_F(MainDialogTest, TabMovesTheFocusThroughTheButtonsInOrder) {
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              // The first button has the focus when the dialog opens, and listing it again at the
              // end checks that Tab from Cancel wraps back to it.
              for (int id : {IDC_CREATE_QUESTIONNAIRE, IDC_DETERMINE_TYPE, IDCANCEL,
                             IDC_CREATE_QUESTIONNAIRE}) {
                SCOPED_TRACE(id);
                // Each step waits for the focus instead of reading it once, because the posted Tab
                // is handled asynchronously on the dialog's thread.
                EXPECT_TRUE(ui.WaitUntilFocusOn(GetDlgItem(dialog, id)));
                ui.Press(VK_TAB);
              }
            });
}

TEST_F(MainDialogTest, SystemMenuEndsWithTheAboutItem) {
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              // FALSE returns the menu the window actually uses, which OnInitDialog appended to,
              // instead of resetting it.
              HMENU menu = GetSystemMenu(dialog, FALSE);
              int count = GetMenuItemCount(menu);
              // With at least two items, the separator and About indices computed from the count
              // are valid.
              ASSERT_GE(count, 2);

              MENUITEMINFOW separator{};
              separator.cbSize = sizeof separator;
              separator.fMask = MIIM_FTYPE;
              GetMenuItemInfoW(menu, count - 2, TRUE, &separator);
              EXPECT_TRUE(separator.fType & MFT_SEPARATOR);

              wchar_t text[64] = {};
              MENUITEMINFOW about{};
              about.cbSize = sizeof about;
              about.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING;
              about.dwTypeData = text;
              // cch gives the buffer size in characters, which leaves room for the item text and
              // its terminator.
              about.cch = 64;
              GetMenuItemInfoW(menu, count - 1, TRUE, &about);
              // MFT_STRING is zero, so equality means the item carries no other type flag, such as
              // a separator.
              EXPECT_EQ(about.fType, MFT_STRING);
              EXPECT_EQ(about.wID, UINT{IDM_ABOUTBOX});
              EXPECT_EQ(std::wstring(text), L"&О программе...");
            });
}

TEST_F(MainDialogTest, WindowAndDragCursorShowTheProgramIcon) {
  RunDriven([&] { return app_.InitInstance(); },
            [&](UiDriver& ui) {
              HWND dialog = ui.WaitForMainDialog();
              ASSERT_NE(dialog, nullptr);
              // Both sizes are expected to be the same handle, since the dialog sets one icon for
              // both.
              auto big = reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0));
              auto small = reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0));
              EXPECT_NE(big, nullptr);
              EXPECT_EQ(small, big);
              // Dragging the minimised window sends WM_QUERYDRAGICON, which should answer with the
              // same icon.
              EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dialog, WM_QUERYDRAGICON, 0, 0)), big);

              ICONINFO info{};
              // GetIconInfo creates the mask and colour bitmaps, which the test must delete
              // afterwards.
              ASSERT_TRUE(GetIconInfo(big, &info));
              BITMAP mask{};
              GetObjectW(info.hbmMask, sizeof mask, &mask);
              // A mask as wide as SM_CXICON shows that the icon was loaded at the system's
              // large-icon size.
              EXPECT_EQ(mask.bmWidth, GetSystemMetrics(SM_CXICON));
              DeleteObject(info.hbmMask);
              // A monochrome icon has no colour bitmap, hence the null check.
              if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
            });
}

}  // namespace
}  // namespace typetest::testing
