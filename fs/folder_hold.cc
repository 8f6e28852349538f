#include "fs/folder_hold.h"

#include "fs/commit.h"

namespace typetest {

Status HoldFolder(FileSystem& file_system, const std::filesystem::path& folder,
                  std::unique_ptr<FolderLock>* lock) {
  Status status = file_system.LockFolder(folder, kFolderLockWait, lock);
  if (status.ok()) status = MendFolder(file_system, folder);
  if (!status.ok()) lock->reset();
  return status;
}

}  // namespace typetest
