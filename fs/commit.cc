#include "fs/commit.h"

#include <algorithm>
#include <set>
#include <vector>

#include "fs/commit_record.h"
#include "fs/side_name.h"

namespace typetest {

// Every commit record is commit.<16 hex digits>.typetest-record; nothing else
// in the folder is taken for one.
constexpr std::string_view kRecordName = "commit";

// Reaches into the outputs it commits; see the protocol in commit.h.
class OutputCommit {
 public:
  OutputCommit(FileSystem& file_system, const std::filesystem::path& folder,
               std::span<OutputFile* const> outputs)
      : fs_(file_system), folder_(folder), outputs_(outputs) {}

  Status Run() {
    std::vector<bool> exists(outputs_.size());
    Status status = PrepareAll(exists);
    if (!status.ok()) return status;
    if (outputs_.size() == 1) return MoveSingle();
    return MoveSet(exists);
  }

 private:
  Status PrepareAll(std::vector<bool>& exists) {
    for (OutputFile* output : outputs_) {
      Status status = output->Finish();
      if (!status.ok()) return status;
    }
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
      bool target_exists = false;
      Status status = fs_.CheckReplaceable(Target(i), &target_exists);
      if (!status.ok()) return status;
      exists[i] = target_exists;
    }
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
      WritableFile& file = *outputs_[i]->file_;
      Status status = file.AdoptPermissionsOf(Target(i));
      if (status.ok()) status = file.Sync();
      if (status.ok()) status = file.Close();
      if (!status.ok()) return status;
    }
    return Status::Ok();
  }

  Status MoveSingle() {
    Status status = fs_.Rename(NewFile(0), Target(0));
    if (!status.ok()) return status;
    outputs_[0]->handed_over_ = true;
    // The move has happened and cannot be taken back: a failed sync is not
    // reported, but without one a power cut could undo a move reported done.
    fs_.SyncFolder(folder_);
    return Status::Ok();
  }

  Status MoveSet(const std::vector<bool>& exists) {
    std::uint64_t id = NewSideId();
    std::vector<CommitEntry> entries;
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
      entries.push_back({outputs_[i]->name_, outputs_[i]->side_name_,
                         exists[i] ? SideName(outputs_[i]->name_, id, SideKind::kOld) : ""});
    }
    std::filesystem::path record = folder_ / SideName(kRecordName, id, SideKind::kRecord);
    Status status = WriteRecord(record, EncodeCommitRecord(entries));
    if (!status.ok()) {
      fs_.Remove(record);
      return status;
    }
    // From here the record owns the new files: only undoing may remove them.
    for (OutputFile* output : outputs_) output->handed_over_ = true;
    status = MoveAll(entries);
    if (!status.ok()) {
      Undo(fs_, folder_, record, entries);
      return status;
    }
    Complete(fs_, folder_, record, entries);
    return Status::Ok();
  }

  Status WriteRecord(const std::filesystem::path& record, const std::string& bytes) {
    std::unique_ptr<WritableFile> file;
    Status status = fs_.CreateExclusive(record, &file);
    if (status.ok()) status = file->Append(bytes);
    if (status.ok()) status = file->Sync();
    if (status.ok()) status = file->Close();
    if (status.ok()) status = fs_.SyncFolder(folder_);
    return status;
  }

  Status MoveAll(const std::vector<CommitEntry>& entries) {
    for (const CommitEntry& entry : entries) {
      if (entry.old_file.empty()) continue;
      Status status = fs_.Rename(folder_ / entry.target, folder_ / entry.old_file);
      if (!status.ok()) return status;
    }
    for (const CommitEntry& entry : entries) {
      Status status = fs_.Rename(folder_ / entry.new_file, folder_ / entry.target);
      if (!status.ok()) return status;
    }
    return fs_.SyncFolder(folder_);
  }

 public:
  static void Complete(FileSystem& fs, const std::filesystem::path& folder,
                       const std::filesystem::path& record,
                       const std::vector<CommitEntry>& entries) {
    if (!fs.Remove(record).ok()) return;
    for (const CommitEntry& entry : entries) {
      if (!entry.old_file.empty()) fs.Remove(folder / entry.old_file);
    }
  }

  // First every new file that moved in goes back to its own name, so that a
  // crash while undoing is undone again; then every parked old file goes
  // back onto its target. A target whose old file was never parked holds
  // the old file still and is never moved: after a power cut a new file may
  // be missing because its creation was lost, not because it moved in.
  static Status Undo(FileSystem& fs, const std::filesystem::path& folder,
                     const std::filesystem::path& record, const std::vector<CommitEntry>& entries) {
    for (const CommitEntry& entry : entries) {
      Status status = TakeBackNewFile(fs, folder, entry);
      if (!status.ok()) return status;
    }
    for (const CommitEntry& entry : entries) {
      Status status = PutBackOldFile(fs, folder, entry);
      if (!status.ok()) return status;
    }
    Status status = fs.SyncFolder(folder);
    if (status.ok()) status = fs.Remove(record);
    if (!status.ok()) return status;
    for (const CommitEntry& entry : entries) fs.Remove(folder / entry.new_file);
    return Status::Ok();
  }

 private:
  static Status TakeBackNewFile(FileSystem& fs, const std::filesystem::path& folder,
                                const CommitEntry& entry) {
    bool waits = false;
    Status status = fs.Exists(folder / entry.new_file, &waits);
    if (!status.ok() || waits) return status;
    if (!entry.old_file.empty()) {
      status = fs.Exists(folder / entry.old_file, &waits);
      if (!status.ok() || !waits) return status;
    }
    status = fs.Rename(folder / entry.target, folder / entry.new_file);
    // Nothing stands at the target: the new file never moved in.
    if (status.error() == FileError::kNotFound) return Status::Ok();
    return status;
  }

  static Status PutBackOldFile(FileSystem& fs, const std::filesystem::path& folder,
                               const CommitEntry& entry) {
    if (entry.old_file.empty()) return Status::Ok();
    bool waits = false;
    Status status = fs.Exists(folder / entry.old_file, &waits);
    if (status.ok() && waits) status = fs.Rename(folder / entry.old_file, folder / entry.target);
    return status;
  }

 private:
  std::filesystem::path Target(std::size_t i) const { return folder_ / outputs_[i]->name_; }
  std::filesystem::path NewFile(std::size_t i) const { return folder_ / outputs_[i]->side_name_; }

  FileSystem& fs_;
  const std::filesystem::path& folder_;
  std::span<OutputFile* const> outputs_;
};

