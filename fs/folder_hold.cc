/*
 * Locks the folder and then mends it. If either step fails the lock is dropped, so a caller holds
 * the folder only after mending has succeeded.
 */
#include "fs/folder_hold.h"

#include "fs/commit.h"

namespace typetest {

Status HoldFolder(FileSystem& file_system, const std::filesystem::path& folder,
                  std::span<const std::string_view> outputs, std::unique_ptr<FolderLock>* lock,
                  std::vector<std::string>* left_alone) {
  Status status = file_system.LockFolder(folder, kFolderLockWait, lock);
  if (status.ok()) status = MendFolder(file_system, folder, outputs, left_alone);
  if (!status.ok()) lock->reset();
  return status;
}

}  // namespace typetest
