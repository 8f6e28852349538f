// Writes a statement source of N pairs in the shipped bank's format: codes
// 1..144 over and over, one pair per dichotomy block, a blank line between
// pairs, CR LF line ends.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/cp1251.h"

namespace {

constexpr auto kStatement =
    typetest::Cp1251(". Я собираюсь заранее и поступаю по плану, утверждение номер ");

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_source PAIRS FILE\n");
    return 2;
  }
  long long pairs = std::atoll(argv[1]);
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) return 1;
  std::string text = "; benchmark source\r\n\r\n";
  for (long long pair = 0; pair < pairs; ++pair) {
    int code = static_cast<int>(pair % 72) * 2 + 1;
    for (int statement = 0; statement < 2; ++statement) {
      text += std::to_string(code + statement);
      text += kStatement;
      text += std::to_string(2 * pair + statement + 1);
      text += ".\r\n";
    }
    text += "\r\n";
    if (text.size() > (1 << 16)) {
      std::fwrite(text.data(), 1, text.size(), out);
      text.clear();
    }
  }
  std::fwrite(text.data(), 1, text.size(), out);
  return std::fclose(out) == 0 ? 0 : 1;
}
