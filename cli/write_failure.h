// Why outputs could not be put into a folder, in words the user can act on,
// from what the file layer reported: something standing in an output's
// place, a file this user may not replace, a folder where no file may be
// created, a full disk, another run holding the folder.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "fs/status.h"

namespace typetest {

struct WriteFailure {
  std::string cause;       // "на месте kavopros.bin стоит папка"
  std::string remedy;      // what to do before trying again: a sentence ending in ':'
  bool elsewhere = false;  // the command must run in another folder
};

// `names` are the outputs' names. Nothing when the failure says nothing the
// user could act on.
std::optional<WriteFailure> FindWhyNotWritten(const Status& failure,
                                              std::initializer_list<std::string_view> names);

}  // namespace typetest
