// The command line front end: `typetest [-C DIR] create|determine|answer`,
// with the dialog's two commands and the same messages, printed, and
// answering at the terminal.
#pragma once

#include <string>
#include <vector>

#include "cli/console.h"
#include "fs/file_system.h"

namespace typetest {

// Arguments are UTF-8. Exit status: 0 when the command did everything it set out to do, 1 when it
// reported a failure, 2 for a command line that could not be understood.
// Every file is reached through `file_system`.
int RunTypetest(const std::vector<std::string>& arguments, Console& console,
                FileSystem& file_system);

}  // namespace typetest
