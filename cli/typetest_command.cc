#include "cli/typetest_command.h"

#include <filesystem>
#include <string_view>

#include "cli/answer_command.h"
#include "cli/command_line.h"
#include "cli/create_command.h"
#include "cli/determine_command.h"
#include "cli/os_reason.h"
#include "cli/program_name.h"
#include "cli/shell_quoting.h"
#include "cli/working_folder.h"
#include "model/utf8.h"

namespace typetest {
namespace {

constexpr std::string_view kVersion = "typetest 1.0.0.1\n";

// One line and where to learn more, as GNU tools do: the whole help would
// hide the line that matters.
int UsageError(Console& console, const std::string& error) {
  const std::string& program = ProgramName();
  console.Err(program + ": " + Printable(error) + "\n");
  console.Err("Попробуйте «" + program + " --help».\n");
  return 2;
}

// A -C folder that is not there is a fault of the run, not of the line.
bool FolderMissing(FileSystem& file_system, const std::filesystem::path& folder, Console& console) {
  if (folder.empty()) return false;
  Status status = file_system.IsFolder(folder);
  if (status.ok()) return false;
  const std::string named = "«" + Printable(Utf8(folder)) + "»";
  std::string why;
  switch (status.error()) {
    case FileError::kNotFound:
      why = "папка " + named + " не найдена";
      break;
    case FileError::kNotARegularFile:
      why = named + " — это файл, а не папка";
      break;
    default:
      // The system's own words say more here than "an input/output error".
      why =
          "папка " + named + " недоступна: " +
          (status.error() == FileError::kIo && !status.detail().empty() ? status.detail()
                                                                        : ReasonInRussian(status));
      break;
  }
  console.Err(ProgramName() + ": " + why + "\n");
  return true;
}

}  // namespace

int RunTypetest(const std::vector<std::string>& arguments, Console& console,
                FileSystem& file_system) {
  CommandLine line = ParseCommandLine(arguments);
  if (!line.error.empty()) return UsageError(console, line.error);
  if (line.request == CommandLine::Request::kHelp || line.command == "help") {
    console.Out(HelpText());
    return 0;
  }
  if (line.request == CommandLine::Request::kVersion) {
    console.Out(kVersion);
    return 0;
  }
  if (line.command != "create" && line.command != "determine" && line.command != "answer") {
    return UsageError(console, "неизвестная команда «" + line.command + "»");
  }
  if (line.all && line.command != "answer") {
    return UsageError(console, "--all бывает только у answer");
  }
  if (FolderMissing(file_system, line.folder, console)) return 1;
  WorkingFolder folder(line.folder);
  if (line.command == "create") return RunCreate(file_system, folder, line.force, console);
  if (line.command == "answer") {
    // Once every pair is answered, answering ends as determine does.
    auto determine = [&] { return RunDetermine(file_system, folder, line.force, console); };
    return RunAnswer(file_system, folder, console, determine,
                     line.all ? AnswerWalk::kEveryPair : AnswerWalk::kOpenPairs);
  }
  return RunDetermine(file_system, folder, line.force, console);
}

}  // namespace typetest
