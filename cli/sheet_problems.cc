/*
 * Composes the Russian text shown under a failed reading of kavopros.txt. WhereReadingStopped
 * picks one of three messages: an empty sheet, a sheet never filled in, or the stopping place with
 * its fault followed by the other unanswered pairs. WrongEncoding and StatementLineMissingOrExtra
 * name an encoding problem or a shifted statement line and end with the command to run again. Each
 * message ends with a line feed.
 */
#include "cli/sheet_problems.h"

#include "cli/shell_quoting.h"
#include "model/cp1251.h"
#include "model/russian_count.h"

namespace typetest {
namespace {

// More than this many other pairs are counted, not listed.
constexpr std::size_t kPairsListed = 5;

std::string Place(std::int64_t line, int pair) {
  return "kavopros.txt, строка " + std::to_string(line) + ", пара " + std::to_string(pair);
}

// kNone yields empty text; each other fault gets its remedy.
std::string Fault(SheetFault fault) {
  switch (fault) {
    case SheetFault::kBothMarked:
      return "звёздочка стоит перед обоими утверждениями пары — оставьте одну";
    case SheetFault::kNeitherMarked:
      return "звёздочки нет ни перед одним утверждением пары — поставьте её перед одним";
    case SheetFault::kEndsEarly:
      return "файл кончается, не дойдя до конца " + std::to_string(kSheetPairCount) +
             "-й пары, — не удалены ли строки с утверждениями?";
    case SheetFault::kNone:
      break;
  }
  return "";
}

// True only for exactly kSheetPairCount pairs with both statements marked in each, the state of a
// sheet not yet touched. A shorter list is never taken as unfilled, so it gets the located message
// instead.
bool IsUnfilled(const std::vector<SheetPair>& pairs) {
  if (pairs.size() != static_cast<std::size_t>(kSheetPairCount)) return false;
  for (const SheetPair& pair : pairs) {
    if (!pair.both_marked()) return false;
  }
  return true;
}

// "; ошибки есть и в других парах: 5 (строка 22), 17 (строка 58)"
std::string OtherWrongPairs(int stopped_at, const std::vector<SheetPair>& pairs) {
  std::vector<std::string> others;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    // Index k is pair k+1, so the pair the reading stopped at is matched by its number.
    int pair = static_cast<int>(k) + 1;
    // Skips answered pairs and the one already named; each listed pair is placed by the line of
    // its lines[1].
    if (pair == stopped_at || pairs[k].answered()) continue;
    others.push_back(std::to_string(pair) + " (строка " + std::to_string(pairs[k].lines[1].line) +
                     ")");
  }
  if (others.empty()) return "";
  // Six or more others are only counted through InPairs rather than listed, so the line stays
  // short.
  if (others.size() > kPairsListed) {
    return "; ошибки есть ещё " + InPairs(static_cast<int>(others.size()));
  }
  std::string list;
  // Joined with ", ", with no separator before the first.
  for (const std::string& other : others) list += (list.empty() ? "" : ", ") + other;
  return "; ошибки есть и в других парах: " + list;
}

}  // namespace

std::string WhereReadingStopped(const SheetStop& stop, const std::vector<SheetPair>& pairs) {
  if (stop.fault == SheetFault::kEndsEarly && stop.line == 0) {
    return "kavopros.txt пуст: в нём нет ни одной пары\n";
  }
  // Checked before the location, so a sheet still as created gets one hint for all pairs instead
  // of a fault at pair 1.
  if (IsUnfilled(pairs)) {
    return "kavopros.txt ещё не заполнен: во всех " + std::to_string(kSheetPairCount) +
           " парах звёздочки стоят перед обоими утверждениями — оставьте в каждой паре одну\n";
  }
  std::string where = Place(stop.line, stop.pair) + ": " + Fault(stop.fault);
  // Only a marking fault is followed by the other wrong pairs; an early end gets its location
  // alone.
  if (stop.fault != SheetFault::kEndsEarly) where += OtherWrongPairs(stop.pair, pairs);
  return where + "\n";
}

std::string WrongEncoding(SheetEncoding encoding, const std::string& command) {
  // NUL bytes get their own message, since resaving in another encoding cannot help: only a saved
  // copy can.
  if (encoding == SheetEncoding::kDamaged) {
    return "kavopros.txt повреждён: в нём нулевые байты, как бывает после сбоя питания или диска, "
           "и ответы из него не прочитать. Верните сохранённую копию kavopros.txt и повторите: " +
           command + "\n";
  }
  std::string saved_as;
  // kDamaged has already returned above; it and kWindows1251 share the UTF-8 text here so that
  // every enumerator is handled.
  switch (encoding) {
    case SheetEncoding::kUtf16:
      saved_as =
          "kavopros.txt сохранён в кодировке UTF-16 (в Блокноте — «Юникод»), а программа "
          "читает только Windows-1251";
      break;
    case SheetEncoding::kUtf8WithByteOrderMark:
      saved_as =
          "kavopros.txt сохранён в кодировке UTF-8 с меткой BOM в начале, а программа "
          "читает только Windows-1251: метка сдвигает все пары на строку";
      break;
    case SheetEncoding::kUtf8:
    case SheetEncoding::kWindows1251:
    case SheetEncoding::kDamaged:
      saved_as =
          "kavopros.txt сохранён в кодировке UTF-8, а программа читает только "
          "Windows-1251: утверждения на экране вышли бы нечитаемыми";
      break;
  }
  return saved_as +
         ". Сохраните файл в кодировке Windows-1251 (в Блокноте — «ANSI») и повторите: " + command +
         "\n";
}

std::string StatementLineMissingOrExtra(const SheetOrigin& origin, const std::string& command) {
  // The shared middle: the line near which the shift shows, and the statement counts in the sheet
  // and in kavopros.bin.
  const std::string where = " около строки " + std::to_string(origin.shift_line) +
                            ": в опроснике " + Statements(origin.sheet_statements) +
                            ", в kavopros.bin — " + std::to_string(origin.code_statements) + ". ";
  // A positive shift means a line is missing; its text, held as Windows-1251, is shown in UTF-8
  // with control characters escaped. Zero or a negative shift is read as a line too many.
  if (origin.line_shift > 0) {
    return "В kavopros.txt не хватает строки утверждения" + where + "Похоже, удалена строка «" +
           Printable(Cp1251ToUtf8(origin.missing_text)) +
           "». Верните её на это место (со звёздочкой в начале, если выбираете это утверждение) "
           "и повторите: " +
           command + "\n";
  }
  return "В kavopros.txt лишняя строка утверждения" + where +
         "Уберите повторившуюся строку и повторите: " + command + "\n";
}

}  // namespace typetest
