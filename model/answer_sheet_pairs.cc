/*
 * Finds an answer sheet's statement pairs by reading it piece by piece. Every two content lines
 * form a pair, and the pair records each line's byte offsets and whether the line is marked with
 * '*'. SheetHead uses FindSheetPairs to cut a sheet after its last pair. CountAnswered and
 * StatementText work on the pairs it returns.
 */
#include "model/answer_sheet_pairs.h"

#include <algorithm>

#include "model/answer_sheet_format.h"
#include "model/line_class.h"
#include "model/sheet_encoding.h"
#include "model/text_pieces.h"

namespace typetest {
namespace {

// Within a piece every character stands at its own byte: the only two bytes
// read as one, a CR LF, end the piece.
SheetLine LineOfPiece(const Piece& piece, std::size_t start, std::size_t end, std::int64_t line) {
  std::string_view examined = piece.Examined();
  std::size_t deciding = 0;
  while (deciding < examined.size() && IsTextWhitespace(examined[deciding])) ++deciding;
  // Example: the piece "  * a\r\n" starting at byte 100 gives mark 102 and a marked line.
  return {start, start + deciding, end, ClassifyLine(examined) == LineClass::kMarked, line};
}

}  // namespace

std::vector<SheetPair> FindSheetPairs(std::string_view sheet, std::int64_t* last_line) {
  std::vector<SheetPair> pairs;
  TextPieces pieces(sheet);
  Piece piece;
  SheetPair pair;
  int content_lines = 0;
  std::size_t start = 0;
  // Once all pairs are found the loop stops, and *last_line is then the line of the last pair
  // read, not of the sheet's end.
  while (static_cast<int>(pairs.size()) < kSheetPairCount && pieces.Next(piece)) {
    // After Next, position is just past the piece, so the range from start to end covers the piece
    // and its line end.
    std::size_t end = static_cast<std::size_t>(pieces.position());
    if (IsContent(ClassifyLine(piece.Examined()))) {
      pair.lines[content_lines++ % 2] = LineOfPiece(piece, start, end, pieces.line());
      // A pair is pushed only when its second line arrives, so an odd last content line is
      // dropped.
      if (content_lines % 2 == 0) pairs.push_back(pair);
    }
    start = end;
  }
  if (last_line != nullptr) *last_line = pieces.line();
  return pairs;
}

std::string_view SheetHead(std::string_view sheet) {
  std::string_view head = sheet.substr(0, kSheetHeadLimit);
  std::string_view text = SkipUtf8ByteOrderMark(head);
  std::vector<SheetPair> pairs = FindSheetPairs(text);
  if (static_cast<int>(pairs.size()) < kSheetPairCount) return head;
  // The pair offsets are relative to text. Adding back the skipped mark (3 bytes or 0) makes them
  // offsets into head; for example, a last pair ending at 15000 after a mark cuts head at 15003.
  return head.substr(0, head.size() - text.size() + pairs.back().lines[1].end);
}

int CountAnswered(const std::vector<SheetPair>& pairs) {
  return static_cast<int>(std::count_if(pairs.begin(), pairs.end(),
                                        [](const SheetPair& pair) { return pair.answered(); }));
}

std::string_view StatementText(std::string_view sheet, const SheetLine& line) {
  std::string_view text = sheet.substr(line.mark, line.end - line.mark);
  // When the line is marked, the character at mark is the asterisk.
  if (line.marked) text.remove_prefix(1);
  while (!text.empty() && IsTextWhitespace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsTextWhitespace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace typetest
