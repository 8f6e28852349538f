#include "cli/file_bytes.h"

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
  file_bytes.bytes.resize(limit);
  std::size_t got = std::fread(file_bytes.bytes.data(), 1, limit, file.get());
  file_bytes.bytes.resize(got);
  if (std::ferror(file.get())) file_bytes.error = LastError();
  return file_bytes;
}

}  // namespace typetest
