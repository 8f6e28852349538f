// A text file's bytes, already read, cut into the same pieces that the file
// readers give: at most 1000 characters, CR LF read as LF (a lone CR stays),
// and a Ctrl-Z byte ends the text. Checks that look at a whole file at once
// see its lines exactly as the answer sheet reader and the generator do.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/line_class.h"

namespace typetest {

class TextPieces {
 public:
  explicit TextPieces(std::string_view bytes) : rest_(bytes) {}

  // The next piece; false at the end of the bytes or at a Ctrl-Z.
  bool Next(Piece& piece);

  // The next content line, marked or unmarked, skipping blank and comment
  // pieces; false when none is left.
  bool NextContent(Piece& piece, LineClass& line_class);

  // The physical line, from 1, of the last piece given; the pieces of one
  // long line share its number.
  std::int64_t line() const { return line_; }

 private:
  std::string_view rest_;
  bool stopped_ = false;
  std::int64_t line_ = 0;
  bool line_ended_ = true;
};

}  // namespace typetest
