// The result of a file operation: success, or what went wrong, with which
// file, in terms the user can act on. Below the front ends every failure is
// reported this way; the front ends turn it into their own messages.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace typetest {

enum class FileError {
  kNone,
  kNotFound,            // no such file or folder
  kNotARegularFile,     // a folder, pipe, device or link stands where a file must be
  kAlreadyExists,       // a name to be created exclusively is taken
  kBusy,                // another run holds the folder
  kNoSpace,             // the disk or a file-size limit is full
  kPermission,          // permission bits, an immutable file, a file held by another program
  kReadOnlyFileSystem,  // the whole disk is mounted or protected read-only
  kDamaged,             // the bytes are not what they must be; the detail says how
  kTooLarge,            // larger than any file of ours; read no further
  kIo,                  // any other failure; the detail holds the system's own words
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
  // The operating system's own words; for kDamaged, how the bytes are wrong.
  const std::string& detail() const { return detail_; }

 private:
  Status(FileError error, std::filesystem::path path, std::string detail)
      : error_(error), path_(std::move(path)), detail_(std::move(detail)) {}

  FileError error_ = FileError::kNone;
  std::filesystem::path path_;
  std::string detail_;
};

}  // namespace typetest
