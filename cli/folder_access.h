// A folder the commands cannot work in at all: one whose names may not be
// read, or that cannot be opened. Its files may well be there and whole, so
// the advice is about the folder, never about making the questionnaire again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/working_folder.h"
#include "fs/status.h"

namespace typetest {

// The line under the system's message when `status` is a failure of the
// folder itself; nothing when it concerns a file in it.
std::optional<std::string> WhyFolderUnusable(const WorkingFolder& folder, const Status& status,
                                             std::string_view command);

}  // namespace typetest
