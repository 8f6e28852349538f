// How every text file of the system is read: in pieces of at most 1000
// characters, each piece a blank, comment or content line.
#pragma once

#include <cstddef>
#include <string_view>

namespace typetest {

inline constexpr std::size_t kPieceCapacity = 1000;

// The line buffer: a piece and the NUL after it.
struct Piece {
  char text[kPieceCapacity + 1] = {};
  std::size_t size = 0;  // characters read, NUL bytes among them included

  // Only the characters before the first NUL take part in any test.
  std::string_view Examined() const { return std::string_view(text); }
};

enum class LineClass { kBlank, kComment, kUnmarked, kMarked };

// Space, TAB, LF, VT, FF and CR; no byte from 0x80 up.
bool IsTextWhitespace(char c);

// Decided by the first character that is not whitespace: none is blank,
// ';' a comment, '*' a marked content line, anything else unmarked content.
LineClass ClassifyLine(std::string_view examined);

inline bool IsContent(LineClass line) {
  return line == LineClass::kUnmarked || line == LineClass::kMarked;
}

}  // namespace typetest
