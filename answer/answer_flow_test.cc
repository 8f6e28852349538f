/*
 * Tests AnswerPairs end to end on an in-memory file system. A scripted source feeds events, and a
 * recording view captures each shown pair together with the sheet bytes on disk at that moment.
 * Sheet builds small sheets from one number per pair, and RunFlow wires source, view and session
 * together, returning the run with what was shown. The cases cover Back and Keep, skipping
 * answered pairs, the every-pair walk, a fully answered or missing sheet, a read-only sheet, and a
 * sheet changed under the run.
 */
#include "answer/answer_flow.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "answer/answer_sheet_edit.h"
#include "testing/memory_file_system.h"

namespace typetest {
namespace {

using Kind = AnswerEvent::Kind;
using Outcome = AnswerRun::Outcome;

constexpr char kSheetPath[] = "work/kavopros.txt";

class ScriptedAnswers : public AnswerSource {
 public:
  explicit ScriptedAnswers(std::vector<Kind> script) : script_(std::move(script)) {}
  AnswerEvent Next() override {
    // Past the end of the script the source answers kLeave, as a script's end does, so a run never
    // reads beyond script_.
    if (next_ == script_.size()) return {Kind::kLeave};
    return {script_[next_++]};
  }

 private:
  std::vector<Kind> script_;
  std::size_t next_ = 0;
};

// What was on screen, and what the sheet on disk held, before each answer.
struct Shown {
  int number;
  int answered;
  std::string first;
  std::string sheet;
  int chosen = 0;
  bool operator==(const Shown&) const = default;
};

class RecordingView : public AnswerView {
 public:
  explicit RecordingView(const MemoryFileSystem& fs) : fs_(fs) {}
  void ShowPair(const PairOnScreen& pair) override {
    // The sheet is read from disk as the pair is shown, so each record tells whether the previous
    // answer was already saved.
    shown.push_back({pair.number, pair.answered, std::string(pair.first),
                     fs_.FileBytes(kSheetPath).value_or(""), pair.chosen});
    // Every pair shown must report the total that RunFlow set.
    EXPECT_EQ(pair.count, count);
  }
  std::vector<Shown> shown;
  int count = 0;

