#include "answer/answer_sheet_save.h"

#include <memory>
#include <optional>

#include "fs/commit.h"
#include "fs/folder_hold.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"

namespace typetest {
namespace {

// Copies the bytes and closes the file at once: Windows will not move a new
// sheet onto a file that is still open.
Status ReadSheet(FileSystem& file_system, const std::filesystem::path& folder, std::string* bytes) {
  std::unique_ptr<ReadableFile> sheet;
  Status status = file_system.OpenForReading(folder / kAnswerSheetName, &sheet);
  if (!status.ok()) return status;
  bytes->assign(sheet->bytes());
  return sheet->CheckIntact();
}

}  // namespace

Status LoadAnswerSheet(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string* bytes) {
  std::unique_ptr<FolderLock> lock;
  Status status = HoldFolder(file_system, folder, kOutputNames, &lock);
  if (!status.ok()) return status;
  return ReadSheet(file_system, folder, bytes);
}

SavedAnswer SaveAnswer(FileSystem& file_system, const std::filesystem::path& folder, int pair,
                       PairChoice choice) {
  std::unique_ptr<FolderLock> lock;
  Status status = HoldFolder(file_system, folder, kOutputNames, &lock);
  if (!status.ok()) return {SaveOutcome::kNotSaved, {}, status};
  std::string earlier;
  status = ReadSheet(file_system, folder, &earlier);
  if (!status.ok()) return {SaveOutcome::kBadSheet, {}, status};
  // Edited elsewhere since it was shown, the sheet may have lost the pair.
  if (pair >= static_cast<int>(FindSheetPairs(earlier).size())) {
    return {SaveOutcome::kBadSheet, {}, {}};
  }
  std::optional<std::string> answered = ChoosePair(earlier, pair, choice);
  if (!answered) return {SaveOutcome::kNotSaved, {}, {}};
  if (*answered != earlier) status = ReplaceFile(file_system, folder, kAnswerSheetName, *answered);
  if (!status.ok()) return {SaveOutcome::kNotSaved, {}, status};
  return {SaveOutcome::kSaved, std::move(*answered), {}};
}

}  // namespace typetest
