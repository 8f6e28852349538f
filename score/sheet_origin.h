// Whether an answer sheet belongs to its code file: the code file says which
// statement stands on each statement line of the sheet, and the statement
// bank says what that statement's text is. A sheet put back after a new
// questionnaire was created holds the bank's texts, but beside other codes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace typetest {

struct SheetOrigin {
  int compared = 0;   // statement lines of the sheet with a code beside them
  int matching = 0;   // their text is the bank's text of that code
  int misplaced = 0;  // the bank holds their text, but under another code
  // The rest hold a text the bank does not have: statements the user edited,
  // or a sheet made from another bank, about which nothing can be said.

  // A statement line deleted from the sheet (+1) or put in twice (-1): from
  // one statement line on, each text is the bank's text of its neighbour's
  // code. 0 when neither.
  int line_shift = 0;
  std::int64_t shift_line = 0;  // the sheet's physical line where the shift begins
  std::string missing_text;     // for +1: the text of the statement gone, Windows-1251
  int sheet_statements = 0;     // statement lines of the sheet, counted to one past the codes
  int code_statements = 0;      // codes in the code file, the questionnaire's first 144
};

// All three are a file's bytes as read: the Windows-1251 answer sheet, the
// code file and the statement bank. Texts are compared from their first
// letter to the end of the line, without trailing whitespace.
SheetOrigin CompareSheetWithBank(std::string_view sheet_bytes, std::string_view code_bytes,
                                 std::string_view bank_bytes);

// True when most statement lines stand beside a code whose text is another
// one of the bank's statements: the sheet and the code file come from
// different questionnaires. A few edited statements never make it true.
bool SeemsFromAnotherQuestionnaire(const SheetOrigin& origin);

}  // namespace typetest
