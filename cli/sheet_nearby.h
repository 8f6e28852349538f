// The usual slip of a newcomer: a command run in the checkout, one folder
// above the questionnaire that tools/run.sh made in work/.
#pragma once

#include <string>
#include <string_view>

#include "cli/working_folder.h"
#include "fs/file_system.h"

namespace typetest {

// When `folder` has no answer sheet but its work/ has one: a line saying so,
// with `arguments` to run there. Otherwise empty.
std::string SheetNearby(FileSystem& file_system, const WorkingFolder& folder,
                        std::string_view arguments);

}  // namespace typetest
