// The answer sheet reader and the whole determine command on any sheet and
// code file: the reader either accepts 72 codes taken from the code block or
// names where it stopped, and what the command shows agrees with what it
// wrote.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/memory_file_system.h"
#include "score/answer_sheet_reader.h"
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
