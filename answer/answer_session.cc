/*
 * Implements AnswerSession. Start loads the sheet while holding the folder, refuses a sheet in
 * another encoding or with a statement line shifted against the code file and bank, then places
 * the walk on the first pair to show. Sheet keeps the bytes last read or saved with their parsed
 * pairs, and Walk, holding a reference to that Sheet, picks the next pair from them. Apply turns
 * one event into a move, a saved answer or an end, storing the end in State for Result; without an
 * end, Result gives kAllAnswered or kLeft by whether a pair is still shown.
 */
#include "answer/answer_session.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "answer/answer_sheet_save.h"
#include "model/answer_sheet_format.h"
#include "model/answer_sheet_pairs.h"
#include "model/file_names.h"

namespace typetest {
namespace {

using Outcome = AnswerRun::Outcome;

// The sheet as last read or saved.
class Sheet {
 public:
  void Take(std::string bytes) {
    bytes_ = std::move(bytes);
    // Pairs are parsed again from bytes_ at every Take, so they always describe the bytes held.
    pairs_ = FindSheetPairs(bytes_);
  }

  // The first open pair from `from` on, then from the start; -1 for none.
  int NextOpen(int from) const {
    int count = PairCount();
    for (int step = 0; step < count; ++step) {
      // The scan wraps: with 5 pairs and from 3 it checks 3, 4, 0, 1, 2; from equal to the count
      // wraps to 0. With no pairs the loop does not run and -1 is returned.
      int pair = (from + step) % count;
      if (!pairs_[pair].answered()) return pair;
    }
    return -1;
  }

  PairOnScreen OnScreen(int pair, bool changed_elsewhere) const {
    const SheetPair& shown = pairs_[pair];
    // Number is from 1; chosen is 1 when the answered pair's first statement keeps its mark, 2
    // otherwise, and 0 while the pair is open.
    return {pair + 1,
            PairCount(),
            CountAnswered(pairs_),
            StatementText(bytes_, shown.lines[0]),
            StatementText(bytes_, shown.lines[1]),
            shown.answered() ? (shown.lines[0].marked ? 1 : 2) : 0,
            changed_elsewhere};
  }

  bool Answered(int pair) const { return pairs_[pair].answered(); }
  int PairCount() const { return static_cast<int>(pairs_.size()); }

  // Requires a pair within the sheet, since SeePair's result is dereferenced as it comes.
  PairSeen Seen(int pair) const { return *SeePair(bytes_, pair); }

  AnswerRun Run(Outcome outcome, int bad_line = 0, Status status = {}) const {
    AnswerRun run;
    run.outcome = outcome;
    // Answered and pair counts come from the sheet as last read or saved, not from the disk at the
    // time of the call.
    run.answered = CountAnswered(pairs_);
    run.pairs = PairCount();
    run.bad_line = bad_line;
    run.status = std::move(status);
    return run;
  }

 private:
  std::string bytes_;
  std::vector<SheetPair> pairs_;
};

// The code file and the bank, when both are there, show a statement line
// deleted or put in twice, which would pair halves of two pairs.
SheetOrigin CompareWithCodes(FileSystem& file_system, const std::filesystem::path& folder,
                             std::string_view sheet) {
  std::unique_ptr<ReadableFile> codes;
  std::unique_ptr<ReadableFile> bank;
  // The checks short-circuit, so codes is read only after it opened; a missing code file, one
  // shorter than a code block, or a missing bank skips the comparison.
  if (!file_system.OpenForReading(folder / kCodeFileName, &codes).ok() ||
      codes->bytes().size() < kCodeBlockSize ||
      !file_system.OpenForReading(folder / kStatementSourceName, &bank).ok()) {
    return {};
  }
  return CompareSheetWithBank(sheet, codes->bytes(), bank->bytes());
}

// Only kFirst and kSecond become a choice; any other kind reaching here yields none.
std::optional<PairChoice> ChoiceOf(AnswerEvent::Kind kind) {
  if (kind == AnswerEvent::Kind::kFirst) return PairChoice::kFirst;
  if (kind == AnswerEvent::Kind::kSecond) return PairChoice::kSecond;
  return std::nullopt;
}

// Where the walk goes once pair `shown` is done with.
class Walk {
 public:
  Walk(const Sheet& sheet, AnswerWalk walk)
      : sheet_(sheet), every_(walk == AnswerWalk::kEveryPair) {}

  // kEveryPair starts at index 0 unless the sheet has no pairs; otherwise the first open pair, or
  // -1 when none is open.
  int First() {
    if (every_ && sheet_.PairCount() > 0) return 0;
    return sheet_.NextOpen(0);
  }
  int After(int shown) {
    // Once past the last pair, every_ stays false and only open pairs are visited, wrapping round:
    // with 3 pairs, After(2) scans 0, 1, 2.
    if (every_ && shown + 1 < sheet_.PairCount()) return shown + 1;
    every_ = false;
    return sheet_.NextOpen(shown + 1);
  }
  // The sheet changed elsewhere: it is shown afresh.
  int Afresh() {
    // The every-pair walk is dropped, so the changed sheet is walked by its open pairs only.
    every_ = false;
    return sheet_.NextOpen(0);
  }

