/*
 * Runs the create command: CreateQuestionnaire does the work with a clock seed and, unless forced,
 * keeps an answer sheet that already holds answers, and RunCreate turns the report's outcome into
 * messages and an exit status. Records naming foreign files are printed first, whatever the
 * outcome. A kept sheet gets its own two lines on standard error, built by WhyKept and
 * KeepSheetAdvice from the report's encoding and answered count. For read and write failures, a
 * helper builds one line of advice and hands it to ShownMessages with the messages gathered during
 * the run.
 */
#include "cli/create_command.h"

#include <string>

#include "cli/folder_access.h"
#include "cli/foreign_records.h"
#include "cli/os_reason.h"
#include "cli/program_name.h"
#include "cli/shown_messages.h"
#include "cli/write_failure.h"
#include "generate/create_questionnaire.h"
#include "generate/printable_questionnaire.h"
#include "model/answer_sheet_format.h"
#include "model/russian_count.h"
#include "model/sheet_encoding.h"
#include "score/answer_sheet_reader.h"

namespace typetest {
namespace {

// The two halves of a refusal: `why` follows the program name on its own line, and `to_determine`
// is put into the advice after "Чтобы узнать тип, ".
struct KeptSheet {
  std::string why;           // why the sheet must not be replaced
  std::string to_determine;  // what to do with it before determining the type
};

// Why the sheet in the folder was not replaced.
KeptSheet WhyKept(const WorkingFolder& folder, const CreateReport& report) {
  // Every reason starts with this phrase, which names the sheet and the folder as shown to the
  // user.
  const std::string sheet_in_folder = "kavopros.txt в папке " + folder.Shown();
  // Ends with "и " so that the next verb follows directly, both when it stands alone and when it
  // is put after "заполните остальные пары, ".
  const std::string save_right = "сохраните его в кодировке Windows-1251 (в Блокноте — «ANSI») и ";
  // An editor saved it in UTF-16: its pairs cannot be counted, but somebody
  // worked on it.
  if (report.sheet_encoding == SheetEncoding::kUtf16) {
    // The UTF-16 case returns before `report.answered` is read, since the pairs of such a sheet
    // are not counted.
    return KeptSheet{sheet_in_folder +
                         " сохранён в кодировке UTF-16 — похоже, его уже "
                         "заполняли, и новый опросник стёр бы ответы.",
                     save_right + "запустите:"};
  }
  // The reader takes a byte-order mark for a statement line.
  std::string before_determining =
      report.sheet_encoding == SheetEncoding::kUtf8WithByteOrderMark ? save_right : "";
  // A sheet with every pair answered is "уже заполнен"; any smaller count is "уже заполняется" and
  // gets the partial wording below.
  if (report.answered == kSheetPairCount) {
    return KeptSheet{sheet_in_folder + " уже заполнен: во всех " + std::to_string(kSheetPairCount) +
                         " парах оставлено по одной звёздочке, и новый опросник стёр бы ответы.",
                     before_determining + "запустите:"};
  }
  // With a UTF-8 byte-order mark and 5 answered pairs, the advice reads "заполните остальные пары,
  // сохраните его … и запустите:". Without the mark, the saving clause and its comma are dropped.
  return KeptSheet{sheet_in_folder + " уже заполняется: " + InPairs(report.answered) + " из " +
                       std::to_string(kSheetPairCount) +
                       " оставлена одна звёздочка, и новый опросник стёр бы эти ответы.",
                   before_determining.empty()
                       ? "заполните остальные пары и запустите:"
                       : "заполните остальные пары, " + before_determining + "запустите:"};
}

// Offers two commands: determine with the sheet as it is, or create --force, which throws its
// answers away.
std::string KeepSheetAdvice(const WorkingFolder& folder, const KeptSheet& kept) {
  return "Чтобы узнать тип, " + kept.to_determine + " " + folder.Command("determine") + "\n" +
         "Чтобы начать заново и потерять эти ответы: " + folder.Command("create --force") + "\n";
}

// Three cases, each ending with the advice to run create again: the bank is missing; it fails for
// a reason the system gives; or it is damaged, which is worded as "could not be read to the end".
std::string WhyBankUnread(const WorkingFolder& folder, const Status& status) {
  std::string again = " и повторите: " + folder.Command("create") + "\n";
  if (status.error() == FileError::kNotFound) {
    return "В папке " + folder.Shown() +
           " нет файла с утверждениями kavtest.dat: положите его туда" + again;
  }
  if (status.error() != FileError::kDamaged) {
    return "kavtest.dat в папке " + folder.Shown() + " не читается: " + ReasonInRussian(status) +
           ". Исправьте это" + again;
  }
  return "kavtest.dat в папке " + folder.Shown() + " не удалось дочитать до конца. Проверьте его" +
         again;
}

// A failure of the folder itself takes precedence; otherwise the advice names all three files the
// questionnaire is written as.
std::string WhyQuestionnaireUnwritten(FileSystem& file_system, const WorkingFolder& folder,
                                      const Status& status) {
  if (auto why = WhyFolderUnusable(folder, status, "create")) return *why;
  return WhyNotWritten(file_system, folder, status,
                       {"create",
                        {kAnswerSheetName, kCodeFileName, kPrintableQuestionnaireName},
                        "Опросник в папке " + folder.Shown() +
                            " не записан (прежние файлы опросника, если они были, не тронуты)",
                        "не открыты ли эти файлы"});
}

}  // namespace

// `force` is passed on as the opposite of keep_answered_sheet, so only without it can the outcome
// be kSheetKept.
int RunCreate(FileSystem& file_system, const WorkingFolder& folder, bool force, Console& console) {
  ShownMessages shown;
  CreateReport report = CreateQuestionnaire({.folder = folder.path(),
                                             .seed = SeedFromClock(),
                                             .file_system = &file_system,
                                             .keep_answered_sheet = !force},
                                            shown);
  // Printed before the outcome is looked at, so foreign records are reported on success too.
  console.Err(ForeignRecords(folder, report.left_alone));
  switch (report.outcome) {
    case CreateOutcome::kDone:
      shown.Print(console);
      return 0;
    // This path prints only its own two lines; the messages collected in `shown` are not printed.
    case CreateOutcome::kSheetKept: {
      KeptSheet kept = WhyKept(folder, report);
      console.Err(ProgramName() + ": " + kept.why + "\n");
      console.Err(KeepSheetAdvice(folder, kept));
      return 1;
    }
    case CreateOutcome::kSourceError:
      shown.Print(console, WhyBankUnread(folder, report.status));
      return 1;
    case CreateOutcome::kOutputError:
      shown.Print(console, WhyQuestionnaireUnwritten(file_system, folder, report.status));
      return 1;
  }
  // Reached only for an outcome value outside the listed cases; it counts as failure.
  return 1;
}

}  // namespace typetest
