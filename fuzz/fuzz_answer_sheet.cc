// The answer sheet reader and the whole determine command on any sheet and
// code file: the reader either accepts 72 codes taken from the code block or
// names where it stopped, what the command shows agrees with what it wrote,
// and the command line's reading of the sheet's bytes sees the same pairs.
// Answering a pair of the same sheet finds the pairs the reader reads and
// changes nothing but asterisks.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "answer/answer_sheet_edit.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/sheet_encoding.h"
#include "score/answer_sheet_reader.h"
#include "score/determine_type.h"
#include "score/scoring.h"
#include "testing/memory_file_system.h"
#include "testing/recording_show_message.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Codes 1 to 144 in pairs, in order: the code block for inputs that bring
// none.
std::string CodesOneTo144InPairs() {
  std::string codes;
  for (int code = 1; code <= 144; ++code) typetest::AppendCodeRecord(code, codes);
  return codes;
}

// The pairs read from the bytes are answered up to where the reader stopped,
// and the pair it stopped at has the fault it named, on the same line.
void CheckAnswersAgree(const typetest::SheetReading& reading, std::string_view sheet) {
  std::vector<typetest::SheetPair> pairs = typetest::FindSheetPairs(sheet);
  if (reading.outcome == typetest::SheetOutcome::kAnswersRead) {
    Check(typetest::CountAnswered(pairs) == 72);
    return;
  }
  const typetest::SheetStop& stop = reading.stop;
  auto before = static_cast<std::size_t>(stop.pair - 1);
  for (std::size_t k = 0; k < before && k < pairs.size(); ++k) Check(pairs[k].answered());
  if (stop.fault == typetest::SheetFault::kEndsEarly) {
    Check(pairs.size() == before);
    return;
  }
  Check(pairs.size() > before);
  Check(!pairs[before].answered());
  Check(pairs[before].both_marked() == (stop.fault == typetest::SheetFault::kBothMarked));
  Check(pairs[before].lines[1].line == stop.line);
}

std::string WithoutAsterisks(std::string text) {
  std::erase(text, '*');
  return text;
}

// The pairs found for answering are the reader's: it stops at the first one
// not answered, or after the 72nd.
void CheckPairsAgree(const std::string& sheet, const typetest::SheetReading& reading) {
  std::vector<typetest::SheetPair> pairs = typetest::FindSheetPairs(sheet);
  std::size_t answered = 0;
  while (answered < pairs.size() && pairs[answered].answered()) ++answered;
  if (reading.outcome == typetest::SheetOutcome::kAnswersRead) {
    Check(pairs.size() == 72 && answered == 72);
  } else if (reading.outcome == typetest::SheetOutcome::kSheetFilledWrongly) {
    Check(reading.stop.pair == static_cast<int>(answered) + 1);
    Check((reading.stop.fault == typetest::SheetFault::kEndsEarly) == (answered == pairs.size()));
  }
}

// Whatever answering a pair gives reads as that answer, every other pair as
// before, and differs from the sheet in asterisks alone.
void CheckAnswering(const std::string& sheet, std::uint8_t choice_byte) {
  std::vector<typetest::SheetPair> pairs = typetest::FindSheetPairs(sheet);
  if (pairs.empty()) return;
  int pair = (choice_byte >> 1) % pairs.size();
  auto choice = static_cast<typetest::PairChoice>(choice_byte % 3);
  std::optional<std::string> answered = typetest::ChoosePair(sheet, pair, choice);
  if (!answered) return;
  std::vector<typetest::SheetPair> after = typetest::FindSheetPairs(*answered);
  Check(after.size() == pairs.size());
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    for (int k = 0; k < 2; ++k) {
      bool wanted = static_cast<int>(i) != pair ? pairs[i].lines[k].marked
                    : k == 0                    ? choice != typetest::PairChoice::kSecond
                                                : choice != typetest::PairChoice::kFirst;
      Check(after[i].lines[k].marked == wanted);
    }
  }
  Check(WithoutAsterisks(*answered) == WithoutAsterisks(sheet));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
  // The first byte chooses: codes 1 to 144 in pairs, or a code block taken
  // from the input whose length the byte also sets (some short, some long).
  std::string codes = CodesOneTo144InPairs();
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
      // Only a questionnaire's codes are scored: no share above 100 %.
      for (int count : typetest::CountFirstPoleChoices(reading.marked_codes)) Check(count <= 18);
      break;
    case typetest::SheetOutcome::kBadAnswerFiles:
      Check(reading.status.error() == typetest::FileError::kDamaged);
      break;
    case typetest::SheetOutcome::kSheetFilledWrongly:
      Check(reading.stop.fault != typetest::SheetFault::kNone);
      Check(reading.stop.pair >= 0 && reading.stop.pair <= 72);
      Check(reading.stop.line >= 0);
      break;
  }
  if (reading.outcome != typetest::SheetOutcome::kBadAnswerFiles) CheckAnswersAgree(reading, input);

  CheckPairsAgree(input, reading);
  CheckAnswering(input, data[0]);

  typetest::testing::RecordingShowMessage shown;
  auto report = typetest::DetermineType({{}, &fs}, shown);
  // Only the sheet through its 72nd pair is read, its encoding included.
  typetest::SheetEncoding encoding = typetest::DetectSheetEncoding(typetest::SheetHead(input));
  bool refused = encoding == typetest::SheetEncoding::kUtf8WithByteOrderMark ||
                 encoding == typetest::SheetEncoding::kUtf16 ||
                 encoding == typetest::SheetEncoding::kDamaged;
  if (reading.outcome != typetest::SheetOutcome::kAnswersRead || refused) {
    Check(shown.shown.size() == 1);
    Check(!fs.FileBytes("kavresult.txt"));
    return 0;
  }
  Check(report.result_written());
  Check(shown.shown.size() == 1);
  Check(fs.FileBytes("kavresult.txt") == shown.shown[0].text);
  return 0;
}
