// A file system in memory, for tests and fuzz targets: it can fail any one
// operation, or stop dead after one as a crashed process would, so that a
// test can try every point at which a command touches its files.
//
// It also knows what is durable, as a disk does: a file's bytes reach the
// disk when the file is synced, and a name created, moved or removed in a
// folder when that folder is synced. A power cut keeps what is durable and
// any part of the rest, so DisksAfterPowerCut gives every disk the next
// process may find.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fs/file_system.h"

namespace typetest {

class MemoryFileSystem : public FileSystem {
 public:
  MemoryFileSystem();
  MemoryFileSystem(const MemoryFileSystem&) = delete;
  MemoryFileSystem& operator=(const MemoryFileSystem&) = delete;
  MemoryFileSystem(MemoryFileSystem&&) = default;
  MemoryFileSystem& operator=(MemoryFileSystem&&) = default;

  // The files and folders as they stand, without the fault plan: the disk
  // that the next process finds after this one crashed. What was never
  // synced stays unsynced there.
  MemoryFileSystem CopyOfDisk() const;

  // The disks that the next process may find after a power cut now: every
  // file's unsynced bytes kept, cut short or lost, and any set of the
  // folders' unsynced name changes undone (a change to a name stays only
  // with the changes to that name before it). Each is fully durable.
  std::vector<MemoryFileSystem> DisksAfterPowerCut() const;

  // The disk after this process crashed and the ones after a power cut.
  std::vector<MemoryFileSystem> DisksTheNextRunMayFind() const;

  // What the next run may find after this one: with a crash planned
  // (CrashAfterOperation), DisksTheNextRunMayFind; otherwise the disk as this
  // run left it, having finished or failed an operation.
  std::vector<MemoryFileSystem> DisksAfterThisRun() const;

  // Files and folders added here are durable at once.
  void AddFolder(const std::filesystem::path& folder);
  // A read-only file refuses to be replaced, as one that this user may not
  // write does.
  void AddFile(const std::filesystem::path& path, std::string bytes, bool read_only = false);
  std::optional<std::string> FileBytes(const std::filesystem::path& path) const;
  int Mode(const std::filesystem::path& path) const;
  void SetMode(const std::filesystem::path& path, int mode);
  // Names in a folder, sorted, folders among them.
  std::vector<std::string> Names(const std::filesystem::path& folder) const;
  // Every file and folder with its bytes (empty for a folder), by path.
  std::map<std::string, std::string> Everything() const;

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

  using FileSystem::OpenForReading;
  Status OpenForReading(const std::filesystem::path& path, std::unique_ptr<ReadableFile>* file,
                        std::size_t most_bytes) override;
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

  // What a name stands for; moved with the name, shared by the durable and
  // the live view of the folders.
  struct Node {
    std::string bytes;
    std::string synced;  // the bytes as of the file's last sync
    bool folder = false;
    bool read_only = false;
    int mode = 0644;
  };
  using NameTable = std::map<std::string, std::shared_ptr<Node>>;

  // Counts one operation; not ok when the fault plan says it fails.
  Status Begin(const std::filesystem::path& path);
  Node* Find(const std::filesystem::path& path);

 private:
  // Names bound (a node) or unbound (null) in one step: a create or a
  // remove binds one name, a move two.
  using NameChange = std::vector<std::pair<std::string, std::shared_ptr<Node>>>;
  enum class DataLoss { kNone, kCutShort, kAll };

  void Change(NameChange change);
  MemoryFileSystem DiskWith(const std::vector<bool>& kept, DataLoss loss) const;

  NameTable live_;
  NameTable durable_;
  std::vector<NameChange> unsynced_;  // in the order they were made
  int operations_ = 0;
  int fail_at_ = -1;
  int crash_after_ = -1;
  bool locks_held_elsewhere_ = false;
};

}  // namespace typetest
