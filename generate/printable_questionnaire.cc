#include "generate/printable_questionnaire.h"

#include <cstring>

#include "generate/decimal_text.h"
#include "model/cp1251.h"
#include "model/statement_code.h"

namespace typetest {
namespace {

constexpr auto kHeader = Cp1251(
    "Определение соционического типа по тесту Р. Мойстера\n\n"
    "(выберите из пары утверждений лишь одно - с которым наиболее согласны,\n"
    "и запишите его номер)\n\n\n");
constexpr auto kKeyTitle = Cp1251("\nКлюч к тесту\n\n");

// Gathers the key's many small parts into blocks, so that the writer is
// called once for a few thousand bytes rather than once for every number.
class KeyBlocks {
 public:
  explicit KeyBlocks(const std::function<void(std::string_view)>& write) : write_(write) {}
  ~KeyBlocks() { Flush(); }
  KeyBlocks(const KeyBlocks&) = delete;
  KeyBlocks& operator=(const KeyBlocks&) = delete;

  void Add(std::string_view part) {
    if (part.size() > kSize - used_) Flush();
    if (part.size() > kSize) {
      write_(part);
      return;
    }
    std::memcpy(block_ + used_, part.data(), part.size());
    used_ += part.size();
  }

  // ", " (or nothing, for the first item) and the item's number. The digits
  // and the separator go in as fixed-size copies, the room for which is
  // kept free: cheaper than copies of their exact length.
  void AddItem(bool first, std::size_t number) {
    if (kSize - used_ < kSeparator.size() + kLongestDecimal) Flush();
    if (!first) {
      std::memcpy(block_ + used_, kSeparator.data(), kSeparator.size());
      used_ += kSeparator.size();
    }
    char digits[2 * kLongestDecimal];
    const char* start = DecimalBefore(number, digits + kLongestDecimal);
    std::memcpy(block_ + used_, start, kLongestDecimal);
    used_ += static_cast<std::size_t>(digits + kLongestDecimal - start);
  }

 private:
  static constexpr std::size_t kSize = 4096;
  static constexpr std::string_view kSeparator = ", ";

  void Flush() {
    if (used_ > 0) write_({block_, used_});
    used_ = 0;
  }

  const std::function<void(std::string_view)>& write_;
  char block_[kSize];
  std::size_t used_ = 0;
};

// The items of one pole are found with memchr: a key line holds about one
// item in eight.
void WriteKeyLine(int pole, std::span<const std::int8_t> item_poles, KeyBlocks& key) {
  key.Add(PoleName(pole));
  key.Add(": ");
  const std::int8_t* const items = item_poles.data();
  bool first = true;
  for (std::size_t i = 0; i < item_poles.size(); ++i) {
    const void* found = std::memchr(items + i, pole, item_poles.size() - i);
    if (found == nullptr) break;
    i = static_cast<std::size_t>(static_cast<const std::int8_t*>(found) - items);
    key.AddItem(first, i + 1);
    first = false;
  }
}

}  // namespace

std::string_view PrintableHeader() { return kHeader; }

void AppendPrintableItemLine(std::string_view item_number, std::string_view statement_text,
                             std::string& line) {
  line += item_number;
  line += ". ";
  line += statement_text;
  line += '\n';
}

void WriteTestKey(std::span<const std::int8_t> item_poles,
                  const std::function<void(std::string_view)>& write) {
  KeyBlocks key(write);
  key.Add(kKeyTitle);
  for (int pole = 0; pole < kPoleCount; ++pole) {
    if (pole > 0) key.Add(pole % 2 == 1 ? "\n" : "\n\n");
    WriteKeyLine(pole, item_poles, key);
  }
}

}  // namespace typetest
