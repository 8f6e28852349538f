// An output that replaces its target only as a whole. It is written beside
// the target under a side name of its own (see side_name.h) and put in place
// by CommitOutputs (commit.h), so a failure at any point leaves the earlier
// file as it was.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "fs/file_system.h"

namespace typetest {

class OutputFile {
 public:
  // Text files go to disk with every LF as CR LF; binary files as written.
  enum class Mode { kText, kBinary };

  // `folder` holds the target `name`; empty is the current folder.
  OutputFile(FileSystem& file_system, std::filesystem::path folder, std::string name, Mode mode);
  // Removes the side file unless a commit took it over.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the side file.
  Status Create();

  // A failed write is remembered and returned by Finish; writing goes on
  // cheaply, so that callers need not check every line.
  void Write(std::string_view bytes);

  // Writes out what is buffered; the first failure of any write so far.
  Status Finish();

 private:
  friend class OutputCommit;
  // Into the buffer, as they are or with CR LF; a full buffer goes to the
  // file first.
  void Buffer(std::string_view bytes);
  void BufferWithCrLf(std::string_view bytes);
  void Flush();

  FileSystem& file_system_;
  std::filesystem::path folder_;
  std::string name_;
  std::string side_name_;
  Mode mode_;
  std::unique_ptr<WritableFile> file_;
  std::unique_ptr<char[]> pending_;  // kBufferSize bytes, the first `pending_size_` in use
  std::size_t pending_size_ = 0;
  Status status_;
  bool handed_over_ = false;  // the side file now belongs to a commit
};

}  // namespace typetest
