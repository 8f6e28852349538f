// Where the command line writes: UTF-8 text to standard output or standard
// error. A Windows console gets it through the wide console API, so Russian
// reads right whatever the console's code page.
#pragma once

#include <string>
#include <string_view>

namespace typetest {

class Console {
 public:
  virtual ~Console() = default;
  virtual void Out(std::string_view utf8) = 0;
  virtual void Err(std::string_view utf8) = 0;
};

class StandardConsole : public Console {
 public:
  void Out(std::string_view utf8) override;
  void Err(std::string_view utf8) override;
};

}  // namespace typetest
