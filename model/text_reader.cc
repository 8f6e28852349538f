#include "model/text_reader.h"

#include <algorithm>
#include <cstring>

namespace typetest {
namespace {

constexpr char kEndOfFile = 0x1A;
// After a seek only a pair or so is wanted: start small, grow while the
// reading goes on in order.
constexpr std::size_t kFirstReadSize = 4096;
constexpr std::size_t kLargestReadSize = 1 << 16;

}  // namespace

bool TextReader::Open(const std::filesystem::path& path) {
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
    char c = buffer_[begin_];
    if (c == kEndOfFile) {
      stopped_ = true;
      break;
    }
    std::size_t consumed = 1;
    if (c == '\r' && end_ - begin_ >= 2 && buffer_[begin_ + 1] == '\n') {
      c = '\n';
      consumed = 2;
    }
    begin_ += consumed;
    position_ += static_cast<std::int64_t>(consumed);
    piece.text[piece.size++] = c;
    if (c == '\n') break;
  }
  piece.text[piece.size] = '\0';
  return piece.size > 0;
}

}  // namespace typetest
