/*
 * Ties BeginPaint and EndPaint to the object's lifetime and keeps the window handle so the
 * destructor can end the painting.
 */
#include "app/framework/paint_dc.h"

#include "app/framework/wnd.h"

CPaintDC::CPaintDC(CWnd* window)
    : m_hWnd(window->m_hWnd), m_hDC(BeginPaint(window->m_hWnd, &m_ps)) {}

CPaintDC::~CPaintDC() { EndPaint(m_hWnd, &m_ps); }

BOOL CPaintDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
