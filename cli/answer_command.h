// `typetest answer`: answering the sheet in the terminal, pair by pair, or
// from standard input line by line when that is no terminal. When no pair
// is left open it does what `determine` does.
#pragma once

#include <functional>

#include "answer/answer_flow.h"
#include "cli/console.h"
#include "cli/working_folder.h"
#include "fs/file_system.h"

namespace typetest {

// `determine` runs the determine command in the same folder and gives its
// exit status. Exit status: determine's once every pair is answered; 0 when
// the user leaves or the script ends first; 1 for a bad script line, a sheet
// that cannot be read, or an answer that cannot be saved.
int RunAnswer(FileSystem& file_system, const WorkingFolder& folder, Console& console,
              const std::function<int()>& determine, AnswerWalk walk = AnswerWalk::kOpenPairs);

}  // namespace typetest
