// Where the pairs of an answer sheet stand in its bytes and whether each is
// answered: piece by piece, content lines 2j - 1 and 2j forming pair j, and
// nothing past the 72nd pair. The answer sheet reader scores these pairs;
// the answer command edits the sheet at these offsets, so that what it
// writes is read back exactly as it meant; the commands count the answered
// pairs and name the wrong ones by line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace typetest {

// One statement line (one piece of the text reader) of a sheet, as byte
// offsets into the sheet's bytes.
struct SheetLine {
  std::size_t start = 0;  // the piece's first byte
  std::size_t mark = 0;   // its first character that is not whitespace: it decides the line's class
  std::size_t end = 0;    // just past the piece, its line end included
  bool marked = false;    // the deciding character is '*'
  std::int64_t line = 0;  // the physical line, from 1
};

struct SheetPair {
  std::array<SheetLine, 2> lines;

  // Exactly one of the two statements is kept.
  bool answered() const { return lines[0].marked != lines[1].marked; }
  bool both_marked() const { return lines[0].marked && lines[1].marked; }
};

// The complete pairs of the sheet, at most the 72 that the reader reads. The
// bytes are taken as they are: a byte-order mark is not skipped here. With
// fewer than 72, *last_line (when given) is the sheet's last physical line,
// 0 when it has none.
std::vector<SheetPair> FindSheetPairs(std::string_view sheet, std::int64_t* last_line = nullptr);

// A sheet is about 15 KB; this much leaves room for any notes a user adds
// and still bounds what a command reads, whatever stands in the folder.
inline constexpr std::size_t kSheetHeadLimit = 1 << 20;

// The bytes of `sheet` that the commands read: through the end of its 72nd
// pair (a byte-order mark before it included), and never more than
// kSheetHeadLimit. Whatever follows is copied as it is, never examined.
std::string_view SheetHead(std::string_view sheet);

// How many of `pairs` are answered.
int CountAnswered(const std::vector<SheetPair>& pairs);

// The statement as the user reads it: the line without its asterisk, line end
// and surrounding whitespace; Windows-1251 bytes of `sheet`.
// REQUIRES: `line` was found by FindSheetPairs in this `sheet`.
std::string_view StatementText(std::string_view sheet, const SheetLine& line);

}  // namespace typetest
