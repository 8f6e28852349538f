#include "cli/terminal.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <iterator>
#include <string_view>
#endif

namespace typetest {
namespace {

constexpr int kUnknownColumns = 80;
constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

#ifdef _WIN32

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

bool IsConsole(DWORD handle_id) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(handle_id), &mode) != 0;
}

// What the handler needs to give the console back.
HANDLE g_input = INVALID_HANDLE_VALUE;
HANDLE g_output = INVALID_HANDLE_VALUE;
DWORD g_input_mode = 0;
DWORD g_output_mode = 0;
bool g_output_changed = false;

void RestoreConsole() {
  SetConsoleMode(g_input, g_input_mode);
  if (g_output_changed) SetConsoleMode(g_output, g_output_mode);
}

// Runs on a thread of its own; FALSE passes the event on to the default
// handler, which ends the process.
BOOL WINAPI RestoreOnBreak(DWORD) {
  RestoreConsole();
  return FALSE;
}

#else

bool IsTerminal(int fd) { return isatty(fd) == 1; }

// What the signal handler needs to give the terminal back.
termios g_saved;
// SIGPIPE among them: a reader of the screen that goes away (`typetest answer
// | head`) must not leave the terminal raw.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
struct sigaction g_previous[std::size(kSignals)];

// Installed with SA_RESETHAND: raising the signal again, once the handler
// returns, does what it would have done without us.
extern "C" void RestoreAndRaise(int signal) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
  raise(signal);
}

void CatchSignals() {
  struct sigaction action = {};
  action.sa_handler = RestoreAndRaise;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &action, &g_previous[i]);
  }
}

void ReleaseSignals() {
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &g_previous[i], nullptr);
  }
}

// Set by SIGWINCH, which interrupts the wait for a key.
volatile sig_atomic_t g_resized = 0;
struct sigaction g_previous_resize;

extern "C" void NoteResize(int) { g_resized = 1; }

// Without SA_RESTART, so that a read waiting for a key returns at once.
void CatchResizes() {
  struct sigaction action = {};
  action.sa_handler = NoteResize;
  sigemptyset(&action.sa_mask);
  sigaction(SIGWINCH, &action, &g_previous_resize);
}

void ReleaseResizes() { sigaction(SIGWINCH, &g_previous_resize, nullptr); }

bool CursorCodesWork() {
  const char* term = std::getenv("TERM");
  return IsTerminal(STDOUT_FILENO) && term != nullptr && *term != '\0' &&
         std::string_view(term) != "dumb";
}

bool ByteWaiting(int milliseconds) {
  pollfd input = {STDIN_FILENO, POLLIN, 0};
  return poll(&input, 1, milliseconds) > 0;
}

enum class ByteRead { kByte, kResized, kEnd };

// kEnd at the end of input and on a read error.
ByteRead ReadByte(unsigned char* byte) {
  for (;;) {
    ssize_t got = read(STDIN_FILENO, byte, 1);
    if (got == 1) return ByteRead::kByte;
    if (got < 0 && errno == EINTR) {
      if (g_resized == 0) continue;
      g_resized = 0;
      return ByteRead::kResized;
    }
    return ByteRead::kEnd;
  }
}

// Arrow and function keys arrive as Escape and more bytes at once; a lone
// Escape is the key itself.
Key AfterEscape() {
  if (!ByteWaiting(50)) return Key::kLeave;
  unsigned char byte = 0;
  while (ByteWaiting(10) && ReadByte(&byte) == ByteRead::kByte) {
  }
  return Key::kOther;
}

winsize WindowSize() {
  for (int fd : {STDOUT_FILENO, STDIN_FILENO}) {
    winsize size = {};
    if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size;
  }
  return {};
}

#endif

}  // namespace

#ifdef _WIN32

bool StandardInputIsTerminal() { return IsConsole(STD_INPUT_HANDLE); }
bool StandardOutputIsTerminal() { return IsConsole(STD_OUTPUT_HANDLE); }

int TerminalColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return kUnknownColumns;
  int columns = info.srWindow.Right - info.srWindow.Left + 1;
  return columns > 0 ? columns : kUnknownColumns;
}

