#include "testing/memory_file_system.h"

#include <algorithm>

#include "fs/copied_file.h"

namespace typetest {
namespace {

std::string Key(const std::filesystem::path& path) {
  std::string key = path.lexically_normal().generic_string();
  if (key == "." || key == "./") return "";
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

std::string ParentKey(const std::string& key) {
  return Key(std::filesystem::path(key).parent_path());
}

class MemoryWritableFile : public WritableFile {
 public:
  MemoryWritableFile(MemoryFileSystem& file_system, std::filesystem::path path)
      : file_system_(file_system), path_(std::move(path)) {}

  Status Append(std::string_view bytes) override {
    Status status = file_system_.Begin(path_);
    if (!status.ok()) return status;
    if (closed_) return Status::Error(FileError::kOther, path_, "closed");
    if (auto* entry = file_system_.Find(path_)) entry->bytes.append(bytes);
    return Status::Ok();
  }

  Status AdoptPermissionsOf(const std::filesystem::path& model) override {
    Status status = file_system_.Begin(path_);
    if (!status.ok()) return status;
    auto* model_entry = file_system_.Find(model);
    auto* entry = file_system_.Find(path_);
    if (model_entry != nullptr && entry != nullptr) entry->mode = model_entry->mode;
    return Status::Ok();
  }

  Status Sync() override { return file_system_.Begin(path_); }

  Status Close() override {
    Status status = file_system_.Begin(path_);
    if (status.ok()) closed_ = true;
    return status;
  }

 private:
  MemoryFileSystem& file_system_;
  std::filesystem::path path_;
  bool closed_ = false;
};

class MemoryFolderLock : public FolderLock {};

}  // namespace

MemoryFileSystem::MemoryFileSystem() { entries_[""].folder = true; }

MemoryFileSystem MemoryFileSystem::CopyOfDisk() const {
  MemoryFileSystem copy;
  copy.entries_ = entries_;
  return copy;
}

void MemoryFileSystem::AddFolder(const std::filesystem::path& folder) {
  std::string key = Key(folder);
  while (!key.empty()) {
    entries_[key].folder = true;
    key = ParentKey(key);
  }
}

void MemoryFileSystem::AddFile(const std::filesystem::path& path, std::string bytes,
                               bool read_only) {
  AddFolder(path.parent_path());
  Entry& entry = entries_[Key(path)];
  entry = Entry{std::move(bytes), false, read_only, read_only ? 0444 : 0644};
}

std::optional<std::string> MemoryFileSystem::FileBytes(const std::filesystem::path& path) const {
  auto found = entries_.find(Key(path));
  if (found == entries_.end() || found->second.folder) return std::nullopt;
  return found->second.bytes;
}

int MemoryFileSystem::Mode(const std::filesystem::path& path) const {
  auto found = entries_.find(Key(path));
  return found == entries_.end() ? -1 : found->second.mode;
}

void MemoryFileSystem::SetMode(const std::filesystem::path& path, int mode) {
  if (Entry* entry = Find(path)) entry->mode = mode;
}

std::vector<std::string> MemoryFileSystem::Names(const std::filesystem::path& folder) const {
  std::string folder_key = Key(folder);
  std::vector<std::string> names;
  for (const auto& [key, entry] : entries_) {
    if (!key.empty() && ParentKey(key) == folder_key) {
      names.push_back(std::filesystem::path(key).filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

Status MemoryFileSystem::Begin(const std::filesystem::path& path) {
  ++operations_;
  if (crashed()) return Status::Error(FileError::kCrashed, path, "crashed");
  if (operations_ == fail_at_) return Status::Error(FileError::kNoSpace, path, "injected fault");
  return Status::Ok();
}

MemoryFileSystem::Entry* MemoryFileSystem::Find(const std::filesystem::path& path) {
  auto found = entries_.find(Key(path));
  return found == entries_.end() ? nullptr : &found->second;
}

Status MemoryFileSystem::OpenForReading(const std::filesystem::path& path,
                                        std::unique_ptr<ReadableFile>* file) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Entry* entry = Find(path);
  if (entry == nullptr) return Status::Error(FileError::kNotFound, path);
  if (entry->folder) return Status::Error(FileError::kNotAFile, path);
  *file = std::make_unique<CopiedFile>(entry->bytes);
  return Status::Ok();
}

Status MemoryFileSystem::CreateExclusive(const std::filesystem::path& path,
                                         std::unique_ptr<WritableFile>* file) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Entry* parent = Find(path.parent_path());
  if (parent == nullptr || !parent->folder) return Status::Error(FileError::kNotFound, path);
  if (Find(path) != nullptr) return Status::Error(FileError::kNotAFile, path, "exists");
  entries_[Key(path)] = Entry{};
  *file = std::make_unique<MemoryWritableFile>(*this, path);
  return Status::Ok();
}

Status MemoryFileSystem::CheckReplaceable(const std::filesystem::path& path, bool* exists) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Entry* entry = Find(path);
  *exists = entry != nullptr;
  if (entry == nullptr) return Status::Ok();
  if (entry->folder) return Status::Error(FileError::kNotAFile, path);
  if (entry->read_only) return Status::Error(FileError::kAccessDenied, path);
  return Status::Ok();
}

Status MemoryFileSystem::Exists(const std::filesystem::path& path, bool* exists) {
  Status status = Begin(path);
  if (status.ok()) *exists = Find(path) != nullptr;
  return status;
}

Status MemoryFileSystem::Rename(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  Status status = Begin(to);
  if (!status.ok()) return status;
  Entry* source = Find(from);
  if (source == nullptr) return Status::Error(FileError::kNotFound, from);
  Entry* target = Find(to);
  if (target != nullptr && target->folder) return Status::Error(FileError::kNotAFile, to);
  Entry moved = std::move(*source);
  entries_.erase(Key(from));
  entries_[Key(to)] = std::move(moved);
  return Status::Ok();
}

Status MemoryFileSystem::Remove(const std::filesystem::path& path) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Entry* entry = Find(path);
  if (entry == nullptr) return Status::Error(FileError::kNotFound, path);
  if (entry->folder) return Status::Error(FileError::kNotAFile, path);
  entries_.erase(Key(path));
  return Status::Ok();
}

Status MemoryFileSystem::SyncFolder(const std::filesystem::path& folder) { return Begin(folder); }

Status MemoryFileSystem::IsFolder(const std::filesystem::path& path) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Entry* entry = Find(path);
  if (entry == nullptr) return Status::Error(FileError::kNotFound, path);
  if (!entry->folder) return Status::Error(FileError::kNotAFile, path);
  return Status::Ok();
}

Status MemoryFileSystem::ListFolder(const std::filesystem::path& folder,
                                    std::vector<std::string>* names) {
  Status status = IsFolder(folder);
  if (status.ok()) *names = Names(folder);
  return status;
}

Status MemoryFileSystem::LockFolder(const std::filesystem::path& folder, std::chrono::milliseconds,
                                    std::unique_ptr<FolderLock>* lock) {
  Status status = Begin(folder);
  if (!status.ok()) return status;
  if (locks_held_elsewhere_) return Status::Error(FileError::kBusy, folder);
  *lock = std::make_unique<MemoryFolderLock>();
  return Status::Ok();
}

}  // namespace typetest
