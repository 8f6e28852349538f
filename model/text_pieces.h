// A text file's bytes, already read, cut into pieces by the one text reader
// (model/text_reader.h), with the number of the physical line each piece
// stands on. Checks that look at a whole file at once see its lines exactly
// as the answer sheet reader and the generator do.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/line_class.h"
#include "model/text_reader.h"

namespace typetest {

class TextPieces {
 public:
  // REQUIRES: `bytes` outlive the pieces.
  explicit TextPieces(std::string_view bytes) : reader_(bytes) {}

  // The next piece; false at the end of the bytes or at a Ctrl-Z.
  bool Next(Piece& piece);

  // The next content line, marked or unmarked, skipping blank and comment
  // pieces; false when none is left.
  bool NextContent(Piece& piece, LineClass& line_class);

  // The physical line, from 1, of the last piece given; the pieces of one
  // long line share its number.
  std::int64_t line() const { return line_; }

  // The byte offset just after the last piece given.
  std::int64_t position() const { return reader_.Position(); }

 private:
  TextReader reader_;
  std::int64_t line_ = 0;
  bool line_ended_ = true;
};

}  // namespace typetest
