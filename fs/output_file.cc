#include "fs/output_file.h"

#include <algorithm>
#include <cstring>

#include "fs/side_name.h"

namespace typetest {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Copies `bytes` to `out` with every LF as CR LF; gives the end of the copy.
// Whole runs between line feeds go at once: lines are long, line feeds few.
char* CopyWithCrLf(std::string_view bytes, char* out) {
  const char* in = bytes.data();
  const char* const end = in + bytes.size();
  while (in != end) {
    const auto left = static_cast<std::size_t>(end - in);
    const auto* line_feed = static_cast<const char*>(std::memchr(in, '\n', left));
    const char* run_end = line_feed ? line_feed : end;
    if (run_end != in) std::memcpy(out, in, static_cast<std::size_t>(run_end - in));
    out += run_end - in;
    if (line_feed == nullptr) break;
    *out++ = '\r';
    *out++ = '\n';
    in = line_feed + 1;
  }
  return out;
}

}  // namespace

OutputFile::OutputFile(FileSystem& file_system, std::filesystem::path folder, std::string name,
                       Mode mode)
    : file_system_(file_system),
      folder_(std::move(folder)),
      name_(std::move(name)),
      mode_(mode),
      pending_(new char[kBufferSize]) {}

OutputFile::~OutputFile() {
  if (!file_ || handed_over_) return;
  file_.reset();
  file_system_.Remove(folder_ / side_name_);
}

Status OutputFile::Create() {
  // Another run's leftover may hold a name: try a few fresh ones.
  for (int attempt = 0; attempt < 4; ++attempt) {
    side_name_ = SideName(name_, NewSideId(), SideKind::kNew);
    status_ = file_system_.CreateExclusive(folder_ / side_name_, &file_);
    if (status_.ok() || status_.error() != FileError::kAlreadyExists) break;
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

void OutputFile::Buffer(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.size() <= kBufferSize - pending_size_) {  // nearly always
    std::memcpy(pending_.get() + pending_size_, bytes.data(), bytes.size());
    pending_size_ += bytes.size();
    return;
  }
  while (!bytes.empty()) {
    if (pending_size_ == kBufferSize) Flush();
    std::size_t part = std::min(bytes.size(), kBufferSize - pending_size_);
    std::memcpy(pending_.get() + pending_size_, bytes.data(), part);
    pending_size_ += part;
    bytes.remove_prefix(part);
  }
}

// Goes part by part, each small enough to fit the buffer even if it held
// nothing but line feeds, so the translation writes straight into it.
void OutputFile::BufferWithCrLf(std::string_view bytes) {
  constexpr std::size_t kLargestPart = kBufferSize / 2;
  while (!bytes.empty()) {
    std::string_view part = bytes.substr(0, kLargestPart);
    bytes.remove_prefix(part.size());
    if (kBufferSize - pending_size_ < 2 * part.size()) Flush();
    char* end = CopyWithCrLf(part, pending_.get() + pending_size_);
    pending_size_ = static_cast<std::size_t>(end - pending_.get());
  }
}

void OutputFile::Flush() {
  if (file_ && status_.ok() && pending_size_ > 0) {
    status_ = file_->Append({pending_.get(), pending_size_});
  }
  pending_size_ = 0;
}

Status OutputFile::Finish() {
  if (!file_ && status_.ok())
    status_ = Status::Error(FileError::kIo, folder_ / name_, "not created");
  Flush();
  return status_;
}

}  // namespace typetest
