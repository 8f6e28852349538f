// The only code of the program that touches the file system. Commands reach
// files through a FileSystem: the real one of the platform, or the in-memory
// one that tests use to fail or stop dead at any operation.
//
// Every operation names one file or folder by its path; a relative path is
// relative to the current folder, and an empty folder path means the current
// folder.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fs/status.h"

namespace typetest {

// A file's bytes, as they were when it was opened: a read-only mapping of a
// large file, a copy of a small one.
class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // The file's bytes, or its first ones when it was opened with a limit.
  virtual std::string_view bytes() const = 0;
  // The whole file's size, however much of it bytes() holds.
  virtual std::uint64_t size() const { return bytes().size(); }
  // Up to `most` bytes from `offset`, which may lie past bytes(): how the
  // rest of a file opened with a limit is copied, a part at a time. Fewer
  // only at the file's end.
  virtual Status ReadAt(std::uint64_t offset, std::size_t most, std::string* out) const {
    std::string_view all = bytes();
    out->assign(offset < all.size() ? all.substr(offset, most) : std::string_view());
    return Status::Ok();
  }
  // kDamaged when the file shrank while it was mapped: the bytes past its
  // new end then read as zeros instead of stopping the program.
  virtual Status CheckIntact() const = 0;
};

// A new file being written. Closing happens at the latest on destruction; a
// file is never removed by its writer.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual Status Append(std::string_view bytes) = 0;
  // Gives the file the permission bits of `model` (and its owner and group
  // where the process may set them); nothing when `model` does not exist.
  virtual Status AdoptPermissionsOf(const std::filesystem::path& model) = 0;
  // Puts what was written on the disk itself.
  virtual Status Sync() = 0;
  virtual Status Close() = 0;
};

// Held while it lives; the operating system drops it when the process dies.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Folders, pipes and devices are refused (kNotARegularFile); links are
  // followed. Only the first `most_bytes` are read or mapped: what lies
  // beyond costs neither memory nor address space.
  virtual Status OpenForReading(const std::filesystem::path& path,
                                std::unique_ptr<ReadableFile>* file, std::size_t most_bytes) = 0;
  Status OpenForReading(const std::filesystem::path& path, std::unique_ptr<ReadableFile>* file) {
    return OpenForReading(path, file, SIZE_MAX);
  }

  // A file that did not exist, created under exactly this name: never
  // through a link, never onto a pipe or device.
  virtual Status CreateExclusive(const std::filesystem::path& path,
                                 std::unique_ptr<WritableFile>* file) = 0;

  // Ok when nothing stands at `path` (then *exists is false) or a regular
  // file that this user may write and replace.
  virtual Status CheckReplaceable(const std::filesystem::path& path, bool* exists) = 0;

  // Whether anything at all stands at `path`; a link is not followed.
  virtual Status Exists(const std::filesystem::path& path, bool* exists) = 0;

  // Moves `from` to `to`, replacing a file at `to` in one step.
  virtual Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;

  virtual Status Remove(const std::filesystem::path& path) = 0;

  // Makes the folder's own changes (names created, moved, removed) durable.
  virtual Status SyncFolder(const std::filesystem::path& folder) = 0;

  virtual Status IsFolder(const std::filesystem::path& path) = 0;

  virtual Status ListFolder(const std::filesystem::path& folder,
                            std::vector<std::string>* names) = 0;

  // An exclusive lock on the folder, shared by every program of ours. Waits
  // up to `wait` for another holder to let go, then gives kBusy.
  virtual Status LockFolder(const std::filesystem::path& folder, std::chrono::milliseconds wait,
                            std::unique_ptr<FolderLock>* lock) = 0;
};

// The platform's file system.
FileSystem& RealFileSystem();

}  // namespace typetest
