// One pair of the answer sheet as the user is shown it while it waits for an
// answer, whatever shows it.
#pragma once

#include <string_view>

namespace typetest {

struct PairOnScreen {
  int number = 0;    // from 1
  int count = 0;     // pairs in the sheet
  int answered = 0;  // of them
  // The statements as the sheet holds them: Windows-1251.
  std::string_view first;
  std::string_view second;
  // For an answered pair, the statement it keeps: 1 or 2; 0 when open.
  int chosen = 0;
  // The sheet changed elsewhere since the last pair was shown: that answer
  // was not saved, and this is the sheet as it now stands.
  bool changed_elsewhere = false;
};

}  // namespace typetest
