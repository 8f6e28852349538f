#include "model/text_reader.h"

#include <algorithm>
#include <cstring>

namespace typetest {
namespace {

constexpr char kEndOfFile = 0x1A;

}  // namespace

bool TextReader::Seek(std::int64_t offset) {
  if (offset < 0 || static_cast<std::uint64_t>(offset) > bytes_.size()) return false;
  next_ = static_cast<std::size_t>(offset);
  stopped_ = false;
  return true;
}

bool TextReader::ReadPiece(Piece& piece) {
  piece.size = 0;
  while (piece.size < kPieceCapacity && !stopped_ && next_ < bytes_.size()) {
    std::size_t left = bytes_.size() - next_;
    std::size_t ordinary = OrdinaryRun(std::min(left, kPieceCapacity - piece.size));
    if (ordinary > 0) {
      std::memcpy(piece.text + piece.size, bytes_.data() + next_, ordinary);
      piece.size += ordinary;
      next_ += ordinary;
      continue;
    }
    char c = bytes_[next_];
    if (c == kEndOfFile) {
      stopped_ = true;
      break;
    }
    bool crlf = c == '\r' && left >= 2 && bytes_[next_ + 1] == '\n';
    next_ += crlf ? 2 : 1;
    piece.text[piece.size++] = crlf ? '\n' : c;
    if (crlf || c == '\n') break;
  }
  piece.text[piece.size] = '\0';
  return piece.size > 0;
}

std::size_t TextReader::OrdinaryRun(std::size_t limit) const {
  const char* start = bytes_.data() + next_;
  for (char special : {'\n', '\r', kEndOfFile}) {
    const void* found = std::memchr(start, special, limit);
    if (found != nullptr) limit = static_cast<std::size_t>(static_cast<const char*>(found) - start);
  }
  return limit;
}

}  // namespace typetest
