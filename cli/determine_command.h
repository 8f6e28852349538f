// `typetest determine`: the dialog's "Определить соционический тип", with
// one refusal of its own (a sheet that belongs to another code file), a line
// under every error saying what to do, and the result explained.
#pragma once

#include "cli/console.h"
#include "cli/working_folder.h"
#include "fs/file_system.h"

namespace typetest {

// Exit status 0 when the result file was written, 1 otherwise. With `force`
// a sheet that seems to come from another questionnaire is scored anyway.
int RunDetermine(FileSystem& file_system, const WorkingFolder& folder, bool force,
                 Console& console);

}  // namespace typetest
