/*
 * Keeps the program name as typed in one function-local string, with kProgramName as its default.
 */
#include "cli/program_name.h"

#include "cli/shell_quoting.h"

namespace typetest {
namespace {

std::string& Invoked() {
  // Created on first use, so it never depends on when other static objects are initialized.
  static std::string name(kProgramName);
  return name;
}

}  // namespace

const std::string& ProgramName() { return Invoked(); }

void SetInvokedAs(std::string typed) {
  // An empty name keeps the default, so messages always have a program name.
  if (!typed.empty()) Invoked() = std::move(typed);
}

std::string ProgramCommand() { return QuotedForShell(ProgramName()); }

}  // namespace typetest
