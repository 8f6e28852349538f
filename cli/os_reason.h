// Why a file operation failed, in the words a Russian system would use, with
// the system's own words where no Russian wording says more.
#pragma once

#include <string>

#include "fs/status.h"

namespace typetest {

// "нет такого файла", "отказано в доступе", …; UTF-8.
std::string ReasonInRussian(const Status& status);

}  // namespace typetest
