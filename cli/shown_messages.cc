/*
 * Collects the messages a command shows and prints them afterwards, converting each from
 * Windows-1251 to UTF-8 and sending it to the stream its kind selects. FirstInformation returns
 * the earliest information text still in Windows-1251.
 */
#include "cli/shown_messages.h"

#include "model/cp1251.h"

namespace typetest {

// The caption is not printed: the kind says where a message goes.
void ShownMessages::operator()(MessageKind kind, std::string_view text,
                               std::string_view /*caption*/) {
  // Each call only appends; nothing is printed until Print.
  messages_.push_back({kind, std::string(text)});
}

void ShownMessages::Print(Console& console, std::string_view under_error,
                          std::string_view under_information) const {
  for (const Message& message : messages_) {
    std::string line = Cp1251ToUtf8(message.text) + "\n";
    switch (message.kind) {
      case MessageKind::kError:
        console.Err(line);
        // under_error follows every error message, not just the last one.
        console.Err(under_error);
        break;
      case MessageKind::kInformation:
        console.Out(line);
        console.Out(under_information);
        break;
    }
  }
}

std::string_view ShownMessages::FirstInformation() const {
  for (const Message& message : messages_) {
    // The view points into messages_, so it holds only until the next message is appended.
    if (message.kind == MessageKind::kInformation) return message.text;
  }
  // An empty view when no information message was shown.
  return {};
}

}  // namespace typetest
