// A window object: a C++ object attached to a window handle, with the
// window operations the program uses and message dispatch through the
// message maps.
#pragma once

#include <windows.h>

#include "app/framework/cmd_target.h"

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  ~CWnd() override;

  // The object attached to a window, or null for a window of someone else's.
  static CWnd* FromHandle(HWND hWnd);

  // A modal message box owned by this window; a null caption shows the
  // application's name.
  int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);
  HMENU GetSystemMenu(BOOL revert) const;
  HICON SetIcon(HICON icon, BOOL big);
  BOOL IsIconic() const;
  void GetClientRect(LPRECT rect) const;
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Centres the window over its owner, or on the screen when it has none.
  void CenterWindow();

  // What the help engine is asked for when this window has the focus.
  virtual DWORD_PTR GetHelpContext() const { return 0; }

  HWND m_hWnd = nullptr;

 protected:
  static const MessageMap* ClassMessageMap();
  const MessageMap* GetMessageMap() const override;

  // Leaves the message being handled to the system's default handling once
  // the handler returns.
  void Default();

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  BOOL OnHelpInfo(HELPINFO* info);

  void Attach(HWND hWnd);
  void Detach();

  // Finds the message's handler in the maps (a command not handled there
  // goes on to the application object) and runs it. False when nothing
  // handled the message or the handler left it to the default handling.
  bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  struct MessageInFlight {
    bool left_to_default = false;
  };
  MessageInFlight* m_inFlight = nullptr;
};
