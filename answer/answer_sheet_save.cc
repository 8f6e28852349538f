/*
 * Loads and rewrites the answer sheet, holding the folder through HoldFolder each time. SaveAnswer
 * reopens the sheet, compares the pair on disk with what the session saw, edits only the sheet's
 * head with ChoosePair, then writes the edited head followed by the untouched rest and commits it.
 * A folder that cannot be held or a write that fails gives kNotSaved, an unreadable sheet
 * kBadSheet, and a pair that differs on disk kSheetChanged with the head as read.
 */
#include "answer/answer_sheet_save.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fs/commit.h"
#include "fs/folder_hold.h"
#include "fs/output_file.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"

namespace typetest {
namespace {

// The rest of the sheet is copied in parts of 1 << 20 bytes.
constexpr std::size_t kCopyPart = 1 << 20;

// Opens the sheet with only its start read, and refuses one too large to
// rewrite at every answer.
Status OpenSheet(FileSystem& file_system, const std::filesystem::path& folder,
                 std::unique_ptr<ReadableFile>* sheet) {
  const std::filesystem::path path = folder / kAnswerSheetName;
  Status status = file_system.OpenForReading(path, sheet, kSheetHeadLimit);
  if (!status.ok()) return status;
  // The size shifted right by 20 gives whole mebibytes for the message.
  if ((*sheet)->size() > kLargestSheetToAnswer) {
    return Status::Error(FileError::kTooLarge, path,
                         std::to_string((*sheet)->size() >> 20) + " МБ, а опросник — около 15 КБ");
  }
  return (*sheet)->CheckIntact();
}

// The new pairs, then the old sheet's rest from `from` on, as it is.
Status WriteSheet(OutputFile& file, std::string_view pairs, const ReadableFile& sheet,
                  std::uint64_t from, const std::filesystem::path& path) {
  Status status = file.Create();
  if (!status.ok()) return status;
  file.Write(pairs);
  std::string part;
  // offset advances by what was read; an empty part would never advance it, so it is taken as the
  // file shrinking.
  for (std::uint64_t offset = from; offset < sheet.size(); offset += part.size()) {
    status = sheet.ReadAt(offset, kCopyPart, &part);
    if (!status.ok()) return status;
    if (part.empty()) {
      return Status::Error(FileError::kDamaged, path, "файл укоротился, пока его читали");
    }
    file.Write(part);
  }
  return sheet.CheckIntact();
}

}  // namespace

Status LoadAnswerSheet(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string* bytes) {
  std::unique_ptr<FolderLock> lock;
  Status status = HoldFolder(file_system, folder, kOutputNames, &lock);
  if (!status.ok()) return status;
  std::unique_ptr<ReadableFile> sheet;
  status = OpenSheet(file_system, folder, &sheet);
  // bytes are filled only when the open succeeded.
  if (status.ok()) bytes->assign(sheet->bytes());
  return status;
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
  std::unique_ptr<ReadableFile> sheet;
  status = OpenSheet(file_system, folder, &sheet);
  if (!status.ok()) return {SaveOutcome::kBadSheet, {}, status};
  const std::string_view earlier = SheetHead(sheet->bytes());
  // The texts and both marks must match; a pair now missing gives an empty optional, which differs
  // too.
  if (SeePair(earlier, pair) != seen) {
    return {SaveOutcome::kSheetChanged, std::string(earlier), {}};
  }
  std::optional<std::string> answered = ChoosePair(earlier, pair, choice);
  if (!answered) return {SaveOutcome::kNotSaved, {}, {}};
  // A choice already in place writes nothing and still reports kSaved.
  if (*answered != earlier) {
    OutputFile file(file_system, folder, std::string(kAnswerSheetName), OutputFile::Mode::kBinary);
    // earlier.size() is where the head ends, so bytes past it are copied unchanged.
    status = WriteSheet(file, *answered, *sheet, earlier.size(), folder / kAnswerSheetName);
    // Windows moves nothing onto a file that is still open.
    sheet.reset();
    OutputFile* const outputs[] = {&file};
    if (status.ok()) status = CommitOutputs(file_system, folder, outputs);
  }
  // A failed write or commit leaves the sheet on disk as it was read.
  if (!status.ok()) return {SaveOutcome::kNotSaved, {}, status};
  return {SaveOutcome::kSaved, std::move(*answered), {}};
}

}  // namespace typetest
