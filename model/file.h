// Thin portable file handling: binary streams only (the text-mode work is
// ours), 64-bit positions, and names that may hold any character.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace typetest {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// mode is an fopen mode; "b" is added.
FilePtr OpenFile(const std::filesystem::path& path, const char* mode);

bool SeekFile(std::FILE* file, std::int64_t offset);

}  // namespace typetest
