/*
 * Tests ShownMessages against a console that captures both streams as strings, checking routing by
 * kind and the search for the first information message.
 */
#include "cli/shown_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "model/cp1251.h"

namespace typetest {
namespace {

// Records output instead of writing it, so a test can compare each whole stream.
struct CapturingConsole : Console {
  void Out(std::string_view utf8) override { out += utf8; }
  void Err(std::string_view utf8) override { err += utf8; }
  std::string out;
  std::string err;
};

// Where a message is printed follows its kind alone, whatever its caption.
TEST(ShownMessagesTest, KindDecidesTheStream) {
  ShownMessages shown;
  shown(MessageKind::kError, "failed", "");
  // An information message given the error caption still goes to standard output.
  shown(MessageKind::kInformation, "done", kErrorCaption);
  CapturingConsole console;
  // Each extra line follows its message on that message's own stream.
  shown.Print(console, "why\n", "what next\n");
  EXPECT_EQ(console.err, "failed\nwhy\n");
  EXPECT_EQ(console.out, "done\nwhat next\n");
}

TEST(ShownMessagesTest, FirstInformationSkipsErrors) {
  ShownMessages shown;
  // Before any message the result is an empty view.
  EXPECT_EQ(shown.FirstInformation(), "");
  shown(MessageKind::kError, "failed", kErrorCaption);
  shown(MessageKind::kInformation, "result", "");
  shown(MessageKind::kInformation, "later", "");
  // The earlier error and the later information are both passed over.
  EXPECT_EQ(shown.FirstInformation(), "result");
}

}  // namespace
}  // namespace typetest
