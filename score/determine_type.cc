/*
 * Runs one type determination: Determination::Run holds the folder, opens the sheet and its code
 * file, and refuses a sheet whose encoding or line count would misalign its pairs. It can also
 * refuse a foreign sheet; otherwise it scores the sheet and writes the result, filling one report
 * throughout. The lock lives only inside Run, so DetermineType shows its message boxes after the
 * folder is let go. Each early return has its outcome already set; when holding or opening fails,
 * the outcome stays at the report's default, kBadAnswerFiles.
 */
#include "score/determine_type.h"

#include <memory>

#include "fs/folder_hold.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"

namespace typetest {
namespace {

constexpr auto kResultNotWritten = Cp1251("Ошибка: не могу создать файл с результатом");
constexpr auto kResultCaption = Cp1251("Соционический тип");

// A failed existence check counts as not found.
bool Found(FileSystem& file_system, const std::filesystem::path& path) {
  bool exists = false;
  return file_system.Exists(path, &exists).ok() && exists;
}

// The run's view of the folder while it holds it.
class Determination {
 public:
  Determination(const DetermineTypeSettings& settings, FileSystem& file_system)
      : settings_(settings), fs_(file_system) {}

  DetermineTypeReport Run() {
    std::unique_ptr<FolderLock> lock;
    report_.status = HoldFolder(fs_, settings_.folder, kOutputNames, &lock, &report_.left_alone);
    // Failing to hold the folder, kBusy among other errors, keeps the default outcome, so the
    // bad-files box is shown.
    if (!report_.status.ok()) return report_;
    if (!OpenAnswerFiles()) return report_;
    // Only the head read under kSheetHeadLimit is kept in head_ for scoring. Pairs are found with
    // a UTF-8 mark skipped, while the encoding is judged on the raw head.
    const std::string_view sheet = head_ = SheetHead(sheet_->bytes());
    report_.pairs = FindSheetPairs(SkipUtf8ByteOrderMark(sheet));
    report_.encoding = DetectSheetEncoding(sheet);
    // The reader would take a byte-order mark for a statement line, and
    // UTF-16's zero bytes for line content: every pair would shift.
    if (report_.encoding == SheetEncoding::kUtf8WithByteOrderMark ||
        report_.encoding == SheetEncoding::kUtf16 || report_.encoding == SheetEncoding::kDamaged) {
      report_.outcome = DetermineOutcome::kSheetFilledWrongly;
      return report_;
    }
    CompareWithBank();
    // Scoring would pair halves of two pairs from the gap on.
    if (report_.origin.line_shift != 0) {
      report_.outcome = DetermineOutcome::kStatementLineMissingOrExtra;
      return report_;
    }
    if (settings_.refuse_foreign_sheet && SeemsFromAnotherQuestionnaire(report_.origin)) {
      report_.outcome = DetermineOutcome::kForeignSheet;
      return report_;
    }
    return Score();
  }

 private:
  bool OpenAnswerFiles() {
    report_.status = fs_.OpenForReading(Path(kAnswerSheetName), &sheet_, kSheetHeadLimit);
    // Any error other than kNotFound, such as a read failure, still counts the sheet as present.
    report_.sheet_found = report_.status.error() != FileError::kNotFound;
    if (report_.status.ok()) {
      report_.status = fs_.OpenForReading(Path(kCodeFileName), &codes_);
      report_.codes_found = report_.status.error() != FileError::kNotFound;
    } else {
      // With the sheet unreadable, the code file is only looked for, not opened.
      report_.codes_found = Found(fs_, Path(kCodeFileName));
    }
    if (!report_.sheet_found || !report_.codes_found) {
      report_.bank_found = Found(fs_, Path(kStatementSourceName));
    }
    if (codes_) report_.codes_size = codes_->bytes().size();
    // True only when both files opened.
    return report_.status.ok();
  }

  // Texts are compared as Windows-1251 bytes; a UTF-8 sheet reads right but
  // its texts cannot be compared.
  void CompareWithBank() {
    if (report_.encoding != SheetEncoding::kWindows1251) return;
    // A code file shorter than one code block leaves origin untouched.
    if (codes_->bytes().size() < kCodeBlockSize) return;
    std::unique_ptr<ReadableFile> bank;
    // A bank that fails to open is skipped quietly, and bank_found keeps what OpenAnswerFiles set.
    if (!fs_.OpenForReading(Path(kStatementSourceName), &bank).ok()) return;
    report_.bank_found = true;
    report_.origin = CompareSheetWithBank(sheet_->bytes(), codes_->bytes(), bank->bytes());
  }

  DetermineTypeReport Score() {
    SheetReading reading = ReadAnswerSheetBytes(head_, codes_->bytes(), Path(kCodeFileName));
    // Both files are checked after the reading, and a failure overrides whatever the reader
    // returned. If both fail, the code file's status is the one kept.
    for (const ReadableFile* file : {sheet_.get(), codes_.get()}) {
      Status intact = file->CheckIntact();
      if (!intact.ok()) reading = {SheetOutcome::kBadAnswerFiles, {}, {}, intact};
    }
    switch (reading.outcome) {
      case SheetOutcome::kBadAnswerFiles:
        report_.outcome = DetermineOutcome::kBadAnswerFiles;
        report_.status = reading.status;
        return report_;
      case SheetOutcome::kSheetFilledWrongly:
        report_.outcome = DetermineOutcome::kSheetFilledWrongly;
        report_.stop = reading.stop;
        return report_;
      case SheetOutcome::kAnswersRead:
        break;
    }
    report_.outcome = DetermineOutcome::kScored;
    report_.counts = CountFirstPoleChoices(reading.marked_codes);
    report_.result = BuildResultText(report_.counts);
    // The file is complete on disk before the user sees the result.
    report_.status = WriteResultFile(fs_, settings_.folder, report_.result);
    return report_;
  }

  std::filesystem::path Path(std::string_view name) const { return settings_.folder / name; }

  const DetermineTypeSettings& settings_;
  FileSystem& fs_;
  std::unique_ptr<ReadableFile> sheet_;
  std::unique_ptr<ReadableFile> codes_;
  std::string_view head_;  // what is read of the sheet
  DetermineTypeReport report_;
};

}  // namespace

DetermineTypeReport DetermineType(const DetermineTypeSettings& settings,
                                  ShowMessage& show_message) {
  // Without a file system in the settings, the real one is used.
  FileSystem& file_system = settings.file_system ? *settings.file_system : RealFileSystem();
  DetermineTypeReport report = Determination(settings, file_system).Run();
  switch (report.outcome) {
    case DetermineOutcome::kBadAnswerFiles:
      show_message(MessageKind::kError, kBadAnswerFiles, kErrorCaption);
      break;
    case DetermineOutcome::kSheetFilledWrongly:
    case DetermineOutcome::kStatementLineMissingOrExtra:
      show_message(MessageKind::kError, kSheetFilledWrongly, kErrorCaption);
      break;
    case DetermineOutcome::kForeignSheet:
      break;
    case DetermineOutcome::kScored:
      // The error box comes before the result box, which is shown even though the file was not
      // written.
      if (!report.status.ok()) show_message(MessageKind::kError, kResultNotWritten, kErrorCaption);
      show_message(MessageKind::kInformation, report.result, kResultCaption);
      break;
  }
  return report;
}

}  // namespace typetest
