// The application: runs the main dialog and ends when it ends.
#pragma once

#include "app/framework/win_app.h"

class CTypeTestApp : public CWinApp {
 public:
  CTypeTestApp();
  ~CTypeTestApp() override = default;

  BOOL InitInstance() override;

 protected:
  static const MessageMap* ClassMessageMap();
  const MessageMap* GetMessageMap() const override;
};
