#include "cli/typetest_command.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "cli/answer_command.h"
#include "cli/dichotomy_bars.h"
#include "generate/create_questionnaire.h"
#include "model/cp1251.h"
#include "score/determine_type.h"

namespace typetest {
namespace {

constexpr std::string_view kUsage =
    "Использование: typetest [-C ПАПКА] КОМАНДА\n"
    "\n"
    "Команды:\n"
    "  create      создать опросник: прочитать kavtest.dat и записать\n"
    "              kavopros.txt, kavopros.bin и kavopros_h.txt\n"
    "  determine   определить соционический тип: прочитать заполненный\n"
    "              kavopros.txt и kavopros.bin, записать kavresult.txt\n"
    "  answer      отвечать на пары по одной в kavopros.txt, затем determine\n"
    "\n"
    "Параметры:\n"
    "  -C ПАПКА    работать в ПАПКЕ, а не в текущей папке\n"
    "  --help      показать эту справку\n"
    "  --version   показать версию\n";

constexpr std::string_view kVersion = "typetest 1.0.0.1\n";

// Prints what the commands show: errors to standard error, the rest to
// standard output.
class PrintingShowMessage : public ShowMessage {
 public:
  explicit PrintingShowMessage(Console& console) : console_(console) {}
  void operator()(std::string_view text, std::string_view caption) override {
    std::string line = Cp1251ToUtf8(text) + "\n";
    if (caption == kErrorCaption.view()) {
      console_.Err(line);
    } else {
      console_.Out(line);
    }
  }

 private:
  Console& console_;
};

struct CommandLine {
  std::string command;
  std::filesystem::path folder;
  std::string error;  // not empty: the line could not be understood
};

CommandLine Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "-C") {
      if (i + 1 == arguments.size()) {
        line.error = "после -C нужна папка";
        return line;
      }
      const std::string& folder = arguments[++i];
      line.folder /= std::u8string(folder.begin(), folder.end());
    } else if (argument == "--help" || argument == "--version") {
      line.command = argument;
      return line;
    } else if (!line.command.empty() || argument.starts_with("-")) {
      line.error = "непонятный аргумент «" + argument + "»";
      return line;
    } else {
      line.command = argument;
    }
  }
  if (line.command.empty()) line.error = "не указана команда";
  return line;
}

// The dialog only says that the sheet is filled wrongly; here the user also
// learns where to look.
std::string WhereReadingStopped(const SheetStop& stop) {
  std::string where = "kavopros.txt, строка " + std::to_string(stop.line) + ", пара " +
                      std::to_string(stop.pair) + ": ";
  switch (stop.fault) {
    case SheetFault::kBothMarked:
      return where + "звёздочки оставлены у обоих утверждений пары\n";
    case SheetFault::kNeitherMarked:
      return where + "звёздочка не оставлена ни у одного утверждения пары\n";
    case SheetFault::kEndsEarly:
      if (stop.line == 0) return "kavopros.txt пуст: в нём нет ни одной пары\n";
      return where + "опросник кончается, не дойдя до конца последней, " +
             std::to_string(kSheetPairCount) + "-й пары\n";
    case SheetFault::kNone:
      break;
  }
  return "";
}

int Determine(const std::filesystem::path& folder, ShowMessage& show_message, Console& console) {
  DetermineTypeReport report = OnDetermineType({folder}, show_message);
  if (report.outcome == DetermineOutcome::kSheetFilledWrongly) {
    console.Err(WhereReadingStopped(report.stop));
  }
  ShowDichotomyBars(report, console);
  return report.outcome == DetermineOutcome::kResultWritten ? 0 : 1;
}

std::string FolderText(const CommandLine& line) {
  std::u8string folder = line.folder.u8string();
  return std::string(folder.begin(), folder.end());
}

int UsageError(Console& console, const std::string& error) {
  console.Err("typetest: " + error + "\n\n");
  console.Err(kUsage);
  return 2;
}

}  // namespace

int RunTypetest(const std::vector<std::string>& arguments, Console& console) {
  CommandLine line = Parse(arguments);
  if (!line.error.empty()) return UsageError(console, line.error);
  if (line.command == "--help") {
    console.Out(kUsage);
    return 0;
  }
  if (line.command == "--version") {
    console.Out(kVersion);
    return 0;
  }
  std::error_code error;
  if (!line.folder.empty() && !std::filesystem::is_directory(line.folder, error)) {
    return UsageError(console, "нет папки «" + FolderText(line) + "»");
  }
  PrintingShowMessage show_message(console);
  if (line.command == "create") {
    CreateReport report = OnCreateQuestionnaire({line.folder, SeedFromClock()}, show_message);
    return report.outcome == CreateOutcome::kDone ? 0 : 1;
  }
  if (line.command == "determine") return Determine(line.folder, show_message, console);
  if (line.command == "answer") {
    auto determine = [&] { return Determine(line.folder, show_message, console); };
    return RunAnswer(line.folder, console, determine);
  }
  return UsageError(console, "неизвестная команда «" + line.command + "»");
}

}  // namespace typetest
