#include "cli/console.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "cli/terminal.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace typetest {
namespace {

#ifdef _WIN32
// True when the text went to a real console window.
bool WriteToConsoleWindow(DWORD handle_id, std::string_view utf8) {
  HANDLE handle = GetStdHandle(handle_id);
  DWORD mode = 0;
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return false;
  int length =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
  DWORD written = 0;
  return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}
#endif

void Write(std::FILE* stream, std::string_view utf8) {
#ifdef _WIN32
  std::fflush(stream);
  if (WriteToConsoleWindow(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE, utf8)) return;
#endif
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::istream& Console::In() {
  static std::istringstream nothing;
  return nothing;
}

void StandardConsole::Out(std::string_view utf8) { Write(stdout, utf8); }
void StandardConsole::Err(std::string_view utf8) { Write(stderr, utf8); }
std::istream& StandardConsole::In() { return std::cin; }

bool StandardConsole::InFailed() const { return std::cin.bad() || std::ferror(stdin) != 0; }
bool StandardConsole::InIsTerminal() const { return StandardInputIsTerminal(); }
bool StandardConsole::OutIsTerminal() const { return StandardOutputIsTerminal(); }
int StandardConsole::Columns() const { return TerminalColumns(); }
int StandardConsole::Rows() const { return TerminalRows(); }

}  // namespace typetest
