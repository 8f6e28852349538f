#include "app/type_test_app.h"

#include "app/type_test_dlg.h"

CTypeTestApp::CTypeTestApp() : CWinApp(nullptr) {}

const MessageMap* CTypeTestApp::ClassMessageMap() {
  static constexpr MessageMapEntry kEntries[] = {
      CommandEntry<&CWinApp::OnHelp>(ID_HELP),
  };
  static constexpr MessageMap kMap{&CWinApp::ClassMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CTypeTestApp::GetMessageMap() const { return ClassMessageMap(); }

// The dialog's result is not looked at: however it ends, the program ends.
BOOL CTypeTestApp::InitInstance() {
  Enable3dControlsStatic();
  CTypeTestDlg dialog;
  m_pMainWnd = &dialog;
  dialog.DoModal();
  return FALSE;
}
