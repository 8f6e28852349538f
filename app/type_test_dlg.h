// The main dialog: the two command buttons and the exit button, the About
// item of the system menu, and the window icon.
#pragma once

#include <windows.h>

#include "app/framework/dialog.h"

class CTypeTestDlg : public CDialog {
 public:
  explicit CTypeTestDlg(CWnd* parent = nullptr);
  ~CTypeTestDlg() override = default;

 protected:
  static const MessageMap* ClassMessageMap();
  const MessageMap* GetMessageMap() const override;

  void DoDataExchange(CDataExchange* exchange) override;
  BOOL OnInitDialog() override;

  void OnSysCommand(UINT nID, LPARAM lParam);
  void OnPaint();
  HCURSOR OnQueryDragIcon();
  void OnCreateQuestionnaire();
  void OnDetermineType();

  HICON m_hIcon;

 private:
  void AddAboutItemToSystemMenu();
  bool ConfirmLosingAnswers(int answered);
};
