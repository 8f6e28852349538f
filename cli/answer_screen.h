// What the terminal shows while a pair waits for its answer:
//
//   Пара 12 из 72   ██████░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░
//
//   1  Я заранее составляю список покупок ...
//   2  Я решаю, что купить, уже в магазине ...
//
//   1 или 2 — выбрать,  Backspace — назад,  q — выйти (ответы сохранены)
//
// The progress line comes first and stays on screen: statements too long for
// the screen's height are cut short. The bar shows the share of pairs
// answered.
#pragma once

#include <string>

#include "answer/pair_on_screen.h"

namespace typetest {

// The screen's text in UTF-8, every line within `width` columns and, when
// `height` is not 0, fewer lines than `height` as long as each statement
// keeps one. `bar` false leaves the bar out, for a terminal whose encoding
// has no block characters.
std::string AnswerScreen(const PairOnScreen& pair, int width, int height = 0, bool bar = true);

// The smallest terminal the screen fits: the progress line and the start of
// both statements stay in view.
inline constexpr int kLeastColumns = 40;
inline constexpr int kLeastRows = 8;

}  // namespace typetest
