// "Создать опросник": reads the statement source, puts its pairs into a
// random order and writes the answer sheet, the code file and the printable
// questionnaire. Every outcome is reported through the show-message
// operation; the earlier outputs are replaced only when all three new ones
// are complete.
#pragma once

#include <cstdint>
#include <filesystem>

#include "fs/file_system.h"
#include "model/show_message.h"

namespace typetest {

inline constexpr char kStatementSourceName[] = "kavtest.dat";

struct CreateQuestionnaireSettings {
  std::filesystem::path folder;       // where all four files are; empty: current
  std::uint32_t seed = 0;             // seed of the pair order
  FileSystem* file_system = nullptr;  // nothing: the real one
};

enum class CreateOutcome { kDone, kSourceError, kOutputError };

struct CreateReport {
  CreateOutcome outcome = CreateOutcome::kDone;
  // For a failure: what failed with which file (kBusy: another run holds the
  // folder).
  Status status;
};

// The calendar time in whole seconds, the seed of every real run.
std::uint32_t SeedFromClock();

// Holds the folder for the whole run (folder_hold.h): from reading the
// source to the last move.
CreateReport CreateQuestionnaire(const CreateQuestionnaireSettings& settings,
                                 ShowMessage& show_message);

}  // namespace typetest
