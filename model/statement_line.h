// What one statement line of the statement source file holds: its code and
// its text, each read from the line as it stands; neither changes the line.
#pragma once

#include <string_view>

#include "model/statement_code.h"

namespace typetest {

// One of the 33 capital and 33 small Russian letters (with Ё and ё) or the
// 52 Latin letters, as Windows-1251 bytes. No other Cyrillic letter counts.
bool IsTestLetter(char c);

// The first number on the line when only whitespace stands before it, else 0.
// A number too large for 32 bits gives the largest 32-bit value, a code
// that belongs to no pole.
// REQUIRES: `line` is NUL-terminated, as a Piece's text is.
StatementCode ParseStatementCode(const char* line);

// The statement in a line: from its first test letter up to the first LF
// after it. A line without a letter has the empty text.
std::string_view StatementText(std::string_view line);

}  // namespace typetest
