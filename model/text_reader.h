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
  // `bytes` must outlive the reader: usually a ReadableFile's bytes.
  explicit TextReader(std::string_view bytes = {}) : bytes_(bytes) {}

  // The next piece: up to and including the first LF, or 1000 characters,
  // or what is left. False at the end of the file.
  bool ReadPiece(Piece& piece);

  // Byte offset just after the last piece read.
  std::int64_t Position() const { return static_cast<std::int64_t>(next_); }

  // Goes back (or on) to a byte offset, as recorded by Position(). False,
  // and nothing changes, for an offset outside the file.
  bool Seek(std::int64_t offset);

 private:
  // How many of the next bytes, at most `limit`, need no translation: no LF,
  // CR or Ctrl-Z among them.
  std::size_t OrdinaryRun(std::size_t limit) const;

  std::string_view bytes_;
  std::size_t next_ = 0;   // first unread byte
  bool stopped_ = false;  // a Ctrl-Z byte was met
};

}  // namespace typetest
