// Answers from a script: one a line, `1` or `2`. Blank lines are skipped and
// a CR before the line end is ignored, so that files from Windows read
// alike; the end of the input leaves the answering, and any other line is
// reported by its number.
#pragma once

#include <istream>

#include "answer/answer_flow.h"

namespace typetest {

class LineAnswers : public AnswerSource {
 public:
  explicit LineAnswers(std::istream& input) : input_(input) {}
  AnswerEvent Next() override;
  bool StopsWhenSheetChanges() const override { return true; }

 private:
  std::istream& input_;
  int line_number_ = 0;
};

}  // namespace typetest
