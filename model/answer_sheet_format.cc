/*
 * Gives the answer sheet's Windows-1251 header and its "* " statement lines, and encodes and
 * decodes the four-byte code file records.
 */
#include "model/answer_sheet_format.h"

#include <cstdint>

#include "model/cp1251.h"

namespace typetest {
namespace {

constexpr auto kHeader = Cp1251(
    ";Определение соционического типа по тесту Р. Мойстера\n\n"
    ";выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
    ";оставив знак '*' лишь возле верных утверждений, и убрав его перед ложными\n\n\n");

}  // namespace

std::string_view AnswerSheetHeader() { return kHeader; }

void AppendAnswerSheetLine(std::string_view statement_text, std::string& line) {
  line += "* ";
  line += statement_text;
  line += '\n';
}

// Least significant byte first: code 73 becomes 0x49, 0, 0, 0. A negative code goes out as its
// two's-complement bits through the uint32 cast.
void AppendCodeRecord(StatementCode code, std::string& records) {
  auto bits = static_cast<std::uint32_t>(code);
  for (std::size_t i = 0; i < kCodeRecordSize; ++i) {
    records += static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
}

StatementCode DecodeCodeRecord(const unsigned char* record) {
  std::uint32_t bits = 0;
  // Byte 3 is shifted in first and byte 0 last, so byte 0 ends as the lowest eight bits, undoing
  // AppendCodeRecord.
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | record[i];
  return static_cast<StatementCode>(bits);
}

}  // namespace typetest
