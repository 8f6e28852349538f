#include "app/answer_app.h"

#include <commctrl.h>

#include "app/answer_dlg.h"

CAnswerApp::CAnswerApp() : CWinApp(L"Ответы на опросник") {}

// The progress bar is a common control, registered before the window that
// holds it is made.
BOOL CAnswerApp::InitInstance() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
  CAnswerDlg window;
  m_pMainWnd = &window;
  window.DoModal();
  return FALSE;
}
