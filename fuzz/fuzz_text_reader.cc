// The piece reader against a plain model of text mode: the pieces joined
// give the translated text up to the first Ctrl-Z, each piece is at most a
// thousand characters and ends only at a line feed or the limit, and the
// position after each piece is where its raw bytes ended.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/line_class.h"
#include "model/text_reader.h"

namespace {

std::string Translated(const std::string& raw) {
  std::string text;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == 0x1A) break;
    if (raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text += raw[i];
  }
  return text;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string raw(reinterpret_cast<const char*>(data), size);
  typetest::TextReader reader(raw);
  typetest::Piece piece;
  std::string joined;
  std::int64_t previous = 0;
  while (reader.ReadPiece(piece)) {
    Check(piece.size <= typetest::kPieceCapacity);
    Check(piece.text[piece.size] == '\0');
    std::string text(piece.text, piece.size);
    Check(text.find('\n') == std::string::npos || text.find('\n') == text.size() - 1);
    Check(text.back() == '\n' || piece.size == typetest::kPieceCapacity ||
          reader.Position() == static_cast<std::int64_t>(size) || raw[reader.Position()] == 0x1A);
    Check(reader.Position() > previous);
    (void)typetest::ClassifyLine(piece.Examined());
    joined += text;
    previous = reader.Position();
  }
  Check(joined == Translated(raw));
  return 0;
}
