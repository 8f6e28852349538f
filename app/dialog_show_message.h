// How the commands' messages reach the screen: a message box owned by the
// main dialog, with an OK button only.
//
// The commands' texts are Windows-1251 bytes. They are converted to UTF-16
// here and shown with the wide MessageBoxW, so that they read right on any
// Windows, not only on one whose ANSI code page is 1251.
#pragma once

#include <string_view>

#include "app/framework/wnd.h"
#include "model/show_message.h"

class DialogShowMessage final : public typetest::ShowMessage {
 public:
  explicit DialogShowMessage(CWnd& owner) : m_owner(owner) {}

  void operator()(typetest::MessageKind kind, std::string_view text,
                  std::string_view caption) override;

 private:
  CWnd& m_owner;
};
