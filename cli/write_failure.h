// Why outputs could not be put into a folder, found after the command failed
// by looking at the folder: something standing in an output's place, a
// folder where no file may be created, a disk with no room left.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace typetest {

struct WriteFailure {
  std::string cause;   // "на месте kavopros.bin стоит папка"
  std::string remedy;  // what to do before trying again: a sentence ending in ':'
  bool elsewhere = false;  // the command must run in another folder
};

// Nothing when none of these is found: a file-size limit, a file held open
// by another program, a write error of the disk.
std::optional<WriteFailure> FindWhyNotWritten(const std::filesystem::path& folder,
                                              std::initializer_list<std::string_view> names);

}  // namespace typetest
