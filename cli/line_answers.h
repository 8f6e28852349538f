// Answers from a script: one a line, `1` or `2`. Blank lines are skipped and
// a CR before the line end is ignored, so that files from Windows read
// alike; the end of the input leaves the answering, and any other line is
// reported by its number: a line longer than kLongestLine too, read no
// further, so that endless input without a line end costs no memory. Input
// that cannot be read is an error, not an end.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>

#include "answer/answer_flow.h"

namespace typetest {

class LineAnswers : public AnswerSource {
 public:
  inline static constexpr std::size_t kLongestLine = 4096;

  // `read_failed` tells a read error from the end of the input.
  LineAnswers(std::istream& input, std::function<bool()> read_failed)
      : input_(input), read_failed_(std::move(read_failed)) {}
  AnswerEvent Next() override;
  bool StopsWhenSheetChanges() const override { return true; }

 private:
  std::istream& input_;
  std::function<bool()> read_failed_;
  int line_number_ = 0;
};

}  // namespace typetest
