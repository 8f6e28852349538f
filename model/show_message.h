// The one user-interface operation the commands use: a modal box with the
// text, the caption and an OK button. The dialog shows a message box; the
// command line prints. Text and caption are Windows-1251 bytes.
#pragma once

#include <string_view>

#include "model/cp1251.h"

namespace typetest {

// What a message is for: the command line prints errors to standard error
// and information to standard output. The dialog shows both alike.
enum class MessageKind { kError, kInformation };

class ShowMessage {
 public:
  virtual ~ShowMessage() = default;
  virtual void operator()(MessageKind kind, std::string_view text, std::string_view caption) = 0;
};

// The caption of every error box.
inline constexpr auto kErrorCaption = Cp1251("Ошибка");

}  // namespace typetest
