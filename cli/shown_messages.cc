#include "cli/shown_messages.h"

#include "model/cp1251.h"

namespace typetest {

void ShownMessages::operator()(std::string_view text, std::string_view caption) {
  messages_.push_back({std::string(text), caption == kErrorCaption.view()});
}

void ShownMessages::Print(Console& console, std::string_view under_error,
                          std::string_view under_other) const {
  for (const Message& message : messages_) {
    std::string line = Cp1251ToUtf8(message.text) + "\n";
    if (message.error) {
      console.Err(line);
      console.Err(under_error);
    } else {
      console.Out(line);
      console.Out(under_other);
    }
  }
}

std::string_view ShownMessages::FirstOther() const {
  for (const Message& message : messages_) {
    if (!message.error) return message.text;
  }
  return {};
}

}  // namespace typetest
