// "Определить соционический тип": reads the filled-in answer sheet, scores
// it, writes the result file and shows the result. Every outcome is reported
// through the show-message operation.
#pragma once

#include <filesystem>

#include "model/show_message.h"

namespace typetest {

inline constexpr char kResultFileName[] = "kavresult.txt";

struct DetermineTypeSettings {
  std::filesystem::path folder;  // where the sheet, code file and result are; empty: current
};

enum class DetermineOutcome { kResultWritten, kResultNotWritten, kBadAnswerFiles, kSheetFilledWrongly };

struct DetermineTypeReport {
  DetermineOutcome outcome = DetermineOutcome::kBadAnswerFiles;
};

DetermineTypeReport OnDetermineType(const DetermineTypeSettings& settings, ShowMessage& show_message);

}  // namespace typetest
