#include "score/answer_sheet_reader.h"

#include <array>
#include <optional>
#include <string>

#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"

namespace typetest {
namespace {

using CodeBlock = std::array<StatementCode, kSheetStatementCount>;

// Why the codes cannot be a questionnaire's, or nothing: every code 1..144
// stands once, and each pair is one odd and one even code of one dichotomy.
// Scoring other codes would give impossible results.
std::optional<std::string> WhyCodesWrong(const CodeBlock& codes) {
  std::array<bool, kSheetStatementCount + 1> seen{};
  for (std::size_t k = 0; k < codes.size(); ++k) {
    StatementCode code = codes[k];
    std::string where = " (строка утверждения " + std::to_string(k + 1) + ")";
    if (code < 1 || code > kLastValidCode) {
      return "код " + std::to_string(code) + where + " не из 1–144";
    }
    if (seen[code]) return "код " + std::to_string(code) + where + " уже был";
    seen[code] = true;
  }
  for (std::size_t k = 0; k < codes.size(); k += 2) {
    StatementCode first = codes[k];
    StatementCode second = codes[k + 1];
    if (DichotomyOfCode(first) != DichotomyOfCode(second) ||
        IsFirstPole(first) == IsFirstPole(second)) {
      return "коды " + std::to_string(first) + " и " + std::to_string(second) + " в паре " +
             std::to_string(k / 2 + 1) + " — не два полюса одной дихотомии";
    }
  }
  return std::nullopt;
}

// The first 576 bytes of the code file at `path`; bytes after the block are
// never looked at.
Status DecodeCodeBlock(std::string_view bytes, const std::filesystem::path& path,
                       CodeBlock& codes) {
  if (bytes.size() < kCodeBlockSize) {
    return Status::Error(FileError::kDamaged, path,
                         "в нём " + std::to_string(bytes.size()) + " байт, а нужно не меньше " +
                             std::to_string(kCodeBlockSize));
  }
  const auto* records = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t k = 0; k < codes.size(); ++k) {
    codes[k] = DecodeCodeRecord(records + k * kCodeRecordSize);
  }
  if (std::optional<std::string> why = WhyCodesWrong(codes)) {
    return Status::Error(FileError::kDamaged, path, *why);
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

// The sheet against the codes of the code file at `codes_path`. A pair is
// judged at its second content line, by position alone.
SheetReading ReadSheetWithCodes(std::string_view sheet, std::string_view codes,
                                const std::filesystem::path& codes_path) {
  CodeBlock code_block;
  Status status = DecodeCodeBlock(codes, codes_path, code_block);
  if (!status.ok()) return BadAnswerFiles(status);
  std::int64_t last_line = 0;
  std::vector<SheetPair> pairs = FindSheetPairs(sheet, &last_line);
  std::vector<StatementCode> marked_codes;
  for (std::size_t j = 0; j < pairs.size(); ++j) {
    const SheetPair& pair = pairs[j];
    const int number = static_cast<int>(j) + 1;
    if (pair.both_marked())
      return FilledWrongly(SheetFault::kBothMarked, pair.lines[1].line, number);
    if (!pair.answered())
      return FilledWrongly(SheetFault::kNeitherMarked, pair.lines[1].line, number);
    marked_codes.push_back(code_block[2 * j + (pair.lines[0].marked ? 0 : 1)]);
  }
  if (pairs.size() < static_cast<std::size_t>(kSheetPairCount)) {
    return FilledWrongly(SheetFault::kEndsEarly, last_line, static_cast<int>(pairs.size()) + 1);
  }
  return {SheetOutcome::kAnswersRead, std::move(marked_codes), {}, {}};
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
