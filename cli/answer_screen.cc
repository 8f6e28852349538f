#include "cli/answer_screen.h"

#include <algorithm>

#include "cli/block_bar.h"
#include "cli/word_wrap.h"
#include "model/cp1251.h"
#include "model/utf8.h"

namespace typetest {
namespace {

constexpr int kMostBarCells = 40;
constexpr int kLeastBarCells = 5;
constexpr std::string_view kBarGap = "   ";
constexpr std::string_view kChangedElsewhere =
    "kavopros.txt изменился в другом месте: последний ответ не записан. Вот опросник, каким он "
    "стал.";
constexpr std::string_view kKeys =
    "1 или 2 — выбрать,  Backspace — назад,  q — выйти (ответы сохранены)";
// For a screen too low to give the keys more than one line of 39 columns.
constexpr std::string_view kShortKeys = "1 или 2,  Backspace — назад,  q — выйти";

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

std::string ProgressLine(const PairOnScreen& pair, int width, bool bar) {
  std::string line = "Пара " + std::to_string(pair.number) + " из " + std::to_string(pair.count);
  int cells =
      std::min(kMostBarCells, width - DisplayColumns(line) - static_cast<int>(kBarGap.size()));
  if (bar && cells >= kLeastBarCells) {
    line += std::string(kBarGap) + BlockBar(pair.answered, pair.count, cells);
  }
  return line + "\n";
}

// Its double spaces part the three keys; only a narrow screen loses them.
std::string KeysLine(int width) {
  if (DisplayColumns(kKeys) <= width) return std::string(kKeys) + "\n";
  return WrapText(kKeys, width);
}

int LineCount(std::string_view text) { return static_cast<int>(std::ranges::count(text, '\n')); }

// The first `most` lines of `text`; when some go, the last one kept ends in
// an ellipsis to say so.
std::string FirstLines(const std::string& text, int most, int width) {
  if (LineCount(text) <= most) return text;
  std::size_t end = 0;
  for (int line = 0; line < most; ++line) end = text.find('\n', end) + 1;
  std::string kept = text.substr(0, end - 1);
  if (!kept.empty() && DisplayColumns(kept) >= width) {
    while (IsUtf8Continuation(kept.back())) kept.pop_back();
    kept.pop_back();
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
  }
  return kept + "…\n";
}

}  // namespace

std::string AnswerScreen(const PairOnScreen& pair, int width, int height, bool bar) {
  std::string progress = ProgressLine(pair, width, bar);
  if (pair.changed_elsewhere) progress += WrapText(std::string(kChangedElsewhere), width);
  if (pair.chosen != 0) {
    progress += WrapText("Выбрано " + std::to_string(pair.chosen) + " (*): Enter — оставить, " +
                             std::to_string(3 - pair.chosen) + " — изменить",
                         width);
  }
  std::string first = WrapText(Shown(pair.first), width, pair.chosen == 1 ? "1* " : "1  ", "   ");
  std::string second = WrapText(Shown(pair.second), width, pair.chosen == 2 ? "2* " : "2  ", "   ");
  std::string keys = KeysLine(width);
  if (height > 0) {
    // The cursor ends on a line of its own below the text; one line more
    // and the progress line would scroll away.
    int room = height - 1 - LineCount(progress) - 2 - LineCount(keys);
    if (room < 3 && LineCount(keys) > 1 && DisplayColumns(kShortKeys) <= width) {
      room += LineCount(keys) - 1;
      keys = std::string(kShortKeys) + "\n";
    }
    int first_lines = std::min(LineCount(first), std::max(1, room / 2));
    first = FirstLines(first, first_lines, width);
    second = FirstLines(second, std::max(1, room - first_lines), width);
  }
  return progress + "\n" + first + second + "\n" + keys;
}

}  // namespace typetest
