/*
 * Lets tests find and operate the dialogs of another thread, possibly in another process, by
 * polling. Every wait goes through WaitUntil, which re-checks a condition every 10 ms until it
 * holds or kPatience runs out. Dialog lookups enumerate the UI thread's top-level windows and keep
 * the visible ones whose class is the dialog class. Input is posted, so the driving thread does
 * not wait for the UI thread while it sits in a modal loop.
 */
#include "app/test/ui_driver.h"

#include <chrono>
#include <string>
#include <thread>

namespace typetest::testing {
namespace {

using namespace std::chrono_literals;

// Generous: Wine is slow to start its first window when tests run in
// parallel.
constexpr auto kPatience = 15s;

template <class Condition>
bool WaitUntil(Condition condition) {
  // A condition that becomes true is noticed at most about 10 ms late; after the deadline the
  // result is false.
  auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

bool IsDialog(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  // Dialogs and message boxes share this system class name, so both match.
  return std::wstring_view(name) == L"#32770";
}

BOOL CALLBACK CollectVisibleDialog(HWND window, LPARAM found) {
  if (IsWindowVisible(window) && IsDialog(window)) {
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
  }
  // Returning TRUE keeps the enumeration going over all the thread's windows.
  return TRUE;
}

// With several matches the first in enumeration order wins, and a null owner picks the unowned
// main dialog.
HWND FindDialog(const std::vector<HWND>& dialogs, HWND owner) {
  for (HWND dialog : dialogs) {
    if (GetWindow(dialog, GW_OWNER) == owner) return dialog;
  }
  return nullptr;
}

}  // namespace

std::vector<HWND> UiDriver::VisibleDialogs() const {
  std::vector<HWND> found;
  // Only top-level windows of the thread are enumerated, so controls never appear here.
  EnumThreadWindows(ui_thread_, &CollectVisibleDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND UiDriver::WaitForMainDialog() const { return WaitForDialogOwnedBy(nullptr); }

HWND UiDriver::WaitForDialogOwnedBy(HWND owner) const {
  HWND dialog = nullptr;
  // The assignment inside the condition keeps the window found; on timeout it stays null.
  WaitUntil([&] { return (dialog = FindDialog(VisibleDialogs(), owner)) != nullptr; });
  return dialog;
}

bool UiDriver::WaitUntilGone(HWND window) const {
  // A window that was destroyed and one that is only hidden both count as gone.
  return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

bool UiDriver::WaitUntilFocusOn(HWND control) const {
  return WaitUntil([&] { return Focus() == control; });
}

HWND UiDriver::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // GetGUIThreadInfo reads another thread's focus. If the call fails, hwndFocus stays null from
  // the zeroed struct.
  GetGUIThreadInfo(ui_thread_, &info);
  return info.hwndFocus;
}

void UiDriver::Press(UINT virtual_key) const {
  HWND focus = Focus();
  // An lParam of 1 is a repeat count of one, and the key-up value also sets the previous-state and
  // transition bits, as a real key release does.
  PostMessageW(focus, WM_KEYDOWN, virtual_key, 1);
  PostMessageW(focus, WM_KEYUP, virtual_key, 0xC0000001);
}

void UiDriver::Click(HWND button) const { PostMessageW(button, BM_CLICK, 0, 0); }

void UiDriver::CloseEverything() const {
  WaitUntil([&] {
    std::vector<HWND> open = VisibleDialogs();
    for (HWND dialog : open) PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    // The pause lets the posted cancels take effect before the next round looks again. WaitUntil's
    // result is ignored, so anything still open at the timeout stays open.
    if (!open.empty()) std::this_thread::sleep_for(100ms);
    return open.empty();
  });
}

std::wstring TextOf(HWND window) {
  // The length may exceed what is copied, so the buffer has room for the terminator and is then
  // cut to the count actually returned.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

BoxContent ReadBox(HWND box) {
  // A message box shows its text in the static control numbered 0xFFFF.
  BoxContent content{TextOf(box), TextOf(GetDlgItem(box, 0xFFFF)), {}};
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    std::wstring_view kind(name);
    // Only visible buttons are listed, by control id, in child order.
    if (kind == L"Button") content.buttons.push_back(GetDlgCtrlID(child));
    // An icon counts only when a static control has the icon style and actually holds an icon
    // handle.
    if (kind == L"Static" && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0) {
      content.shows_icon = true;
    }
  }
  return content;
}

void PrintTo(const BoxContent& box, std::ostream* out) {
  auto utf8 = [](const std::wstring& text) {
    // With -1 as the length the size includes the terminator, which pop_back removes, so an empty
    // text gives an empty string.
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1,
                                                                   nullptr, 0, nullptr, nullptr)),
                      '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, nullptr);
    bytes.pop_back();
    return bytes;
  };
  *out << "caption \"" << utf8(box.caption) << "\", text \"" << utf8(box.text) << "\", buttons";
  for (int button : box.buttons) *out << ' ' << button;
  *out << (box.shows_icon ? ", an icon" : ", no icon");
}

RECT RectInDialog(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // The RECT's two POINTs are mapped from screen coordinates to the parent's client coordinates.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT DialogUnitsToPixels(HWND dialog, int x, int y, int width, int height) {
  // Width and height become right and bottom before MapDialogRect scales all four values by the
  // dialog's font.
  RECT rect{x, y, x + width, y + height};
  MapDialogRect(dialog, &rect);
  return rect;
}

bool CentredOver(const RECT& inner, const RECT& outer) {
  // Sums of opposite edges are twice the centres, so a difference of at most 2 means the centres
  // lie within one pixel, with no rounding from halving.
  return std::abs((inner.left + inner.right) - (outer.left + outer.right)) <= 2 &&
         std::abs((inner.top + inner.bottom) - (outer.top + outer.bottom)) <= 2;
}

}  // namespace typetest::testing
