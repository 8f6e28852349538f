// Any bytes as a commit record found in a folder: mending acts on our outputs
// and their side names in that folder and on nothing else, whatever the
// record names. Every name it gives exists, wherever it points, so that a
// mending that followed one would touch a file.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "fs/commit.h"
#include "fs/commit_record.h"
#include "fs/side_name.h"
#include "model/file_names.h"
#include "testing/memory_file_system.h"

namespace {

constexpr char kRecord[] = "f/commit.0123456789abcdef.typetest-record";

void Check(bool condition) {
  if (!condition) std::abort();
}

// What mending may change: our outputs, their side files and the record, in f.
bool MayChange(const std::string& path) {
  if (path == kRecord) return true;
  if (!path.starts_with("f/") || path.find('/', 2) != std::string::npos) return false;
  std::string_view name = std::string_view(path).substr(2);
  for (std::string_view output : typetest::kOutputNames) {
    if (name == output || typetest::IsSideNameOf(name, output, typetest::SideKind::kNew) ||
        typetest::IsSideNameOf(name, output, typetest::SideKind::kOld)) {
      return true;
    }
  }
  return false;
}

std::map<std::string, std::string> Untouchable(const typetest::MemoryFileSystem& fs) {
  std::map<std::string, std::string> files = fs.Everything();
  std::erase_if(files, [](const auto& file) { return MayChange(file.first); });
  return files;
}

void AddNamed(typetest::MemoryFileSystem& fs, const std::string& name) {
  if (name.empty() || name.size() > 200 || name.find('\0') != std::string::npos) return;
  std::filesystem::path path = std::filesystem::path("f") / name;
  std::string key = path.lexically_normal().generic_string();
  if (key.empty() || key == "." || key == "f" || key.ends_with("/")) return;
  fs.AddFile(path, "named: " + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  typetest::MemoryFileSystem fs;
  fs.AddFile("outside.txt", "outside");
  fs.AddFile("f/kavopros.txt", "sheet");
  fs.AddFile("f/kavtest.dat", "bank");
  if (auto entries = typetest::DecodeCommitRecord(bytes)) {
    for (const typetest::CommitEntry& entry : *entries) {
      for (const std::string& name : {entry.target, entry.new_file, entry.old_file}) {
        AddNamed(fs, name);
      }
    }
  }
  fs.AddFile(kRecord, bytes);
  const auto before = Untouchable(fs);
  typetest::MendFolder(fs, "f", typetest::kOutputNames);
  Check(Untouchable(fs) == before);
  return 0;
}
