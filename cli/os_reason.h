// The operating system's reason for a failed file operation, in the words a
// Russian system would use. Reasons with no Russian wording here keep the
// system's own text.
#pragma once

#include <string>
#include <system_error>

namespace typetest {

std::string ReasonInRussian(std::error_code error);

}  // namespace typetest
