#include "generate/pair_table.h"

namespace typetest {
namespace {

bool ReadContentLine(TextReader& source, Piece& piece) {
  while (source.ReadPiece(piece)) {
    if (IsContent(ClassifyLine(piece.Examined()))) return true;
  }
  return false;
}

std::int64_t CountContentLines(TextReader& source) {
  std::int64_t count = 0;
  Piece piece;
  while (ReadContentLine(source, piece)) ++count;
  return count;
}

}  // namespace

std::vector<std::int64_t> ReadPairTable(TextReader& source) {
  std::vector<std::int64_t> table;
  if (!source.Seek(0)) return table;
  const auto pair_count = static_cast<std::size_t>(CountContentLines(source) / 2);
  table.reserve(pair_count);
  if (!source.Seek(0)) return table;

  std::int64_t position = 0;
  bool pair_open = false;
  Piece piece;
  while (table.size() < pair_count && source.ReadPiece(piece)) {
    bool content = IsContent(ClassifyLine(piece.Examined()));
    if (content && !pair_open) {
      table.push_back(position);
      pair_open = true;
      continue;
    }
    if (content) pair_open = false;
    if (!pair_open) position = source.Position();
  }
  return table;
}

bool ReadPair(TextReader& source, std::int64_t position, Piece& first, Piece& second) {
  return source.Seek(position) && source.ReadPiece(first) && ReadContentLine(source, second);
}

}  // namespace typetest
