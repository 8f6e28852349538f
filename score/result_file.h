// The result file: exactly the bytes of the result text, replacing an earlier
// result only when the new one is complete on disk.
#pragma once

#include <filesystem>
#include <string_view>

namespace typetest {

inline constexpr char kResultFileName[] = "kavresult.txt";

// Writes `text` as it is (binary: LF stays LF) to kavresult.txt in `folder`
// (empty: the current one). False when the file could not be created,
// written, flushed, closed or moved into place; the earlier result is then
// left as it was and no temporary file remains.
bool WriteResultFile(const std::filesystem::path& folder, std::string_view text);

}  // namespace typetest
