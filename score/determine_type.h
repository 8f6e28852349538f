// "Определить соционический тип": holds the folder, mends it, reads the
// answer sheet, its code file and, when asked, the statement bank once,
// checks them, scores the sheet and writes the result file. The report says
// all that was found; the dialog shows it as the system's boxes, the command
// line adds its own lines under them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "model/sheet_encoding.h"
#include "model/show_message.h"
#include "score/answer_sheet_reader.h"
#include "score/result_file.h"
#include "score/scoring.h"
#include "score/sheet_origin.h"

namespace typetest {

// The system's messages for answer files it cannot use; Windows-1251.
inline constexpr auto kBadAnswerFiles = Cp1251("Ошибка: плохой файл с ответами");
inline constexpr auto kSheetFilledWrongly = Cp1251("Ошибка: неверно заполнен опросник");

struct DetermineTypeSettings {
  std::filesystem::path folder;       // where the sheet, code file and result are; empty: current
  FileSystem* file_system = nullptr;  // nothing: the real one
  // Compare the sheet with the statement bank in the folder and refuse one
  // whose statements stand beside another questionnaire's codes. The command
  // line asks for it unless given --force; the dialog does not.
  bool refuse_foreign_sheet = false;
};

enum class DetermineOutcome {
  kScored,              // the sheet was read and scored: the result box was shown
  kBadAnswerFiles,      // the sheet or the code file could not be read
  kSheetFilledWrongly,  // a pair wrongly filled, or a sheet in another encoding
  kForeignSheet,        // refused, and nothing shown: see refuse_foreign_sheet
  // A statement line deleted from the sheet or put in twice (see `origin`):
  // refused, with or without refuse_foreign_sheet, as wrongly filled.
  kStatementLineMissingOrExtra,
};

struct DetermineTypeReport {
  DetermineOutcome outcome = DetermineOutcome::kBadAnswerFiles;
  // For kBadAnswerFiles: which file could not be read, and why (kBusy:
  // another run holds the folder). For a scored sheet: whether the result
  // file was written, and if not, why.
  Status status;
  // For kSheetFilledWrongly: where the reading stopped; no fault when the
  // sheet's encoding stopped it before it began.
  SheetStop stop;
  SheetEncoding encoding = SheetEncoding::kWindows1251;

  // What the folder held, as read under the lock.
  bool sheet_found = false;
  bool codes_found = false;
  bool bank_found = false;       // looked for only when the sheet or codes are missing,
                                 // or the sheet is compared with it
  std::size_t codes_size = 0;    // bytes of the code file, when it was read
  std::vector<SheetPair> pairs;  // the sheet's pairs, a byte-order mark skipped
  SheetOrigin origin;            // when the sheet was compared with the bank

  // Commit records found in the folder that name files not ours: left as
  // they were (fs/commit.h).
  std::vector<std::string> left_alone = {};

  // For a scored sheet.
  FirstPoleCounts counts{};
  std::string result;  // the result text, Windows-1251

  bool scored() const { return outcome == DetermineOutcome::kScored; }
  bool result_written() const { return scored() && status.ok(); }
  int answered() const { return CountAnswered(pairs); }
};

// A failure shows one error box and touches no file. Otherwise the result
// file is written first and the result box follows; when the file could not
// be written, an error box comes before the result box. The folder is held
// (folder_hold.h) from reading the sheet to writing the result; the boxes
// come after it is let go.
DetermineTypeReport DetermineType(const DetermineTypeSettings& settings, ShowMessage& show_message);

}  // namespace typetest
