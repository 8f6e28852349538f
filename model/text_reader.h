// Reads a text file's bytes piece by piece as text mode would, but the same
// on every platform: CR LF reads as LF (a lone CR stays), a Ctrl-Z byte ends
// the file, and positions are raw byte offsets in the file.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/line_class.h"

namespace typetest {

class TextReader {
 public:
  // REQUIRES: `bytes` outlive the reader; usually a ReadableFile's bytes.
  explicit TextReader(std::string_view bytes = {}) : bytes_(bytes) {}

  // The next piece: up to and including the first LF, or 1000 characters,
  // or what is left. False at the end of the file.
  bool ReadPiece(Piece& piece);

  // Moves past the next piece exactly as ReadPiece would and gives only its
  // class, without copying it: for passes that only count and record lines.
  bool SkipPiece(LineClass& line_class);

  // How many bytes the file has, the text after a Ctrl-Z among them.
  std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }

  // Byte offset just after the last piece read.
  std::int64_t Position() const { return static_cast<std::int64_t>(next_); }

  // Goes back (or on) to a byte offset, as recorded by Position() on these
  // bytes. False, and nothing changes, for an offset outside the file.
  bool Seek(std::int64_t offset);

  // Starts fetching the bytes at `offset` into the processor's cache, for a
  // piece to be read there soon: in a random order over a large file every
  // piece would wait on memory otherwise. Changes nothing else.
  void Prefetch(std::int64_t offset) const;

 private:
  // Offset just after the next piece's raw bytes; next_ itself when there
  // is no piece left.
  std::size_t PieceEnd();

  // Sets text_end_ to the first Ctrl-Z at or after next_, or the end of the
  // bytes.
  void FindTextEnd();

  std::string_view bytes_;
  std::size_t next_ = 0;  // first unread byte
  // No Ctrl-Z stands in [ctrl_z_free_from_, text_end_): one search of the
  // whole file serves every piece and every seek back into that range. At
  // first the range is empty, and nothing is known.
  std::size_t ctrl_z_free_from_ = 1;
  std::size_t text_end_ = 0;
};

}  // namespace typetest
