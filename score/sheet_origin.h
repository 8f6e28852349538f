// Whether an answer sheet belongs to its code file: the code file says which
// statement stands on each statement line of the sheet, and the statement
// bank says what that statement's text is. A sheet put back after a new
// questionnaire was created holds the bank's texts, but beside other codes.
#pragma once

#include <string_view>

namespace typetest {

struct SheetOrigin {
  int compared = 0;   // statement lines of the sheet with a code beside them
  int matching = 0;   // their text is the bank's text of that code
  int misplaced = 0;  // the bank holds their text, but under another code
  // The rest hold a text the bank does not have: statements the user edited,
  // or a sheet made from another bank, about which nothing can be said.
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
