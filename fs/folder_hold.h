// A command's hold on its working folder: the folder's lock for the whole
// run, taken before anything is read, and the mending of any commit that a
// crash cut off (commit.h).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "fs/file_system.h"

namespace typetest {

// How long a command waits for another run to let go of the folder before
// it gives up.
inline constexpr std::chrono::milliseconds kFolderLockWait{5000};

// On success *lock holds the folder until it is destroyed.
Status HoldFolder(FileSystem& file_system, const std::filesystem::path& folder,
                  std::unique_ptr<FolderLock>* lock);

}  // namespace typetest
