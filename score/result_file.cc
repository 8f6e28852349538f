/*
 * Writes the result text by handing it to ReplaceFile under the fixed result file name.
 */
#include "score/result_file.h"

#include "fs/commit.h"

namespace typetest {

Status WriteResultFile(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string_view text) {
  return ReplaceFile(file_system, folder, kResultFileName, text);
}

}  // namespace typetest
