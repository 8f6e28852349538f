#include "model/output_file.h"

#include <algorithm>

#include "model/side_name.h"

namespace typetest {
namespace {

constexpr std::size_t kFlushThreshold = 1 << 16;

}  // namespace

OutputFile::OutputFile(FileSystem& file_system, std::filesystem::path folder, std::string name,
                       Mode mode)
    : file_system_(file_system), folder_(std::move(folder)), name_(std::move(name)), mode_(mode) {}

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
    if (status_.ok() || status_.error() != FileError::kNotAFile) break;
  }
  return status_;
}

void OutputFile::Write(std::string_view bytes) {
  if (mode_ == Mode::kBinary) {
    pending_.append(bytes);
  } else {
    while (!bytes.empty()) {
      std::size_t line_end = std::min(bytes.find('\n'), bytes.size());
      pending_.append(bytes.substr(0, line_end));
      if (line_end == bytes.size()) break;
      pending_.append("\r\n");
      bytes.remove_prefix(line_end + 1);
    }
  }
  if (pending_.size() >= kFlushThreshold) Flush();
}

void OutputFile::WriteInt32LittleEndian(std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
  pending_.append(bytes, 4);
  if (pending_.size() >= kFlushThreshold) Flush();
}

void OutputFile::Flush() {
  if (file_ && status_.ok() && !pending_.empty()) status_ = file_->Append(pending_);
  pending_.clear();
}

Status OutputFile::Finish() {
  if (!file_ && status_.ok()) status_ = Status::Error(FileError::kOther, folder_ / name_, "not created");
  Flush();
  return status_;
}

}  // namespace typetest
