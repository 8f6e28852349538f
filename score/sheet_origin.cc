#include "score/sheet_origin.h"

#include <set>
#include <string>
#include <utility>

#include "model/answer_sheet_format.h"
#include "model/line_class.h"
#include "model/statement_line.h"
#include "model/text_pieces.h"

namespace typetest {
namespace {

// The statement's text as the generator copies it into the sheet, with
// whatever whitespace an editor left at the end removed.
std::string TrimmedStatementText(const Piece& piece) {
  std::string_view text = StatementText(piece.Examined());
  while (!text.empty() && IsTextWhitespace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

struct BankTexts {
  std::set<std::pair<StatementCode, std::string>> by_code;
  std::set<std::string> all;
};

BankTexts ReadBankTexts(std::string_view bank_bytes) {
  BankTexts bank;
  TextPieces pieces(bank_bytes);
  Piece piece;
  LineClass line_class;
  while (pieces.NextContent(piece, line_class)) {
    StatementCode code = ParseStatementCode(piece.text);
    std::string text = TrimmedStatementText(piece);
    bank.all.insert(text);
    bank.by_code.emplace(code, std::move(text));
  }
  return bank;
}

}  // namespace

SheetOrigin CompareSheetWithBank(std::string_view sheet_bytes, std::string_view code_bytes,
                                 std::string_view bank_bytes) {
  const BankTexts bank = ReadBankTexts(bank_bytes);
  const auto* records = reinterpret_cast<const unsigned char*>(code_bytes.data());
  const auto record_count = code_bytes.size() / kCodeRecordSize;
  SheetOrigin origin;
  TextPieces sheet(sheet_bytes);
  Piece piece;
  LineClass line_class;
  while (origin.compared < kSheetStatementCount &&
         static_cast<std::size_t>(origin.compared) < record_count &&
         sheet.NextContent(piece, line_class)) {
    StatementCode code = DecodeCodeRecord(records + origin.compared * kCodeRecordSize);
    std::string text = TrimmedStatementText(piece);
    ++origin.compared;
    if (bank.by_code.contains({code, text})) {
      ++origin.matching;
    } else if (bank.all.contains(text)) {
      ++origin.misplaced;
    }
  }
  return origin;
}

bool SeemsFromAnotherQuestionnaire(const SheetOrigin& origin) {
  return 2 * origin.misplaced > origin.compared;
}

}  // namespace typetest
