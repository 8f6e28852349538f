#include "cli/answer_command.h"

#include <string>

#include "answer/answer_flow.h"
#include "cli/answer_screen.h"
#include "cli/line_answers.h"
#include "cli/terminal.h"

namespace typetest {
namespace {

using Outcome = AnswerRun::Outcome;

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
        case Key::kLeave:
        case Key::kClosed:
          return {Kind::kLeave};
        case Key::kOther:
          break;  // nothing else does anything
      }
    }
  }

 private:
  RawTerminal& terminal_;
};

class Screen : public AnswerView {
 public:
  Screen(Console& console, std::string_view clear) : console_(console), clear_(clear) {}

  void ShowPair(const PairOnScreen& pair) override {
    // Without a way to clear, each pair follows the last one down the screen.
    console_.Out(clear_.empty() ? "\n" : clear_);
    console_.Out(AnswerScreen(pair, ScreenWidth(), console_.Rows()));
    shown_ = true;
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

AnswerRun AnswerByLines(const std::filesystem::path& folder, Console& console) {
  LineAnswers lines(console.In());
  NoScreen nothing;
  return AnswerPairs(RealFileSystem(), folder, lines, nothing);
}

// The terminal is given back before anything else is printed.
AnswerRun AnswerByKeys(const std::filesystem::path& folder, Console& console) {
  RawTerminal terminal;
  if (!terminal.ok()) return AnswerByLines(folder, console);
  KeyAnswers keys(terminal);
  Screen screen(console, terminal.ClearScreen());
  AnswerRun run = AnswerPairs(RealFileSystem(), folder, keys, screen);
  if (run.outcome == Outcome::kAllAnswered) screen.ClearIfShown();
  return run;
}

std::string HowToGoOn(const std::filesystem::path& folder) {
  if (folder.empty()) return "typetest answer";
  std::u8string text = folder.u8string();
  return "typetest -C " + std::string(text.begin(), text.end()) + " answer";
}

std::string AnsweredSoFar(const AnswerRun& run, const std::filesystem::path& folder) {
  return "Отвечено пар: " + std::to_string(run.answered) + " из " + std::to_string(run.pairs) +
         ". Ответы сохранены; продолжить: " + HowToGoOn(folder) + "\n";
}

}  // namespace

int RunAnswer(const std::filesystem::path& folder, Console& console,
              const std::function<int()>& determine) {
  AnswerRun run =
      console.InIsTerminal() ? AnswerByKeys(folder, console) : AnswerByLines(folder, console);
  switch (run.outcome) {
    case Outcome::kAllAnswered:
      return determine();
    case Outcome::kLeft:
      console.Out(AnsweredSoFar(run, folder));
      return 0;
    case Outcome::kBadLine:
      console.Err("Ошибка: строка " + std::to_string(run.bad_line) + " ввода: ожидается 1 или 2\n");
      console.Out(AnsweredSoFar(run, folder));
      return 1;
    case Outcome::kBadSheet:
      console.Err("Ошибка: плохой файл с ответами\n");
      return 1;
    case Outcome::kNotSaved:
      console.Err("Ошибка: не могу сохранить ответ\n");
      return 1;
  }
  return 1;
}

}  // namespace typetest
