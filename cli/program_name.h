// The name the user types, as shown in help, hints and next steps. On
// Windows the command line program is typetest-cli.exe: Windows names ignore
// case, and TypeTest.exe is the dialog program.
#pragma once

#include <string_view>

namespace typetest {

#ifdef _WIN32
inline constexpr std::string_view kProgramName = "typetest-cli";
#else
inline constexpr std::string_view kProgramName = "typetest";
#endif

}  // namespace typetest
