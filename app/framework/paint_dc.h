// Painting a window in answer to WM_PAINT: begins on construction, ends on
// destruction.
#pragma once

#include <windows.h>

class CWnd;

class CPaintDC {
 public:
  explicit CPaintDC(CWnd* window);
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  ~CPaintDC();

  HDC GetSafeHdc() const { return m_hDC; }
  BOOL DrawIcon(int x, int y, HICON icon);

  PAINTSTRUCT m_ps{};

 private:
  HWND m_hWnd;
  HDC m_hDC;
};
