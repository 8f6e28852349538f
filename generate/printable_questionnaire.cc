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

std::string KeyLine(int pole, std::span<const std::uint8_t> item_poles) {
  std::string line(PoleName(pole));
  line += ": ";
  const char* separator = "";
  for (std::size_t i = 0; i < item_poles.size(); ++i) {
    if (item_poles[i] != pole) continue;
    line += separator;
    line += std::to_string(i + 1);
    separator = ", ";
  }
  return line;
}

}  // namespace

std::string_view PrintableHeader() { return kHeader; }

std::string PrintableItemLine(std::int64_t item_number, std::string_view statement_text) {
  std::string line = std::to_string(item_number);
  line += ". ";
  line += statement_text;
  line += '\n';
  return line;
}

std::string TestKey(std::span<const std::uint8_t> item_poles) {
  std::string key(kKeyTitle.view());
  for (int pole = 0; pole < kPoleCount; ++pole) {
    if (pole > 0) key += pole % 2 == 1 ? "\n" : "\n\n";
    key += KeyLine(pole, item_poles);
  }
  return key;
}

}  // namespace typetest
