#include "cli/determine_command.h"

#include <optional>
#include <string>

#include "cli/dichotomy_bars.h"
#include "cli/file_bytes.h"
#include "cli/os_reason.h"
#include "cli/program_name.h"
#include "cli/result_explanation.h"
#include "cli/sheet_problems.h"
#include "cli/shown_messages.h"
#include "cli/write_failure.h"
#include "generate/create_questionnaire.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "model/sheet_encoding.h"
#include "score/determine_type.h"
#include "score/result_file.h"
#include "score/sheet_origin.h"

namespace typetest {
namespace {

// The system's own message for a sheet it cannot read. The command line
// shows it for a sheet in UTF-16 or with a UTF-8 byte-order mark without
// scoring it: the reader would stop at a wrong place, or, when every first
// statement is kept, score pairs shifted by the mark.
constexpr auto kSheetFilledWrongly = Cp1251("Ошибка: неверно заполнен опросник");

// The files as they are before the command runs.
struct AnswerFiles {
  FileBytes sheet;
  FileBytes codes;

  bool Readable() const {
    return sheet.read() && codes.read() && codes.bytes.size() >= kCodeBlockSize;
  }
};

std::string ForceAdvice(const WorkingFolder& folder) {
  return "Если оба файла от одного опросника, определите тип всё равно: " +
         folder.Command("determine --force") + "\n";
}

// Nothing when the sheet may be scored; otherwise what the command prints
// instead, for a sheet whose texts stand beside the codes of another
// questionnaire made from the same bank.
std::optional<std::string> ForeignSheet(const WorkingFolder& folder, const AnswerFiles& files) {
  FileBytes bank = ReadFileBytes(folder / kStatementSourceName);
  if (!bank.read()) return std::nullopt;
  SheetOrigin origin = CompareSheetWithBank(files.sheet.bytes, files.codes.bytes, bank.bytes);
  if (!SeemsFromAnotherQuestionnaire(origin)) return std::nullopt;
  return std::string(kProgramName) + ": kavopros.txt и kavopros.bin в папке " + folder.Shown() +
         ", похоже, от разных опросников: по kavtest.dat " + std::to_string(origin.misplaced) +
         " из " + std::to_string(origin.compared) +
         " утверждений опросника стоят не при своих кодах. Тип не определён.\n"
         "Верните kavopros.bin, созданный вместе с этим опросником, или создайте опросник "
         "заново и заполните его: " +
         folder.Command("create --force") + "\n" + ForceAdvice(folder);
}

// A sheet with answers is replaced only by create --force, and its answers
// are then lost.
std::string Recreate(const WorkingFolder& folder, const FileBytes& sheet) {
  if (CountAnswered(FindSheetPairs(SkipUtf8ByteOrderMark(sheet.bytes))) == 0) {
    return "создайте опросник заново: " + folder.Command("create");
  }
  return "создайте опросник заново: " + folder.Command("create --force") +
         " (ответы придётся дать снова)";
}

std::string WhyAnswerFilesUnread(const WorkingFolder& folder, const AnswerFiles& files) {
  std::string in_folder = " в папке " + folder.Shown();
  bool no_sheet = files.sheet.error == std::errc::no_such_file_or_directory;
  bool no_codes = files.codes.error == std::errc::no_such_file_or_directory;
  if (no_sheet && no_codes) {
    bool no_bank = !ReadFileBytes(folder / kStatementSourceName, 0).read();
    return "В папке " + folder.Shown() + " нет опросника kavopros.txt: сначала " +
           (no_bank ? "положите туда файл с утверждениями kavtest.dat, затем " : "") +
           "создайте опросник: " + folder.Command("create") + "\n";
  }
  if (no_sheet) {
    return "В папке " + folder.Shown() +
           " нет kavopros.txt, есть только kavopros.bin: верните "
           "туда заполненный kavopros.txt или создайте опросник заново: " +
           folder.Command("create") + "\n";
  }
  if (!files.sheet.read()) {
    return "kavopros.txt" + in_folder + " не читается: " + ReasonInRussian(files.sheet.error) +
           "\n";
  }
  if (no_codes) {
    return "В папке " + folder.Shown() +
           " нет kavopros.bin, служебного файла, созданного вместе с kavopros.txt: без него "
           "ответы не прочитать. Верните его или " +
           Recreate(folder, files.sheet) + "\n";
  }
  if (!files.codes.read()) {
    return "kavopros.bin" + in_folder + " не читается: " + ReasonInRussian(files.codes.error) +
           "\n";
  }
  return "kavopros.bin" + in_folder + " испорчен: в нём " +
         std::to_string(files.codes.bytes.size()) + " байт, а нужно не меньше " +
         std::to_string(kCodeBlockSize) + ". Верните его или " + Recreate(folder, files.sheet) +
         "\n";
}

std::string WhyResultUnwritten(const WorkingFolder& folder, const Status& status) {
  std::string what = "kavresult.txt в папке " + folder.Shown() +
                     " не записан (тип определён и показан ниже, прежний kavresult.txt остался "
                     "как был)";
  std::optional<WriteFailure> failure = FindWhyNotWritten(status, {kResultFileName});
  if (!failure) {
    return what +
           ". Проверьте, есть ли место на диске и не открыт ли файл в другой программе, "
           "и повторите: " +
           folder.Command("determine") + "\n";
  }
  std::string command =
      failure->elsewhere ? CommandElsewhere("determine") : folder.Command("determine");
  return what + ": " + failure->cause + ". " + failure->remedy + " " + command + "\n";
}

// The line under the system's error message, by the command's outcome.
std::string UnderError(const WorkingFolder& folder, const AnswerFiles& files,
                       const DetermineTypeReport& report) {
  switch (report.outcome) {
    case SheetOutcome::kBadAnswerFiles:
      if (report.status.error() == FileError::kBusy) {
        return "В папке " + folder.Shown() +
               " сейчас работает другой запуск typetest или "
               "TypeTest.exe. Дождитесь, пока он закончит, и повторите: " +
               folder.Command("determine") + "\n";
      }
      return WhyAnswerFilesUnread(folder, files);
    case SheetOutcome::kSheetFilledWrongly:
      return WhereReadingStopped(report.stop, FindSheetPairs(files.sheet.bytes));
    case SheetOutcome::kAnswersRead:
      if (!report.status.ok()) return WhyResultUnwritten(folder, report.status);
      break;
  }
  return "";
}

}  // namespace

int RunDetermine(const WorkingFolder& folder, bool force, Console& console) {
  AnswerFiles files{ReadFileBytes(folder / kAnswerSheetName),
                    ReadFileBytes(folder / kCodeFileName)};
  if (files.Readable()) {
    SheetEncoding encoding = DetectSheetEncoding(files.sheet.bytes);
    if (encoding == SheetEncoding::kUtf8WithByteOrderMark || encoding == SheetEncoding::kUtf16) {
      console.Err(Cp1251ToUtf8(kSheetFilledWrongly) + "\n");
      console.Err(WrongEncoding(encoding, folder.Command("determine")));
      return 1;
    }
    // Texts are compared as Windows-1251 bytes; a UTF-8 sheet reads right
    // but its texts cannot be compared.
    if (!force && encoding == SheetEncoding::kWindows1251) {
      if (std::optional<std::string> refusal = ForeignSheet(folder, files)) {
        console.Err(*refusal);
        return 1;
      }
    }
  }
  ShownMessages shown;
  DetermineTypeReport report = DetermineType({folder.path()}, shown);
  std::string explanation;
  if (report.scored()) {
    explanation =
        DichotomyBarsForTerminal(report, console) + ExplainResult(shown.FirstInformation());
  }
  shown.Print(console, UnderError(folder, files, report), explanation);
  return report.result_written() ? 0 : 1;
}

}  // namespace typetest