namespace {

bool IsOutput(std::string_view name, std::span<const std::string_view> outputs) {
  return std::find(outputs.begin(), outputs.end(), name) != outputs.end();
}

// Every target one of ours, once; every side name ours for its target.
bool NamesOnlyOurs(const std::vector<CommitEntry>& entries,
                   std::span<const std::string_view> outputs) {
  std::set<std::string_view> targets;
  for (const CommitEntry& entry : entries) {
    if (!IsOutput(entry.target, outputs) || !targets.insert(entry.target).second) return false;
    if (!IsSideNameOf(entry.new_file, entry.target, SideKind::kNew)) return false;
    if (!entry.old_file.empty() && !IsSideNameOf(entry.old_file, entry.target, SideKind::kOld)) {
      return false;
    }
  }
  return true;
}

// A record cut short by a crash was never followed by a move: it just goes.
Status MendRecord(FileSystem& fs, const std::filesystem::path& folder,
                  const std::filesystem::path& record, std::span<const std::string_view> outputs,
                  bool* left_alone) {
  std::unique_ptr<ReadableFile> file;
  Status status = fs.OpenForReading(record, &file);
  if (!status.ok()) return status;
  std::optional<std::vector<CommitEntry>> entries = DecodeCommitRecord(file->bytes());
  file.reset();
  if (!entries) return fs.Remove(record);
  if (!NamesOnlyOurs(*entries, outputs)) {
    *left_alone = true;
    return Status::Ok();
  }
  for (const CommitEntry& entry : *entries) {
    bool new_file_waits = false;
    status = fs.Exists(folder / entry.new_file, &new_file_waits);
    if (!status.ok()) return status;
    if (new_file_waits) return OutputCommit::Undo(fs, folder, record, *entries);
  }
  // The moves of a run that died before it synced the folder must be on the
  // disk before the record that explains them goes.
  status = fs.SyncFolder(folder);
  if (!status.ok()) return status;
  OutputCommit::Complete(fs, folder, record, *entries);
  return Status::Ok();
}

bool IsLeftover(const std::string& name, std::span<const std::string_view> outputs) {
  return std::any_of(outputs.begin(), outputs.end(), [&name](std::string_view output) {
    return IsSideNameOf(name, output, SideKind::kNew) || IsSideNameOf(name, output, SideKind::kOld);
  });
}

}  // namespace

Status CommitOutputs(FileSystem& file_system, const std::filesystem::path& folder,
                     std::span<OutputFile* const> outputs) {
  return OutputCommit(file_system, folder, outputs).Run();
}

Status ReplaceFile(FileSystem& file_system, const std::filesystem::path& folder,
                   std::string_view name, std::string_view bytes) {
  OutputFile file(file_system, folder, std::string(name), OutputFile::Mode::kBinary);
  Status status = file.Create();
  if (!status.ok()) return status;
  file.Write(bytes);
  OutputFile* const outputs[] = {&file};
  return CommitOutputs(file_system, folder, outputs);
}

Status MendFolder(FileSystem& file_system, const std::filesystem::path& folder,
                  std::span<const std::string_view> outputs, std::vector<std::string>* left_alone) {
  std::vector<std::string> names;
  Status status = file_system.ListFolder(folder, &names);
  bool records_found = false;
  for (const std::string& name : names) {
    if (!status.ok()) return status;
    if (!IsSideNameOf(name, kRecordName, SideKind::kRecord)) continue;
    records_found = true;
    bool untouched = false;
    status = MendRecord(file_system, folder, folder / name, outputs, &untouched);
    if (untouched && left_alone != nullptr) left_alone->push_back(name);
  }
  if (!status.ok()) return status;
  if (records_found) status = file_system.ListFolder(folder, &names);
  if (!status.ok()) return status;
  // A leftover that will not go (a folder someone made under such a name)
  // is harmless: no commit record of ours names it.
  for (const std::string& name : names) {
    if (IsLeftover(name, outputs)) file_system.Remove(folder / name);
  }
  return Status::Ok();
}

}  // namespace typetest
