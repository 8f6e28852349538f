#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "cli/console.h"
#include "cli/program_name.h"
#include "cli/typetest_command.h"
#include "fs/file_system.h"

namespace {

// The arguments as UTF-8, whatever the Windows code page.
std::vector<std::string> Arguments(int argc, char** argv) {
#ifdef _WIN32
  (void)argc;
  (void)argv;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) {
    int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
    std::string argument(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
    argument.resize(argument.size() - 1);  // the terminating NUL
    arguments.push_back(argument);
  }
  LocalFree(wide);
  return arguments;
#else
  return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

// The program's name or path as the user typed it, in UTF-8.
std::string InvokedAs(char** argv) {
#ifdef _WIN32
  (void)argv;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::string typed;
  if (count > 0) {
    int size = WideCharToMultiByte(CP_UTF8, 0, wide[0], -1, nullptr, 0, nullptr, nullptr);
    typed.assign(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide[0], -1, typed.data(), size, nullptr, nullptr);
    typed.resize(typed.size() - 1);
  }
  LocalFree(wide);
  return typed;
#else
  return argv[0] != nullptr ? argv[0] : "";
#endif
}

// Output that never arrived is a failure, as with GNU tools: `typetest
// determine >/dev/full` must not look like success.
bool StandardStreamsFailed() {
  bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
  return std::fflush(stderr) != 0 || std::ferror(stderr) != 0 || failed;
}

// The last guard: no run ends with an uncaught exception, which would abort
// with no word to the user. Leaving by the exception has already given the
// terminal back.
int RunGuarded(const std::vector<std::string>& arguments, typetest::Console& console) {
  try {
    return typetest::RunTypetest(arguments, console, typetest::RealFileSystem());
  } catch (const std::bad_alloc&) {
    console.Err("Ошибка: не хватило памяти\n");
  } catch (const std::exception& error) {
    console.Err(std::string("Ошибка: ") + error.what() + "\n");
  } catch (...) {
    console.Err("Ошибка: непредвиденный сбой\n");
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A shell's file-size limit then fails the write, which the command
  // reports, instead of killing the process silently.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  typetest::SetInvokedAs(InvokedAs(argv));
  typetest::StandardConsole console;
  int status = RunGuarded(Arguments(argc, argv), console);
  if (StandardStreamsFailed() && status == 0) status = 1;
  return status;
}
