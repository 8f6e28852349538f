// `typetest create`: the dialog's "Создать опросник", except that an answer
// sheet already holding answers is not replaced without --force.
#pragma once

#include "cli/console.h"
#include "cli/working_folder.h"
#include "fs/file_system.h"

namespace typetest {

// Exit status 0 when the questionnaire was created, 1 otherwise.
int RunCreate(FileSystem& file_system, const WorkingFolder& folder, bool force, Console& console);

}  // namespace typetest
