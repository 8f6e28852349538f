// The command line front end: `typetest [-C DIR] create|determine`, with the
// same two commands as the dialog and the same messages, printed.
#pragma once

#include <string>
#include <vector>

#include "cli/console.h"

namespace typetest {

// Arguments are UTF-8. Exit status: 0 when the command did everything it set out to do, 1 when it
// reported a failure, 2 for a command line that could not be understood.
int RunTypetest(const std::vector<std::string>& arguments, Console& console);

}  // namespace typetest
