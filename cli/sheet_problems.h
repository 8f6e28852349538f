// The line the command line adds under "Ошибка: неверно заполнен опросник":
// where the reading stopped and what to do there, or, for a sheet an editor
// saved in another encoding, that the encoding is the problem.
#pragma once

#include <string>
#include <vector>

#include "model/answer_sheet_pairs.h"
#include "model/sheet_encoding.h"
#include "score/answer_sheet_reader.h"
#include "score/sheet_origin.h"

namespace typetest {

// The pair the reading stopped at, and the other wrongly filled pairs among
// `pairs` (the same sheet's), so that all can be put right at once. Ends
// with LF.
std::string WhereReadingStopped(const SheetStop& stop, const std::vector<SheetPair>& pairs);

// For a sheet in UTF-8 (with a byte-order mark or without) or in UTF-16:
// which it is and how to save it right; for one with NUL bytes, that it is
// damaged. Then `command` to run again. Ends with LF.
std::string WrongEncoding(SheetEncoding encoding, const std::string& command);

// A statement line deleted from the sheet or put in twice: where, and how
// to mend it without losing an answer; `command` is the one to run after.
std::string StatementLineMissingOrExtra(const SheetOrigin& origin, const std::string& command);

}  // namespace typetest