int TerminalRows() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info)) return 0;
  return std::max(0, info.srWindow.Bottom - info.srWindow.Top + 1);
}

RawTerminal::RawTerminal() {
  g_input = GetStdHandle(STD_INPUT_HANDLE);
  g_output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!GetConsoleMode(g_input, &g_input_mode)) return;
  g_output_changed = false;
  SetConsoleCtrlHandler(RestoreOnBreak, TRUE);
  DWORD keys = (g_input_mode & ~(ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT)) |
               ENABLE_WINDOW_INPUT;
  if (!SetConsoleMode(g_input, keys)) {
    SetConsoleCtrlHandler(RestoreOnBreak, FALSE);
    return;
  }
  if (GetConsoleMode(g_output, &g_output_mode)) {
    g_output_changed = SetConsoleMode(g_output, g_output_mode | ENABLE_PROCESSED_OUTPUT |
                                                    ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
  }
  can_clear_ = g_output_changed;
  ok_ = true;
}

RawTerminal::~RawTerminal() {
  if (!ok_) return;
  RestoreConsole();
  SetConsoleCtrlHandler(RestoreOnBreak, FALSE);
}

Key RawTerminal::ReadKey() {
  for (;;) {
    INPUT_RECORD record;
    DWORD count = 0;
    if (!ReadConsoleInputW(g_input, &record, 1, &count) || count == 0) return Key::kClosed;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT && can_clear_) return Key::kResized;
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    WORD key = record.Event.KeyEvent.wVirtualKeyCode;
    wchar_t character = record.Event.KeyEvent.uChar.UnicodeChar;
    if (key == VK_BACK) return Key::kBackspace;
    if (key == VK_RETURN || key == VK_SPACE) return Key::kKeep;
    if (key == VK_ESCAPE) return Key::kLeave;
    if (character == L'1') return Key::kOne;
    if (character == L'2') return Key::kTwo;
    if (character == L'q' || character == L'Q' || character == 3) return Key::kLeave;
    return Key::kOther;
  }
}

#else

bool StandardInputIsTerminal() { return IsTerminal(STDIN_FILENO); }
bool StandardOutputIsTerminal() { return IsTerminal(STDOUT_FILENO); }

int TerminalColumns() {
  int columns = WindowSize().ws_col;
  return columns > 0 ? columns : kUnknownColumns;
}

int TerminalRows() { return WindowSize().ws_row; }

RawTerminal::RawTerminal() {
  if (tcgetattr(STDIN_FILENO, &g_saved) != 0) return;
  termios keys = g_saved;
  keys.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  keys.c_iflag &= ~(IXON | ICRNL);
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  // Caught before the switch: a signal in between finds the handler ready.
  CatchSignals();
  if (tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0) {
    ReleaseSignals();
    return;
  }
  can_clear_ = CursorCodesWork();
  if (can_clear_) CatchResizes();
  ok_ = true;
}

RawTerminal::~RawTerminal() {
  if (!ok_) return;
  if (can_clear_) ReleaseResizes();
  tcsetattr(STDIN_FILENO, TCSANOW, &g_saved);
  ReleaseSignals();
}

Key RawTerminal::ReadKey() {
  unsigned char byte = 0;
  switch (ReadByte(&byte)) {
    case ByteRead::kByte:
      break;
    case ByteRead::kResized:
      return Key::kResized;
    case ByteRead::kEnd:
      return Key::kClosed;
  }
  switch (byte) {
    case '1':
      return Key::kOne;
    case '2':
      return Key::kTwo;
    case '\r':
    case '\n':
    case ' ':
      return Key::kKeep;
    case 0x7F:  // what most terminals send for Backspace
    case '\b':
      return Key::kBackspace;
    case 'q':
    case 'Q':
    case 0x03:  // Ctrl-C
      return Key::kLeave;
    case 0x1B:
      return AfterEscape();
    default:
      return Key::kOther;
  }
}

#endif

std::string_view RawTerminal::ClearScreen() const { return can_clear_ ? kClearScreen : ""; }

}  // namespace typetest
