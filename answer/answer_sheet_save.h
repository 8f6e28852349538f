// The answer sheet on disk for the answer command: read when answering
// begins, and saved after every answer. Each call holds the folder only for
// itself (folder_hold.h), so that the dialog program or `determine` may run
// between two answers; a save therefore reads the sheet afresh and applies
// the one answer to what it finds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "answer/answer_sheet_edit.h"
#include "fs/file_system.h"
#include "model/cp1251.h"

namespace typetest {

// What the user is told when an answer could not be saved; Windows-1251.
inline constexpr auto kAnswerNotSaved = Cp1251("Ошибка: не могу сохранить ответ");

// A sheet is rewritten at every answer: its pairs from memory, whatever
// follows them copied a part at a time. Past this size the copying would
// make each answer slow, and such a sheet is refused (kTooLarge).
inline constexpr std::uint64_t kLargestSheetToAnswer = 64 << 20;

// Reads kavopros.txt in `folder` into *bytes, at most its first
// kSheetHeadLimit bytes (model/answer_sheet_pairs.h).
Status LoadAnswerSheet(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string* bytes);

enum class SaveOutcome {
  kSaved,         // the sheet on disk holds the answer
  kBadSheet,      // no sheet, or an unreadable one
  kSheetChanged,  // the pair is no longer there as it was seen: nothing written
  kNotSaved,      // the sheet could not be replaced, or not by changing asterisks alone
};

// A pair as the user saw it: its two statements (Windows-1251) and which
// keep their asterisk.
struct PairSeen {
  std::string first;
  std::string second;
  bool first_marked = true;
  bool second_marked = true;
  bool operator==(const PairSeen&) const = default;
};

// Pair `pair` (from 0) of `sheet` as it stands; nothing past the last pair.
std::optional<PairSeen> SeePair(std::string_view sheet, int pair);

struct SavedAnswer {
  SaveOutcome outcome = SaveOutcome::kNotSaved;
  std::string sheet;  // for kSaved and kSheetChanged: the sheet now on disk, through its pairs
  Status status;      // what failed with which file, when a file operation did
};

// Applies `choice` to pair `pair` (from 0) of the sheet on disk, when that
// pair is still `seen`, and puts the new sheet in place with one move
// (commit.h); when nothing changes, nothing is written. An answer thus lands
// only in the pair the user saw, whatever another run or an editor did to
// the sheet meanwhile. On any failure the sheet on disk is the earlier one,
// whole. REQUIRES: pair >= 0.
SavedAnswer SaveAnswer(FileSystem& file_system, const std::filesystem::path& folder, int pair,
                       const PairSeen& seen, PairChoice choice);

}  // namespace typetest
