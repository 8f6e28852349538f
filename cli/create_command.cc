#include "cli/create_command.h"

#include <optional>
#include <string>

#include "cli/file_bytes.h"
#include "cli/os_reason.h"
#include "cli/program_name.h"
#include "cli/russian_count.h"
#include "cli/shown_messages.h"
#include "cli/write_failure.h"
#include "generate/create_questionnaire.h"
#include "generate/printable_questionnaire.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/sheet_encoding.h"

namespace typetest {
namespace {

struct KeptSheet {
  std::string why;           // why the sheet must not be replaced
  std::string to_determine;  // what to do with it before determining the type
};

// Why the sheet in the folder must not be replaced, or nothing when it may:
// there is none, it cannot be read (creating will then say so), or no pair
// of it has been answered.
std::optional<KeptSheet> WhyKeepSheet(const WorkingFolder& folder) {
  FileBytes sheet = ReadFileBytes(folder / kAnswerSheetName);
  if (!sheet.read()) return std::nullopt;
  const std::string sheet_in_folder = "kavopros.txt в папке " + folder.Shown();
  const std::string save_right = "сохраните его в кодировке Windows-1251 (в Блокноте — «ANSI») и ";
  SheetEncoding encoding = DetectSheetEncoding(sheet.bytes);
  // An editor saved it in UTF-16: its pairs cannot be counted, but somebody
  // worked on it.
  if (encoding == SheetEncoding::kUtf16) {
    return KeptSheet{sheet_in_folder +
                         " сохранён в кодировке UTF-16 — похоже, его уже "
                         "заполняли, и новый опросник стёр бы ответы.",
                     save_right + "запустите:"};
  }
  const int pair_count = kSheetStatementCount / 2;
  int answered = CountAnswered(FindSheetPairs(SkipUtf8ByteOrderMark(sheet.bytes)));
  if (answered == 0) return std::nullopt;
  // The reader takes a byte-order mark for a statement line.
  std::string before_determining =
      encoding == SheetEncoding::kUtf8WithByteOrderMark ? save_right : "";
  if (answered == pair_count) {
    return KeptSheet{sheet_in_folder + " уже заполнен: во всех " + std::to_string(pair_count) +
                         " парах оставлено по одной звёздочке, и новый опросник стёр бы ответы.",
                     before_determining + "запустите:"};
  }
  return KeptSheet{sheet_in_folder + " уже заполняется: " + InPairs(answered) + " из " +
                       std::to_string(pair_count) +
                       " оставлена одна звёздочка, и новый опросник стёр бы эти ответы.",
                   before_determining.empty()
                       ? "заполните остальные пары и запустите:"
                       : "заполните остальные пары, " + before_determining + "запустите:"};
}

std::string KeepSheetAdvice(const WorkingFolder& folder, const KeptSheet& kept) {
  return "Чтобы узнать тип, " + kept.to_determine + " " + folder.Command("determine") + "\n" +
         "Чтобы начать заново и потерять эти ответы: " + folder.Command("create --force") + "\n";
}

std::string WhyBankUnread(const WorkingFolder& folder) {
  FileBytes bank = ReadFileBytes(folder / kStatementSourceName, 0);
  std::string again = " и повторите: " + folder.Command("create") + "\n";
  if (bank.error == std::errc::no_such_file_or_directory) {
    return "В папке " + folder.Shown() +
           " нет файла с утверждениями kavtest.dat: положите его туда" + again;
  }
  if (!bank.read()) {
    return "kavtest.dat в папке " + folder.Shown() +
           " не читается: " + ReasonInRussian(bank.error) + ". Исправьте это" + again;
  }
  return "kavtest.dat в папке " + folder.Shown() + " не удалось дочитать до конца. Проверьте его" +
         again;
}

std::string WhyQuestionnaireUnwritten(const WorkingFolder& folder, const Status& status) {
  std::string what = "Опросник в папке " + folder.Shown() +
                     " не записан (прежние файлы опросника, если они были, не тронуты)";
  std::optional<WriteFailure> failure =
      FindWhyNotWritten(status, {kAnswerSheetName, kCodeFileName, kPrintableQuestionnaireName});
  if (!failure) {
    return what +
           ". Проверьте, есть ли место на диске и не открыты ли эти файлы в другой "
           "программе, и повторите: " +
           folder.Command("create") + "\n";
  }
  std::string command = failure->elsewhere ? CommandElsewhere("create") : folder.Command("create");
  return what + ": " + failure->cause + ". " + failure->remedy + " " + command + "\n";
}

}  // namespace

int RunCreate(const WorkingFolder& folder, bool force, Console& console) {
  if (!force) {
    if (std::optional<KeptSheet> kept = WhyKeepSheet(folder)) {
      console.Err(std::string(kProgramName) + ": " + kept->why + "\n");
      console.Err(KeepSheetAdvice(folder, *kept));
      return 1;
    }
  }
  ShownMessages shown;
  CreateReport report = CreateQuestionnaire({folder.path(), SeedFromClock()}, shown);
  switch (report.outcome) {
    case CreateOutcome::kDone:
      shown.Print(console);
      return 0;
    case CreateOutcome::kSourceError:
      shown.Print(console, WhyBankUnread(folder));
      return 1;
    case CreateOutcome::kOutputError:
      shown.Print(console, WhyQuestionnaireUnwritten(folder, report.status));
      return 1;
  }
  return 1;
}

}  // namespace typetest
