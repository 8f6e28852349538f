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

Status ReadPairTable(TextReader& source, const std::filesystem::path& source_path,
                     std::vector<std::int64_t>* table) {
  table->clear();
  if (!source.Seek(0)) return Status::Error(FileError::kDamaged, source_path);
  std::vector<std::int64_t> found;
  found.reserve(static_cast<std::size_t>(source.Size() / kBytesPerPairReserved));
  bool pair_open = false;
  std::int64_t piece_start = 0;
  LineClass line_class;
  while (source.SkipPiece(line_class)) {
    if (IsContent(line_class)) {
      if (!pair_open) found.push_back(piece_start);
      pair_open = !pair_open;
    }
    piece_start = source.Position();
  }
  if (pair_open) found.pop_back();
  *table = std::move(found);
  return Status::Ok();
}

Status ReadPair(TextReader& source, const std::filesystem::path& source_path, std::int64_t position,
                Piece& first, Piece& second) {
  if (source.Seek(position) && source.ReadPiece(first) && ReadContentLine(source, second)) {
    return Status::Ok();
  }
  return Status::Error(FileError::kDamaged, source_path);
}

}  // namespace typetest
