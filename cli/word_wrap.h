// Word wrapping of UTF-8 text for the terminal, by display columns. Every
// character counts as one column: all that Windows-1251 holds is narrow, and
// every text shown comes from it or from the program's own messages.
#pragma once

#include <string>
#include <string_view>

namespace typetest {

// Characters of UTF-8 text, counting each lead byte.
int DisplayColumns(std::string_view utf8);

// `text` as lines of at most `width` columns, each ending in LF. Lines break
// at spaces, which the break swallows; a word longer than a line is cut. The
// first line starts with `first_prefix`, the others with `next_prefix`.
std::string WrapText(std::string_view text, int width, std::string_view first_prefix = {},
                     std::string_view next_prefix = {});

}  // namespace typetest
