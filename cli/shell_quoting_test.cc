/*
 * Checks that message text escapes control characters and that a word quoted for the shell comes
 * out as expected on the platform being built.
 */
#include "cli/shell_quoting.h"

#include <gtest/gtest.h>

namespace typetest {
namespace {

TEST(ShellQuotingTest, ControlCharactersNeverReachTheTerminalRaw) {
  EXPECT_EQ(Printable("work"), "work");
  EXPECT_EQ(Printable("моя папка"), "моя папка");
  // ESC [2J would clear a screen and BEL would ring; both come out as \xNN text.
  EXPECT_EQ(Printable("a\x1b[2Jb\x07"), "a\\x1b[2Jb\\x07");
  EXPECT_EQ(Printable("line\nnext\x7f"), "line\\x0anext\\x7f");
  // A C1 control is shown by its second byte alone: C2 9B becomes \x9b.
  EXPECT_EQ(Printable("c1 \xc2\x9b here"), "c1 \\x9b here");
}

TEST(ShellQuotingTest, AWordRunsAsShown) {
  struct Case {
    const char* word;
    const char* posix;
    const char* windows;
  };
  const Case cases[] = {
      {"work", "work", "work"},
      {"w/моя папка", "'w/моя папка'", "\"w/моя папка\""},
      {"a;b", "'a;b'", "\"a;b\""},
      {"it's", "'it'\\''s'", "\"it's\""},
      {"$HOME", "'$HOME'", "\"$HOME\""},
      {"a\nb", "$'a\\x0ab'", "\"a\\x0ab\""},
      {"", "''", "\"\""},
  };
  // Only the expectation for the current platform is checked; an empty word still gets quotes,
  // since bare it would vanish from the command.
  for (const Case& c : cases) {
#ifdef _WIN32
    EXPECT_EQ(QuotedForShell(c.word), c.windows) << c.word;
#else
    EXPECT_EQ(QuotedForShell(c.word), c.posix) << c.word;
#endif
  }
}

}  // namespace
}  // namespace typetest
