/*
 * Fills an answer sheet by blanking one asterisk in each pair. Statement marks are found as lines
 * that start with "* ", and codes are decoded by statement index. Each pair's dichotomy comes from
 * its first code, and a counter for each dichotomy decides which pole the pair keeps. FillSheet
 * reads both files from the folder and writes the filled sheet back over the answer sheet.
 */
#include "testing/filled_sheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "model/answer_sheet_format.h"
#include "model/statement_code.h"

namespace typetest::testing {
namespace {

// The offsets of the asterisks that start the sheet's statement lines.
std::vector<std::size_t> StatementMarks(std::string_view sheet) {
  std::vector<std::size_t> marks;
  for (std::size_t line = 0; line < sheet.size();) {
    // Any line that starts with "* " counts as a statement mark.
    if (sheet.substr(line).starts_with("* ")) marks.push_back(line);
    std::size_t line_feed = sheet.find('\n', line);
    // A last line with no line feed ends the scan.
    if (line_feed == std::string_view::npos) break;
    line = line_feed + 1;
  }
  return marks;
}

StatementCode CodeOfStatement(std::string_view codes, std::size_t statement) {
  auto records = reinterpret_cast<const unsigned char*>(codes.data());
  return DecodeCodeRecord(records + statement * kCodeRecordSize);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

std::string FilledSheet(std::string_view sheet, std::string_view codes,
                        const FirstPoleChoices& choices) {
  std::string filled(sheet);
  const std::vector<std::size_t> marks = StatementMarks(sheet);
  // Only statements that have both a mark and a code are paired. An odd one left over has no
  // partner and is skipped.
  const std::size_t statements = std::min(marks.size(), codes.size() / kCodeRecordSize);
  FirstPoleChoices pairs_seen = {};
  for (std::size_t first = 0; first + 1 < statements; first += 2) {
    StatementCode code = CodeOfStatement(codes, first);
    int dichotomy = DichotomyOfCode(code);
    // A code of no dichotomy skips the pair and leaves the counters untouched.
    if (dichotomy == kNoPole) continue;
    // With choices[d] = 12, the first 12 pairs of dichotomy d keep their first-pole statement, and
    // pairs 13 onward keep the second-pole one.
    bool keep_first_pole = ++pairs_seen[dichotomy] <= choices[dichotomy];
    // In a pair written as codes 4 then 3, keeping the first pole means code 4 (second pole) is
    // dropped. IsFirstPole(4) is false, which differs from true, so the statement at `first` loses
    // its mark.
    std::size_t dropped = IsFirstPole(code) == keep_first_pole ? first + 1 : first;
    // Replacing the asterisk with a space keeps every offset and line length the same.
    filled[marks[dropped]] = ' ';
  }
  return filled;
}

bool FillSheet(const std::filesystem::path& folder, const FirstPoleChoices& choices) {
  std::optional<std::string> sheet = ReadFile(folder / kAnswerSheetName);
  std::optional<std::string> codes = ReadFile(folder / kCodeFileName);
  if (!sheet || !codes) return false;
  // The output opens only after both files are read, because trunc empties the sheet.
  std::ofstream out(folder / kAnswerSheetName, std::ios::binary | std::ios::trunc);
  out << FilledSheet(*sheet, *codes, choices);
  return static_cast<bool>(out.flush());
}

}  // namespace typetest::testing
