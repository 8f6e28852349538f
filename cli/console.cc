/*
 * Sends UTF-8 text to standard output and standard error and answers the questions the commands
 * ask about the terminal. On Windows, Write first tries the wide console API and falls back to
 * plain bytes when the stream is redirected. On POSIX, StandardConsole reads the locale's codeset
 * once, in its constructor, and keeps an iconv converter when that codeset is neither UTF-8 nor
 * ASCII; every Out and Err then passes through InLocaleEncoding. The size and terminal queries
 * hand off to the terminal helpers, and the base In gives commands that read nothing an empty
 * stream.
 */
#include "cli/console.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/terminal.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>

#include <clocale>
#endif

namespace typetest {
namespace {

#ifdef _WIN32
// True when the text went to a real console window.
bool WriteToConsoleWindow(DWORD handle_id, std::string_view utf8) {
  HANDLE handle = GetStdHandle(handle_id);
  DWORD mode = 0;
  // GetConsoleMode fails on a handle redirected to a file or pipe, so such output falls through to
  // fwrite as raw UTF-8.
  if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return false;
  // The first call only measures how many wide characters are needed; the second call fills the
  // buffer of that size.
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
  // Flushing first keeps text still buffered in stdio ahead of what WriteConsoleW writes directly.
  std::fflush(stream);
  if (WriteToConsoleWindow(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE, utf8)) return;
#endif
  std::fwrite(utf8.data(), 1, utf8.size(), stream);
  std::fflush(stream);
}

}  // namespace

std::istream& Console::In() {
  // One shared stream that is never filled, so every read from it hits end of input at once.
  static std::istringstream nothing;
  return nothing;
}

#ifdef _WIN32
StandardConsole::StandardConsole() = default;
StandardConsole::~StandardConsole() = default;
std::string StandardConsole::InLocaleEncoding(std::string_view utf8) const {
  return std::string(utf8);
}
#else
StandardConsole::StandardConsole() {
  // If the environment's locale cannot be set, no converter is made and text goes out unchanged as
  // UTF-8.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return;
  const std::string codeset = nl_langinfo(CODESET);
  // ANSI_X3.4-1968 is the ASCII codeset the plain C locale reports; like UTF-8, it leaves the text
  // unconverted.
  if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") return;
  iconv_t converter = iconv_open((codeset + "//TRANSLIT").c_str(), "UTF-8");
  // iconv_open signals failure with (iconv_t)-1; converter_ then stays null, and output stays
  // UTF-8.
  if (converter != reinterpret_cast<iconv_t>(-1)) converter_ = converter;
}

StandardConsole::~StandardConsole() {
  if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
}

// A character the locale lacks becomes its nearest likeness or '?'.
std::string StandardConsole::InLocaleEncoding(std::string_view utf8) const {
  if (converter_ == nullptr) return std::string(utf8);
  auto converter = static_cast<iconv_t>(converter_);
  std::string text(utf8);
  std::string converted(text.size() * 4 + 16, '\0');
  char* in = text.data();
  std::size_t in_left = text.size();
  char* out = converted.data();
  std::size_t out_left = converted.size();
  while (in_left > 0) {
    // A return other than -1 means all remaining input was converted. Any error other than a bad
    // or cut-off sequence stops the loop and keeps what was converted so far.
    if (iconv(converter, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    *out++ = '?';
    --out_left;
    ++in;
    --in_left;
    while (in_left > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80) ++in, --in_left;
  }
  // Resetting the converter clears any shift state, so the next call starts fresh.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // Cuts the buffer down to the bytes actually written.
  converted.resize(converted.size() - out_left);
  return converted;
}
#endif

void StandardConsole::Out(std::string_view utf8) { Write(stdout, InLocaleEncoding(utf8)); }
void StandardConsole::Err(std::string_view utf8) { Write(stderr, InLocaleEncoding(utf8)); }
std::istream& StandardConsole::In() { return std::cin; }

// Only an error counts as failure: reaching end of file is not one, so input that simply ends is
// not reported as failed.
bool StandardConsole::InFailed() const { return std::cin.bad() || std::ferror(stdin) != 0; }
bool StandardConsole::InIsTerminal() const { return StandardInputIsTerminal(); }
bool StandardConsole::OutIsTerminal() const { return StandardOutputIsTerminal(); }
int StandardConsole::Columns() const { return TerminalColumns(); }
int StandardConsole::Rows() const { return TerminalRows(); }

}  // namespace typetest
