#include "model/text_reader.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace typetest {
namespace {

constexpr char kEndOfFile = 0x1A;
// After a seek only a pair or so is wanted: start small, grow while the
// reading goes on in order.
constexpr std::size_t kFirstReadSize = 256;
constexpr std::size_t kLargestReadSize = 1 << 16;

}  // namespace

bool TextReader::Open(const std::filesystem::path& path) {
  // Some systems open a folder for reading as if it were an empty file.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  file_ = OpenFile(path, "r");
  if (!file_) return false;
  std::setvbuf(file_.get(), nullptr, _IONBF, 0);
  return Seek(0);
}

bool TextReader::Seek(std::int64_t offset) {
  begin_ = end_ = 0;
  next_read_size_ = kFirstReadSize;
  file_ended_ = false;
  stopped_ = false;
  position_ = offset;
  return SeekFile(file_.get(), offset);
}

void TextReader::Fill(std::size_t wanted) {
  while (end_ - begin_ < wanted && !file_ended_) {
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    std::size_t room = std::max(next_read_size_, wanted);
    if (buffer_.size() < end_ + room) buffer_.resize(end_ + room);
    std::size_t got = std::fread(buffer_.data() + end_, 1, room, file_.get());
    end_ += got;
    if (got < room) file_ended_ = true;
    next_read_size_ = std::min(next_read_size_ * 2, kLargestReadSize);
  }
}

bool TextReader::ReadPiece(Piece& piece) {
  piece.size = 0;
  while (piece.size < kPieceCapacity && !stopped_) {
    // Two bytes: a CR needs its follower to tell CR LF from a lone CR.
    if (end_ - begin_ < 2) Fill(2);
    if (begin_ == end_) break;
    std::size_t ordinary = OrdinaryRun(std::min(end_ - begin_, kPieceCapacity - piece.size));
    if (ordinary > 0) {
      std::memcpy(piece.text + piece.size, buffer_.data() + begin_, ordinary);
      piece.size += ordinary;
      Consume(ordinary);
      continue;
    }
    char c = buffer_[begin_];
    if (c == kEndOfFile) {
      stopped_ = true;
      break;
    }
    bool crlf = c == '\r' && end_ - begin_ >= 2 && buffer_[begin_ + 1] == '\n';
    Consume(crlf ? 2 : 1);
    piece.text[piece.size++] = crlf ? '\n' : c;
    if (crlf || c == '\n') break;
  }
  piece.text[piece.size] = '\0';
  return piece.size > 0;
}

std::size_t TextReader::OrdinaryRun(std::size_t limit) const {
  const char* start = buffer_.data() + begin_;
  const void* line_feed = std::memchr(start, '\n', limit);
  if (line_feed != nullptr) limit = static_cast<const char*>(line_feed) - start;
  for (char special : {'\r', kEndOfFile}) {
    const void* found = std::memchr(start, special, limit);
    if (found != nullptr) limit = static_cast<const char*>(found) - start;
  }
  return limit;
}

void TextReader::Consume(std::size_t bytes) {
  begin_ += bytes;
  position_ += static_cast<std::int64_t>(bytes);
}

}  // namespace typetest