 private:
  const MemoryFileSystem& fs_;
};

// `count` pairs "* sN" / "* sN'", answered as `answered` says: 0 open, 1 or 2
// the statement kept.
std::string Sheet(const std::vector<int>& answered) {
  std::string sheet = ";\r\n";
  for (std::size_t pair = 0; pair < answered.size(); ++pair) {
    std::string n = std::to_string(pair + 1);
    // Value 2 drops the first line's asterisk and 1 drops the second's; for example Sheet({1}) is
    // ";\r\n* s1\r\n s1'\r\n\r\n", which keeps statement 1.
    sheet += (answered[pair] == 2 ? " s" : "* s") + n + "\r\n";
    sheet += (answered[pair] == 1 ? " s" : "* s") + n + "'\r\n\r\n";
  }
  return sheet;
}

struct Flow {
  AnswerRun run;
  std::vector<Shown> shown;
};

Flow RunFlow(MemoryFileSystem& fs, int count, std::vector<Kind> script,
             AnswerWalk walk = AnswerWalk::kOpenPairs) {
  ScriptedAnswers answers(std::move(script));
  RecordingView view(fs);
  view.count = count;
  // The folder "work" is the directory of kSheetPath.
  AnswerRun run = AnswerPairs(fs, "work", answers, view, walk);
  return {run, view.shown};
}

// Back shows the choice made and changes nothing; a new answer there
// replaces it, and Keep goes on with it as it is.
TEST(AnswerFlowTest, BackAndForthOnOnePair) {
  const std::string open = Sheet({0, 0, 0});
  const std::string first = Sheet({1, 0, 0});
  const std::string second = Sheet({2, 0, 0});
  MemoryFileSystem fs;
  fs.AddFile(kSheetPath, open);

  Flow flow = RunFlow(
      fs, 3, {Kind::kBack, Kind::kFirst, Kind::kBack, Kind::kSecond, Kind::kBack, Kind::kKeep});

  EXPECT_EQ(flow.run.outcome, Outcome::kLeft);
  EXPECT_EQ(flow.run.answered, 1);
  EXPECT_EQ(flow.run.pairs, 3);
  // Trace: Back at pair 1 clamps to it; First saves and moves to 2; Back returns to 1, now chosen
  // 1; Second rewrites it; Back shows chosen 2; Keep on an answered pair goes on to 2; the
  // script's end then leaves.
  const std::vector<Shown> expected = {
      {1, 0, "s1", open},  // Back on the first pair does nothing
      {1, 0, "s1", open},   {2, 1, "s2", first},     {1, 1, "s1", first, 1},
      {2, 1, "s2", second}, {1, 1, "s1", second, 2}, {2, 1, "s2", second},
  };
  EXPECT_EQ(flow.shown, expected);
  EXPECT_EQ(fs.FileBytes(kSheetPath), second);
}

TEST(AnswerFlowTest, AnsweredPairsAreSkippedAndBackShowsAnyPair) {
  MemoryFileSystem fs;
  // Pairs 2 and 4 are the open ones.
  fs.AddFile(kSheetPath, Sheet({1, 0, 2, 0, 1}));

  // Second answers pair 2 and moves to pair 4; Back shows pair 3 with its choice 2; First replaces
  // it, and the next open pair is 4 again; Second closes the last open pair, so the run ends with
  // every pair answered.
  Flow flow = RunFlow(fs, 5, {Kind::kSecond, Kind::kBack, Kind::kFirst, Kind::kSecond});

  EXPECT_EQ(flow.run.outcome, Outcome::kAllAnswered);
  EXPECT_EQ(flow.run.answered, 5);
  std::vector<std::tuple<int, int, int>> seen;
  for (const Shown& shown : flow.shown)
    seen.push_back({shown.number, shown.answered, shown.chosen});
  // Pair 4 after 2; Back from 4 shows 3 as answered; after 3 the next open is 4.
  EXPECT_EQ(seen,
            (std::vector<std::tuple<int, int, int>>{{2, 3, 0}, {4, 4, 0}, {3, 4, 2}, {4, 4, 0}}));
  // Pair 2 took Second, pair 3 changed to First and pair 4 took Second.
  EXPECT_EQ(fs.FileBytes(kSheetPath), Sheet({1, 2, 1, 2, 1}));
}

// Every pair from the first: an answer kept or changed, an open pair waits
// for one, and past the last pair the walk ends when none is open.
TEST(AnswerFlowTest, EveryPairCanBeSeenAndChanged) {
  MemoryFileSystem fs;
  fs.AddFile(kSheetPath, Sheet({1, 2, 0}));
  // Keep passes answered pair 1; First changes pair 2; Keep on open pair 3 leaves it shown; Second
  // answers it, and past the last pair nothing is open, so the walk ends.
  Flow flow = RunFlow(fs, 3, {Kind::kKeep, Kind::kFirst, Kind::kKeep, Kind::kSecond},
                      AnswerWalk::kEveryPair);
  EXPECT_EQ(flow.run.outcome, Outcome::kAllAnswered);
  std::vector<std::pair<int, int>> seen;
  for (const Shown& shown : flow.shown) seen.push_back({shown.number, shown.chosen});
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 0}, {3, 0}}));
  EXPECT_EQ(fs.FileBytes(kSheetPath), Sheet({1, 1, 2}));

  MemoryFileSystem answered;
  answered.AddFile(kSheetPath, Sheet({1, 2}));
  // Keeping both answers past the last pair ends the walk and writes nothing.
  Flow all = RunFlow(answered, 2, {Kind::kKeep, Kind::kKeep}, AnswerWalk::kEveryPair);
  EXPECT_EQ(all.run.outcome, Outcome::kAllAnswered);
  EXPECT_EQ(all.shown.size(), 2u);
  EXPECT_EQ(answered.FileBytes(kSheetPath), Sheet({1, 2}));
}

