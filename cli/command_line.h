// What the user asked for on the command line, read the way GNU tools read
// theirs: options anywhere, `-C DIR`, `-CDIR`, `--directory=DIR` and
// `--directory DIR` alike, `--` before operands only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace typetest {

struct CommandLine {
  enum class Request { kCommand, kHelp, kVersion };
  Request request = Request::kCommand;
  std::string command;           // "create", "determine", ...: not checked here
  std::filesystem::path folder;  // every -C in turn, each relative to the one before
  bool force = false;            // --force
  bool all = false;              // --all: answer every pair, not only the open ones
  std::string error;             // not empty: the line could not be understood
};

// Arguments are UTF-8, without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The --help text.
std::string HelpText();

}  // namespace typetest
