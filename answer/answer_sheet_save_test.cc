#include "answer/answer_sheet_save.h"

#include <gtest/gtest.h>

#include <string>

#include "fs/folder_hold.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "model/file_names.h"
#include "testing/answer_files.h"
#include "testing/memory_file_system.h"

namespace typetest {
namespace {

constexpr char kFolder[] = "work";

const std::string& SheetAsCreated() {
  static const std::string sheet = testing::MakeAnswerFiles(std::nullopt).sheet;
  return sheet;
}

// A pair of the sheet as created, as the user saw it.
PairSeen SeenAsCreated(int pair) { return *SeePair(SheetAsCreated(), pair); }

MemoryFileSystem FolderWithSheet() {
  MemoryFileSystem fs;
  fs.AddFile("work/kavopros.txt", SheetAsCreated());
  fs.AddFile("work/kavopros.bin", testing::MakeAnswerFiles(std::nullopt).codes);
  return fs;
}

TEST(AnswerSheetSaveTest, EachSaveReadsTheSheetAfresh) {
  MemoryFileSystem fs = FolderWithSheet();
  SavedAnswer first = SaveAnswer(fs, kFolder, 0, SeenAsCreated(0), PairChoice::kFirst);
  ASSERT_EQ(first.outcome, SaveOutcome::kSaved);
  EXPECT_EQ(SheetHead(*fs.FileBytes("work/kavopros.txt")), first.sheet);

  // Someone answers pair 2 in an editor between two answers here.
  std::string edited = *ChoosePair(first.sheet, 1, PairChoice::kSecond);
  fs.AddFile("work/kavopros.txt", edited);
  SavedAnswer third = SaveAnswer(fs, kFolder, 2, SeenAsCreated(2), PairChoice::kSecond);
  ASSERT_EQ(third.outcome, SaveOutcome::kSaved);
  EXPECT_EQ(third.sheet, *ChoosePair(edited, 2, PairChoice::kSecond));

  std::string loaded;
  ASSERT_TRUE(LoadAnswerSheet(fs, kFolder, &loaded).ok());
  EXPECT_EQ(loaded, third.sheet);
  EXPECT_EQ(fs.Names(kFolder), (std::vector<std::string>{"kavopros.bin", "kavopros.txt"}));
}

TEST(AnswerSheetSaveTest, WhatCannotBeSaved) {
  MemoryFileSystem missing;
  missing.AddFolder(kFolder);
  std::string bytes;
  EXPECT_EQ(LoadAnswerSheet(missing, kFolder, &bytes).error(), FileError::kNotFound);
  EXPECT_EQ(SaveAnswer(missing, kFolder, 0, SeenAsCreated(0), PairChoice::kFirst).outcome,
            SaveOutcome::kBadSheet);

  MemoryFileSystem fs = FolderWithSheet();
  EXPECT_EQ(SaveAnswer(fs, kFolder, 72, SeenAsCreated(0), PairChoice::kFirst).outcome,
            SaveOutcome::kSheetChanged);
  fs.HoldLocksElsewhere(true);
  SavedAnswer busy = SaveAnswer(fs, kFolder, 0, SeenAsCreated(0), PairChoice::kFirst);
  EXPECT_EQ(busy.outcome, SaveOutcome::kNotSaved);
  EXPECT_EQ(busy.status.error(), FileError::kBusy);
  fs.HoldLocksElsewhere(false);

  MemoryFileSystem read_only;
  read_only.AddFile("work/kavopros.txt", SheetAsCreated(), /*read_only=*/true);
  EXPECT_EQ(SaveAnswer(read_only, kFolder, 0, SeenAsCreated(0), PairChoice::kFirst).outcome,
            SaveOutcome::kNotSaved);
  EXPECT_EQ(read_only.FileBytes("work/kavopros.txt"), SheetAsCreated());
  EXPECT_EQ(read_only.Names(kFolder), std::vector<std::string>{"kavopros.txt"});
}

// Whatever happened to the sheet since the pair was shown, an answer lands
// only in that pair as it was seen; otherwise nothing is written.
TEST(AnswerSheetSaveTest, AnAnswerLandsOnlyInThePairAsItWasSeen) {
  const std::string as_created = SheetAsCreated();
  const std::string second_answered = *ChoosePair(as_created, 1, PairChoice::kFirst);
  std::string first_pair_gone = as_created;
  std::size_t first = first_pair_gone.find("* ");
  first_pair_gone.erase(first, first_pair_gone.find("\r\n\r\n", first) + 4 - first);
  std::string other_text = as_created;
  other_text.replace(other_text.find(Cp1251("номер 4").str()), 7, Cp1251("номер 9").str());
  struct Case {
    const char* name;
    std::string sheet_now;
    SaveOutcome outcome;
  };
  const Case cases[] = {
      {"as seen", as_created, SaveOutcome::kSaved},
      {"answered elsewhere", second_answered, SaveOutcome::kSheetChanged},
      {"a pair before it deleted", first_pair_gone, SaveOutcome::kSheetChanged},
      {"another statement there", other_text, SaveOutcome::kSheetChanged},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs;
    fs.AddFile("work/kavopros.txt", c.sheet_now);
    SavedAnswer saved = SaveAnswer(fs, kFolder, 1, SeenAsCreated(1), PairChoice::kSecond);
    EXPECT_EQ(saved.outcome, c.outcome) << c.name;
    if (c.outcome == SaveOutcome::kSaved) continue;
    EXPECT_EQ(fs.FileBytes("work/kavopros.txt"), c.sheet_now) << c.name;
    EXPECT_EQ(saved.sheet, SheetHead(c.sheet_now)) << c.name;
  }
}

// Only the pairs are held in memory; whatever follows them, even more than
// is ever read at once, is copied as it is.
TEST(AnswerSheetSaveTest, WhatFollowsThePairsIsCopiedAsItIs) {
  std::string tail = "\r\n";
  while (tail.size() <= 3 * kSheetHeadLimit) tail += ";заметка\r\n";
  MemoryFileSystem fs;
  fs.AddFile("work/kavopros.txt", SheetAsCreated() + tail);
  SavedAnswer saved = SaveAnswer(fs, kFolder, 71, SeenAsCreated(71), PairChoice::kFirst);
  ASSERT_EQ(saved.outcome, SaveOutcome::kSaved);
  const std::string head(SheetHead(SheetAsCreated()));
  EXPECT_EQ(fs.FileBytes("work/kavopros.txt"), *ChoosePair(head, 71, PairChoice::kFirst) +
                                                   SheetAsCreated().substr(head.size()) + tail);
}

TEST(AnswerSheetSaveTest, UnchangedSheetIsNotWritten) {
  MemoryFileSystem fs = FolderWithSheet();
  SavedAnswer reopened = SaveAnswer(fs, kFolder, 5, SeenAsCreated(5), PairChoice::kReopen);
  EXPECT_EQ(reopened.outcome, SaveOutcome::kSaved);
  EXPECT_EQ(reopened.sheet, SheetHead(SheetAsCreated()));
  MemoryFileSystem untouched = FolderWithSheet();
  std::string bytes;
  ASSERT_TRUE(LoadAnswerSheet(untouched, kFolder, &bytes).ok());
  EXPECT_EQ(fs.operations(), untouched.operations());
}

// Failing, stopping dead or losing power at every operation of one save: the
// sheet is the earlier one or the answered one, never anything else, an
// answer reported saved is on the disk, and no side file stays once the next
// command has mended the folder.
TEST(AnswerSheetSaveTest, SheetStaysWholeUnderFaultsAtEveryOperation) {
  const std::string answered = *ChoosePair(SheetAsCreated(), 3, PairChoice::kSecond);
  MemoryFileSystem clean = FolderWithSheet();
  ASSERT_EQ(SaveAnswer(clean, kFolder, 3, SeenAsCreated(3), PairChoice::kSecond).outcome,
            SaveOutcome::kSaved);
  const std::vector<std::string> names = clean.Names(kFolder);
  const int operations = clean.operations();

  for (int n = 1; n <= operations; ++n) {
    for (bool crash : {false, true}) {
      std::string what = (crash ? "crash after operation " : "fail operation ") + std::to_string(n);
      MemoryFileSystem fs = FolderWithSheet();
      crash ? fs.CrashAfterOperation(n) : fs.FailOperation(n);
      SavedAnswer saved = SaveAnswer(fs, kFolder, 3, SeenAsCreated(3), PairChoice::kSecond);
      if (!crash && saved.outcome != SaveOutcome::kSaved) {
        EXPECT_EQ(fs.FileBytes("work/kavopros.txt"), SheetAsCreated()) << what;
      }
      // A crash here may as well be a power cut.
      std::vector<MemoryFileSystem> disks = fs.DisksAfterThisRun();
      // A process that died reported nothing: what it would have said holds
      // only for the disk its crash left.
      const bool reported = saved.outcome == SaveOutcome::kSaved;
      for (MemoryFileSystem& next : disks) {
        const bool report_counts = reported && (&next == &disks[0] || !fs.crashed());
        std::unique_ptr<FolderLock> lock;
        ASSERT_TRUE(HoldFolder(next, kFolder, kOutputNames, &lock).ok()) << what;
        auto sheet = next.FileBytes("work/kavopros.txt");
        EXPECT_TRUE(sheet == SheetAsCreated() || sheet == answered) << what;
        EXPECT_EQ(next.Names(kFolder), names) << what;
        if (report_counts) {
          EXPECT_EQ(sheet, answered) << what;
        }
      }
    }
  }
}

}  // namespace
}  // namespace typetest
