#include "score/answer_sheet_reader.h"

#include <array>
#include <cstdio>

#include "model/answer_sheet_format.h"
#include "model/file.h"
#include "model/line_class.h"
#include "model/text_reader.h"

namespace typetest {
namespace {

using CodeBlock = std::array<StatementCode, kSheetStatementCount>;

// The first 576 bytes of the code file, which is closed again at once: the
// user may have it open elsewhere. Bytes after the block are never read.
bool ReadCodeBlock(const std::filesystem::path& path, CodeBlock& codes) {
  FilePtr file = OpenFile(path, "r");
  if (!file) return false;
  unsigned char bytes[kCodeBlockSize];
  if (std::fread(bytes, 1, kCodeBlockSize, file.get()) != kCodeBlockSize) return false;
  for (std::size_t k = 0; k < codes.size(); ++k) {
    codes[k] = DecodeCodeRecord(bytes + k * kCodeRecordSize);
  }
  return true;
}

SheetReading FilledWrongly(SheetFault fault, std::int64_t line, int pair) {
  SheetReading reading;
  reading.outcome = SheetOutcome::kSheetFilledWrongly;
  reading.stop = {fault, line, pair};
  return reading;
}

// Numbers the physical lines as pieces go by: a piece that does not end in
// LF leaves its line open, so the pieces of a long line share one number.
class LineNumbers {
 public:
  std::int64_t Next(const Piece& piece) {
    if (line_ended_) ++line_;
    line_ended_ = piece.text[piece.size - 1] == '\n';
    return line_;
  }
  std::int64_t last() const { return line_; }

 private:
  std::int64_t line_ = 0;
  bool line_ended_ = true;
};

// Pairs are checked at their second content line, by position alone.
SheetReading WalkSheet(TextReader& sheet, const CodeBlock& codes) {
  std::vector<StatementCode> marked_codes;
  LineNumbers lines;
  Piece piece;
  int content_lines = 0;
  int marked = 0;
  int unmarked = 0;
  while (sheet.ReadPiece(piece)) {
    std::int64_t line = lines.Next(piece);
    LineClass line_class = ClassifyLine(piece.Examined());
    if (!IsContent(line_class)) continue;
    ++content_lines;
    if (content_lines % 2 == 1) marked = unmarked = 0;
    if (line_class == LineClass::kMarked) {
      marked_codes.push_back(codes[content_lines - 1]);
      ++marked;
    } else {
      ++unmarked;
    }
    int pair = (content_lines + 1) / 2;
    if (marked > 1) return FilledWrongly(SheetFault::kBothMarked, line, pair);
    if (unmarked > 1) return FilledWrongly(SheetFault::kNeitherMarked, line, pair);
    if (content_lines == kSheetStatementCount) {
      return {SheetOutcome::kAnswersRead, std::move(marked_codes), {}};
    }
  }
  return FilledWrongly(SheetFault::kEndsEarly, lines.last(), content_lines / 2 + 1);
}

}  // namespace

SheetReading ReadAnswerSheet(const std::filesystem::path& folder) {
  TextReader sheet;
  CodeBlock codes;
  if (!sheet.Open(folder / kAnswerSheetName) || !ReadCodeBlock(folder / kCodeFileName, codes)) {
    return {SheetOutcome::kBadAnswerFiles, {}, {}};
  }
  return WalkSheet(sheet, codes);
}

}  // namespace typetest
