// Collects what a command shows instead of putting up message boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/show_message.h"

namespace typetest::testing {

struct ShownMessage {
  MessageKind kind;
  std::string text;
  std::string caption;
  bool operator==(const ShownMessage&) const = default;
};

class RecordingShowMessage : public ShowMessage {
 public:
  void operator()(MessageKind kind, std::string_view text, std::string_view caption) override {
    shown.push_back({kind, std::string(text), std::string(caption)});
  }
  std::vector<ShownMessage> shown;
};

}  // namespace typetest::testing
