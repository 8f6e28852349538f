/*
 * Rounds part/whole of cells to the nearest cell, halves up, using integer arithmetic, and clamps
 * the count to 0..cells.
 */
#include "cli/block_bar.h"

#include <algorithm>

namespace typetest {

std::string BlockBar(int part, int whole, int cells) {
  int filled = whole > 0 ? (2 * part * cells + whole) / (2 * whole) : 0;
  filled = std::clamp(filled, 0, cells);
  std::string bar;
  for (int cell = 0; cell < cells; ++cell) bar += cell < filled ? "█" : "░";
  return bar;
}

}  // namespace typetest
