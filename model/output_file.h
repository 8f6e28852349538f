// An output that replaces its target only as a whole. It is written beside
// the target under a temporary name and moved into place when complete, so a
// failure at any point leaves the earlier file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "model/file.h"

namespace typetest {

class OutputFile {
 public:
  // Text files go to disk with every LF as CR LF; binary files as written.
  enum class Mode { kText, kBinary };

  OutputFile(std::filesystem::path target, Mode mode);
  ~OutputFile();  // removes the temporary file unless it was moved into place
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the temporary file cannot be created.
  bool Create();

  void Write(std::string_view bytes);
  void WriteInt32LittleEndian(std::int32_t value);

  // Flushes and closes; false when any write, the flush or the close failed.
  bool Finish();

  const std::filesystem::path& target() const { return target_; }
  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  friend bool ReplaceTargets(std::initializer_list<OutputFile*> outputs);
  void Flush();
  void Discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  Mode mode_;
  FilePtr file_;
  std::string pending_;
  bool failed_ = false;
  bool created_ = false;
  bool moved_ = false;
};

// Test seam for a disk that fills up: from now on every output may put only
// this many more bytes on disk before its writes fail. Nothing: no limit.
void LimitOutputBytesForTesting(std::optional<std::uint64_t> bytes);

// Moves finished outputs into place, all or none: when a target cannot be
// replaced (a folder stands there, say) no target is touched. Temporary files
// never outlive this call.
bool ReplaceTargets(std::initializer_list<OutputFile*> outputs);

}  // namespace typetest
