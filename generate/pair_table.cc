#include "generate/pair_table.h"

namespace typetest {
namespace {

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
