// A fresh folder for one test, removed afterwards, with byte-exact file
// helpers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace typetest::testing {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void Write(std::string_view name, std::string_view bytes) const;
  // The file's bytes, or nothing when it cannot be read.
  std::optional<std::string> Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // Names of everything in the folder, sorted.
  std::string Listing() const;

 private:
  std::filesystem::path path_;
};

// Replaces every LF with CR LF.
std::string WithCrLf(std::string_view text);

}  // namespace typetest::testing