 private:
  const Sheet& sheet_;
  bool every_;
};

}  // namespace

// shown is the pair index, -1 when no pair awaits; ended, once set, makes HasPair false and is
// what Result returns.
struct AnswerSession::State {
  Sheet sheet;
  std::optional<Walk> walk;
  int shown = -1;
  bool changed_elsewhere = false;
  std::optional<AnswerRun> ended;
};

AnswerSession::AnswerSession(FileSystem& file_system, std::filesystem::path folder, AnswerWalk walk)
    : file_system_(file_system),
      folder_(std::move(folder)),
      walk_kind_(walk),
      state_(std::make_unique<State>()) {}

AnswerSession::~AnswerSession() = default;

bool AnswerSession::Start() {
  std::string bytes;
  Status loaded = LoadAnswerSheet(file_system_, folder_, &bytes);
  if (!loaded.ok()) {
    AnswerRun run;
    // kBusy means another run holds the folder and is reported as kNotSaved; every other load
    // failure as kBadSheet.
    run.outcome = loaded.error() == FileError::kBusy ? Outcome::kNotSaved : Outcome::kBadSheet;
    run.status = loaded;
    state_->ended = run;
    return false;
  }
  // A byte-order mark or UTF-16 would pair halves of two pairs and save
  // answers a line off; UTF-8 would show its statements garbled.
  SheetEncoding encoding = DetectSheetEncoding(SheetHead(bytes));
  if (encoding != SheetEncoding::kWindows1251) {
    AnswerRun run;
    run.outcome = Outcome::kWrongEncoding;
    run.encoding = encoding;
    state_->ended = run;
    return false;
  }
  // A nonzero line_shift ends the session before anything is shown.
  SheetOrigin origin = CompareWithCodes(file_system_, folder_, bytes);
  if (origin.line_shift != 0) {
    AnswerRun run;
    run.outcome = Outcome::kStatementLineMissingOrExtra;
    run.origin = std::move(origin);
    state_->ended = run;
    return false;
  }
  state_->sheet.Take(std::move(bytes));
  // The walk is built only after the sheet is taken, and refers to state_->sheet, which lives as
  // long as State.
  state_->walk.emplace(state_->sheet, walk_kind_);
  state_->shown = state_->walk->First();
  return true;
}

// Either an end was stored or the walk found no pair to show.
bool AnswerSession::HasPair() const { return !state_->ended && state_->shown >= 0; }

PairOnScreen AnswerSession::Shown() const {
  return state_->sheet.OnScreen(state_->shown, state_->changed_elsewhere);
}

bool AnswerSession::Apply(const AnswerEvent& event, bool stop_when_sheet_changes) {
  State& s = *state_;
  // The changed-elsewhere notice lasts for one Shown: the next event clears it.
  s.changed_elsewhere = false;
  auto end = [&s](AnswerRun run) {
    s.ended = std::move(run);
    return false;
  };
  switch (event.kind) {
    case AnswerEvent::Kind::kLeave:
      return end(s.sheet.Run(Outcome::kLeft));
    case AnswerEvent::Kind::kBadLine:
      return end(s.sheet.Run(Outcome::kBadLine, event.line));
    case AnswerEvent::Kind::kInputError:
      return end(s.sheet.Run(Outcome::kInputError));
    case AnswerEvent::Kind::kBack:
      // Back clamps at index 0 and leaves the walk mode unchanged, so Back on the first pair shows
      // it again.
      s.shown = std::max(0, s.shown - 1);
      return true;
    case AnswerEvent::Kind::kKeep:
      // Keep on an open pair leaves it shown, still awaiting an answer.
      if (s.sheet.Answered(s.shown)) s.shown = s.walk->After(s.shown);
      return true;
    default:
      break;
  }
  std::optional<PairChoice> choice = ChoiceOf(event.kind);
  // An event with no choice, such as kRedraw, keeps the same pair shown.
  if (!choice) return true;
  // The pair as held is passed, so SaveAnswer can compare it with the disk and refuse when they
  // differ.
  SavedAnswer saved = SaveAnswer(file_system_, folder_, s.shown, s.sheet.Seen(s.shown), *choice);
  if (saved.outcome == SaveOutcome::kBadSheet) {
    return end(s.sheet.Run(Outcome::kBadSheet, 0, saved.status));
  }
  if (saved.outcome == SaveOutcome::kNotSaved) {
    return end(s.sheet.Run(Outcome::kNotSaved, 0, saved.status));
  }
  // Both a saved answer and a changed sheet carry the bytes that are now on disk, so the session
  // continues from those.
  s.sheet.Take(std::move(saved.sheet));
  if (saved.outcome == SaveOutcome::kSheetChanged) {
    if (stop_when_sheet_changes) return end(s.sheet.Run(Outcome::kSheetChanged, event.line));
    s.changed_elsewhere = true;
    // The walk restarts from the first open pair of the sheet just read.
    s.shown = s.walk->Afresh();
    return true;
  }
  // A saved answer moves on like Keep on an answered pair.
  s.shown = s.walk->After(s.shown);
  return true;
}

AnswerRun AnswerSession::Result() const {
  if (state_->ended) return *state_->ended;
  // No stored end: -1 means no pair is open, otherwise the user can still answer.
  return state_->sheet.Run(state_->shown < 0 ? Outcome::kAllAnswered : Outcome::kLeft);
}

}  // namespace typetest
