/*
 * Classifies a piece by its first character that is not whitespace.
 */
#include "model/line_class.h"

namespace typetest {

bool IsTextWhitespace(char c) {
  // Only ASCII whitespace counts; 0xA0 and every other high byte is text.
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

LineClass ClassifyLine(std::string_view examined) {
  for (char c : examined) {
    if (IsTextWhitespace(c)) continue;
    if (c == ';') return LineClass::kComment;
    return c == '*' ? LineClass::kMarked : LineClass::kUnmarked;
  }
  // An empty or all-whitespace piece is blank.
  return LineClass::kBlank;
}

}  // namespace typetest
