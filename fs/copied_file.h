// A file's bytes copied into memory: what the file systems give for a small
// file, or for one the system will not map.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "fs/file_system.h"

namespace typetest {

class CopiedFile : public ReadableFile {
 public:
  explicit CopiedFile(std::string bytes) : bytes_(std::move(bytes)), size_(bytes_.size()) {}
  // The first bytes of a file of `size` bytes.
  CopiedFile(std::string bytes, std::uint64_t size) : bytes_(std::move(bytes)), size_(size) {}
  std::string_view bytes() const override { return bytes_; }
  std::uint64_t size() const override { return size_; }
  Status CheckIntact() const override { return Status::Ok(); }

 private:
  std::string bytes_;
  std::uint64_t size_;
};

}  // namespace typetest
