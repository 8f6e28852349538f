#include "cli/file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "model/file.h"

namespace typetest {
namespace {

std::error_code LastError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
  FileBytes file_bytes;
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    file_bytes.error = std::make_error_code(std::errc::is_a_directory);
    return file_bytes;
  }
  errno = 0;
  FilePtr file = OpenFile(path, "r");
  if (!file) {
    file_bytes.error = LastError();
    return file_bytes;
  }
  // In chunks: most files are far below the limit, and a buffer of the
  // limit's size would cost more than reading them.
  char chunk[1 << 14];
  while (file_bytes.bytes.size() < limit) {
    std::size_t wanted = std::min(sizeof chunk, limit - file_bytes.bytes.size());
    std::size_t got = std::fread(chunk, 1, wanted, file.get());
    file_bytes.bytes.append(chunk, got);
    if (got < wanted) break;
  }
  if (std::ferror(file.get())) file_bytes.error = LastError();
  return file_bytes;
}

}  // namespace typetest
