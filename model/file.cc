/*
 * Opens files in binary mode and seeks with 64-bit offsets. On Windows it uses the wide-character
 * open and _fseeki64; elsewhere it uses fopen and fseeko.
 */
#include "model/file.h"

#include <string>

namespace typetest {

FilePtr OpenFile(const std::filesystem::path& path, const char* mode) {
  std::string binary_mode = std::string(mode) + "b";
#ifdef _WIN32
  // fopen modes are ASCII, so widening byte by byte is exact.
  std::wstring wide_mode(binary_mode.begin(), binary_mode.end());
  // On Windows path.c_str() is a wide string, so names open with whatever characters they hold.
  return FilePtr(_wfopen(path.c_str(), wide_mode.c_str()));
#else
  return FilePtr(std::fopen(path.c_str(), binary_mode.c_str()));
#endif
}

bool SeekFile(std::FILE* file, std::int64_t offset) {
#ifdef _WIN32
  return _fseeki64(file, offset, SEEK_SET) == 0;
#else
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

}  // namespace typetest
