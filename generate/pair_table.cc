#include "generate/pair_table.h"

namespace typetest {
namespace {

// A statement bank's pair takes about 150 bytes: two statements of some
// sixty characters with their codes and line ends, and a blank line. With
// room for one pair every 128 bytes the table seldom has to move while it
// grows, and room that is never written costs no memory.
constexpr std::int64_t kBytesPerPairReserved = 128;

bool ReadContentLine(TextReader& source, Piece& piece) {
  while (source.ReadPiece(piece)) {
    if (IsContent(ClassifyLine(piece.Examined()))) return true;
  }
  return false;
}

}  // namespace

std::vector<std::int64_t> ReadPairTable(TextReader& source) {
  std::vector<std::int64_t> table;
  if (!source.Seek(0)) return table;
  table.reserve(static_cast<std::size_t>(source.Size() / kBytesPerPairReserved));
  bool pair_open = false;
  std::int64_t piece_start = 0;
  LineClass line_class;
  while (source.SkipPiece(line_class)) {
    if (IsContent(line_class)) {
      if (!pair_open) table.push_back(piece_start);
      pair_open = !pair_open;
    }
    piece_start = source.Position();
  }
  if (pair_open) table.pop_back();
  return table;
}

bool ReadPair(TextReader& source, std::int64_t position, Piece& first, Piece& second) {
  return source.Seek(position) && source.ReadPiece(first) && ReadContentLine(source, second);
}

}  // namespace typetest
