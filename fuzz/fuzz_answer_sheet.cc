// The answer sheet reader and the whole determine command on any sheet and
// code file: the reader either accepts 72 codes taken from the code block or
// names where it stopped, what the command shows agrees with what it wrote,
// and the command line's reading of the sheet's bytes sees the same pairs.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/memory_file_system.h"
#include "score/answer_sheet_reader.h"
#include "score/answered_pairs.h"
#include "score/determine_type.h"
#include "testing/recording_show_message.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The designed code block, 1..144 in order, for inputs that bring no codes.
std::string DesignedCodes() {
  std::string codes;
  for (int code = 1; code <= 144; ++code) codes += std::string{static_cast<char>(code), 0, 0, 0};
  return codes;
}

// The pairs read from the bytes are answered up to where the reader stopped,
// and the pair it stopped at has the fault it named, on the same line.
void CheckPairsAgree(const typetest::SheetReading& reading, std::string_view sheet) {
  using typetest::PairAnswer;
  typetest::SheetAnswers answers = typetest::ReadSheetAnswers(sheet);
  if (reading.outcome == typetest::SheetOutcome::kAnswersRead) {
    Check(answers.answered() == 72);
    return;
  }
  const typetest::SheetStop& stop = reading.stop;
  auto before = static_cast<std::size_t>(stop.pair - 1);
  for (std::size_t k = 0; k < before && k < answers.pairs.size(); ++k) {
    Check(answers.pairs[k].answer == PairAnswer::kAnswered);
  }
  if (stop.fault == typetest::SheetFault::kEndsEarly) {
    Check(answers.pairs.size() == before);
    return;
  }
  Check(answers.pairs.size() > before);
  Check(answers.pairs[before].answer == (stop.fault == typetest::SheetFault::kBothMarked
                                             ? PairAnswer::kBothMarked
                                             : PairAnswer::kNeitherMarked));
  Check(answers.pairs[before].line == stop.line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  // The first byte chooses: the designed code block, or one taken from the
  // input whose length the byte also sets (some short, some long).
  std::string codes = DesignedCodes();
  if (data[0] & 1) {
    codes = input.substr(0, 560 + data[0] / 8);
    input.erase(0, codes.size());
  }
  typetest::MemoryFileSystem fs;
  fs.AddFile("kavopros.bin", codes);
  fs.AddFile("kavopros.txt", input);

  typetest::SheetReading reading = typetest::ReadAnswerSheetBytes(input, codes);
  switch (reading.outcome) {
    case typetest::SheetOutcome::kAnswersRead:
      Check(reading.marked_codes.size() == 72);
      break;
    case typetest::SheetOutcome::kBadAnswerFiles:
      Check(codes.size() < typetest::kCodeBlockSize);
      break;
    case typetest::SheetOutcome::kSheetFilledWrongly:
      Check(reading.stop.fault != typetest::SheetFault::kNone);
      Check(reading.stop.pair >= 0 && reading.stop.pair <= 72);
      Check(reading.stop.line >= 0);
      break;
  }
  if (reading.outcome != typetest::SheetOutcome::kBadAnswerFiles) CheckPairsAgree(reading, input);

  typetest::testing::RecordingShowMessage shown;
  auto report = typetest::OnDetermineType({{}, &fs}, shown);
  if (reading.outcome != typetest::SheetOutcome::kAnswersRead) {
    Check(shown.shown.size() == 1);
    Check(!fs.FileBytes("kavresult.txt"));
    return 0;
  }
  Check(report.outcome == typetest::DetermineOutcome::kResultWritten);
  Check(shown.shown.size() == 1);
  Check(fs.FileBytes("kavresult.txt") == shown.shown[0].text);
  return 0;
}
