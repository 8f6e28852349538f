// A command's hold on its working folder: the folder's lock for the whole
// run, taken before anything is read, and the mending of any commit that a
// crash cut off (commit.h, MendFolder: `outputs` and `left_alone` are its).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fs/file_system.h"

namespace typetest {

// How long a command waits for another run to let go of the folder before
// it gives up.
inline constexpr std::chrono::milliseconds kFolderLockWait{5000};

// On success *lock holds the folder until it is destroyed.
Status HoldFolder(FileSystem& file_system, const std::filesystem::path& folder,
                  std::span<const std::string_view> outputs, std::unique_ptr<FolderLock>* lock,
                  std::vector<std::string>* left_alone = nullptr);

}  // namespace typetest
