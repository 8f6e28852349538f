// The two files that carry a questionnaire from creation to determination:
// the answer sheet the user edits, and the code file that remembers which
// statement code stands behind each statement line of the sheet.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/file_names.h"
#include "model/statement_code.h"

namespace typetest {

inline constexpr int kSheetStatementCount = kStatementCount;
inline constexpr int kSheetPairCount = kSheetStatementCount / 2;
inline constexpr std::size_t kCodeRecordSize = 4;
inline constexpr std::size_t kCodeBlockSize = kSheetStatementCount * kCodeRecordSize;

// Three comment lines and the empty lines between them, as Windows-1251.
std::string_view AnswerSheetHeader();

// Appends "* ", the statement text and a line feed to `line`; every statement
// starts out marked.
void AppendAnswerSheetLine(std::string_view statement_text, std::string& line);

// One code file record, kCodeRecordSize bytes: a signed 32-bit
// little-endian integer. The generator appends them, the reader decodes them.
void AppendCodeRecord(StatementCode code, std::string& records);
// REQUIRES: `record` points at kCodeRecordSize readable bytes.
StatementCode DecodeCodeRecord(const unsigned char* record);

}  // namespace typetest
