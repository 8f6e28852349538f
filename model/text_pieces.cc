/*
 * Numbers physical lines over the reader's pieces. The count rises only after a piece that ended
 * with LF, so the pieces of one long line share a number.
 */
#include "model/text_pieces.h"

namespace typetest {

bool TextPieces::Next(Piece& piece) {
  if (!reader_.ReadPiece(piece)) return false;
  if (line_ended_) ++line_;
  line_ended_ = piece.text[piece.size - 1] == '\n';
  return true;
}

bool TextPieces::NextContent(Piece& piece, LineClass& line_class) {
  while (Next(piece)) {
    line_class = ClassifyLine(piece.Examined());
    if (IsContent(line_class)) return true;
  }
  return false;
}

}  // namespace typetest
