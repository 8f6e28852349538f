// The line under an error that outputs could not be put into a folder: what
// was not written, why, in words the user can act on (something standing in
// an output's place, a file this user may not replace, a folder where no
// file may be created, a full disk, another run holding the folder), and the
// command to run again.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "cli/working_folder.h"
#include "fs/file_system.h"

namespace typetest {

struct UnwrittenOutputs {
  std::string_view command;                       // what to run again: "determine"
  std::initializer_list<std::string_view> names;  // the outputs' names
  std::string what;             // "kavresult.txt в папке «…» не записан (…)"
  std::string_view which_open;  // "не открыт ли файл"
};

// Ends with LF.
std::string WhyNotWritten(FileSystem& file_system, const WorkingFolder& folder,
                          const Status& failure, const UnwrittenOutputs& outputs);

}  // namespace typetest
