// Drives the windows of a user-interface thread from a second thread, the
// way a person at the keyboard would, and reads what that person would see.
#pragma once

#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace typetest::testing {

// What a message box shows.
struct BoxContent {
  std::wstring caption;
  std::wstring text;
  std::vector<int> buttons;  // numbers of the visible push buttons
  bool shows_icon = false;
  bool operator==(const BoxContent&) const = default;
};

void PrintTo(const BoxContent& box, std::ostream* out);

class UiDriver {
 public:
  explicit UiDriver(DWORD ui_thread) : ui_thread_(ui_thread) {}

  // The visible dialog of the thread that has no owner; null after the
  // timeout.
  HWND WaitForMainDialog() const;
  // A visible dialog owned by `owner`; null after the timeout.
  HWND WaitForDialogOwnedBy(HWND owner) const;
  bool WaitUntilGone(HWND window) const;
  bool WaitUntilFocusOn(HWND control) const;

  // The control with the keyboard focus.
  HWND Focus() const;
  // A key pressed while the focused control has the focus.
  void Press(UINT virtual_key) const;
  void Click(HWND button) const;

  // Cancels every dialog and box still open, innermost first, so that the
  // user-interface thread gets back from its modal loops.
  void CloseEverything() const;

 private:
  std::vector<HWND> VisibleDialogs() const;

  DWORD ui_thread_;
};

std::wstring TextOf(HWND window);
BoxContent ReadBox(HWND box);
// The control's rectangle in the client coordinates of its dialog.
RECT RectInDialog(HWND control);
// A rectangle given in dialog units, in pixels of `dialog`.
RECT DialogUnitsToPixels(HWND dialog, int x, int y, int width, int height);
// Whether the centres of two rectangles lie within a pixel of each other.
bool CentredOver(const RECT& inner, const RECT& outer);

// Runs `ui` on this thread, which then owns every window `ui` creates,
// while `drive` works on those windows from a second thread. Whatever is
// still open when `drive` returns is cancelled, so `ui` always returns.
template <class Ui>
auto RunDriven(Ui ui, const std::function<void(UiDriver&)>& drive) {
  UiDriver driver(GetCurrentThreadId());
  std::thread driving([&] {
    drive(driver);
    driver.CloseEverything();
  });
  auto result = ui();
  driving.join();
  return result;
}

}  // namespace typetest::testing
