// The operating system's reason for a failed file operation, in the words a
// Russian system would use. Reasons with no Russian wording here keep the
// system's own text.
#pragma once

#include <string>
#include <system_error>

#include "fs/status.h"

namespace typetest {

std::string ReasonInRussian(std::error_code error);

// The file layer's failure as the error code that names it best.
std::error_code ErrorCodeOf(const Status& status);

}  // namespace typetest
