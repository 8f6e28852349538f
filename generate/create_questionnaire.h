// "Создать опросник": reads the statement source, puts its pairs into a
// random order and writes the answer sheet, the code file and the printable
// questionnaire. Every outcome is reported through the show-message
// operation; the earlier outputs are replaced only when all three new ones
// are complete.
#pragma once

#include <cstdint>
#include <filesystem>

#include "model/show_message.h"

namespace typetest {

inline constexpr char kStatementSourceName[] = "kavtest.dat";

struct CreateQuestionnaireSettings {
  std::filesystem::path folder;  // where all four files are; empty: current
  std::uint32_t seed = 0;        // seed of the pair order
};

enum class CreateOutcome { kDone, kSourceError, kOutputError };

// The calendar time in whole seconds, the seed of every real run.
std::uint32_t SeedFromClock();

CreateOutcome OnCreateQuestionnaire(const CreateQuestionnaireSettings& settings,
                                    ShowMessage& show_message);

}  // namespace typetest
