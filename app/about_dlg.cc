/*
 * Builds the About box from IDD_ABOUTBOX with an empty entry list of its own, chaining every
 * message to CDialog's map.
 */
#include "app/about_dlg.h"

#include "app/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

const MessageMap* CAboutDlg::ClassMessageMap() {
  static constexpr MessageMap kMap{&CDialog::ClassMessageMap, {}};
  return &kMap;
}

const MessageMap* CAboutDlg::GetMessageMap() const { return ClassMessageMap(); }

void CAboutDlg::DoDataExchange(CDataExchange* exchange) { CDialog::DoDataExchange(exchange); }
