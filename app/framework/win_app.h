// The application object. The program defines exactly one, as a global; the
// entry point finds it and runs its InitInstance.
// Throughout app/framework/, what mirrors MFC's surface keeps MFC's names
// (CWnd, m_hWnd, OnInitDialog); everything else is named in Google style.
#pragma once

#include <windows.h>

#include <string>

#include "app/framework/cmd_target.h"

class CWnd;

// The framework's help command; F1 in any dialog arrives as this command.
inline constexpr UINT ID_HELP = 0xE146;

// The help context of a dialog is this base plus its template number, so
// that every dialog has a topic of its own in the help file.
inline constexpr DWORD_PTR kDialogHelpContextBase = 0x20000;

class CWinApp : public CCmdTarget {
 public:
  // A null name means the program's file name without its extension.
  explicit CWinApp(LPCWSTR appName = nullptr);
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  ~CWinApp() override;

  static CWinApp* Current();

  // The whole run of a dialog-based program. Returns whether the program
  // goes on to a message loop of its own; this framework has none, since
  // everything it shows is modal, so the process ends either way.
  virtual BOOL InitInstance();
  // The process's exit code.
  virtual int ExitInstance();

  // The icon at the system's standard icon size; a shared icon that is
  // never destroyed.
  HICON LoadIcon(UINT id) const;

  // Asks the help engine for the topic of the dialog that has the focus.
  void OnHelp();

  HINSTANCE m_hInstance;
  CWnd* m_pMainWnd = nullptr;
  std::wstring m_appName;
  std::wstring m_helpFilePath;

 protected:
  // Three-dimensional controls have been the system's own look since
  // Windows 95; there is nothing left to switch on.
  BOOL Enable3dControlsStatic() { return TRUE; }

  // The call to the help engine, WinHelp. A test replaces it to see the
  // arguments.
  virtual BOOL CallHelpEngine(HWND owner, LPCWSTR helpFile, UINT command, ULONG_PTR data);

 private:
  static CWinApp* s_current;
};

// The module that holds the program's resources.
HINSTANCE ResourceInstance();
