/*
 * Keeps the folder given with -C in two forms. The form as given goes into the commands suggested
 * to the user. The absolute, normalised form names the folder in messages, and falls back to the
 * given path when it cannot be resolved.
 */
#include "cli/working_folder.h"

#include <system_error>

#include "cli/program_name.h"
#include "cli/shell_quoting.h"
#include "model/utf8.h"

namespace typetest {
namespace {

std::filesystem::path Absolute(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(folder.empty() ? "." : folder, error);
  return error ? folder : path.lexically_normal();
}

}  // namespace

WorkingFolder::WorkingFolder(std::filesystem::path folder)
    : given_(std::move(folder)), absolute_(Absolute(given_)) {}

std::string WorkingFolder::Shown() const {
  std::string shown = Utf8(absolute_);
  // "/work/" reads as a file inside; the folder is "/work".
  while (shown.size() > 1 && (shown.back() == '/' || shown.back() == '\\') &&
         shown[shown.size() - 2] != ':') {
    shown.pop_back();
  }
  return "«" + Printable(shown) + "»";
}

std::string WorkingFolder::Command(std::string_view arguments) const {
  std::string command = ProgramCommand();
  // With no -C given, the suggested command has none either and runs in the current folder.
  if (!given_.empty()) command += " -C " + QuotedForShell(Utf8(given_));
  return command + " " + std::string(arguments);
}

std::string CommandElsewhere(std::string_view arguments) {
  return ProgramCommand() + " -C ПАПКА " + std::string(arguments);
}

}  // namespace typetest
