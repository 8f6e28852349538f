// A file system in memory, for tests and fuzz targets: it can fail any one
// operation, or stop dead after one as a crashed process would, so that a
// test can try every point at which a command touches its files.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "fs/file_system.h"

namespace typetest {

class MemoryFileSystem : public FileSystem {
 public:
  MemoryFileSystem();

  // The files and folders as they stand, without the fault plan: the disk
  // that the next process finds after a crash.
  MemoryFileSystem CopyOfDisk() const;

  void AddFolder(const std::filesystem::path& folder);
  // A read-only file refuses to be replaced, as one that this user may not
  // write does.
  void AddFile(const std::filesystem::path& path, std::string bytes, bool read_only = false);
  std::optional<std::string> FileBytes(const std::filesystem::path& path) const;
  int Mode(const std::filesystem::path& path) const;
  void SetMode(const std::filesystem::path& path, int mode);
  // Names in a folder, sorted, folders among them.
  std::vector<std::string> Names(const std::filesystem::path& folder) const;

  // Operation `n` (counted from 1) fails without effect.
  void FailOperation(int n) { fail_at_ = n; }
  // Every operation after the n-th fails without effect, as if the process
  // had died there.
  void CrashAfterOperation(int n) { crash_after_ = n; }
  // Another run holds every folder's lock.
  void HoldLocksElsewhere(bool held) { locks_held_elsewhere_ = held; }
  // Operations so far, faulty ones included.
  int operations() const { return operations_; }
  bool crashed() const { return crash_after_ >= 0 && operations_ > crash_after_; }

  Status OpenForReading(const std::filesystem::path& path,
                        std::unique_ptr<ReadableFile>* file) override;
  Status CreateExclusive(const std::filesystem::path& path,
                         std::unique_ptr<WritableFile>* file) override;
  Status CheckReplaceable(const std::filesystem::path& path, bool* exists) override;
  Status Exists(const std::filesystem::path& path, bool* exists) override;
  Status Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  Status Remove(const std::filesystem::path& path) override;
  Status SyncFolder(const std::filesystem::path& folder) override;
  Status IsFolder(const std::filesystem::path& path) override;
  Status ListFolder(const std::filesystem::path& folder, std::vector<std::string>* names) override;
  Status LockFolder(const std::filesystem::path& folder, std::chrono::milliseconds wait,
                    std::unique_ptr<FolderLock>* lock) override;

  struct Entry {
    std::string bytes;
    bool folder = false;
    bool read_only = false;
    int mode = 0644;
  };

  // Counts one operation; not ok when the fault plan says it fails.
  Status Begin(const std::filesystem::path& path);
  Entry* Find(const std::filesystem::path& path);

 private:
  std::map<std::string, Entry> entries_;
  int operations_ = 0;
  int fail_at_ = -1;
  int crash_after_ = -1;
  bool locks_held_elsewhere_ = false;
};

}  // namespace typetest
