#include "model/output_file.h"

#include <algorithm>
#include <system_error>

namespace typetest {
namespace {

constexpr std::size_t kFlushThreshold = 1 << 16;

std::optional<std::uint64_t> output_byte_limit;

// fwrite, unless the test seam says the disk is full.
bool WriteToDisk(std::FILE* file, const std::string& bytes) {
  std::size_t allowed = bytes.size();
  if (output_byte_limit) {
    allowed = static_cast<std::size_t>(std::min<std::uint64_t>(allowed, *output_byte_limit));
    *output_byte_limit -= allowed;
  }
  return std::fwrite(bytes.data(), 1, allowed, file) == bytes.size();
}

bool CanBeReplaced(const std::filesystem::path& target) {
  std::error_code error;
  auto status = std::filesystem::symlink_status(target, error);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !error && status.type() == std::filesystem::file_type::regular;
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path target, Mode mode)
    : target_(std::move(target)), mode_(mode) {
  temporary_ = target_;
  temporary_ += ".tmp";
}

OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Create() {
  file_ = OpenFile(temporary_, "w");
  created_ = file_ != nullptr;
  return created_;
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
  if (!file_ || pending_.empty()) return;
  if (!WriteToDisk(file_.get(), pending_)) failed_ = true;
  pending_.clear();
}

bool OutputFile::Finish() {
  if (!file_) return false;
  Flush();
  if (std::fflush(file_.get()) != 0) failed_ = true;
  if (std::fclose(file_.release()) != 0) failed_ = true;
  return !failed_;
}

void OutputFile::Discard() {
  file_.reset();
  // Only our own file: whatever else stands under the name is left alone.
  if (!created_ || moved_) return;
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
}

void LimitOutputBytesForTesting(std::optional<std::uint64_t> bytes) {
  output_byte_limit = bytes;
}

bool ReplaceTargets(std::initializer_list<OutputFile*> outputs) {
  bool ready = true;
  for (OutputFile* output : outputs) {
    ready = ready && !output->file_ && !output->failed_ && CanBeReplaced(output->target_);
  }
  for (OutputFile* output : outputs) {
    if (!ready) break;
    std::error_code error;
    std::filesystem::rename(output->temporary_, output->target_, error);
    if (error) {
      ready = false;
      break;
    }
    output->moved_ = true;
  }
  for (OutputFile* output : outputs) output->Discard();
  return ready;
}

}  // namespace typetest
