// The program as the user started it, for help, messages, hints and next
// steps: the name or path typed (argv[0]), as GNU tools name themselves, so
// that a suggested command runs as it stands. On Windows the command line
// program is typetest-cli.exe: Windows names ignore case, and TypeTest.exe
// is the dialog program.
#pragma once

#include <string>
#include <string_view>

namespace typetest {

#ifdef _WIN32
inline constexpr std::string_view kProgramName = "typetest-cli";
#else
inline constexpr std::string_view kProgramName = "typetest";
#endif

// As typed; kProgramName until SetInvokedAs is given a name.
const std::string& ProgramName();
void SetInvokedAs(std::string typed);

// ProgramName() ready to be typed in the user's shell: quoted when it must be.
std::string ProgramCommand();

}  // namespace typetest
