/*
 * Makes a folder with a name unique to this process under the system temp directory, removes it
 * and everything in it on destruction, and writes and reads files there byte for byte; WithCrLf
 * prepares line-ending variants of text.
 */
#include "testing/scratch_folder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace typetest::testing {

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  // The clock stamp plus a process-wide atomic counter keeps two folders made in the same tick
  // apart.
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          ("typetest-" + std::to_string(stamp) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  // Errors are swallowed so the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
  // Binary mode stops newline translation, so the bytes land exactly.
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::optional<std::string> ScratchFolder::Read(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ScratchFolder::Exists(std::string_view name) const {
  return std::filesystem::exists(path_ / name);
}

std::string ScratchFolder::Listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::ostringstream out;
  // Each name gets a trailing space, so "a" and "b" give "a b ".
  for (const auto& name : names) out << name << ' ';
  return out.str();
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A CR already before an LF is kept, so "\r\n" becomes "\r\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace typetest::testing
