// The application of TypeTestAnswer.exe: runs the answering window and ends
// when it ends.
#pragma once

#include "app/framework/win_app.h"

class CAnswerApp : public CWinApp {
 public:
  CAnswerApp();
  ~CAnswerApp() override = default;

  BOOL InitInstance() override;
};
