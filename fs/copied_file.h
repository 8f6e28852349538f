// A file's bytes copied into memory: what the file systems give for a small
// file, or for one the system will not map.
#pragma once

#include <string>
#include <string_view>

#include "fs/file_system.h"

namespace typetest {

class CopiedFile : public ReadableFile {
 public:
  explicit CopiedFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string_view bytes() const override { return bytes_; }
  Status CheckIntact() const override { return Status::Ok(); }

 private:
  std::string bytes_;
};

}  // namespace typetest
