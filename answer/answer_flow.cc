/*
 * Drives an AnswerSession to its end: shows each pair on the view, applies the source's next
 * event, and stops once no pair waits or Apply ends the session.
 */
#include "answer/answer_flow.h"

#include "answer/answer_session.h"

namespace typetest {

AnswerRun AnswerPairs(FileSystem& file_system, const std::filesystem::path& folder,
                      AnswerSource& source, AnswerView& view, AnswerWalk walk) {
  AnswerSession session(file_system, folder, walk);
  if (!session.Start()) return session.Result();
  while (session.HasPair()) {
    view.ShowPair(session.Shown());
    if (!session.Apply(source.Next(), source.StopsWhenSheetChanges())) break;
  }
  return session.Result();
}

}  // namespace typetest
