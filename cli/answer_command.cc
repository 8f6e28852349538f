/*
 * Runs the answer command: when standard input is a terminal, keys read in raw mode drive a drawn
 * screen; otherwise each input line is an answer and nothing is drawn. Both paths hand an
 * AnswerSource and an AnswerView to AnswerPairs, which walks the pairs and saves each answer to
 * the sheet. If the raw terminal cannot be set up, the key path falls back to lines. RunAnswer
 * maps the run's outcome to messages and an exit status, and passes a fully answered sheet on to
 * determine.
 */
#include "cli/answer_command.h"

#include <string>

#include "answer/answer_flow.h"
#include "answer/answer_sheet_save.h"
#include "cli/answer_screen.h"
#include "cli/folder_access.h"
#include "cli/line_answers.h"
#include "cli/os_reason.h"
#include "cli/program_name.h"
#include "cli/sheet_nearby.h"
#include "cli/sheet_problems.h"
#include "cli/terminal.h"
#include "cli/write_failure.h"
#include "model/cp1251.h"
#include "model/file_names.h"
#include "score/determine_type.h"

namespace typetest {
namespace {

using Outcome = AnswerRun::Outcome;

// One short line, so that it fits where the pairs do not; the screen is
// drawn again once the window is larger.
constexpr std::string_view kTooSmall = "Окно мало: нужно 40×8";

// Turns keys into answer events; the loop swallows unmapped keys, so Next returns only on a key
// that means something.
class KeyAnswers : public AnswerSource {
 public:
  explicit KeyAnswers(RawTerminal& terminal) : terminal_(terminal) {}

  AnswerEvent Next() override {
    using Kind = AnswerEvent::Kind;
    for (;;) {
      switch (terminal_.ReadKey()) {
        case Key::kOne:
          return {Kind::kFirst};
        case Key::kTwo:
          return {Kind::kSecond};
        case Key::kBackspace:
          return {Kind::kBack};
        case Key::kKeep:
          return {Kind::kKeep};
        case Key::kLeave:
        // A closed terminal ends the run the same way q does, as a leave with the answers kept.
        case Key::kClosed:
          return {Kind::kLeave};
        case Key::kResized:
          return {Kind::kRedraw};
        case Key::kOther:
          break;  // nothing else does anything
      }
    }
  }

 private:
  RawTerminal& terminal_;
};

// Draws each pair for the key path; an empty clear sequence means the terminal cannot clear, and
// the size check is then skipped.
class Screen : public AnswerView {
 public:
  Screen(Console& console, std::string_view clear) : console_(console), clear_(clear) {}

  void ShowPair(const PairOnScreen& pair) override {
    // Without a way to clear, each pair follows the last one down the screen.
    console_.Out(clear_.empty() ? "\n" : clear_);
    // Set before the size check, so a screen showing only the too-small notice still counts as
    // drawn and is cleared later.
    shown_ = true;
    // A row count of 0 or less skips the height check; the width check always applies when
    // clearing.
    const int rows = console_.Rows();
    if (!clear_.empty() &&
        (console_.Columns() < kLeastColumns || (rows > 0 && rows < kLeastRows))) {
      console_.Out(kTooSmall);
      return;
    }
    // Without clearing, the height passed is 0, so statements are never cut while pairs scroll
    // down the screen.
    console_.Out(
        AnswerScreen(pair, ScreenWidth(), clear_.empty() ? 0 : rows, console_.ShowsBlocks()));
  }

  // The result then stands alone; a screen never drawn stays as it is.
  void ClearIfShown() {
    if (shown_) console_.Out(clear_);
  }

 private:
  // A line that fills the last column makes some consoles wrap at once and
  // leave a blank line.
  int ScreenWidth() const { return console_.Columns() - 1; }

