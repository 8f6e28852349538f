// One answering session on the answer sheet of a folder, a step at a time:
// the pair to show, then one event for it. A front end that waits for its
// own events (a window) drives it as well as one that pulls them (a
// terminal, a script; answer_flow.h). Every answer is saved before the next
// pair is shown (answer_sheet_save.h), so leaving at any moment loses
// nothing.
#pragma once

#include <filesystem>
#include <memory>

#include "answer/pair_on_screen.h"
#include "fs/file_system.h"
#include "model/sheet_encoding.h"
#include "score/sheet_origin.h"

namespace typetest {

struct AnswerEvent {
  enum class Kind {
    kFirst,       // keep statement 1
    kSecond,      // keep statement 2
    kBack,        // go back one pair, showing the choice made there
    kKeep,        // leave the answered pair shown as it is and go on
    kLeave,       // stop here; also the end of a script
    kBadLine,     // a script line that is no answer
    kInputError,  // the script could not be read
    kRedraw,      // show the pair again, as the screen changed
  };
  Kind kind = Kind::kLeave;
  int line = 0;  // of a script: the line's number, from 1
};

struct AnswerRun {
  enum class Outcome {
    kAllAnswered,  // no pair is left open: the sheet is ready for determine
    kLeft,
    kBadLine,
    kBadSheet,       // no sheet, an unreadable one, or it lost the pair being answered
    kNotSaved,       // an answer could not be saved; the sheet on disk is the one before it
    kSheetChanged,   // a script's answer met a sheet changed elsewhere, and was not saved
    kInputError,     // the script could not be read
    kWrongEncoding,  // the sheet is not Windows-1251: see `encoding`
    // A statement line deleted or put in twice: see `origin`. Nothing shown.
    kStatementLineMissingOrExtra,
  };
  Outcome outcome = Outcome::kBadSheet;
  int answered = 0;  // pairs answered in the sheet on disk
  int pairs = 0;     // pairs in it
  int bad_line = 0;  // for kBadLine and kSheetChanged: the script's line
  SheetEncoding encoding = SheetEncoding::kWindows1251;
  SheetOrigin origin;
  // For kBadSheet and kNotSaved: what failed with which file, when a file
  // operation did (kBusy: another run holds the folder).
  Status status = {};
};

enum class AnswerWalk {
  kOpenPairs,  // only the pairs still open
  kEveryPair,  // every pair from the first, to see or change each answer
};

// Starts at the first open pair (kEveryPair: at the first pair). After an
// answer, or Keep on an answered pair, it goes on to the next open pair
// after it, then from the start (kEveryPair: to the next pair, and past the
// last to whatever is still open). Back goes to the pair before the one
// shown, changing nothing: an answered pair shows its choice, and a new
// answer there replaces it. An answer is saved only into the pair as it was
// shown; when the sheet changed elsewhere meanwhile, nothing is written and
// the sheet is shown afresh from its first open pair (Shown() says so), or
// the session ends when asked to stop there.
class AnswerSession {
 public:
  AnswerSession(FileSystem& file_system, std::filesystem::path folder,
                AnswerWalk walk = AnswerWalk::kOpenPairs);
  ~AnswerSession();
  AnswerSession(const AnswerSession&) = delete;
  AnswerSession& operator=(const AnswerSession&) = delete;

  // Reads the sheet. False when answering cannot begin; Result() says why.
  bool Start();
  // A pair awaits an answer. None when every pair is answered, or the
  // session has ended.
  bool HasPair() const;
  // REQUIRES: HasPair().
  PairOnScreen Shown() const;
  // The event for the pair shown. False when it ended the session.
  bool Apply(const AnswerEvent& event, bool stop_when_sheet_changes = false);
  // How the session ended, or where it stands: kAllAnswered when no pair is
  // left open, kLeft while one is.
  AnswerRun Result() const;

 private:
  struct State;

  FileSystem& file_system_;
  std::filesystem::path folder_;
  AnswerWalk walk_kind_;
  std::unique_ptr<State> state_;
};

}  // namespace typetest
