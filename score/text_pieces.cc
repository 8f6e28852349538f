/*
 * Cuts a byte view into pieces that end at a line feed or when kPieceCapacity bytes are full. The
 * line number advances only after a piece that closed a line. NextContent skips every piece that
 * ClassifyLine does not mark as content.
 */
#include "score/text_pieces.h"

namespace typetest {
namespace {

constexpr char kEndOfFile = 0x1A;

}  // namespace

bool TextPieces::Next(Piece& piece) {
  piece.size = 0;
  while (piece.size < kPieceCapacity && !stopped_ && !rest_.empty()) {
    char c = rest_.front();
    // The Ctrl-Z byte itself is not consumed, and stopped_ keeps every later call empty.
    if (c == kEndOfFile) {
      stopped_ = true;
      break;
    }
    // A CR counts as a line end only when an LF follows it; a lone CR stays in the text.
    bool crlf = c == '\r' && rest_.size() >= 2 && rest_[1] == '\n';
    rest_.remove_prefix(crlf ? 2 : 1);
    piece.text[piece.size++] = crlf ? '\n' : c;
    if (crlf || c == '\n') break;
  }
  // The terminator goes at text[size], so text needs kPieceCapacity + 1 bytes.
  piece.text[piece.size] = '\0';
  if (piece.size == 0) return false;
  // A long line cut into several pieces keeps one number.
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
