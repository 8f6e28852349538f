/*
 * An in-memory file system that models what a crash or a power cut leaves on a disk. Two name
 * tables map normalized path keys to shared nodes: live_ is what the running process sees, and
 * durable_ is what survives power loss. Creating, renaming and removing change live_ at once and
 * queue a NameChange in unsynced_. SyncFolder moves a queued change into durable_ only when every
 * binding of that change lies in the synced folder. Each node keeps its written bytes and the
 * synced copy of them. DisksAfterPowerCut combines each allowed subset of unsynced changes with
 * three degrees of data loss. Begin counts each operation so that a chosen operation can fail or
 * the process can be treated as dead.
 */
#include "testing/memory_file_system.h"

#include <algorithm>
#include <set>

#include "fs/copied_file.h"

namespace typetest {
namespace {

// Beyond this many sets of undone name changes a power cut tries a sample:
// every prefix, and every single change undone with those that follow it.
constexpr std::size_t kMostSetsTried = 512;

// "a/./b/" becomes "a/b", "." becomes the root key "", and "/" is kept because only a longer key
// loses its trailing slashes.
std::string Key(const std::filesystem::path& path) {
  std::string key = path.lexically_normal().generic_string();
  if (key == "." || key == "./") return "";
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

// A top-level name such as "a" has the root key "" as its parent.
std::string ParentKey(const std::string& key) {
  return Key(std::filesystem::path(key).parent_path());
}

// Writes go straight to the shared node, so they show under every name bound to it, in live_ and
// in durable_ alike.
class MemoryWritableFile : public WritableFile {
 public:
  MemoryWritableFile(MemoryFileSystem& file_system, std::filesystem::path path,
                     std::shared_ptr<MemoryFileSystem::Node> node)
      : file_system_(file_system), path_(std::move(path)), node_(std::move(node)) {}

  Status Append(std::string_view bytes) override {
    Status status = Begin();
    if (status.ok()) node_->bytes.append(bytes);
    return status;
  }

  Status AdoptPermissionsOf(const std::filesystem::path& model) override {
    Status status = Begin();
    if (!status.ok()) return status;
    // A missing model leaves the mode as it is and still succeeds.
    if (auto* model_node = file_system_.Find(model)) node_->mode = model_node->mode;
    return Status::Ok();
  }

  Status Sync() override {
    Status status = Begin();
    // synced is what survives a power cut that loses unsynced data.
    if (status.ok()) node_->synced = node_->bytes;
    return status;
  }

  Status Close() override {
    Status status = Begin();
    // After Close, every later call fails with kIo, and each one still counts as an operation.
    if (status.ok()) closed_ = true;
    return status;
  }

 private:
  Status Begin() {
    Status status = file_system_.Begin(path_);
    // The operation is counted first, and a dead process reports that before "closed".
    if (status.ok() && closed_) return Status::Error(FileError::kIo, path_, "closed");
    return status;
  }

  MemoryFileSystem& file_system_;
  std::filesystem::path path_;
  std::shared_ptr<MemoryFileSystem::Node> node_;
  bool closed_ = false;
};

class MemoryFolderLock : public FolderLock {};

// Copies of nodes that keep the sharing between the views that hold them.
class NodeCopier {
 public:
  // A node bound under two keys, or in both tables, maps to a single copy. The copies therefore
  // share exactly as the originals did.
  std::shared_ptr<MemoryFileSystem::Node> operator()(
      const std::shared_ptr<MemoryFileSystem::Node>& node) {
    if (node == nullptr) return nullptr;
    auto& copy = copies_[node.get()];
    if (copy == nullptr) copy = std::make_shared<MemoryFileSystem::Node>(*node);
    return copy;
  }

 private:
  std::map<const MemoryFileSystem::Node*, std::shared_ptr<MemoryFileSystem::Node>> copies_;
};

// The sets of changes a power cut may keep: a change stays only when every
// earlier change to one of its names stays too.
class KeptSets {
 public:
  // names_ is held by reference, so the vector must outlive this object.
  explicit KeptSets(const std::vector<std::vector<std::string>>& names) : names_(names) {}

  // Full enumeration is tried first. Once it passes kMostSetsTried sets, its partial result is
  // dropped and the sample is used.
  std::vector<std::vector<bool>> All() {
    std::vector<bool> kept;
    if (!Enumerate(kept, {})) return Sample();
    return sets_;
  }

 private:
  // This works depth-first over the changes, trying the kept branch first. A change may be kept
  // only when none of its names was undone earlier, and undoing it adds its names to the undone
  // set. For the changes [a], [a], [b] it gives TTT, TTF, TFT, TFF, FFT and FFF.
  bool Enumerate(std::vector<bool>& kept, const std::set<std::string>& undone) {
    if (sets_.size() > kMostSetsTried) return false;
    std::size_t i = kept.size();
    if (i == names_.size()) {
      sets_.push_back(kept);
      return true;
    }
    bool free = std::none_of(names_[i].begin(), names_[i].end(),
                             [&](const std::string& name) { return undone.contains(name); });
    if (free) {
      kept.push_back(true);
      bool whole = Enumerate(kept, undone);
      kept.pop_back();
      if (!whole) return false;
    }
    std::set<std::string> more_undone = undone;
    more_undone.insert(names_[i].begin(), names_[i].end());
    kept.push_back(false);
    bool whole = Enumerate(kept, more_undone);
    kept.pop_back();
    return whole;
  }

  // This gives n + 1 prefixes, plus n sets that each undo one change and every later change
  // touching an undone name, transitively. That makes 2n + 1 sets, some of which may repeat. For
  // the changes [a], [a], [b], dropping change 0 gives F F T.
  std::vector<std::vector<bool>> Sample() const {
    std::vector<std::vector<bool>> sets;
    const std::size_t n = names_.size();
    for (std::size_t prefix = 0; prefix <= n; ++prefix) {
      std::vector<bool> kept(n, false);
      std::fill(kept.begin(), kept.begin() + prefix, true);
      sets.push_back(kept);
    }
    for (std::size_t dropped = 0; dropped < n; ++dropped) {
      std::vector<bool> kept(n, true);
      std::set<std::string> undone(names_[dropped].begin(), names_[dropped].end());
      kept[dropped] = false;
      for (std::size_t later = dropped + 1; later < n; ++later) {
        for (const std::string& name : names_[later]) {
          if (undone.contains(name)) kept[later] = false;
        }
        // The names of a change undone this way are undone too, so the rule chains on.
        if (!kept[later]) undone.insert(names_[later].begin(), names_[later].end());
      }
      sets.push_back(kept);
    }
    return sets;
  }

  const std::vector<std::vector<std::string>>& names_;
  std::vector<std::vector<bool>> sets_;
};

}  // namespace

MemoryFileSystem::MemoryFileSystem() {
  auto root = std::make_shared<Node>();
  root->folder = true;
  // The root is a folder under key "", one node shared by both tables.
  live_[""] = root;
  durable_[""] = root;
}

// The whole state, the unsynced queue included, is deep-copied through one copier so that sharing
// is kept. The operation count and the failure settings are those of a freshly constructed system.
MemoryFileSystem MemoryFileSystem::CopyOfDisk() const {
  MemoryFileSystem copy;
  NodeCopier copier;
  for (const auto& [key, node] : live_) copy.live_[key] = copier(node);
  for (const auto& [key, node] : durable_) copy.durable_[key] = copier(node);
  for (const NameChange& change : unsynced_) {
    NameChange copied;
    for (const auto& [key, node] : change) copied.emplace_back(key, copier(node));
    copy.unsynced_.push_back(std::move(copied));
  }
  return copy;
}

std::vector<MemoryFileSystem> MemoryFileSystem::DisksAfterPowerCut() const {
  std::vector<std::vector<std::string>> names;
  for (const NameChange& change : unsynced_) {
    names.emplace_back();
    for (const auto& binding : change) names.back().push_back(binding.first);
  }
  std::vector<MemoryFileSystem> disks;
  for (const std::vector<bool>& kept : KeptSets(names).All()) {
    // Each kept set yields three disks. Two independent changes, for example, give 4 sets and so
    // 12 disks.
    for (DataLoss loss : {DataLoss::kNone, DataLoss::kCutShort, DataLoss::kAll}) {
      disks.push_back(DiskWith(kept, loss));
    }
  }
  return disks;
}

std::vector<MemoryFileSystem> MemoryFileSystem::DisksAfterThisRun() const {
  // Power-cut disks are considered only when a crash was set. Otherwise the next run finds the
  // disk exactly as left.
  if (crash_after_ >= 0) return DisksTheNextRunMayFind();
  std::vector<MemoryFileSystem> disks;
  disks.push_back(CopyOfDisk());
  return disks;
}

std::vector<MemoryFileSystem> MemoryFileSystem::DisksTheNextRunMayFind() const {
  std::vector<MemoryFileSystem> disks = DisksAfterPowerCut();
  // The disk as left, with no power lost, comes first.
  disks.insert(disks.begin(), CopyOfDisk());
  return disks;
}

// Starts from durable_ and replays the kept changes in order, then sets each node's bytes for the
// loss. kNone keeps all bytes, kAll falls back to synced, and kCutShort keeps synced plus half of
// what was appended since. For example, synced "abc" with bytes "abcdefg" keeps 3 + 4 / 2 = 5
// bytes, "abcde".
MemoryFileSystem MemoryFileSystem::DiskWith(const std::vector<bool>& kept, DataLoss loss) const {
  NameTable names = durable_;
  for (std::size_t i = 0; i < unsynced_.size(); ++i) {
    if (!kept[i]) continue;
    for (const auto& [key, node] : unsynced_[i]) {
      if (node == nullptr) {
        names.erase(key);
      } else {
        names[key] = node;
      }
    }
  }
  MemoryFileSystem disk;
  NodeCopier copier;
  for (const auto& [key, node] : names) {
    auto copy = copier(node);
    const std::string& synced = node->synced;
    bool appended_since = node->bytes.starts_with(synced);
    // Bytes that no longer start with the synced copy were rewritten rather than appended to, so a
    // cut-short disk falls back to the synced copy.
    if (loss == DataLoss::kAll || (loss == DataLoss::kCutShort && !appended_since)) {
      copy->bytes = synced;
    } else if (loss == DataLoss::kCutShort) {
      copy->bytes.resize(synced.size() + (node->bytes.size() - synced.size()) / 2);
    }
    // On the new disk everything written counts as synced.
    copy->synced = copy->bytes;
  }
  // The second pass returns the copies that were already edited, so two names bound to one node
  // still share it.
  for (const auto& [key, node] : names) disk.live_[key] = copier(node);
  // The new disk has no unsynced changes, so durable_ is the same as live_.
  disk.durable_ = disk.live_;
  return disk;
}

void MemoryFileSystem::Change(NameChange change) {
  for (const auto& [key, node] : change) {
    // A null node in a binding means the name is removed.
    if (node == nullptr) {
      live_.erase(key);
    } else {
      live_[key] = node;
    }
  }
  // The change stays queued until a SyncFolder covers all of its names.
  unsynced_.push_back(std::move(change));
}

// Adds each missing ancestor directly to both tables, with no unsynced change: "x/y" adds "x/y",
// then "x", and stops at "".
void MemoryFileSystem::AddFolder(const std::filesystem::path& folder) {
  std::string key = Key(folder);
  while (!key.empty()) {
    if (live_.find(key) == live_.end()) {
      auto node = std::make_shared<Node>();
      node->folder = true;
      live_[key] = node;
      durable_[key] = node;
    }
    // An absolute path ends at "/", its own parent.
    std::string parent = ParentKey(key);
    if (parent == key) break;
    key = parent;
  }
}

// The file is durable at once and its bytes already count as synced.
void MemoryFileSystem::AddFile(const std::filesystem::path& path, std::string bytes,
                               bool read_only) {
  AddFolder(path.parent_path());
  auto node = std::make_shared<Node>();
  node->bytes = std::move(bytes);
  node->synced = node->bytes;
  node->read_only = read_only;
  node->mode = read_only ? 0444 : 0644;
  live_[Key(path)] = node;
  durable_[Key(path)] = node;
}

std::optional<std::string> MemoryFileSystem::FileBytes(const std::filesystem::path& path) const {
  auto found = live_.find(Key(path));
  // A folder has no bytes to give, so it yields nullopt like a missing path.
  if (found == live_.end() || found->second->folder) return std::nullopt;
  return found->second->bytes;
}

int MemoryFileSystem::Mode(const std::filesystem::path& path) const {
  auto found = live_.find(Key(path));
  // A missing path gives -1.
  return found == live_.end() ? -1 : found->second->mode;
}

void MemoryFileSystem::SetMode(const std::filesystem::path& path, int mode) {
  if (Node* node = Find(path)) node->mode = mode;
}

// Every key is scanned, and each direct child is found by its parent key. The root key "" is
// skipped because it is nobody's child.
std::vector<std::string> MemoryFileSystem::Names(const std::filesystem::path& folder) const {
  std::string folder_key = Key(folder);
  std::vector<std::string> names;
  for (const auto& [key, node] : live_) {
    if (!key.empty() && ParentKey(key) == folder_key) {
      names.push_back(std::filesystem::path(key).filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::map<std::string, std::string> MemoryFileSystem::Everything() const {
  std::map<std::string, std::string> everything;
  for (const auto& [key, node] : live_) everything[key] = node->bytes;
  return everything;
}

Status MemoryFileSystem::Begin(const std::filesystem::path& path) {
  // Every operation is counted before the checks, failing ones included, so fail_at_ picks exactly
  // one operation by its number. A dead process is reported before the injected failure.
  ++operations_;
  if (crashed()) return Status::Error(FileError::kIo, path, "the process has died");
  if (operations_ == fail_at_) return Status::Error(FileError::kNoSpace, path, "injected fault");
  return Status::Ok();
}

MemoryFileSystem::Node* MemoryFileSystem::Find(const std::filesystem::path& path) {
  // Only live_ is searched: the running process sees live names whatever has been synced.
  auto found = live_.find(Key(path));
  return found == live_.end() ? nullptr : found->second.get();
}

namespace {

// The whole file copied at the open, of which bytes() shows the start.
class MemoryReadableFile : public ReadableFile {
 public:
  MemoryReadableFile(std::string bytes, std::size_t shown)
      : bytes_(std::move(bytes)), shown_(std::min(shown, bytes_.size())) {}
  std::string_view bytes() const override { return std::string_view(bytes_).substr(0, shown_); }
  std::uint64_t size() const override { return bytes_.size(); }
  Status ReadAt(std::uint64_t offset, std::size_t most, std::string* out) const override {
    // An offset past the end gives an empty read, and substr trims `most` to the bytes that are
    // left.
    out->assign(offset < bytes_.size() ? std::string_view(bytes_).substr(offset, most)
                                       : std::string_view());
    return Status::Ok();
  }
  Status CheckIntact() const override { return Status::Ok(); }

 private:
  std::string bytes_;
  std::size_t shown_;
};

}  // namespace

Status MemoryFileSystem::OpenForReading(const std::filesystem::path& path,
                                        std::unique_ptr<ReadableFile>* file,
                                        std::size_t most_bytes) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Node* node = Find(path);
  if (node == nullptr) return Status::Error(FileError::kNotFound, path);
  if (node->folder) return Status::Error(FileError::kNotARegularFile, path);
  *file = std::make_unique<MemoryReadableFile>(node->bytes, most_bytes);
  return Status::Ok();
}

Status MemoryFileSystem::CreateExclusive(const std::filesystem::path& path,
                                         std::unique_ptr<WritableFile>* file) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Node* parent = Find(path.parent_path());
  // The parent must be a live folder.
  if (parent == nullptr || !parent->folder) return Status::Error(FileError::kNotFound, path);
  if (Find(path) != nullptr) return Status::Error(FileError::kAlreadyExists, path);
  auto node = std::make_shared<Node>();
  // The new empty node becomes visible at once but stays unsynced until its folder is synced.
  Change({{Key(path), node}});
  *file = std::make_unique<MemoryWritableFile>(*this, path, node);
  return Status::Ok();
}

Status MemoryFileSystem::CheckReplaceable(const std::filesystem::path& path, bool* exists) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Node* node = Find(path);
  *exists = node != nullptr;
  if (node == nullptr) return Status::Ok();
  if (node->folder) return Status::Error(FileError::kNotARegularFile, path);
  if (node->read_only) return Status::Error(FileError::kPermission, path);
  return Status::Ok();
}

Status MemoryFileSystem::Exists(const std::filesystem::path& path, bool* exists) {
  Status status = Begin(path);
  if (status.ok()) *exists = Find(path) != nullptr;
  return status;
}

Status MemoryFileSystem::Rename(const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  // The operation is counted against the target path.
  Status status = Begin(to);
  if (!status.ok()) return status;
  auto source = live_.find(Key(from));
  if (source == live_.end()) return Status::Error(FileError::kNotFound, from);
  Node* target = Find(to);
  if (target != nullptr && target->folder) return Status::Error(FileError::kNotARegularFile, to);
  // Renaming a key onto itself changes nothing and queues nothing.
  if (Key(from) == Key(to)) return Status::Ok();
  // Both bindings sit in one change, so a power cut keeps both or neither, and an existing target
  // file is replaced.
  Change({{Key(from), nullptr}, {Key(to), source->second}});
  return Status::Ok();
}

Status MemoryFileSystem::Remove(const std::filesystem::path& path) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Node* node = Find(path);
  if (node == nullptr) return Status::Error(FileError::kNotFound, path);
  if (node->folder) return Status::Error(FileError::kNotARegularFile, path);
  Change({{Key(path), nullptr}});
  return Status::Ok();
}

Status MemoryFileSystem::SyncFolder(const std::filesystem::path& folder) {
  Status status = Begin(folder);
  if (!status.ok()) return status;
  const std::string folder_key = Key(folder);
  std::vector<NameChange> still_unsynced;
  for (NameChange& change : unsynced_) {
    // A change is made durable only when each of its names has this folder as parent. A rename
    // between two folders therefore stays unsynced here.
    bool in_folder = std::all_of(change.begin(), change.end(), [&](const auto& binding) {
      return ParentKey(binding.first) == folder_key;
    });
    if (!in_folder) {
      still_unsynced.push_back(std::move(change));
      continue;
    }
    for (const auto& [key, node] : change) {
      if (node == nullptr) {
        durable_.erase(key);
      } else {
        durable_[key] = node;
      }
    }
  }
  // The changes that stay unsynced keep their order.
  unsynced_ = std::move(still_unsynced);
  return Status::Ok();
}

Status MemoryFileSystem::IsFolder(const std::filesystem::path& path) {
  Status status = Begin(path);
  if (!status.ok()) return status;
  Node* node = Find(path);
  if (node == nullptr) return Status::Error(FileError::kNotFound, path);
  // An existing file is reported with kNotARegularFile, the same code used elsewhere for the wrong
  // kind of entry.
  if (!node->folder) return Status::Error(FileError::kNotARegularFile, path);
  return Status::Ok();
}

// A folder without its read bit may be entered but not listed or opened,
// as on a POSIX disk.
Status MemoryFileSystem::ListFolder(const std::filesystem::path& folder,
                                    std::vector<std::string>* names) {
  // IsFolder counts the operation and rejects missing paths and files before the read bit is
  // tested.
  Status status = IsFolder(folder);
  if (status.ok() && (Find(folder)->mode & 0400) == 0) {
    return Status::Error(FileError::kPermission, folder);
  }
  if (status.ok()) *names = Names(folder);
  return status;
}

Status MemoryFileSystem::LockFolder(const std::filesystem::path& folder, std::chrono::milliseconds,
                                    std::unique_ptr<FolderLock>* lock) {
  Status status = Begin(folder);
  if (!status.ok()) return status;
  Node* node = Find(folder);
  // The timeout is ignored. A folder without its read bit is refused, while a missing folder is
  // not refused here.
  if (node != nullptr && node->folder && (node->mode & 0400) == 0) {
    return Status::Error(FileError::kPermission, folder);
  }
  // While locks_held_elsewhere_ is set, every lock attempt reports kBusy.
  if (locks_held_elsewhere_) return Status::Error(FileError::kBusy, folder);
  *lock = std::make_unique<MemoryFolderLock>();
  return Status::Ok();
}

}  // namespace typetest
