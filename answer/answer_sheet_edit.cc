#include "answer/answer_sheet_edit.h"

#include <array>
#include <vector>

#include "model/answer_sheet_pairs.h"
#include "model/line_class.h"

namespace typetest {
namespace {

using Marks = std::array<bool, 2>;

Marks MarksOf(const SheetPair& pair) { return {pair.lines[0].marked, pair.lines[1].marked}; }

Marks WantedMarks(PairChoice choice) {
  return {choice != PairChoice::kSecond, choice != PairChoice::kFirst};
}

// One asterisk inserted or removed at `offset`.
struct Edit {
  std::size_t offset;
  bool inserted;

  // Where a byte that stood at `position` stands after the edit.
  std::size_t Moved(std::size_t position) const {
    if (position <= offset) return position;
    return inserted ? position + 1 : position - 1;
  }
};

// Every line must still begin where it began, moved with the bytes after the
// edit, and every other pair must read as before. Otherwise the reader would
// pair the lines differently or see another line class.
bool OnlyThePairChanged(const std::vector<SheetPair>& before, const std::vector<SheetPair>& after,
                        std::size_t pair, const Edit& edit) {
  if (before.size() != after.size()) return false;
  for (std::size_t i = 0; i < before.size(); ++i) {
    for (std::size_t k = 0; k < 2; ++k) {
      const SheetLine& old_line = before[i].lines[k];
      const SheetLine& new_line = after[i].lines[k];
      if (new_line.start != edit.Moved(old_line.start)) return false;
      if (i == pair) continue;
      if (new_line.mark != edit.Moved(old_line.mark) || new_line.marked != old_line.marked) {
        return false;
      }
    }
  }
  return true;
}

// "* * text" needs two removals; no line needs more than its length.
constexpr int kMaxSteps = 2 * static_cast<int>(kPieceCapacity) + 4;

}  // namespace

std::optional<std::string> ChoosePair(std::string_view sheet, int pair, PairChoice choice) {
  std::vector<SheetPair> pairs = FindSheetPairs(sheet);
  if (pair < 0 || static_cast<std::size_t>(pair) >= pairs.size()) return std::nullopt;
  const auto index = static_cast<std::size_t>(pair);
  const Marks wanted = WantedMarks(choice);
  std::string bytes(sheet);
  // One asterisk at a time, reading the sheet again after each, so that
  // every step is judged as the reader will judge it.
  for (int step = 0; MarksOf(pairs[index]) != wanted; ++step) {
    if (step == kMaxSteps) return std::nullopt;
    const SheetPair& current = pairs[index];
    const SheetLine& line = current.lines[current.lines[0].marked == wanted[0] ? 1 : 0];
    Edit edit = line.marked ? Edit{line.mark, false} : Edit{line.start, true};
    if (line.marked) {
      bytes.erase(line.mark, 1);
    } else {
      bytes.insert(line.start, 1, '*');
    }
    std::vector<SheetPair> edited = FindSheetPairs(bytes);
    if (!OnlyThePairChanged(pairs, edited, index, edit)) return std::nullopt;
    pairs = std::move(edited);
  }
  return bytes;
}

}  // namespace typetest
