/*
 * Writes an output under a side name in its folder. Bytes gather in a 64 KiB block, which is
 * appended to the file whenever it fills and again at Finish. Create must come first, and without
 * it Finish reports an error. The first failure stays in status_ and blocks later appends, so
 * Finish returns it. Unless handed_over_ is set, the destructor removes the side file.
 */
#include "model/output_file.h"

#include <algorithm>
#include <cstring>

#include "model/side_name.h"

namespace typetest {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

}  // namespace

OutputFile::OutputFile(FileSystem& file_system, std::filesystem::path folder, std::string name,
                       Mode mode)
    : file_system_(file_system),
      folder_(std::move(folder)),
      name_(std::move(name)),
      mode_(mode),
      pending_(new char[kBufferSize]) {}

OutputFile::~OutputFile() {
  // When nothing was created, or the file was handed over, there is nothing to remove.
  if (!file_ || handed_over_) return;
  // The file is closed before it is removed.
  file_.reset();
  file_system_.Remove(folder_ / side_name_);
}

Status OutputFile::Create() {
  // Another run's leftover may hold a name: try a few fresh ones.
  for (int attempt = 0; attempt < 4; ++attempt) {
    side_name_ = SideName(name_, NewSideId(), SideKind::kNew);
    status_ = file_system_.CreateExclusive(folder_ / side_name_, &file_);
    // Only kNotAFile leads to a fresh name. Success or any other error stops at once, and after
    // four taken names the last status is returned.
    if (status_.ok() || status_.error() != FileError::kNotAFile) break;
  }
  return status_;
}

void OutputFile::Write(std::string_view bytes) {
  if (mode_ == Mode::kBinary) {
    Buffer(bytes);
  } else {
    BufferWithCrLf(bytes);
  }
}

void OutputFile::WriteInt32LittleEndian(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  char bytes[4];
  // The lowest byte comes first, so -2 gives FE FF FF FF.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  // This goes through Buffer directly, so even a text-mode output gets no CR added.
  Buffer({bytes, 4});
}

void OutputFile::Buffer(std::string_view bytes) {
  while (!bytes.empty()) {
    // Fills the block as far as it goes; a 100000-byte write flushes 65536 bytes and leaves 34464
    // pending.
    std::size_t part = std::min(bytes.size(), kBufferSize - pending_size_);
    std::memcpy(pending_.get() + pending_size_, bytes.data(), part);
    pending_size_ += part;
    bytes.remove_prefix(part);
    if (pending_size_ == kBufferSize) Flush();
  }
}

// Whole runs between line feeds are copied at once: the lines are long and
// line feeds few.
void OutputFile::BufferWithCrLf(std::string_view bytes) {
  while (const void* found = std::memchr(bytes.data(), '\n', bytes.size())) {
    auto line_end = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    Buffer(bytes.substr(0, line_end));
    // Every LF gains a CR, even one that already follows a CR.
    Buffer("\r\n");
    bytes.remove_prefix(line_end + 1);
  }
  Buffer(bytes);
}

void OutputFile::Flush() {
  if (file_ && status_.ok() && pending_size_ > 0) {
    status_ = file_->Append({pending_.get(), pending_size_});
  }
  // Pending bytes are dropped even when nothing was written, so after a failure the block keeps
  // being reused and never overflows.
  pending_size_ = 0;
}

Status OutputFile::Finish() {
  // Without a created file, Finish fails even if no write was attempted.
  if (!file_ && status_.ok()) status_ = Status::Error(FileError::kOther, folder_ / name_, "not created");
  Flush();
  return status_;
}

}  // namespace typetest
