// The line for each commit record left untouched in the folder because it
// names files that are not ours: a planted or foreign file that the user
// should know about and may remove.
#pragma once

#include <string>
#include <vector>

#include "cli/working_folder.h"

namespace typetest {

// Ends with LF; empty when there are none.
std::string ForeignRecords(const WorkingFolder& folder, const std::vector<std::string>& names);

}  // namespace typetest
