// The statement line helpers on any line: the code never depends on what
// follows the digits, and the cleaned text is a tail of the line that starts
// at a letter and holds no line feed.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/line_class.h"
#include "model/statement_line.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  char line[typetest::kPieceCapacity + 1] = {};
  size = std::min(size, typetest::kPieceCapacity);
  std::memcpy(line, data, size);
  const std::string before(line);

  typetest::StatementCode code = typetest::ParseStatementCode(line);
  Check(before == line);
  Check(code >= 0);

  const std::string after(typetest::StatementText(line));
  Check(after.size() <= before.size());
  Check(after.find('\n') == std::string::npos);
  Check(after.empty() || typetest::IsTestLetter(after[0]));
  Check(after.empty() || before.find(after) != std::string::npos);
  return 0;
}
