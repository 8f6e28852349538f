// For the command line's tests: a console whose standard input is a script
// and whose output is kept.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "cli/console.h"

namespace typetest::testing {

struct ScriptedConsole : Console {
  explicit ScriptedConsole(std::string script) : input(std::move(script)) {}
  void Out(std::string_view utf8) override { out += utf8; }
  void Err(std::string_view utf8) override { err += utf8; }
  std::istream& In() override { return input; }
  bool InFailed() const override { return in_failed; }
  bool OutIsTerminal() const override { return out_is_terminal; }

  std::istringstream input;
  std::string out;
  std::string err;
  bool in_failed = false;
  bool out_is_terminal = false;
};

}  // namespace typetest::testing
