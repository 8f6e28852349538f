#include "model/text_reader.h"

#include <algorithm>
#include <cstring>

namespace typetest {
namespace {

constexpr char kEndOfFile = 0x1A;

// For every byte value: whether it is whitespace, and the class of a piece
// whose first byte that is not whitespace it is. Derived once from the line
// rules, since the scan asks for every piece of the file. A NUL ends the
// examined text, so a piece that has one before anything else is blank.
struct FirstByteRules {
  bool whitespace[256];
  LineClass line_class[256];
};

const FirstByteRules& Rules() {
  static const FirstByteRules rules = [] {
    FirstByteRules made{};
    for (int byte = 0; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      made.whitespace[byte] = IsTextWhitespace(c);
      std::string_view examined = c == '\0' ? std::string_view() : std::string_view(&c, 1);
      made.line_class[byte] = ClassifyLine(examined);
    }
    return made;
  }();
  return rules;
}

// A piece's class from its raw bytes. CR and LF are whitespace whether or
// not they were translated, so the raw bytes give the same class.
LineClass ClassOfRawPiece(std::string_view raw) {
  const FirstByteRules& rules = Rules();
  for (char c : raw) {
    const auto byte = static_cast<unsigned char>(c);
    if (!rules.whitespace[byte]) return rules.line_class[byte];
  }
  return LineClass::kBlank;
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
