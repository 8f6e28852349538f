#include "score/determine_type.h"

#include <string>

#include "model/cp1251.h"
#include "model/folder_hold.h"
#include "score/scoring.h"

namespace typetest {
namespace {

constexpr auto kBadAnswerFiles = Cp1251("Ошибка: плохой файл с ответами");
constexpr auto kSheetFilledWrongly = Cp1251("Ошибка: неверно заполнен опросник");
constexpr auto kResultNotWritten = Cp1251("Ошибка: не могу создать файл с результатом");
constexpr auto kResultCaption = Cp1251("Соционический тип");

}  // namespace

DetermineTypeReport DetermineType(const DetermineTypeSettings& settings,
                                  ShowMessage& show_message) {
  FileSystem& file_system = settings.file_system ? *settings.file_system : RealFileSystem();
  std::unique_ptr<FolderLock> lock;
  Status held = HoldFolder(file_system, settings.folder, &lock);
  SheetReading sheet = held.ok() ? ReadAnswerSheet(file_system, settings.folder)
                                 : SheetReading{SheetOutcome::kBadAnswerFiles, {}, {}, held};
  if (sheet.outcome == SheetOutcome::kBadAnswerFiles) {
    lock.reset();
    show_message(MessageKind::kError, kBadAnswerFiles, kErrorCaption);
    return {DetermineOutcome::kBadAnswerFiles, {}, sheet.status, {}};
  }
  if (sheet.outcome == SheetOutcome::kSheetFilledWrongly) {
    lock.reset();
    show_message(MessageKind::kError, kSheetFilledWrongly, kErrorCaption);
    return {DetermineOutcome::kSheetFilledWrongly, sheet.stop, {}, {}};
  }
  FirstPoleCounts counts = CountFirstPoleChoices(sheet.marked_codes);
  std::string result = BuildResultText(counts);
  // The file is complete on disk before the user sees the result.
  Status written = WriteResultFile(file_system, settings.folder, result);
  lock.reset();
  if (!written.ok()) show_message(MessageKind::kError, kResultNotWritten, kErrorCaption);
  show_message(MessageKind::kInformation, result, kResultCaption);
  return {written.ok() ? DetermineOutcome::kResultWritten : DetermineOutcome::kResultNotWritten,
          {}, written, counts};
}

}  // namespace typetest
