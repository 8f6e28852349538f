// Reads a text file piece by piece as text mode would, but the same on every
// platform: CR LF reads as LF (a lone CR stays), a Ctrl-Z byte ends the file,
// and positions are raw byte offsets in the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/file.h"
#include "model/line_class.h"

namespace typetest {

class TextReader {
 public:
  // False when the file cannot be opened for reading.
  bool Open(const std::filesystem::path& path);
  bool is_open() const { return file_ != nullptr; }
  void Close() { file_.reset(); }

  // The next piece: up to and including the first LF, or 1000 characters,
  // or what is left. False at the end of the file.
  bool ReadPiece(Piece& piece);

  // Byte offset just after the last piece read.
  std::int64_t Position() const { return position_; }

  // Goes back (or on) to a byte offset, as recorded by Position().
  bool Seek(std::int64_t offset);

 private:
  // Makes at least `wanted` unread bytes available unless the file ends.
  void Fill(std::size_t wanted);
  // How many of the next bytes, at most `limit`, need no translation: no LF,
  // CR or Ctrl-Z among them.
  std::size_t OrdinaryRun(std::size_t limit) const;
  void Consume(std::size_t bytes);

  FilePtr file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // first unread byte in buffer_
  std::size_t end_ = 0;    // one past the last byte in buffer_
  std::size_t next_read_size_ = 0;
  bool file_ended_ = false;  // the file has no more bytes to give
  bool stopped_ = false;     // a Ctrl-Z byte was met
  std::int64_t position_ = 0;
};

}  // namespace typetest
