// The result of a file operation: success, or what went wrong, with which
// file, in terms the user can act on. Below the commands every failure is
// reported this way; the commands turn it into their own message.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace typetest {

enum class FileError {
  kNone,
  kNotFound,      // no such file or folder
  kAccessDenied,  // permission bits, a read-only or immutable file, a file held by another program
  kNoSpace,       // the disk or a file-size limit is full
  kNotAFile,      // a folder, pipe, device or link stands where a file must be
  kBusy,          // another run holds the folder
  kBadData,       // the file's bytes changed under us (it shrank while read)
  kCrashed,       // the in-memory file system stopped dead, as a crash would
  kOther,
};

class Status {
 public:
  Status() = default;  // success
  static Status Ok() { return Status(); }
  static Status Error(FileError error, std::filesystem::path path, std::string detail = {}) {
    return Status(error, std::move(path), std::move(detail));
  }

  bool ok() const { return error_ == FileError::kNone; }
  FileError error() const { return error_; }
  // The file or folder the failure concerns.
  const std::filesystem::path& path() const { return path_; }
  // The operating system's own words, for a reason no FileError names.
  const std::string& detail() const { return detail_; }

 private:
  Status(FileError error, std::filesystem::path path, std::string detail)
      : error_(error), path_(std::move(path)), detail_(std::move(detail)) {}

  FileError error_ = FileError::kNone;
  std::filesystem::path path_;
  std::string detail_;
};

}  // namespace typetest
