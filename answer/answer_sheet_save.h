// The answer sheet on disk for the answer command: read when answering
// begins, and saved after every answer. Each call holds the folder only for
// itself (folder_hold.h), so that the dialog program or `determine` may run
// between two answers; a save therefore reads the sheet afresh and applies
// the one answer to what it finds.
#pragma once

#include <filesystem>
#include <string>

#include "answer/answer_sheet_edit.h"
#include "fs/file_system.h"
#include "model/cp1251.h"

namespace typetest {

// What the user is told when an answer could not be saved; Windows-1251.
inline constexpr auto kAnswerNotSaved = Cp1251("Ошибка: не могу сохранить ответ");

// Reads kavopros.txt in `folder` into *bytes.
Status LoadAnswerSheet(FileSystem& file_system, const std::filesystem::path& folder,
                       std::string* bytes);

enum class SaveOutcome {
  kSaved,     // the sheet on disk holds the answer
  kBadSheet,  // no sheet, an unreadable one, or one without that pair
  kNotSaved,  // the sheet could not be replaced, or not by changing asterisks alone
};

struct SavedAnswer {
  SaveOutcome outcome = SaveOutcome::kNotSaved;
  std::string sheet;  // for kSaved: the bytes now on disk
  Status status;      // what failed with which file, when a file operation did
};

// Applies `choice` to pair `pair` (from 0) of the sheet on disk and puts the
// new sheet in place with one move (commit.h); when nothing changes, nothing
// is written. On any failure the sheet on disk is the earlier one, whole.
// REQUIRES: pair >= 0; a pair past the sheet's last is kBadSheet.
SavedAnswer SaveAnswer(FileSystem& file_system, const std::filesystem::path& folder, int pair,
                       PairChoice choice);

}  // namespace typetest
