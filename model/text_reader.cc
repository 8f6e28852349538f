#include "model/text_reader.h"

#include <algorithm>
#include <cstring>

namespace typetest {
namespace {

constexpr char kEndOfFile = 0x1A;

// A piece's class from its raw bytes. CR and LF are whitespace whether or
// not they were translated, and a NUL ends the examined text, so only the
// first byte that is not whitespace matters, unless it is that NUL.
LineClass ClassOfRawPiece(std::string_view raw) {
  std::size_t first = 0;
  while (first < raw.size() && IsTextWhitespace(raw[first])) ++first;
  std::size_t examined = first < raw.size() && raw[first] != '\0' ? first + 1 : first;
  return ClassifyLine(raw.substr(0, examined));
}

}  // namespace

bool TextReader::Seek(std::int64_t offset) {
  if (offset < 0 || static_cast<std::uint64_t>(offset) > bytes_.size()) return false;
  next_ = static_cast<std::size_t>(offset);
  return true;
}

void TextReader::Prefetch(std::int64_t offset) const {
  if (offset >= 0 && static_cast<std::uint64_t>(offset) < bytes_.size()) {
    __builtin_prefetch(bytes_.data() + offset);
  }
}

bool TextReader::ReadPiece(Piece& piece) {
  const std::size_t end = PieceEnd();
  piece.size = end - next_;
  if (piece.size > 0) std::memcpy(piece.text, bytes_.data() + next_, piece.size);
  next_ = end;
  // A CR LF is one character: it can end a full piece of 1000, so the raw
  // bytes may be one more than the buffer holds before the NUL.
  if (piece.size >= 2 && piece.text[piece.size - 1] == '\n' && piece.text[piece.size - 2] == '\r') {
    piece.size -= 1;
    piece.text[piece.size - 1] = '\n';
  }
  piece.text[piece.size] = '\0';
  return piece.size > 0;
}

bool TextReader::SkipPiece(LineClass& line_class) {
  const std::size_t end = PieceEnd();
  if (end == next_) return false;
  line_class = ClassOfRawPiece(bytes_.substr(next_, end - next_));
  next_ = end;
  return true;
}

std::size_t TextReader::PieceEnd() {
  if (next_ < ctrl_z_free_from_ || next_ > text_end_) FindTextEnd();
  const std::size_t left = text_end_ - next_;
  const std::size_t window = std::min(left, kPieceCapacity);
  if (window == 0) return next_;
  const char* start = bytes_.data() + next_;
  if (const void* line_feed = std::memchr(start, '\n', window)) {
    return next_ + static_cast<std::size_t>(static_cast<const char*>(line_feed) - start) + 1;
  }
  // No LF among the first 1000 characters: the piece is full, and takes the
  // LF of a CR LF whose CR is its last character.
  bool split_crlf = window == kPieceCapacity && left > window && start[window - 1] == '\r' &&
                    start[window] == '\n';
  return next_ + window + (split_crlf ? 1 : 0);
}

void TextReader::FindTextEnd() {
  const char* start = bytes_.data() + next_;
  std::size_t left = bytes_.size() - next_;
  const void* ctrl_z = left > 0 ? std::memchr(start, kEndOfFile, left) : nullptr;
  ctrl_z_free_from_ = next_;
  text_end_ = ctrl_z ? next_ + static_cast<std::size_t>(static_cast<const char*>(ctrl_z) - start)
                     : bytes_.size();
}

}  // namespace typetest
