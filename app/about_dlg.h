// The About box: the icon, the author and OK. All its behaviour is that of
// a plain dialog.
#pragma once

#include "app/framework/dialog.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  ~CAboutDlg() override = default;

 protected:
  static const MessageMap* ClassMessageMap();
  const MessageMap* GetMessageMap() const override;

  void DoDataExchange(CDataExchange* exchange) override;
};
