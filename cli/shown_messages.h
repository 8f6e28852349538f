// What a command shows, kept until it has finished and then printed: the
// command line puts its own lines right under the message they belong to,
// and learns which those are only from the command's outcome.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/console.h"
#include "model/show_message.h"

namespace typetest {

class ShownMessages : public ShowMessage {
 public:
  void operator()(MessageKind kind, std::string_view text, std::string_view caption) override;

  // Every message in the order shown, converted to UTF-8: errors to standard
  // error, each followed by `under_error`, information to standard output,
  // each followed by `under_information`. Both are UTF-8 and may be empty.
  void Print(Console& console, std::string_view under_error = "",
             std::string_view under_information = "") const;

  // The first information message, as shown (Windows-1251).
  std::string_view FirstInformation() const;

 private:
  struct Message {
    MessageKind kind;
    std::string text;
  };
  std::vector<Message> messages_;
};

}  // namespace typetest
