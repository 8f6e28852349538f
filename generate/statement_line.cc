/*
 * Reads a statement's numeric code from the start of a source line, and cuts a line down to the
 * text that begins at its first letter.
 */
#include "generate/statement_line.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "model/line_class.h"

namespace typetest {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// ASCII letters, plus Windows-1251 Cyrillic: 0xC0 to 0xFF for А to я, 0xA8 for Ё and 0xB8 for ё.
bool IsTestLetter(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8 || (byte >= 'A' && byte <= 'Z') ||
         (byte >= 'a' && byte <= 'z');
}

StatementCode ParseStatementCode(const char* line) {
  const char* p = line;
  while (*p != '\0' && IsTextWhitespace(*p)) ++p;
  constexpr std::int64_t kLargest = std::numeric_limits<StatementCode>::max();
  std::int64_t value = 0;
  // The value saturates at the largest StatementCode, so a long run of digits cannot overflow.
  // Reading stops at the first non-digit, and a line with no digits gives 0. "  37. Third" gives
  // 37.
  for (; IsDigit(*p); ++p) {
    value = value * 10 + (*p - '0');
    if (value > kLargest) value = kLargest;
  }
  return static_cast<StatementCode>(value);
}

void StripStatementText(char* line) {
  std::size_t length = std::strlen(line);
  for (std::size_t i = 0; i < length; ++i) {
    if (line[i] == '\n') line[i] = '\0';
  }
  // Line feeds are already NULs. For "37. Third\n" the first letter is at index 4, and the moved
  // text reads "Third".
  for (std::size_t j = 0; j < length; ++j) {
    if (IsTestLetter(line[j])) {
      std::memmove(line, line + j, length - j);
      line[length - j] = '\0';
      return;
    }
  }
  // With no letter anywhere the text becomes empty.
  line[0] = '\0';
}

}  // namespace typetest
