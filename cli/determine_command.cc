/*
 * Runs the determine command: DetermineType reads the sheet and its code file and scores them, and
 * unless forced it refuses a sheet whose statements stand at the codes of another questionnaire.
 * RunDetermine prints foreign records, then either that refusal or the collected messages with one
 * line of advice and, when the sheet was scored, the bars and the explanation. UnderError picks
 * the advice by outcome; when the answer files could not be read, WhyAnswerFilesUnread works out
 * which file failed by checking the found flags in a fixed order. The exit status is 0 only when
 * the result file was written, so a scored sheet whose kavresult.txt could not be saved still ends
 * with status 1.
 */
#include "cli/determine_command.h"

#include <string>

#include "cli/dichotomy_bars.h"
#include "cli/folder_access.h"
#include "cli/foreign_records.h"
#include "cli/os_reason.h"
#include "cli/program_name.h"
#include "cli/result_explanation.h"
#include "cli/sheet_nearby.h"
#include "cli/sheet_problems.h"
#include "cli/shown_messages.h"
#include "cli/write_failure.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "model/russian_count.h"
#include "score/determine_type.h"
#include "score/result_file.h"
#include "score/sheet_origin.h"

namespace typetest {
namespace {

// Given only after the foreign-sheet refusal, since --force affects nothing else in determine.
std::string ForceAdvice(const WorkingFolder& folder) {
  return "Если оба файла от одного опросника, определите тип всё равно: " +
         folder.Command("determine --force") + "\n";
}

// For a sheet whose texts stand beside the codes of another questionnaire
// made from the same bank.
std::string ForeignSheet(const WorkingFolder& folder, const SheetOrigin& origin) {
  // The counts come from comparing the sheet's texts with the bank, for example "12 из 40
  // утверждений опросника стоят не при своих кодах".
  return ProgramName() + ": kavopros.txt и kavopros.bin в папке " + folder.Shown() +
         ", похоже, от разных опросников: по kavtest.dat " + std::to_string(origin.misplaced) +
         " из " + std::to_string(origin.compared) +
         " утверждений опросника стоят не при своих кодах. Тип не определён.\n"
         "Верните kavopros.bin, созданный вместе с этим опросником.\n" +
         ForceAdvice(folder);
}

// No advice costs answers: a sheet that holds some is to be kept under
// another name before a new questionnaire is made.
std::string Recreate(const WorkingFolder& folder, const DetermineTypeReport& report) {
  // With no answered pairs there is nothing to keep, so the plain create advice is enough.
  if (report.answered() == 0) return "создайте опросник заново: " + folder.Command("create");
  return "сохраните kavopros.txt под другим именем, чтобы не потерять ответы (" +
         Pairs(report.answered()) + "), и создайте опросник заново: " + folder.Command("create");
}

std::string WhyAnswerFilesUnread(FileSystem& file_system, const WorkingFolder& folder,
                                 const DetermineTypeReport& report) {
  // Only the file name is compared, to tell a failure of the sheet from one of the code file.
  const std::filesystem::path failed = report.status.path().filename();
  std::string in_folder = " в папке " + folder.Shown();
  // The checks run in order: both files missing, sheet missing, sheet unreadable, code file
  // missing, code file unreadable, code file damaged. Each check relies on the ones before it
  // being false.
  if (!report.sheet_found && !report.codes_found) {
    return "В папке " + folder.Shown() + " нет опросника kavopros.txt: сначала " +
           (report.bank_found ? "" : "положите туда файл с утверждениями kavtest.dat, затем ") +
           "создайте опросник: " + folder.Command("create") + "\n" +
           SheetNearby(file_system, folder, "determine");
  }
  if (!report.sheet_found) {
    return "В папке " + folder.Shown() +
           " нет kavopros.txt, есть только kavopros.bin: верните "
           "туда заполненный kavopros.txt или создайте опросник заново: " +
           folder.Command("create") + "\n";
  }
  if (failed == kAnswerSheetName) {
    return "kavopros.txt" + in_folder + " не читается: " + ReasonInRussian(report.status) + "\n";
  }
  if (!report.codes_found) {
    return "В папке " + folder.Shown() +
           " нет kavopros.bin, служебного файла, созданного вместе с kavopros.txt: без него "
           "ответы не прочитать. Верните его или " +
           Recreate(folder, report) + "\n";
  }
  // A damaged code file is described by the status detail; any other error is described by the
  // system's reason.
  if (report.status.error() != FileError::kDamaged) {
    return "kavopros.bin" + in_folder + " не читается: " + ReasonInRussian(report.status) + "\n";
  }
  return "kavopros.bin" + in_folder + " испорчен: " + report.status.detail() +
         ". Верните его или " + Recreate(folder, report) + "\n";
}

std::string WhyResultUnwritten(FileSystem& file_system, const WorkingFolder& folder,
                               const Status& status) {
  // This is reached only after scoring, so the message says that the type is shown anyway and that
  // the old result file is unchanged.
  return WhyNotWritten(file_system, folder, status,
                       {"determine",
                        {kResultFileName},
                        "kavresult.txt в папке " + folder.Shown() +
                            " не записан (тип определён и показан ниже, прежний kavresult.txt "
                            "остался как был)",
                        "не открыт ли файл"});
}

// The line under the system's error message, by the command's outcome.
std::string UnderError(FileSystem& file_system, const WorkingFolder& folder,
                       const DetermineTypeReport& report) {
  switch (report.outcome) {
    case DetermineOutcome::kBadAnswerFiles:
      // A busy folder means another run holds it, so the user is told to wait and retry rather
      // than to fix anything.
      if (report.status.error() == FileError::kBusy) {
        return "В папке " + folder.Shown() + " сейчас работает другой запуск " +
               std::string(kProgramName) +
               " или "
               "TypeTest.exe. Дождитесь, пока он закончит, и повторите: " +
               folder.Command("determine") + "\n";
      }
      if (auto why = WhyFolderUnusable(folder, report.status, "determine")) return *why;
      return WhyAnswerFilesUnread(file_system, folder, report);
    case DetermineOutcome::kSheetFilledWrongly:
      // With no fault at a pair, reading stopped because of the sheet's encoding rather than its
      // contents.
      if (report.stop.fault == SheetFault::kNone) {
        return WrongEncoding(report.encoding, folder.Command("determine"));
      }
      return WhereReadingStopped(report.stop, report.pairs);
    case DetermineOutcome::kScored:
      // A scored sheet whose result was written needs no line of advice.
      if (!report.status.ok()) return WhyResultUnwritten(file_system, folder, report.status);
      break;
    case DetermineOutcome::kStatementLineMissingOrExtra:
      return StatementLineMissingOrExtra(report.origin, folder.Command("determine"));
    case DetermineOutcome::kForeignSheet:
      // Handled in RunDetermine before UnderError is called; the empty line only covers the case.
      break;
  }
  return "";
}

}  // namespace

int RunDetermine(FileSystem& file_system, const WorkingFolder& folder, bool force,
                 Console& console) {
  ShownMessages shown;
  DetermineTypeReport report = DetermineType(
      {.folder = folder.path(), .file_system = &file_system, .refuse_foreign_sheet = !force},
      shown);
  console.Err(ForeignRecords(folder, report.left_alone));
  // The refusal returns before ShownMessages prints anything collected.
  if (report.outcome == DetermineOutcome::kForeignSheet) {
    console.Err(ForeignSheet(folder, report.origin));
    return 1;
  }
  std::string explanation;
  if (report.scored()) {
    // The bars are empty unless standard output is a terminal; the explanation is added whenever
    // the sheet was scored.
    explanation = DichotomyBarsForTerminal(report, console) + ExplainResult(report.counts);
  }
  shown.Print(console, UnderError(file_system, folder, report), explanation);
  return report.result_written() ? 0 : 1;
}

}  // namespace typetest
