#include "app/framework/dialog.h"

#include "app/framework/win_app.h"

namespace {

// The messages whose result a dialog procedure returns itself instead of
// leaving it in DWLP_MSGRESULT.
bool ResultIsReturnedDirectly(UINT message) {
  switch (message) {
    case WM_CHARTOITEM:
    case WM_COMPAREITEM:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_INITDIALOG:
    case WM_QUERYDRAGICON:
    case WM_VKEYTOITEM:
      return true;
    default:
      return false;
  }
}

// A template that places its dialog itself leaves it where it is.
bool PlacesItself(HWND dialog) {
  LONG_PTR style = GetWindowLongPtrW(dialog, GWL_STYLE);
  return (style & (DS_CENTER | DS_CENTERMOUSE | DS_ABSALIGN)) != 0;
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

INT_PTR CDialog::DoModal() {
  return DialogBoxParamW(ResourceInstance(), MAKEINTRESOURCEW(m_nIDTemplate), OwnerForModalRun(),
                         &CDialog::DialogProcedure, reinterpret_cast<LPARAM>(this));
}

// Without a parent of its own a dialog belongs to the main window, unless it
// is the main window.
HWND CDialog::OwnerForModalRun() const {
  if (m_pParentWnd != nullptr) return m_pParentWnd->m_hWnd;
  CWinApp* app = CWinApp::Current();
  if (app == nullptr || app->m_pMainWnd == nullptr || app->m_pMainWnd == this) return nullptr;
  return app->m_pMainWnd->m_hWnd;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange{this, saveAndValidate};
  DoDataExchange(&exchange);
  return TRUE;
}

DWORD_PTR CDialog::GetHelpContext() const { return kDialogHelpContextBase + m_nIDTemplate; }

const MessageMap* CDialog::ClassMessageMap() {
  static constexpr MessageMapEntry kEntries[] = {
      CommandEntry<&CDialog::OnOK>(IDOK),
      CommandEntry<&CDialog::OnCancel>(IDCANCEL),
  };
  static constexpr MessageMap kMap{&CWnd::ClassMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CDialog::GetMessageMap() const { return ClassMessageMap(); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  if (!PlacesItself(m_hWnd)) CenterWindow();
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

INT_PTR CALLBACK CDialog::DialogProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    auto* dialog = reinterpret_cast<CDialog*>(lParam);
    dialog->Attach(hWnd);
    if (!dialog->OnInitDialog()) return FALSE;
    dialog->FocusFirstTabStop();
    return FALSE;
  }
  auto* dialog = static_cast<CDialog*>(FromHandle(hWnd));
  if (dialog == nullptr) return FALSE;
  if (message == WM_NCDESTROY) {
    dialog->Detach();
    return FALSE;
  }
  return dialog->HandleDialogMessage(message, wParam, lParam);
}

// Moves the focus the way Tab does, which also makes a focused push button
// the default one, so that Enter chooses it from the start. Left to itself,
// the dialog manager would set the focus without that.
void CDialog::FocusFirstTabStop() {
  HWND first = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
  if (first != nullptr) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
}

INT_PTR CDialog::HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!Dispatch(message, wParam, lParam, result)) return FALSE;
  if (ResultIsReturnedDirectly(message)) return result;
  SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
  return TRUE;
}
