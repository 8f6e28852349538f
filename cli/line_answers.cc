#include "cli/line_answers.h"

#include <string>
#include <string_view>

namespace typetest {
namespace {

std::string_view Trimmed(std::string_view line) {
  constexpr std::string_view kBlank = " \t\r";
  std::size_t start = line.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return {};
  return line.substr(start, line.find_last_not_of(kBlank) - start + 1);
}

}  // namespace

// The next line without its LF into *line, at most `most` bytes of it;
// false at the end of the input. *too_long when the line goes on past that.
bool ReadLine(std::istream& input, std::size_t most, std::string* line, bool* too_long) {
  line->clear();
  *too_long = false;
  std::streambuf* buffer = input.rdbuf();
  for (;;) {
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      input.setstate(std::ios::eofbit);
      return !line->empty();
    }
    if (c == '\n') return true;
    if (line->size() == most) {
      *too_long = true;
      return true;
    }
    line->push_back(static_cast<char>(c));
  }
}

AnswerEvent LineAnswers::Next() {
  using Kind = AnswerEvent::Kind;
  std::string line;
  bool too_long = false;
  while (ReadLine(input_, kLongestLine, &line, &too_long)) {
    ++line_number_;
    if (too_long) return {Kind::kBadLine, line_number_};
    std::string_view answer = Trimmed(line);
    if (answer.empty()) continue;
    if (answer == "1") return {Kind::kFirst, line_number_};
    if (answer == "2") return {Kind::kSecond, line_number_};
    return {Kind::kBadLine, line_number_};
  }
  if (read_failed_ && read_failed_()) return {Kind::kInputError, line_number_ + 1};
  return {Kind::kLeave};
}

}  // namespace typetest
