#include "cli/answer_screen.h"

#include <algorithm>

#include "cli/block_bar.h"
#include "cli/word_wrap.h"
#include "model/cp1251.h"

namespace typetest {
namespace {

constexpr int kMostBarCells = 40;
constexpr int kLeastBarCells = 5;
constexpr std::string_view kBarGap = "   ";
constexpr std::string_view kKeys =
    "1 или 2 — выбрать,  Backspace — назад,  q — выйти (ответы сохранены)";

// A sheet is the user's file: a control character in it (an escape above
// all) must not reach the terminal as a command. 0x98 is no character in
// Windows-1251 and would decode to a C1 control.
std::string Shown(std::string_view statement) {
  std::string text(statement);
  for (char& c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || byte == 0x98) c = ' ';
  }
  return Cp1251ToUtf8(text);
}

std::string ProgressLine(const PairOnScreen& pair, int width) {
  std::string line =
      "Пара " + std::to_string(pair.number) + " из " + std::to_string(pair.count);
  int cells = std::min(kMostBarCells,
                       width - DisplayColumns(line) - static_cast<int>(kBarGap.size()));
  if (cells >= kLeastBarCells) {
    line += std::string(kBarGap) + BlockBar(pair.answered, pair.count, cells);
  }
  return line + "\n";
}

// Its double spaces part the three keys; only a narrow screen loses them.
std::string KeysLine(int width) {
  if (DisplayColumns(kKeys) <= width) return std::string(kKeys) + "\n";
  return WrapText(kKeys, width);
}

}  // namespace

std::string AnswerScreen(const PairOnScreen& pair, int width) {
  return ProgressLine(pair, width) + "\n" +
         WrapText(Shown(pair.first), width, "1  ", "   ") +
         WrapText(Shown(pair.second), width, "2  ", "   ") + "\n" +
         KeysLine(width);
}

}  // namespace typetest
