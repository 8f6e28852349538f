// The result file: exactly the bytes of the result text, replacing an earlier
// result only when the new one is complete on disk.
#pragma once

#include <filesystem>
#include <string_view>

#include "fs/file_system.h"
#include "model/file_names.h"

namespace typetest {

// Writes `text` as it is (binary: LF stays LF) to kavresult.txt in `folder`
// (empty: the current one). On failure the earlier result is left as it was
// and no side file remains. REQUIRES: the caller holds the folder.
Status WriteResultFile(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string_view text);

}  // namespace typetest
