/*
 * Writes a commit record as a header line, one tab-separated line per entry and a closing line. It
 * reads a record back only when both framing lines are present and every entry line is whole.
 */
#include "fs/commit_record.h"

namespace typetest {
namespace {

constexpr std::string_view kFirstLine = "typetest commit\n";
constexpr std::string_view kLastLine = "end\n";

// Takes the text up to the next tab, or all of it if there is none, and drops that text and the
// tab from `line`. For example, "a\tb" gives "a" and leaves "b".
std::string_view NextField(std::string_view& line) {
  std::size_t tab = line.find('\t');
  std::string_view field = line.substr(0, tab);
  line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
  return field;
}

}  // namespace

std::string EncodeCommitRecord(const std::vector<CommitEntry>& entries) {
  std::string bytes(kFirstLine);
  for (const CommitEntry& entry : entries) {
    bytes += entry.target + '\t' + entry.new_file + '\t' + entry.old_file + '\n';
  }
  bytes += kLastLine;
  return bytes;
}

std::optional<std::vector<CommitEntry>> DecodeCommitRecord(std::string_view bytes) {
  if (!bytes.starts_with(kFirstLine) || !bytes.ends_with(kLastLine)) return std::nullopt;
  bytes.remove_prefix(kFirstLine.size());
  bytes.remove_suffix(kLastLine.size());
  std::vector<CommitEntry> entries;
  while (!bytes.empty()) {
    std::size_t line_end = bytes.find('\n');
    if (line_end == std::string_view::npos) return std::nullopt;
    std::string_view line = bytes.substr(0, line_end);
    bytes.remove_prefix(line_end + 1);
    CommitEntry entry;
    entry.target = NextField(line);
    entry.new_file = NextField(line);
    entry.old_file = NextField(line);
    // An empty old_file is allowed and means the target had no predecessor. A fourth field leaves
    // `line` non-empty, so the whole record is rejected.
    if (entry.target.empty() || entry.new_file.empty() || !line.empty()) return std::nullopt;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace typetest
