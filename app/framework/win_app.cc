/*
 * Keeps the current application object in a static pointer that the constructor sets and the
 * destructor clears only while it still points at that object; ResourceInstance and the dialogs
 * reach the object through it. The constructor derives the name and help file from the program's
 * path. OnHelp asks the focused top-level window for a help context and calls the help engine,
 * showing a message box if that fails.
 */
#include "app/framework/win_app.h"

#include "app/framework/program_path.h"
#include "app/framework/wnd.h"

CWinApp* CWinApp::s_current = nullptr;

namespace {

constexpr wchar_t kHelpEngineFailed[] = L"Не удалось запустить справочную систему.";

// The window object of the top-level window that holds the keyboard focus,
// or of the active window when nothing has the focus.
CWnd* FocusedTopLevelWindow() {
  HWND focus = GetFocus();
  if (focus == nullptr) focus = GetActiveWindow();
  if (focus == nullptr) return nullptr;
  // GA_ROOT climbs from a focused control up to its dialog, whose object gives the help context.
  return CWnd::FromHandle(GetAncestor(focus, GA_ROOT));
}

}  // namespace

CWinApp::CWinApp(LPCWSTR appName) : m_hInstance(GetModuleHandleW(nullptr)) {
  std::wstring program = ProgramPath();
  m_appName = appName != nullptr ? appName : ApplicationNameFor(program);
  m_helpFilePath = HelpFilePathFor(program);
  s_current = this;
}

CWinApp::~CWinApp() {
  if (s_current == this) s_current = nullptr;
}

CWinApp* CWinApp::Current() { return s_current; }

BOOL CWinApp::InitInstance() { return FALSE; }

int CWinApp::ExitInstance() { return 0; }

HICON CWinApp::LoadIcon(UINT id) const { return ::LoadIconW(m_hInstance, MAKEINTRESOURCEW(id)); }

void CWinApp::OnHelp() {
  HWND owner = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
  CWnd* focused = FocusedTopLevelWindow();
  DWORD_PTR context = focused != nullptr ? focused->GetHelpContext() : 0;
  // A context of 0, from a window without a topic or from no focused window at all, opens the help
  // file's finder instead.
  UINT command = context != 0 ? HELP_CONTEXT : HELP_FINDER;
  if (!CallHelpEngine(owner, m_helpFilePath.c_str(), command, context)) {
    ::MessageBoxW(owner, kHelpEngineFailed, m_appName.c_str(), MB_OK | MB_ICONEXCLAMATION);
  }
}

BOOL CWinApp::CallHelpEngine(HWND owner, LPCWSTR helpFile, UINT command, ULONG_PTR data) {
  return ::WinHelpW(owner, helpFile, command, data);
}

HINSTANCE ResourceInstance() {
  CWinApp* app = CWinApp::Current();
  // Without an application object, this falls back to the module handle of the executable.
  return app != nullptr ? app->m_hInstance : GetModuleHandleW(nullptr);
}
