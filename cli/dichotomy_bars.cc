/*
 * Lays out one line per dichotomy: pole names decoded from CP1251, the two percentages, and a
 * block bar whose length fits the screen. A first pass measures the widest pole names and
 * percentage, and a second pads every line to those widths so that the bars line up.
 */
#include "cli/dichotomy_bars.h"

#include <algorithm>
#include <array>

#include "cli/block_bar.h"
#include "cli/word_wrap.h"
#include "model/cp1251.h"

namespace typetest {
namespace {

// The longest a bar gets, however wide the screen.
constexpr int kBarCells = 21;
// The shortest a bar gets; on a narrow screen the lines are allowed to wrap rather than losing the
// bar.
constexpr int kLeastBarCells = 5;

std::string Padded(const std::string& text, int width) {
  return std::string(std::max(0, width - DisplayColumns(text)), ' ') + text;
}

struct BarLine {
  std::string first_pole;
  std::string second_pole;
  int first_percentage;
};

}  // namespace

std::string DichotomyBars(const FirstPoleCounts& counts, int columns) {
  std::array<BarLine, kDichotomyCount> lines;
  int first_width = 0;
  int second_width = 0;
  int percent_width = 0;
  for (int dichotomy = 0; dichotomy < kDichotomyCount; ++dichotomy) {
    BarLine& line = lines[dichotomy];
    line.first_pole = Cp1251ToUtf8(PoleName(2 * dichotomy));
    line.second_pole = Cp1251ToUtf8(PoleName(2 * dichotomy + 1));
    line.first_percentage = FirstPolePercentage(counts[dichotomy]);
    first_width = std::max(first_width, DisplayColumns(line.first_pole));
    second_width = std::max(second_width, DisplayColumns(line.second_pole));
    // The width of the text "67%": its digits plus one for the sign.
    percent_width = std::max<int>(percent_width, std::to_string(line.first_percentage).size() + 1);
  }
  // name, space, percentage, space, bar, space, percentage, space, name
  int fixed = first_width + percent_width + 4 + 4 + second_width;
  // With 79 columns, poles 14 and 16 wide and percentages 4 wide, fixed is 42 and 37 is clamped to
  // 21 cells. With 40 columns the difference is negative and the bar takes 5 cells.
  int cells = std::clamp(columns - fixed, kLeastBarCells, kBarCells);
  std::string text;
  for (const BarLine& line : lines) {
    // Derived from the first share so that the two percentages always add up to 100.
    int second_percentage = 100 - line.first_percentage;
    text += Padded(line.first_pole, first_width) + " " +
            Padded(std::to_string(line.first_percentage) + "%", percent_width) + " " +
            BlockBar(line.first_percentage, 100, cells) + " " + std::to_string(second_percentage) +
            "% " + line.second_pole + "\n";
  }
  return text;
}

std::string DichotomyBarsForTerminal(const DetermineTypeReport& report, Console& console) {
  if (!report.scored() || !console.OutIsTerminal()) return "";
  // One column is left free, so that a line filling the screen does not wrap at the last column.
  return "\n" + DichotomyBars(report.counts, console.Columns() - 1);
}

}  // namespace typetest
