/*
 * Opens the file through the real file system and copies no more than `limit` bytes of its
 * contents. An open failure leaves the bytes empty and sets only the error code.
 */
#include "cli/file_bytes.h"

#include <algorithm>
#include <memory>

#include "cli/os_reason.h"
#include "fs/file_system.h"

namespace typetest {

FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit) {
  FileBytes file_bytes;
  std::unique_ptr<ReadableFile> file;
  Status status = RealFileSystem().OpenForReading(path, &file);
  if (!status.ok()) {
    file_bytes.error = ErrorCodeOf(status);
    return file_bytes;
  }
  std::string_view bytes = file->bytes();
  // A file shorter than the limit is copied whole.
  file_bytes.bytes.assign(bytes.substr(0, std::min(limit, bytes.size())));
  return file_bytes;
}

}  // namespace typetest
