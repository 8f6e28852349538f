#include "score/determine_type.h"

#include <string>

#include "fs/folder_hold.h"
#include "model/cp1251.h"
#include "score/scoring.h"

namespace typetest {
namespace {

constexpr auto kBadAnswerFiles = Cp1251("Ошибка: плохой файл с ответами");
constexpr auto kSheetFilledWrongly = Cp1251("Ошибка: неверно заполнен опросник");
constexpr auto kResultNotWritten = Cp1251("Ошибка: не могу создать файл с результатом");
constexpr auto kResultCaption = Cp1251("Соционический тип");

// All the work, under the folder's lock; the boxes come after it is let go,
// so that a box left open blocks no other run. For a scored sheet *result is
// the result text.
DetermineTypeReport Determine(const DetermineTypeSettings& settings, FileSystem& file_system,
                              std::string* result) {
  std::unique_ptr<FolderLock> lock;
  Status status = HoldFolder(file_system, settings.folder, &lock);
  if (!status.ok()) return {SheetOutcome::kBadAnswerFiles, {}, status, {}};
  SheetReading sheet = ReadAnswerSheet(file_system, settings.folder);
  if (sheet.outcome != SheetOutcome::kAnswersRead) {
    return {sheet.outcome, sheet.stop, sheet.status, {}};
  }
  FirstPoleCounts counts = CountFirstPoleChoices(sheet.marked_codes);
  *result = BuildResultText(counts);
  // The file is complete on disk before the user sees the result.
  status = WriteResultFile(file_system, settings.folder, *result);
  return {SheetOutcome::kAnswersRead, {}, status, counts};
}

}  // namespace

DetermineTypeReport DetermineType(const DetermineTypeSettings& settings,
                                  ShowMessage& show_message) {
  FileSystem& file_system = settings.file_system ? *settings.file_system : RealFileSystem();
  std::string result;
  DetermineTypeReport report = Determine(settings, file_system, &result);
  switch (report.outcome) {
    case SheetOutcome::kBadAnswerFiles:
      show_message(MessageKind::kError, kBadAnswerFiles, kErrorCaption);
      break;
    case SheetOutcome::kSheetFilledWrongly:
      show_message(MessageKind::kError, kSheetFilledWrongly, kErrorCaption);
      break;
    case SheetOutcome::kAnswersRead:
      if (!report.status.ok()) show_message(MessageKind::kError, kResultNotWritten, kErrorCaption);
      show_message(MessageKind::kInformation, result, kResultCaption);
      break;
  }
  return report;
}

}  // namespace typetest
