/*
 * Reads a statement line's leading code and its text without writing to the line. The letter test
 * behind the text is a 256-entry table built at compile time.
 */
#include "model/statement_line.h"

#include <array>
#include <cstdint>
#include <limits>

#include "model/line_class.h"

namespace typetest {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool IsTestLetterByte(unsigned byte) {
  // This counts 64 bytes from 0xC0 up, two single bytes and 52 ASCII letters: 118 in all, the
  // number the test expects.
  return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8 || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z');
}

// Asked for every character before each statement's first letter: one
// look-up instead of five comparisons.
constexpr auto kTestLetters = [] {
  std::array<bool, 256> letters{};
  for (unsigned byte = 0; byte < 256; ++byte) letters[byte] = IsTestLetterByte(byte);
  return letters;
}();

}  // namespace

// The cast puts bytes above 0x7F at table slots 128..255 instead of a negative index.
bool IsTestLetter(char c) { return kTestLetters[static_cast<unsigned char>(c)]; }

StatementCode ParseStatementCode(const char* line) {
  const char* p = line;
  while (*p != '\0' && IsTextWhitespace(*p)) ++p;
  constexpr std::int64_t kLargest = std::numeric_limits<StatementCode>::max();
  std::int64_t value = 0;
  for (; IsDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    // Each step clamps value to at most kLargest, so value * 10 + 9 stays within 64 bits however
    // many digits follow.
    if (value > kLargest) value = kLargest;
  }
  return static_cast<StatementCode>(value);
}

std::string_view StatementText(std::string_view line) {
  std::size_t letter = 0;
  while (letter < line.size() && !IsTestLetter(line[letter])) ++letter;
  std::string_view text = line.substr(letter);
  // When there is no LF, find gives npos and the text runs to the end of the line.
  return text.substr(0, text.find('\n'));
}

}  // namespace typetest
