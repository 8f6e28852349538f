#include "generate/printable_questionnaire.h"

#include "model/cp1251.h"
#include "model/statement_code.h"

namespace typetest {
namespace {

constexpr auto kHeader = Cp1251(
    "Определение соционического типа по тесту Р. Мойстера\n\n"
    "(выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
    "и запишите его номер)\n\n\n");
constexpr auto kKeyTitle = Cp1251("\nКлюч к тесту\n\n");

void WriteKeyLine(int pole, std::span<const std::uint8_t> item_poles,
                  const std::function<void(std::string_view)>& write) {
  write(PoleName(pole));
  write(": ");
  const char* separator = "";
  for (std::size_t i = 0; i < item_poles.size(); ++i) {
    if (item_poles[i] != pole) continue;
    write(separator);
    write(std::to_string(i + 1));
    separator = ", ";
  }
}

}  // namespace

std::string_view PrintableHeader() { return kHeader; }

void AppendPrintableItemLine(std::int64_t item_number, std::string_view statement_text,
                             std::string& line) {
  line += std::to_string(item_number);
  line += ". ";
  line += statement_text;
  line += '\n';
}

void WriteTestKey(std::span<const std::uint8_t> item_poles,
                  const std::function<void(std::string_view)>& write) {
  write(kKeyTitle);
  for (int pole = 0; pole < kPoleCount; ++pole) {
    if (pole > 0) write(pole % 2 == 1 ? "\n" : "\n\n");
    WriteKeyLine(pole, item_poles, write);
  }
}

}  // namespace typetest
