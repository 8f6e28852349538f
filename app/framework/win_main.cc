// The program's entry point: the application object was built during static
// construction; run it.
#include <windows.h>

#include "app/framework/win_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  CWinApp* app = CWinApp::Current();
  if (app == nullptr) return 1;
  app->m_hInstance = instance;
  app->InitInstance();
  return app->ExitInstance();
}
