// The create command on any statement source, through the same code the
// button runs: it always finishes, and the three files agree with each other.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "generate/create_questionnaire.h"
#include "testing/memory_file_system.h"
#include "testing/recording_show_message.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::size_t CountOf(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  typetest::MemoryFileSystem fs;
  fs.AddFile("kavtest.dat", std::string(reinterpret_cast<const char*>(data), size));
  typetest::testing::RecordingShowMessage shown;
  auto report = typetest::CreateQuestionnaire({{}, 1, &fs}, shown);
  Check(report.outcome == typetest::CreateOutcome::kDone);
  Check(shown.shown.size() == 1);

  std::string codes = *fs.FileBytes("kavopros.bin");
  std::string sheet = *fs.FileBytes("kavopros.txt");
  Check(codes.size() % 8 == 0);
  // Every statement line starts with "* " after a line end; the header has none.
  Check(CountOf(sheet, "\r\n* ") == codes.size() / 4);
  Check(fs.Names("") ==
        std::vector<std::string>{"kavopros.bin", "kavopros.txt", "kavopros_h.txt", "kavtest.dat"});
  return 0;
}
