// The one user-interface operation the commands use: a modal box with the
// text, the caption and an OK button. The dialog shows a message box; the
// command line prints. Text and caption are Windows-1251 bytes.
#pragma once

#include <string_view>

#include "model/cp1251.h"

namespace typetest {

class ShowMessage {
 public:
  virtual ~ShowMessage() = default;
  virtual void operator()(std::string_view text, std::string_view caption) = 0;
};

inline constexpr auto kErrorCaption = Cp1251("Ошибка");

}  // namespace typetest
