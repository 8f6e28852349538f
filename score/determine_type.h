// "Определить соционический тип": reads the filled-in answer sheet, scores
// it, writes the result file and shows the result. Every outcome is reported
// through the show-message operation.
#pragma once

#include <filesystem>

#include "model/show_message.h"
#include "score/answer_sheet_reader.h"
#include "score/result_file.h"
#include "score/scoring.h"

namespace typetest {

struct DetermineTypeSettings {
  std::filesystem::path folder;       // where the sheet, code file and result are; empty: current
  FileSystem* file_system = nullptr;  // nothing: the real one
};

struct DetermineTypeReport {
  // How reading the answer sheet ended: only a sheet whose answers were read
  // (kAnswersRead) is scored and its result shown.
  SheetOutcome outcome = SheetOutcome::kBadAnswerFiles;
  // For kSheetFilledWrongly: where reading the sheet stopped and why. The
  // dialog shows only the message; the command line names the place too.
  SheetStop stop;
  // For kBadAnswerFiles: which file could not be read, and why (kBusy:
  // another run holds the folder). For a scored sheet: whether the result
  // file was written, and if not, why.
  Status status;
  // For a scored sheet: what the result says, for pictures of it.
  FirstPoleCounts counts{};

  bool scored() const { return outcome == SheetOutcome::kAnswersRead; }
  bool result_written() const { return scored() && status.ok(); }
};

// A reader failure shows one error box and touches no file. Otherwise the
// result file is written first and the result box follows; when the file
// could not be written, an error box comes before the result box. The
// folder is held (folder_hold.h) from reading the sheet to writing the
// result; the boxes come after it is let go.
DetermineTypeReport DetermineType(const DetermineTypeSettings& settings, ShowMessage& show_message);

}  // namespace typetest
