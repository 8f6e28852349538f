// How far the user has got with an answer sheet, from its bytes: for each of
// its pairs, whether exactly one statement keeps its asterisk. Pairs are
// taken by position, content lines 2j - 1 and 2j, as the sheet reader does.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace typetest {

enum class PairAnswer { kAnswered, kBothMarked, kNeitherMarked };

struct PairOnSheet {
  PairAnswer answer;
  std::int64_t line;  // the physical line of its second statement, from 1
};

struct SheetAnswers {
  // The complete pairs of the sheet, at most 72, in sheet order.
  std::vector<PairOnSheet> pairs;

  int answered() const;
};

// Reads the sheet's bytes as they are: a byte-order mark is not skipped here.
SheetAnswers ReadSheetAnswers(std::string_view sheet_bytes);

}  // namespace typetest
