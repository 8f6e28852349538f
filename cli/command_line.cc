/*
 * Turns the program's arguments, already UTF-8 and without the program name, into a CommandLine in
 * a single left-to-right pass. A throwaway Parser walks the vector and sorts each argument as an
 * operand or an option, and stops at the first error so that only that error is reported. After
 * the pass, a missing command counts as an error only when neither help nor version was asked for.
 * HelpText puts the usage word and the program name in front of the fixed help body.
 */
#include "cli/command_line.h"

#include <string_view>

#include "cli/program_name.h"

namespace typetest {
namespace {

// The body starts with a space because HelpText places it directly after the program name.
constexpr std::string_view kHelpBody =
    " [-C ПАПКА] КОМАНДА [--force | --all]\n"
    "\n"
    "Команды:\n"
    "  create      создать опросник: прочитать kavtest.dat и записать\n"
    "              kavopros.txt, kavopros.bin и kavopros_h.txt\n"
    "  determine   определить соционический тип: прочитать заполненный\n"
    "              kavopros.txt и kavopros.bin, записать kavresult.txt\n"
    "  answer      отвечать на пары kavopros.txt по одной, сохраняя каждый\n"
    "              ответ; когда отвечены все, сделать то же, что determine\n"
    "  help        показать эту справку\n"
    "\n"
    "Порядок: create, затем answer (или правка kavopros.txt в редакторе), затем\n"
    "determine; answer сам определяет тип, когда отвечены все пары.\n"
    "Руководство: docs/user-guide-ru.md в исходниках программы,\n"
    "user-guide-ru.txt в пакете для Windows.\n"
    "\n"
    "Параметры:\n"
    "  -C ПАПКА, --directory=ПАПКА\n"
    "              работать в ПАПКЕ, а не в текущей папке\n"
    "  --all       answer: пройти все пары с первой, показывая сделанный выбор:\n"
    "              Enter оставляет его, 1 или 2 меняет\n"
    "  --force     create: заменить опросник, даже если в нём уже есть ответы;\n"
    "              determine: определить тип, даже если опросник, похоже,\n"
    "              не от того kavopros.bin\n"
    "  -h, --help  показать эту справку\n"
    "  --version   показать версию\n"
    "\n"
    "Код выхода: 0 — команда выполнена, 1 — ошибка, 2 — неверная командная строка.\n";

constexpr std::string_view kDirectoryOption = "--directory";

// Building the path from a u8string makes it read the bytes as UTF-8, not in the platform's narrow
// encoding, so a Cyrillic folder name keeps its meaning on Windows too.
std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The Parser holds only a reference to the arguments, so it must not outlive the vector;
// ParseCommandLine uses it as a temporary.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  CommandLine Parse() {
    // Checking the error here ends the pass at the first fault, so later arguments are never
    // looked at and the first error is the one kept.
    while (next_ < arguments_.size() && line_.error.empty()) {
      const std::string& argument = arguments_[next_++];
      // A lone "-" and anything after "--" count as operands, even when they start with a dash;
      // for example ["--", "-x"] gives the command "-x".
      if (options_ended_ || argument == "-" || !argument.starts_with("-")) {
        Operand(argument);
      } else if (argument == "--") {
        options_ended_ = true;
      } else {
        Option(argument);
      }
    }
    // With help or version asked for, an empty command is fine: ["--help"] yields kHelp and no
    // error.
    if (line_.error.empty() && line_.request == CommandLine::Request::kCommand &&
        line_.command.empty()) {
      line_.error = "не указана команда: create, answer или determine";
    }
    return line_;
  }

 private:
  // Only one operand is allowed: ["create", "x"] sets the command to "create" and then fails on
  // "x".
  void Operand(const std::string& argument) {
    if (line_.command.empty()) {
      line_.command = argument;
    } else {
      line_.error = "лишний аргумент «" + argument + "»";
    }
  }

  // The order of the tests matters: exact "-C" and "--directory" are checked before the prefix
  // forms, so "-Cwork" gives the folder "work" and a bare "-C" takes the next argument.
  void Option(const std::string& argument) {
    if (argument == "-h" || argument == "--help") {
      line_.request = CommandLine::Request::kHelp;
    } else if (argument == "--version") {
      // Help asked for anywhere on the line wins over the version.
      if (line_.request != CommandLine::Request::kHelp) {
        line_.request = CommandLine::Request::kVersion;
      }
    } else if (argument == "--force") {
      line_.force = true;
    } else if (argument == "--all") {
      line_.all = true;
    } else if (argument == "-C" || argument == kDirectoryOption) {
      // The separate form takes the next argument as the folder, even one that starts with a dash:
      // ["-C", "--all"] makes "--all" the folder.
      Folder(argument, FollowingArgument());
    } else if (argument.starts_with("-C")) {
      Folder("-C", argument.substr(2));
    } else if (argument.starts_with(std::string(kDirectoryOption) + "=")) {
      // The value starts after the "=": for "--directory=work" it starts at 11 + 1 = 12, giving
      // "work"; "--directory=" gives an empty value and so an error.
      Folder(kDirectoryOption, argument.substr(kDirectoryOption.size() + 1));
    } else {
      line_.error = "неизвестный параметр «" + argument + "»";
    }
  }

  // Moving next_ forward here makes the Parse loop skip the value this option consumed.
  const std::string* FollowingArgument() {
    return next_ < arguments_.size() ? &arguments_[next_++] : nullptr;
  }

  // A null pointer means the option was the last argument, with nothing after it.
  void Folder(std::string_view option, const std::string* folder) {
    if (folder == nullptr) {
      line_.error = "после «" + std::string(option) + "» нужна папка";
      return;
    }
    Folder(option, *folder);
  }

  // An empty value is rejected. Folders join with /=, so "-C a -C b" gives a/b, while a later
  // absolute folder replaces the earlier ones by the path rules.
  void Folder(std::string_view option, const std::string& folder) {
    if (folder.empty()) {
      line_.error = "после «" + std::string(option) + "» нужна папка";
      return;
    }
    line_.folder /= PathFromUtf8(folder);
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  bool options_ended_ = false;
  // Every step fills this one CommandLine, and Parse returns a copy of it.
  CommandLine line_;
};

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return Parser(arguments).Parse();
}

std::string HelpText() { return "Использование: " + ProgramName() + std::string(kHelpBody); }

}  // namespace typetest
