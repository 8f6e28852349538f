// Reads back the filled-in answer sheet and its code file, checks that every
// pair keeps exactly one asterisk, and yields the codes of the kept
// statements. Writes nothing and shows nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "fs/file_system.h"
#include "model/answer_sheet_format.h"
#include "model/statement_code.h"

namespace typetest {

enum class SheetOutcome { kAnswersRead, kBadAnswerFiles, kSheetFilledWrongly };

enum class SheetFault { kNone, kBothMarked, kNeitherMarked, kEndsEarly };

// Where reading a wrongly filled sheet stopped, for the user who asks where.
struct SheetStop {
  SheetFault fault = SheetFault::kNone;
  // The physical line of the answer sheet, from 1, that stopped the reading;
  // for a sheet that ends early its last line, 0 when it has none. Pieces of
  // one long line share its number.
  std::int64_t line = 0;
  // The pair being read, from 1; for a sheet that ends early the first pair
  // it does not complete.
  int pair = 0;

  bool operator==(const SheetStop&) const = default;
};

struct SheetReading {
  SheetOutcome outcome = SheetOutcome::kBadAnswerFiles;
  // For kAnswersRead: the code of the marked line of every pair, in sheet
  // order.
  std::vector<StatementCode> marked_codes;
  SheetStop stop;  // for kSheetFilledWrongly
  Status status;   // for kBadAnswerFiles: which file could not be read, and why
};

// Reads kavopros.txt and kavopros.bin in `folder` (empty: the current one).
// The k-th content line of the sheet goes with the k-th code, and content
// lines 2j - 1 and 2j form pair j; the texts are never compared.
SheetReading ReadAnswerSheet(FileSystem& file_system, const std::filesystem::path& folder);

// The same on the sheet's and the code file's bytes; a failure names the
// code file by `codes_path`.
SheetReading ReadAnswerSheetBytes(std::string_view sheet, std::string_view codes,
                                  const std::filesystem::path& codes_path = kCodeFileName);

}  // namespace typetest
