#include "answer/answer_flow.h"

#include <optional>
#include <string>
#include <vector>

#include "answer/answer_sheet_save.h"
#include "model/answer_sheet_pairs.h"

namespace typetest {
namespace {

using Outcome = AnswerRun::Outcome;

// The sheet as last read or saved.
class Sheet {
 public:
  void Take(std::string bytes) {
    bytes_ = std::move(bytes);
    pairs_ = FindSheetPairs(bytes_);
  }

  // The first open pair from `from` on, then from the start; -1 for none.
  int NextOpen(int from) const {
    int count = PairCount();
    for (int step = 0; step < count; ++step) {
      int pair = (from + step) % count;
      if (!pairs_[pair].answered()) return pair;
    }
    return -1;
  }

  PairOnScreen OnScreen(int pair, bool changed_elsewhere) const {
    return {pair + 1,
            PairCount(),
            CountAnswered(pairs_),
            StatementText(bytes_, pairs_[pair].lines[0]),
            StatementText(bytes_, pairs_[pair].lines[1]),
            changed_elsewhere};
  }

  PairSeen Seen(int pair) const { return *SeePair(bytes_, pair); }

  AnswerRun Run(Outcome outcome, int bad_line = 0, Status status = {}) const {
    AnswerRun run{outcome, CountAnswered(pairs_), PairCount(), bad_line};
    run.status = std::move(status);
    return run;
  }

 private:
  int PairCount() const { return static_cast<int>(pairs_.size()); }

  std::string bytes_;
  std::vector<SheetPair> pairs_;
};

// What an answer asks of the sheet while pair `shown` is on screen.
struct Change {
  int pair;
  PairChoice choice;
};

// Nothing for Back on the first pair: there is no pair before it.
std::optional<Change> ChangeFor(AnswerEvent::Kind kind, int shown) {
  switch (kind) {
    case AnswerEvent::Kind::kFirst:
      return Change{shown, PairChoice::kFirst};
    case AnswerEvent::Kind::kSecond:
      return Change{shown, PairChoice::kSecond};
    case AnswerEvent::Kind::kBack:
      if (shown == 0) return std::nullopt;
      return Change{shown - 1, PairChoice::kReopen};
    default:
      return std::nullopt;
  }
}

}  // namespace

AnswerRun AnswerPairs(FileSystem& file_system, const std::filesystem::path& folder,
                      AnswerSource& source, AnswerView& view) {
  Sheet sheet;
  std::string bytes;
  Status loaded = LoadAnswerSheet(file_system, folder, &bytes);
  if (!loaded.ok()) {
    AnswerRun run;
    run.outcome = loaded.error() == FileError::kBusy ? Outcome::kNotSaved : Outcome::kBadSheet;
    run.status = loaded;
    return run;
  }
  // A byte-order mark or UTF-16 would pair halves of two pairs and save
  // answers a line off; UTF-8 would show its statements garbled.
  SheetEncoding encoding = DetectSheetEncoding(bytes);
  if (encoding != SheetEncoding::kWindows1251) {
    AnswerRun run;
    run.outcome = Outcome::kWrongEncoding;
    run.encoding = encoding;
    return run;
  }
  sheet.Take(std::move(bytes));
  bool changed_elsewhere = false;
  for (int shown = sheet.NextOpen(0); shown >= 0;) {
    view.ShowPair(sheet.OnScreen(shown, changed_elsewhere));
    changed_elsewhere = false;
    AnswerEvent event = source.Next();
    if (event.kind == AnswerEvent::Kind::kLeave) return sheet.Run(Outcome::kLeft);
    if (event.kind == AnswerEvent::Kind::kBadLine) return sheet.Run(Outcome::kBadLine, event.line);
    if (event.kind == AnswerEvent::Kind::kInputError) return sheet.Run(Outcome::kInputError);
    std::optional<Change> change = ChangeFor(event.kind, shown);
    if (!change) continue;
    SavedAnswer saved =
        SaveAnswer(file_system, folder, change->pair, sheet.Seen(change->pair), change->choice);
    if (saved.outcome == SaveOutcome::kBadSheet) {
      return sheet.Run(Outcome::kBadSheet, 0, saved.status);
    }
    if (saved.outcome == SaveOutcome::kNotSaved) {
      return sheet.Run(Outcome::kNotSaved, 0, saved.status);
    }
    sheet.Take(std::move(saved.sheet));
    if (saved.outcome == SaveOutcome::kSheetChanged) {
      if (source.StopsWhenSheetChanges()) return sheet.Run(Outcome::kSheetChanged, event.line);
      changed_elsewhere = true;
      shown = sheet.NextOpen(0);
      continue;
    }
    bool reopened = change->choice == PairChoice::kReopen;
    shown = reopened ? change->pair : sheet.NextOpen(change->pair + 1);
  }
  return sheet.Run(Outcome::kAllAnswered);
}

}  // namespace typetest
