#include "score/answer_sheet_reader.h"

#include <array>

#include "model/answer_sheet_format.h"
#include "model/line_class.h"
#include "model/text_pieces.h"

namespace typetest {
namespace {

using CodeBlock = std::array<StatementCode, kSheetStatementCount>;

// The first 576 bytes of the code file at `path`; bytes after the block are
// never looked at.
Status DecodeCodeBlock(std::string_view bytes, const std::filesystem::path& path,
                       CodeBlock& codes) {
  if (bytes.size() < kCodeBlockSize)
    return Status::Error(FileError::kDamaged, path, "короче 576 байт");
  const auto* records = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t k = 0; k < codes.size(); ++k) {
    codes[k] = DecodeCodeRecord(records + k * kCodeRecordSize);
  }
  return Status::Ok();
}

SheetReading BadAnswerFiles(Status status) {
  SheetReading reading;
  reading.status = std::move(status);
  return reading;
}

SheetReading FilledWrongly(SheetFault fault, std::int64_t line, int pair) {
  SheetReading reading;
  reading.outcome = SheetOutcome::kSheetFilledWrongly;
  reading.stop = {fault, line, pair};
  return reading;
}

// Pairs are checked at their second content line, by position alone.
SheetReading WalkSheet(TextPieces& sheet, const CodeBlock& codes) {
  std::vector<StatementCode> marked_codes;
  Piece piece;
  LineClass line_class;
  int content_lines = 0;
  int marked = 0;
  int unmarked = 0;
  while (sheet.NextContent(piece, line_class)) {
    std::int64_t line = sheet.line();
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
      return {SheetOutcome::kAnswersRead, std::move(marked_codes), {}, {}};
    }
  }
  return FilledWrongly(SheetFault::kEndsEarly, sheet.line(), content_lines / 2 + 1);
}

// The sheet against the codes of the code file at `codes_path`.
SheetReading ReadSheetWithCodes(std::string_view sheet, std::string_view codes,
                                const std::filesystem::path& codes_path) {
  CodeBlock code_block;
  Status status = DecodeCodeBlock(codes, codes_path, code_block);
  if (!status.ok()) return BadAnswerFiles(status);
  TextPieces pieces(sheet);
  return WalkSheet(pieces, code_block);
}

}  // namespace

SheetReading ReadAnswerSheetBytes(std::string_view sheet, std::string_view codes,
                                  const std::filesystem::path& codes_path) {
  return ReadSheetWithCodes(sheet, codes, codes_path);
}

// Each file is read whole and closed again at once: the user may have it
// open elsewhere.
SheetReading ReadAnswerSheet(FileSystem& file_system, const std::filesystem::path& folder) {
  std::unique_ptr<ReadableFile> sheet;
  Status status = file_system.OpenForReading(folder / kAnswerSheetName, &sheet);
  if (!status.ok()) return BadAnswerFiles(status);
  std::unique_ptr<ReadableFile> codes;
  status = file_system.OpenForReading(folder / kCodeFileName, &codes);
  if (!status.ok()) return BadAnswerFiles(status);
  SheetReading reading = ReadSheetWithCodes(sheet->bytes(), codes->bytes(), folder / kCodeFileName);
  for (const ReadableFile* file : {sheet.get(), codes.get()}) {
    status = file->CheckIntact();
    if (!status.ok()) return BadAnswerFiles(status);
  }
  return reading;
}

}  // namespace typetest