  Console& console_;
  std::string_view clear_;
  bool shown_ = false;
};

class NoScreen : public AnswerView {
 public:
  void ShowPair(const PairOnScreen&) override {}
};

AnswerRun AnswerByLines(FileSystem& file_system, const WorkingFolder& folder, Console& console,
                        AnswerWalk walk) {
  // The lambda lets LineAnswers ask whether reading from the console failed.
  LineAnswers lines(console.In(), [&console] { return console.InFailed(); });
  // Scripts get no screens: each pair is answered without anything being drawn.
  NoScreen nothing;
  return AnswerPairs(file_system, folder.path(), lines, nothing, walk);
}

// The terminal is given back before anything else is printed.
AnswerRun AnswerByKeys(FileSystem& file_system, const WorkingFolder& folder, Console& console,
                       AnswerWalk walk) {
  RawTerminal terminal;
  // A terminal that cannot be put into raw mode still gets answers, read as lines.
  if (!terminal.ok()) return AnswerByLines(file_system, folder, console, walk);
  KeyAnswers keys(terminal);
  // In the locale's own encoding the pairs follow each other as plain blocks of lines.
  Screen screen(console, console.ShowsBlocks() ? terminal.ClearScreen() : "");
  AnswerRun run = AnswerPairs(file_system, folder.path(), keys, screen, walk);
  // On any other outcome the last screen stays above the message printed next.
  if (run.outcome == Outcome::kAllAnswered) screen.ClearIfShown();
  return run;
}

// For example, 30 of 72 answered gives "Отвечено пар: 30 из 72", followed by the command that
// continues.
std::string AnsweredSoFar(const AnswerRun& run, const WorkingFolder& folder) {
  return "Отвечено пар: " + std::to_string(run.answered) + " из " + std::to_string(run.pairs) +
         ". Ответы сохранены; продолжить: " + folder.Command("answer") + "\n";
}

std::string WhySheetUnread(FileSystem& file_system, const WorkingFolder& folder,
                           const Status& status) {
  // A missing sheet is checked first; the hint from SheetNearby is added to it.
  if (status.error() == FileError::kNotFound) {
    return "В папке " + folder.Shown() +
           " нет опросника kavopros.txt: сначала создайте его: " + folder.Command("create") + "\n" +
           SheetNearby(file_system, folder, "answer");
  }
  if (auto why = WhyFolderUnusable(folder, status, "answer")) return *why;
  // This is checked only after the folder itself has been ruled out as the cause.
  if (status.error() == FileError::kTooLarge) {
    return "kavopros.txt в папке " + folder.Shown() +
           " слишком велик, чтобы переписывать его при "
           "каждом ответе (" +
           status.detail() +
           "). Уберите из него всё, что стоит после "
           "последней пары, и продолжите: " +
           folder.Command("answer") + "\n";
  }
  return "kavopros.txt в папке " + folder.Shown() + " не читается: " + ReasonInRussian(status) +
         "\n";
}

// Why, what is saved, and how to go on.
std::string WhyAnswerUnsaved(FileSystem& file_system, const WorkingFolder& folder,
                             const AnswerRun& run) {
  const std::string saved = "Отвечено пар: " + std::to_string(run.answered) + " из " +
                            std::to_string(run.pairs) + ", эти ответы сохранены";
  // Busy is checked first, and its message leaves out the saved count because another run holds
  // the folder.
  if (run.status.error() == FileError::kBusy) {
    return "В папке " + folder.Shown() + " сейчас работает другой запуск " +
           std::string(kProgramName) + " или TypeTest.exe. Дождитесь, пока он закончит, и " +
           "продолжите: " + folder.Command("answer") + "\n";
  }
  if (auto why = WhyFolderUnusable(folder, run.status, "answer")) return saved + ". " + *why;
  // Permission refused on some path other than kavopros.txt points at the folder rather than the
  // sheet; permission refused on the sheet itself goes on to WhyNotWritten.
  const bool folder_unwritable = run.status.error() == FileError::kReadOnlyFileSystem ||
                                 (run.status.error() == FileError::kPermission &&
                                  run.status.path().filename() != kAnswerSheetName);
  if (folder_unwritable) {
    // Answering elsewhere needs the questionnaire there.
    return "Ответ не записан в kavopros.txt в папке " + folder.Shown() + " (" + saved + "): " +
           (run.status.error() == FileError::kReadOnlyFileSystem
                ? "диск открыт только для чтения"
                : "в папке нельзя создавать файлы (отказано в доступе)") +
           ". Скопируйте kavopros.txt и kavopros.bin в папку, куда можно писать, и продолжите "
           "там: " +
           CommandElsewhere("answer") + "\n";
  }
  // An ok status together with a failed save means AnswerPairs refused the edit rather than the
  // disk refusing the write.
  if (run.status.ok()) {
    // The sheet refused the edit: see the answering section of the README.
    return "Этот ответ нельзя записать, не изменив другие строки kavopros.txt; ответьте на эту "
           "пару в редакторе. " +
           saved + ".\n";
  }
  // The generic path receives the command to repeat, the file name, the headline with the saved
  // count, and a hint to check whether the file is open.
  return WhyNotWritten(
      file_system, folder, run.status,
      {"answer",
       {kAnswerSheetName},
       "Ответ не записан в kavopros.txt в папке " + folder.Shown() + " (" + saved + ")",
       "не открыт ли файл"});
}

}  // namespace

int RunAnswer(FileSystem& file_system, const WorkingFolder& folder, Console& console,
              const std::function<int()>& determine, AnswerWalk walk) {
  // The choice between key and line input depends only on whether input is a terminal, not on
  // whether output is one.
  AnswerRun run = console.InIsTerminal() ? AnswerByKeys(file_system, folder, console, walk)
                                         : AnswerByLines(file_system, folder, console, walk);
  switch (run.outcome) {
    case Outcome::kAllAnswered:
      return determine();
    case Outcome::kLeft:
      console.Out(AnsweredSoFar(run, folder));
      return 0;
    // bad_line is the number of the input line that was neither 1 nor 2, counted from 1.
    case Outcome::kBadLine:
      console.Err("Ошибка: строка " + std::to_string(run.bad_line) + " ввода: ожидается 1 или 2\n");
      console.Out(AnsweredSoFar(run, folder));
      return 1;
    case Outcome::kBadSheet:
      // Each failure prints a shared headline from the sheet messages, converted from
      // Windows-1251, and then the specific reason.
      console.Err(Cp1251ToUtf8(kBadAnswerFiles) + "\n");
      console.Err(WhySheetUnread(file_system, folder, run.status));
      return 1;
    case Outcome::kNotSaved:
      console.Err(Cp1251ToUtf8(kAnswerNotSaved) + "\n");
      console.Err(WhyAnswerUnsaved(file_system, folder, run));
      return 1;
    case Outcome::kStatementLineMissingOrExtra:
      console.Err(Cp1251ToUtf8(kSheetFilledWrongly) + "\n");
      console.Err(StatementLineMissingOrExtra(run.origin, folder.Command("answer")));
      return 1;
    case Outcome::kWrongEncoding:
      console.Err(Cp1251ToUtf8(kSheetFilledWrongly) + "\n");
      console.Err(WrongEncoding(run.encoding, folder.Command("answer")));
      return 1;
    case Outcome::kInputError:
      console.Err("Ошибка: ввод не читается; ответы до этого места сохранены\n");
      console.Out(AnsweredSoFar(run, folder));
      return 1;
    // Answers made before the change stay saved, so the summary still follows.
    case Outcome::kSheetChanged:
      console.Err(Cp1251ToUtf8(kAnswerNotSaved) + "\n");
      console.Err("Строка " + std::to_string(run.bad_line) +
                  " ввода: kavopros.txt изменился в другом месте, пока шли ответы (новый "
                  "опросник или правка в редакторе); этот ответ и следующие не записаны.\n");
      console.Out(AnsweredSoFar(run, folder));
      return 1;
  }
  // Reached only if the outcome holds a value outside the listed enumerators.
  return 1;
}

}  // namespace typetest
