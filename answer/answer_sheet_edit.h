// Answering one pair of an answer sheet in its bytes, changing nothing but
// asterisks: the rejected statement loses the asterisk that marks it, and
// reopening a pair gives each unmarked statement an asterisk back. Header,
// comments, blank lines, statement texts and line ends stay byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace typetest {

enum class PairChoice {
  kFirst,   // keep the first statement, reject the second
  kSecond,  // keep the second statement, reject the first
  kReopen,  // keep both again, as the sheet was created
};

// The sheet's bytes with pair `pair` (from 0, as FindSheetPairs counts)
// set to `choice`. An asterisk is removed where it decides the line: its
// first character that is not whitespace. One is put back at the very start
// of the line: a line as created begins "* ", so removing and putting back
// gives the same bytes; a line the user indented gets its asterisk before
// the indentation, still marked.
//
// Nothing when the pair does not exist, or when the change would change how
// the reader reads any other line: a line of only an asterisk would become
// blank, "*;" a comment, and a line over 1000 characters would shift where
// its later pieces begin.
std::optional<std::string> ChoosePair(std::string_view sheet, int pair, PairChoice choice);

}  // namespace typetest
