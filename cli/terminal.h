// The terminal a person answers at: whether there is one, its width, and
// keys read one at a time without Enter. POSIX terminals through termios,
// Windows consoles through the console API.
#pragma once

#include <string_view>

namespace typetest {

bool StandardInputIsTerminal();
bool StandardOutputIsTerminal();

// Columns of the terminal that standard output (else standard input) is;
// 80 when unknown.
int TerminalColumns();
// Its rows; 0 when unknown.
int TerminalRows();

enum class Key {
  kOne,
  kTwo,
  kBackspace,
  kKeep,     // Enter or Space
  kLeave,    // q, Escape or Ctrl-C
  kOther,    // any other key, arrows and function keys among them
  kResized,  // no key: the window changed its size
  kClosed,   // the terminal went away
};

// Standard input switched to reading single key presses, without echo, and
// Ctrl-C as a key rather than a signal. The terminal is given back as it
// was when this object goes, and also when a signal ends the process
// meanwhile (SIGINT, SIGTERM, SIGHUP, SIGQUIT; on Windows Ctrl-Break and
// closing the window): the handler restores it, then lets the signal do
// what it would have done. One at a time.
class RawTerminal {
 public:
  RawTerminal();
  ~RawTerminal();
  RawTerminal(const RawTerminal&) = delete;
  RawTerminal& operator=(const RawTerminal&) = delete;

  // False when the terminal refused to switch; it is then untouched.
  bool ok() const { return ok_; }

  // Waits for the next key press.
  Key ReadKey();

  // What moves the cursor home and clears the screen; empty when this
  // terminal does not understand it (TERM=dumb or unset) or the output is
  // not the terminal. Only a screen that can be cleared is told of resizes.
  std::string_view ClearScreen() const;

 private:
  bool ok_ = false;
  bool can_clear_ = false;
};

}  // namespace typetest
