#include "score/determine_type.h"

#include <string>

#include "model/cp1251.h"
#include "score/scoring.h"

namespace typetest {
namespace {

constexpr auto kBadAnswerFiles = Cp1251("Ошибка: плохой файл с ответами");
constexpr auto kSheetFilledWrongly = Cp1251("Ошибка: неверно заполнен опросник");
constexpr auto kResultNotWritten = Cp1251("Ошибка: не могу создать файл с результатом");
constexpr auto kResultCaption = Cp1251("Соционический тип");

}  // namespace

DetermineTypeReport OnDetermineType(const DetermineTypeSettings& settings,
                                    ShowMessage& show_message) {
  SheetReading sheet = ReadAnswerSheet(settings.folder);
  if (sheet.outcome == SheetOutcome::kBadAnswerFiles) {
    show_message(kBadAnswerFiles, kErrorCaption);
    return {DetermineOutcome::kBadAnswerFiles, {}};
  }
  if (sheet.outcome == SheetOutcome::kSheetFilledWrongly) {
    show_message(kSheetFilledWrongly, kErrorCaption);
    return {DetermineOutcome::kSheetFilledWrongly, sheet.stop};
  }
  std::string result = BuildResultText(CountFirstPoleChoices(sheet.marked_codes));
  // The file is complete on disk before the user sees the result.
  bool written = WriteResultFile(settings.folder, result);
  if (!written) show_message(kResultNotWritten, kErrorCaption);
  show_message(result, kResultCaption);
  return {written ? DetermineOutcome::kResultWritten : DetermineOutcome::kResultNotWritten, {}};
}

}  // namespace typetest
