#include "answer/answer_sheet_save.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  Status status = file_system.OpenForReading(folder / kAnswerSheetName, &sheet, kSheetHeadLimit);
  if (!status.ok()) return status;
  // Each answer rewrites the whole sheet from memory.
  if (sheet->size() > kSheetHeadLimit) {
    return Status::Error(FileError::kTooLarge, folder / kAnswerSheetName,
                         std::to_string(sheet->size() >> 20) + " МБ, а опросник — около 15 КБ");
  }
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

std::optional<PairSeen> SeePair(std::string_view sheet, int pair) {
  std::vector<SheetPair> pairs = FindSheetPairs(sheet);
  if (pair < 0 || pair >= static_cast<int>(pairs.size())) return std::nullopt;
  const SheetPair& found = pairs[pair];
  return PairSeen{std::string(StatementText(sheet, found.lines[0])),
                  std::string(StatementText(sheet, found.lines[1])), found.lines[0].marked,
                  found.lines[1].marked};
}

SavedAnswer SaveAnswer(FileSystem& file_system, const std::filesystem::path& folder, int pair,
                       const PairSeen& seen, PairChoice choice) {
  std::unique_ptr<FolderLock> lock;
  Status status = HoldFolder(file_system, folder, kOutputNames, &lock);
  if (!status.ok()) return {SaveOutcome::kNotSaved, {}, status};
  std::string earlier;
  status = ReadSheet(file_system, folder, &earlier);
  if (!status.ok()) return {SaveOutcome::kBadSheet, {}, status};
  if (SeePair(earlier, pair) != seen) return {SaveOutcome::kSheetChanged, std::move(earlier), {}};
  std::optional<std::string> answered = ChoosePair(earlier, pair, choice);
  if (!answered) return {SaveOutcome::kNotSaved, {}, {}};
  if (*answered != earlier) status = ReplaceFile(file_system, folder, kAnswerSheetName, *answered);
  if (!status.ok()) return {SaveOutcome::kNotSaved, {}, status};
  return {SaveOutcome::kSaved, std::move(*answered), {}};
}

}  // namespace typetest