TEST(AnswerFlowTest, NothingToAnswer) {
  MemoryFileSystem fs;
  fs.AddFile(kSheetPath, Sheet({1, 2}));
  // The sheet has no open pair, so no event is ever taken and kBadLine is never applied.
  Flow answered = RunFlow(fs, 2, {Kind::kBadLine});
  EXPECT_EQ(answered.run.outcome, Outcome::kAllAnswered);
  EXPECT_TRUE(answered.shown.empty());

  MemoryFileSystem missing;
  missing.AddFolder("work");
  // The folder exists without a sheet, so Start fails and nothing is shown.
  Flow none = RunFlow(missing, 0, {Kind::kFirst});
  EXPECT_EQ(none.run.outcome, Outcome::kBadSheet);
  EXPECT_TRUE(none.shown.empty());
}

TEST(AnswerFlowTest, AnswerThatCannotBeSavedLeavesTheSheetAsItWas) {
  MemoryFileSystem fs;
  fs.AddFile(kSheetPath, Sheet({1, 0}), /*read_only=*/true);
  Flow flow = RunFlow(fs, 2, {Kind::kFirst, Kind::kFirst});
  // The first answer, to open pair 2, fails to save and ends the run at once; answered counts the
  // sheet as read.
  EXPECT_EQ(flow.run.outcome, Outcome::kNotSaved);
  EXPECT_EQ(flow.run.answered, 1);
  EXPECT_EQ(flow.shown.size(), 1u);
  EXPECT_EQ(fs.FileBytes(kSheetPath), Sheet({1, 0}));
  // The folder still holds only the sheet after the failed write.
  EXPECT_EQ(fs.Names("work"), std::vector<std::string>{"kavopros.txt"});
}

// Another run, or an editor, answers pair 1 while this run shows it.
class AnsweredElsewhere : public AnswerSource {
 public:
  AnsweredElsewhere(MemoryFileSystem& fs, bool script) : fs_(fs), script_(script) {}
  AnswerEvent Next() override {
    if (++calls_ > 1) return {Kind::kLeave};
    fs_.AddFile(kSheetPath, Sheet({2, 0, 0}));
    return {Kind::kFirst, 1};
  }
  bool StopsWhenSheetChanges() const override { return script_; }

 private:
  MemoryFileSystem& fs_;
  bool script_;
  int calls_ = 0;
};

class NoticeView : public AnswerView {
 public:
  void ShowPair(const PairOnScreen& pair) override {
    shown.push_back({pair.number, pair.changed_elsewhere});
  }
  std::vector<std::pair<int, bool>> shown;
};

TEST(AnswerFlowTest, AnAnswerMeetingASheetChangedElsewhereIsNotSaved) {
  // Runs once as an interactive source and once as a script that stops on a change.
  for (bool script : {false, true}) {
    MemoryFileSystem fs;
    fs.AddFile(kSheetPath, Sheet({0, 0, 0}));
    AnsweredElsewhere answers(fs, script);
    NoticeView view;
    AnswerRun run = AnswerPairs(fs, "work", answers, view);
    // The other writer's sheet stands: the First answer was not written over it.
    EXPECT_EQ(fs.FileBytes(kSheetPath), Sheet({2, 0, 0})) << script;
    EXPECT_EQ(run.answered, 1) << script;
    if (script) {
      EXPECT_EQ(run.outcome, Outcome::kSheetChanged);
      // The line reported is the event's line, 1.
      EXPECT_EQ(run.bad_line, 1);
      EXPECT_EQ(view.shown, (std::vector<std::pair<int, bool>>{{1, false}}));
    } else {
      // The sheet shown afresh from its first open pair, saying why.
      EXPECT_EQ(run.outcome, Outcome::kLeft);
      // Pair 2 is the first open pair of the changed sheet and is flagged as changed elsewhere;
      // the next event is kLeave.
      EXPECT_EQ(view.shown, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}}));
    }
  }
}

}  // namespace
}  // namespace typetest
