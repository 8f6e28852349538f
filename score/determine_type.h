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
  std::filesystem::path folder;  // where the sheet, code file and result are; empty: current
  FileSystem* file_system = nullptr;  // nothing: the real one
};

enum class DetermineOutcome { kResultWritten, kResultNotWritten, kBadAnswerFiles, kSheetFilledWrongly };

struct DetermineTypeReport {
  DetermineOutcome outcome = DetermineOutcome::kBadAnswerFiles;
  // For kSheetFilledWrongly: where reading the sheet stopped and why. The
  // dialog shows only the message; the command line names the place too.
  SheetStop stop;
  // For a failure: what failed with which file (kBusy: another run holds the
  // folder).
  Status status;
  // Once the sheet was scored (kResultWritten, kResultNotWritten): what the
  // result says, for pictures of it.
  FirstPoleCounts counts{};
};

// A reader failure shows one error box and touches no file. Otherwise the
// result file is written first and the result box follows; when the file
// could not be written, an error box comes before the result box. The
// folder is held (folder_hold.h) from reading the sheet to writing the
// result; the boxes come after it is let go.
DetermineTypeReport DetermineType(const DetermineTypeSettings& settings, ShowMessage& show_message);

}  // namespace typetest
