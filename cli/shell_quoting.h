// Text from the user (a folder, an argument) as the command line prints it:
// quoted so that a suggested command runs as shown in the user's shell, and
// with control characters escaped so that none reaches the terminal raw.
#pragma once

#include <string>
#include <string_view>

namespace typetest {

// For a message: every control character (C0, DEL, and the UTF-8 C1
// controls) as \xNN; the rest as it is. UTF-8 in and out.
std::string Printable(std::string_view utf8);

// One word of a command for the shell that runs this program: on POSIX
// single quotes, or $'…' with \xNN escapes when a control character is in
// it; on Windows double quotes. Unquoted when nothing in it needs quoting.
std::string QuotedForShell(std::string_view utf8);

}  // namespace typetest
