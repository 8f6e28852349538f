// Taking a user through the answer sheet pair by pair, wherever the answers
// come from (keys at a terminal, lines of a script) and whatever shows the
// pairs: an AnswerSession driven to its end.
#pragma once

#include <filesystem>

#include "answer/answer_session.h"

namespace typetest {

class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  virtual AnswerEvent Next() = 0;
  // A script answers pairs it cannot see: when the sheet changes under it,
  // it must stop rather than answer whatever pair comes next.
  virtual bool StopsWhenSheetChanges() const { return false; }
};

class AnswerView {
 public:
  virtual ~AnswerView() = default;
  // Before each answer is awaited.
  virtual void ShowPair(const PairOnScreen& pair) = 0;
};

// Runs a session (answer_session.h) with `source`'s events, showing each
// pair on `view` first. A sheet with no pair open needs no answer at all in
// kOpenPairs. A script that StopsWhenSheetChanges ends the run there.
AnswerRun AnswerPairs(FileSystem& file_system, const std::filesystem::path& folder,
                      AnswerSource& source, AnswerView& view,
                      AnswerWalk walk = AnswerWalk::kOpenPairs);

}  // namespace typetest
