/*
 * Ties a window object to its handle through a window property, so FromHandle can find the object
 * from any handle and returns null for windows that were never attached. Dispatch looks a message
 * up in the class's maps and hands unhandled commands to the application object. While a handler
 * runs, it keeps a record of whether the handler called Default, and it restores the outer record
 * when calls are nested. CenterWindow measures the window, its monitor's work area and any
 * visible, unminimised owner, then lets CentredOrigin place the window.
 */
#include "app/framework/wnd.h"

#include <utility>

#include "app/framework/centring.h"
#include "app/framework/win_app.h"

namespace {

constexpr wchar_t kObjectProperty[] = L"TypeTest.CWnd";

}  // namespace

CWnd::~CWnd() {
  // Removes the property so that a later message on the handle cannot find a destroyed object.
  if (m_hWnd != nullptr) Detach();
  CWinApp* app = CWinApp::Current();
  // Clears the application's pointer to a main window that no longer exists.
  if (app != nullptr && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  return static_cast<CWnd*>(GetPropW(hWnd, kObjectProperty));
}

void CWnd::Attach(HWND hWnd) {
  m_hWnd = hWnd;
  SetPropW(hWnd, kObjectProperty, this);
}

void CWnd::Detach() {
  RemovePropW(m_hWnd, kObjectProperty);
  m_hWnd = nullptr;
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) {
  if (caption == nullptr) {
    CWinApp* app = CWinApp::Current();
    caption = app != nullptr ? app->m_appName.c_str() : L"";
  }
  return ::MessageBoxW(m_hWnd, text, caption, type);
}

HMENU CWnd::GetSystemMenu(BOOL revert) const { return ::GetSystemMenu(m_hWnd, revert); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
  return reinterpret_cast<HICON>(
      SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }

void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

void CWnd::CenterWindow() {
  RECT window;
  GetWindowRect(m_hWnd, &window);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);

  RECT over = monitor.rcWork;
  HWND owner = GetWindow(m_hWnd, GW_OWNER);
  // A hidden or minimised owner is no place to centre over, so the monitor's work area is used
  // instead.
  if (owner != nullptr && IsWindowVisible(owner) && !::IsIconic(owner)) {
    GetWindowRect(owner, &over);
  }
  SIZE size{window.right - window.left, window.bottom - window.top};
  POINT origin = CentredOrigin(over, size, monitor.rcWork);
  SetWindowPos(m_hWnd, nullptr, origin.x, origin.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const MessageMap* CWnd::ClassMessageMap() {
  static constexpr MessageMapEntry kEntries[] = {
      MessageEntry<&CWnd::OnHelpInfo>(WM_HELP),
  };
  static constexpr MessageMap kMap{&CCmdTarget::ClassMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CWnd::GetMessageMap() const { return ClassMessageMap(); }

void CWnd::Default() {
  // Outside Dispatch there is no message in flight, and the call does nothing.
  if (m_inFlight != nullptr) m_inFlight->left_to_default = true;
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }

void CWnd::OnPaint() { Default(); }

// F1 reaches the focused window as WM_HELP, and a child hands it on to its
// dialog; the dialog turns it into the help command, which the application
// object handles.
BOOL CWnd::OnHelpInfo(HELPINFO*) {
  SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0));
  return TRUE;
}

bool CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const MessageMapEntry* entry = FindEntry(message, wParam);
  if (entry == nullptr) {
    CWinApp* app = CWinApp::Current();
    // Only commands go on to the application object; any other message without an entry returns
    // false and is left to default handling.
    return message == WM_COMMAND && app != nullptr && app->OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
  }
  MessageInFlight flight;
  // Saving the outer record lets a handler send another message to this window, and a Default call
  // made while that message is handled marks only its own record.
  MessageInFlight* outer = std::exchange(m_inFlight, &flight);
  result = entry->call(*this, wParam, lParam);
  m_inFlight = outer;
  return !flight.left_to_default;
}
