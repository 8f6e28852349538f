// Names of the side files a command keeps beside its outputs while it works:
// "<target>.<16 hex digits>.typetest-new" for a new file being written,
// "...typetest-old" for an old file moved aside during a commit, and
// "commit.<16 hex digits>.typetest-record" for the commit record. The random
// middle keeps names of different runs apart; the ending marks them as ours,
// so that whatever a killed run left can be recognised and removed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace typetest {

enum class SideKind { kNew, kOld, kRecord };

std::string SideName(std::string_view target_name, std::uint64_t id, SideKind kind);

// A fresh random id for one set of side names.
std::uint64_t NewSideId();

// True for a name made by SideName of the given kind.
bool IsSideName(std::string_view name, SideKind kind);

// True for a name made by SideName of the given kind for `target_name`.
bool IsSideNameOf(std::string_view name, std::string_view target_name, SideKind kind);

}  // namespace typetest
