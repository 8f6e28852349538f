/*
 * Reads an answer sheet's content lines two at a time and classes each pair by how many of its two
 * lines are marked. It also records the physical line where each pair ends, and
 * SheetAnswers::answered counts the pairs with exactly one mark.
 */
#include "score/answered_pairs.h"

#include <algorithm>

#include "model/answer_sheet_format.h"
#include "score/text_pieces.h"

namespace typetest {

int SheetAnswers::answered() const {
  return static_cast<int>(std::count_if(pairs.begin(), pairs.end(), [](const PairOnSheet& pair) {
    return pair.answer == PairAnswer::kAnswered;
  }));
}

SheetAnswers ReadSheetAnswers(std::string_view sheet_bytes) {
  SheetAnswers answers;
  TextPieces pieces(sheet_bytes);
  Piece first;
  Piece second;
  LineClass first_class;
  LineClass second_class;
  const std::size_t pair_count = kSheetStatementCount / 2;
  // A first line left without its partner ends the loop, so an incomplete pair is never recorded,
  // and content past the pair cap is never read.
  while (answers.pairs.size() < pair_count && pieces.NextContent(first, first_class) &&
         pieces.NextContent(second, second_class)) {
    int marked = (first_class == LineClass::kMarked) + (second_class == LineClass::kMarked);
    PairAnswer answer = marked == 1   ? PairAnswer::kAnswered
                        : marked == 2 ? PairAnswer::kBothMarked
                                      : PairAnswer::kNeitherMarked;
    answers.pairs.push_back({answer, pieces.line()});
  }
  return answers;
}

}  // namespace typetest
