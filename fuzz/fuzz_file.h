// The fuzz input as a file on disk, since the readers take files.
#pragma once

#include <filesystem>
#include <string>

#include "testing/scratch_folder.h"

namespace typetest::fuzz {

class FuzzFile {
 public:
  explicit FuzzFile(const std::string& bytes) { folder().Write("input", bytes); }
  std::filesystem::path path() const { return folder() / "input"; }

 private:
  static const testing::ScratchFolder& folder() {
    static testing::ScratchFolder shared;
    return shared;
  }
};

}  // namespace typetest::fuzz
