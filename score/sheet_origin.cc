/*
 * Decides whether an answer sheet belongs to its code file. The bank is read into (code, text)
 * pairs and into a set of all its texts. Each code record is turned into the bank's text for that
 * code, and the sheet's content lines are collected with their physical line numbers. The lines
 * are compared position by position to count matches and texts the bank holds under another code.
 * FindLineShift then looks at the first mismatch and tests whether the sheet from there on lines
 * up with the codes one place later (a deleted line) or one place earlier (a doubled line).
 */
#include "score/sheet_origin.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
  // A set of pairs keeps every text a code has. Lookup by code therefore goes through lower_bound.
  std::set<std::pair<StatementCode, std::string>> by_code;
  // These are all the bank's texts whatever their code; they tell a misplaced statement from an
  // edited one.
  std::set<std::string> all;
};

BankTexts ReadBankTexts(std::string_view bank_bytes) {
  BankTexts bank;
  TextPieces pieces(bank_bytes);
  Piece piece;
  LineClass line_class;
  while (pieces.NextContent(piece, line_class)) {
    // Every content piece of the bank counts as a statement, and its code is parsed from the
    // piece's own text.
    StatementCode code = ParseStatementCode(piece.text);
    std::string text = TrimmedStatementText(piece);
    bank.all.insert(text);
    bank.by_code.emplace(code, std::move(text));
  }
  return bank;
}

}  // namespace

namespace {

struct SheetStatement {
  std::string text;
  // This is TextPieces::line() for the statement, which is reported as shift_line.
  std::int64_t line;
};

// Statement k of the sheet stands where statement k + shift of the code file
// belongs, from `start` on, for most of a short stretch.
bool ShiftedFrom(const std::vector<SheetStatement>& sheet, const std::vector<std::string>& coded,
                 std::size_t start, int shift) {
  // At most 8 statements are checked, and more than half must fit: 5 of 8 gives 10 > 8 and passes,
  // 4 of 8 does not. Near the end of the codes fewer are checked, and a single check needs its one
  // fit.
  constexpr std::size_t kStretch = 8;
  std::size_t checked = 0;
  std::size_t fitting = 0;
  for (std::size_t k = start; k < sheet.size() && checked < kStretch; ++k) {
    const auto neighbour = static_cast<std::ptrdiff_t>(k) + shift;
    if (neighbour < 0 || static_cast<std::size_t>(neighbour) >= coded.size()) break;
    ++checked;
    if (sheet[k].text == coded[static_cast<std::size_t>(neighbour)]) ++fitting;
  }
  // When checked is 0, no neighbour code exists and no shift is claimed.
  return checked > 0 && 2 * fitting > checked;
}

void FindLineShift(const std::vector<SheetStatement>& sheet, const std::vector<std::string>& coded,
                   SheetOrigin* origin) {
  std::size_t first = 0;
  while (first < sheet.size() && first < coded.size() && sheet[first].text == coded[first]) {
    ++first;
  }
  // Every code matched in order, so no shift is reported, even when the sheet holds one statement
  // line more.
  if (first == coded.size()) return;
  if (first == sheet.size()) {
    // The last lines are gone.
    if (sheet.empty()) return;
    // The sheet ran out before the codes did, so the shift is put at the last statement line left.
    origin->line_shift = 1;
    origin->shift_line = sheet.back().line;
  } else if (ShiftedFrom(sheet, coded, first, 1)) {
    origin->line_shift = 1;
    origin->shift_line = sheet[first].line;
  } else if (first > 0 && ShiftedFrom(sheet, coded, first, -1)) {
    origin->line_shift = -1;
    origin->shift_line = sheet[first].line;
    return;
  } else {
    return;
  }
  // This is the bank's text for the code whose line is gone, or "" when the bank lacks that code.
  origin->missing_text = coded[first];
}

}  // namespace

SheetOrigin CompareSheetWithBank(std::string_view sheet_bytes, std::string_view code_bytes,
                                 std::string_view bank_bytes) {
  const BankTexts bank = ReadBankTexts(bank_bytes);
  const auto* records = reinterpret_cast<const unsigned char*>(code_bytes.data());
  // Integer division drops a partial trailing record, and records past kSheetStatementCount are
  // ignored.
  const auto record_count =
      std::min<std::size_t>(code_bytes.size() / kCodeRecordSize, kSheetStatementCount);
  SheetOrigin origin;
  origin.code_statements = static_cast<int>(record_count);
  // Each code's text, as the bank has it ("" for a code it lacks).
  std::vector<std::string> coded;
  for (std::size_t i = 0; i < record_count; ++i) {
    StatementCode code = DecodeCodeRecord(records + i * kCodeRecordSize);
    // "" sorts before every text, so lower_bound lands on the first pair of this code, if it has
    // one.
    auto found = bank.by_code.lower_bound({code, std::string()});
    coded.push_back(found != bank.by_code.end() && found->first == code ? found->second : "");
  }
  std::vector<SheetStatement> sheet;
  TextPieces pieces(sheet_bytes);
  Piece piece;
  LineClass line_class;
  // Reading stops at record_count + 1 statements. The extra one lets a doubled line show, for
  // example as 145 statement lines against 144 codes.
  while (sheet.size() <= record_count && pieces.NextContent(piece, line_class)) {
    sheet.push_back({TrimmedStatementText(piece), pieces.line()});
  }
  origin.sheet_statements = static_cast<int>(sheet.size());
  // Sheet lines beyond the codes are not compared.
  for (std::size_t i = 0; i < sheet.size() && i < record_count; ++i) {
    ++origin.compared;
    if (sheet[i].text == coded[i]) {
      ++origin.matching;
    } else if (bank.all.contains(sheet[i].text)) {
      ++origin.misplaced;
    }
  }
  FindLineShift(sheet, coded, &origin);
  return origin;
}

bool SeemsFromAnotherQuestionnaire(const SheetOrigin& origin) {
  // Strictly more than half: with 144 compared, 73 misplaced texts are needed.
  return 2 * origin.misplaced > origin.compared;
}

}  // namespace typetest
