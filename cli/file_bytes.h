// The command line's one way to read a file: its bytes, or the operating
// system's reason why not. Every check the command line makes on the files
// works on these bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

namespace typetest {

struct FileBytes {
  std::string bytes;
  std::error_code error;  // set when the file could not be opened or read

  bool read() const { return !error; }
};

// At most `limit` bytes from the start of the file: the checks need only the
// first pairs of a sheet, and a sheet or bank may be huge. A folder, pipe or
// device gives "is a directory": only regular files are read.
FileBytes ReadFileBytes(const std::filesystem::path& path, std::size_t limit = 1 << 20);

}  // namespace typetest
