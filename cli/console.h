// The command line's standard streams: UTF-8 text written to standard output
// or standard error, lines read from standard input, and whether a person
// sits at a terminal there. A Windows console gets the text through the wide
// console API, so Russian reads right whatever the console's code page.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace typetest {

class Console {
 public:
  virtual ~Console() = default;
  virtual void Out(std::string_view utf8) = 0;
  virtual void Err(std::string_view utf8) = 0;

  // Standard input; by default an empty one, for commands that read none.
  virtual std::istream& In();
  // Reading standard input failed (not merely reached its end).
  virtual bool InFailed() const { return false; }
  // A terminal (on Windows a console) rather than a file or pipe.
  virtual bool InIsTerminal() const { return false; }
  virtual bool OutIsTerminal() const { return false; }
  // The terminal's width; 80 when there is none or it does not say.
  virtual int Columns() const { return 80; }
  // Its height; 0 when unknown.
  virtual int Rows() const { return 0; }
  // The text reaches the user in an encoding that has the progress bar's
  // block characters.
  virtual bool ShowsBlocks() const { return true; }
};

// On POSIX the text is written in the encoding of the user's locale (LANG,
// LC_CTYPE, LC_ALL): a terminal set to KOI8-R or Windows-1251 reads Russian
// right. The plain C locale says nothing of the terminal, which is then
// taken to be UTF-8, as nearly all are.
class StandardConsole : public Console {
 public:
  StandardConsole();
  ~StandardConsole() override;
  StandardConsole(const StandardConsole&) = delete;
  StandardConsole& operator=(const StandardConsole&) = delete;

  void Out(std::string_view utf8) override;
  void Err(std::string_view utf8) override;
  std::istream& In() override;
  bool InFailed() const override;
  bool InIsTerminal() const override;
  bool OutIsTerminal() const override;
  int Columns() const override;
  int Rows() const override;
  bool ShowsBlocks() const override { return converter_ == nullptr; }

 private:
  std::string InLocaleEncoding(std::string_view utf8) const;

  void* converter_ = nullptr;  // an iconv_t from UTF-8, when the locale is not UTF-8
};

}  // namespace typetest
