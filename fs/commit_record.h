// The commit record: which new file goes onto which target, and where the
// target's old file waits meanwhile. Complete only with its last line, so a
// record cut short by a crash is known as one that no move followed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace typetest {

struct CommitEntry {
  std::string target;
  std::string new_file;
  std::string old_file;  // empty: the target had no predecessor
  bool operator==(const CommitEntry&) const = default;
};

std::string EncodeCommitRecord(const std::vector<CommitEntry>& entries);

// Nothing for a record that is not complete.
std::optional<std::vector<CommitEntry>> DecodeCommitRecord(std::string_view bytes);

}  // namespace typetest
