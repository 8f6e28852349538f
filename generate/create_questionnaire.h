// "Создать опросник": reads the statement source, puts its pairs into a
// random order and writes the answer sheet, the code file and the printable
// questionnaire. Every outcome is reported through the show-message
// operation; the earlier outputs are replaced only when all three new ones
// are complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fs/file_system.h"
#include "model/answer_sheet_format.h"
#include "model/sheet_encoding.h"
#include "model/show_message.h"

namespace typetest {

struct CreateQuestionnaireSettings {
  std::filesystem::path folder;       // where all four files are; empty: current
  std::uint32_t seed = 0;             // seed of the pair order
  FileSystem* file_system = nullptr;  // nothing: the real one
  // Leave an answer sheet that holds answers as it is, and show nothing. The
  // command line asks for it unless given --force.
  bool keep_answered_sheet = false;
};

enum class CreateOutcome { kDone, kSourceError, kOutputError, kSheetKept };

struct CreateReport {
  CreateOutcome outcome = CreateOutcome::kDone;
  // For a failure: what failed with which file (kBusy: another run holds the
  // folder).
  Status status;
  // For kSheetKept: the sheet as found, and how many of its pairs are
  // answered (none counted in UTF-16, which shows somebody worked on it).
  SheetEncoding sheet_encoding = SheetEncoding::kWindows1251;
  int answered = 0;
  // Commit records found in the folder that name files not ours: left as
  // they were (fs/commit.h).
  std::vector<std::string> left_alone = {};
};

// The calendar time in whole seconds, the seed of every real run.
std::uint32_t SeedFromClock();

// Holds the folder for the whole run (folder_hold.h): from reading the
// source to the last move.
CreateReport CreateQuestionnaire(const CreateQuestionnaireSettings& settings,
                                 ShowMessage& show_message);

}  // namespace typetest
