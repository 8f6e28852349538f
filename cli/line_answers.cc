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

AnswerEvent LineAnswers::Next() {
  using Kind = AnswerEvent::Kind;
  for (std::string line; std::getline(input_, line);) {
    ++line_number_;
    std::string_view answer = Trimmed(line);
    if (answer.empty()) continue;
    if (answer == "1") return {Kind::kFirst, line_number_};
    if (answer == "2") return {Kind::kSecond, line_number_};
    return {Kind::kBadLine, line_number_};
  }
  return {Kind::kLeave};
}

}  // namespace typetest
