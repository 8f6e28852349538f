// An answer sheet filled in the way a user fills it: in every pair the
// asterisk stays before one statement and goes from the other. The one way
// the tests, the benchmark and the scripts (through fill_sheet) answer a sheet.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace typetest::testing {

// How many first-pole statements the user keeps in each dichotomy.
using FirstPoleChoices = std::array<int, 4>;

// `sheet` as created, every statement line starting "* ", and its code
// file's bytes `codes`. Taking the pairs in sheet order, the first choices[d]
// pairs of dichotomy d keep their first-pole statement, the others their
// second-pole one; the asterisk of the statement not kept becomes a space.
// Each pair is expected to hold one statement of each pole of a dichotomy.
std::string FilledSheet(std::string_view sheet, std::string_view codes,
                        const FirstPoleChoices& choices);

// The same on the answer sheet and code file in `folder`; false when either
// cannot be read or the sheet cannot be written back.
bool FillSheet(const std::filesystem::path& folder, const FirstPoleChoices& choices);

}  // namespace typetest::testing
