/*
 * Tests that a set of three outputs replaces its targets all or none. Each test builds a small
 * in-memory folder in which the set overwrites two files and adds a third. Failures and crashes
 * are injected at each operation of a clean commit, and every disk a crash may leave is mended and
 * then checked. Further tests cover crashes while mending, refused targets, adopted permissions,
 * leftovers, planted records and record framing.
 */
#include "fs/commit.h"

#include <gtest/gtest.h>

#include "fs/commit_record.h"
#include "testing/memory_file_system.h"

namespace typetest {
namespace {

// The names a commit in the tests' folder may target.
constexpr std::string_view kTargets[] = {"a.txt", "b.bin", "c.txt"};

// A folder with two earlier files and room for a third with no predecessor.
MemoryFileSystem EarlierFolder() {
  // "other" is not a target, so tests also check that it survives unchanged.
  MemoryFileSystem fs;
  fs.AddFile("f/a.txt", "old a");
  fs.AddFile("f/b.bin", "old b");
  fs.AddFile("f/other", "not ours");
  return fs;
}

// What the three targets hold: "old", "new", or "mixed" with the detail.
std::string SetState(const MemoryFileSystem& fs) {
  auto a = fs.FileBytes("f/a.txt");
  auto b = fs.FileBytes("f/b.bin");
  auto c = fs.FileBytes("f/c.txt");
  // "old" needs c.txt to be absent, not merely empty; a stray c.txt counts as mixed.
  if (a == "old a" && b == "old b" && !c) return "old";
  // a.txt is written in text mode, so its "\n" reaches the disk as "\r\n".
  if (a == "new a\r\n" && b == "new b" && c == "new c") return "new";
  return "mixed: " + a.value_or("-") + " | " + b.value_or("-") + " | " + c.value_or("-");
}

Status CommitNewSet(MemoryFileSystem& fs) {
  OutputFile a(fs, "f", "a.txt", OutputFile::Mode::kText);
  OutputFile b(fs, "f", "b.bin", OutputFile::Mode::kBinary);
  OutputFile c(fs, "f", "c.txt", OutputFile::Mode::kBinary);
  // If one Create fails, the outputs already created are destroyed on return, which removes their
  // side files.
  for (OutputFile* output : {&a, &b, &c}) {
    Status status = output->Create();
    if (!status.ok()) return status;
  }
  a.Write("new a\n");
  b.Write("new b");
  c.Write("new c");
  OutputFile* const all[] = {&a, &b, &c};
  return CommitOutputs(fs, "f", all);
}

const std::vector<std::string> kOldNames = {"a.txt", "b.bin", "other"};
const std::vector<std::string> kNewNames = {"a.txt", "b.bin", "c.txt", "other"};

// After the run and then the next command's mending, the set is whole, no
// side file is left, and success was reported only for the new set.
void ExpectWholeAfterMending(MemoryFileSystem& fs, const Status& status, const std::string& what) {
  // Each disk is one state this run may leave behind, and every one must mend to a whole set.
  std::vector<MemoryFileSystem> disks = fs.DisksAfterThisRun();
  for (std::size_t i = 0; i < disks.size(); ++i) {
    MemoryFileSystem& next = disks[i];
    std::string disk = what + ", disk " + std::to_string(i);
    ASSERT_TRUE(MendFolder(next, "f", kTargets).ok()) << disk;
    std::string state = SetState(next);
    EXPECT_TRUE(state == "old" || state == "new") << disk << ": " << state;
    EXPECT_EQ(next.Names("f"), state == "new" ? kNewNames : kOldNames) << disk;
    EXPECT_EQ(next.FileBytes("f/other"), "not ours") << disk;
    // A process that died reported nothing: what it would have said holds
    // only for the disk its crash left.
    if (status.ok() && (i == 0 || !fs.crashed())) {
      EXPECT_EQ(state, "new") << disk;
    }
  }
  // A run that reports failure without crashing must already have restored the old set before any
  // mending.
  if (!status.ok() && !fs.crashed()) {
    EXPECT_EQ(SetState(fs), "old") << what;
  }
}

TEST(CommitTest, SetIsWholeWhateverOperationFailsOrCrashes) {
  MemoryFileSystem clean = EarlierFolder();
  // A clean run comes first, to count its operations; each case below then fails or crashes at one
  // of them.
  ASSERT_TRUE(CommitNewSet(clean).ok());
  ASSERT_EQ(SetState(clean), "new");
  ASSERT_EQ(clean.Names("f"), kNewNames);
  const int operations = clean.operations();

  for (int n = 1; n <= operations; ++n) {
    MemoryFileSystem failing = EarlierFolder();
    failing.FailOperation(n);
    Status status = CommitNewSet(failing);
    ExpectWholeAfterMending(failing, status, "fail " + std::to_string(n));
    if (!status.ok()) {
      // A reported failure also leaves the folder's names as before, so no side file or record
      // remains.
      EXPECT_EQ(failing.Names("f"), kOldNames) << "fail " << n;
    }

    MemoryFileSystem crashing = EarlierFolder();
    crashing.CrashAfterOperation(n);
    ExpectWholeAfterMending(crashing, CommitNewSet(crashing), "crash " + std::to_string(n));

    // A failure, then a crash while the commit is undone.
    for (int m = n + 1; m <= operations + 8; ++m) {
      // m reaches eight past the clean run's count so that crashes can also land inside the
      // undoing that a failure starts.
      MemoryFileSystem both = EarlierFolder();
      both.FailOperation(n);
      both.CrashAfterOperation(m);
      ExpectWholeAfterMending(both, CommitNewSet(both),
                              "fail " + std::to_string(n) + ", crash " + std::to_string(m));
    }
  }
}

TEST(CommitTest, CrashWhileMendingIsMendedByTheNextRun) {
  MemoryFileSystem clean = EarlierFolder();
  ASSERT_TRUE(CommitNewSet(clean).ok());
  for (int n = 1; n <= clean.operations(); ++n) {
    MemoryFileSystem crashed = EarlierFolder();
    crashed.CrashAfterOperation(n);
    CommitNewSet(crashed);
    for (MemoryFileSystem& found : crashed.DisksTheNextRunMayFind()) {
      // Mending crashes at each of its first twenty operations; a second, undisturbed mending of
      // every resulting disk must then leave a whole set.
      for (int m = 1; m <= 20; ++m) {
        MemoryFileSystem mending = found.CopyOfDisk();
        mending.CrashAfterOperation(m);
        MendFolder(mending, "f", kTargets);
        for (MemoryFileSystem& next : mending.DisksTheNextRunMayFind()) {
          ASSERT_TRUE(MendFolder(next, "f", kTargets).ok());
          std::string state = SetState(next);
          EXPECT_TRUE(state == "old" || state == "new") << n << ", " << m << ": " << state;
        }
      }
    }
  }
}

TEST(CommitTest, TargetThatMayNotBeReplacedStopsTheWholeSet) {
  MemoryFileSystem fs = EarlierFolder();
  // The read-only b.bin makes the whole set refused before any move: the error names b.bin, and
  // the folder keeps its old names.
  fs.AddFile("f/b.bin", "old b", /*read_only=*/true);
  Status status = CommitNewSet(fs);
  EXPECT_EQ(status.error(), FileError::kPermission);
  EXPECT_EQ(status.path(), "f/b.bin");
  EXPECT_EQ(SetState(fs), "old");
  EXPECT_EQ(fs.Names("f"), kOldNames);
}

TEST(CommitTest, NewFilesKeepTheirPredecessorsPermissions) {
  MemoryFileSystem fs = EarlierFolder();
  // Only a.txt's mode is changed, so each new file must take its own predecessor's bits rather
  // than one shared value.
  fs.SetMode("f/a.txt", 0600);
  ASSERT_TRUE(CommitNewSet(fs).ok());
  EXPECT_EQ(fs.Mode("f/a.txt"), 0600);
  EXPECT_EQ(fs.Mode("f/b.bin"), 0644);
}

TEST(CommitTest, LeftoversOfOursGoAndNothingElse) {
  MemoryFileSystem fs = EarlierFolder();
  // These side names are of our form for our targets, so they go. The record has no closing line,
  // so it decodes to nothing and goes too. a.txt.tmp is not of our form and stays.
  fs.AddFile("f/a.txt.0123456789abcdef.typetest-new", "half");
  fs.AddFile("f/b.bin.0123456789abcdef.typetest-old", "aside");
  fs.AddFile("f/commit.0123456789abcdef.typetest-record", "typetest commit\na.txt\tx");
  fs.AddFile("f/a.txt.tmp", "someone else's");
  ASSERT_TRUE(MendFolder(fs, "f", kTargets).ok());
  EXPECT_EQ(fs.Names("f"), (std::vector<std::string>{"a.txt", "a.txt.tmp", "b.bin", "other"}));
}

// A record planted in the folder: acted on only when it names our targets
// and our side names for them; any other stays as it is, and so does every
// file it names.
TEST(CommitTest, PlantedRecordsAreActedOnOnlyWhenTheyNameOurs) {
  const std::string kRecord = "commit.0123456789abcdef.typetest-record";
  struct Case {
    const char* name;
    std::string target;
    std::string new_file;
    std::string old_file;
    bool ours;
  };
  const std::string kNew = ".0123456789abcdef.typetest-new";
  const std::string kOld = ".0123456789abcdef.typetest-old";
  // Each case plants a record with one entry; only the first two name one of our targets together
  // with side names of our form for that same target.
  const Case cases[] = {
      {"our own", "a.txt", "a.txt" + kNew, "a.txt" + kOld, true},
      {"our own, no old file", "c.txt", "c.txt" + kNew, "", true},
      {"parent folder target", "../victim.txt", "a.txt" + kNew, "", false},
      {"parent folder new file", "a.txt", "../victim.txt", "", false},
      {"parent folder old file", "a.txt", "a.txt" + kNew, "../victim.txt", false},
      {"absolute target", "/victim.txt", "a.txt" + kNew, "", false},
      {"Windows parent", "..\\victim.txt", "a.txt" + kNew, "", false},
      {"Windows drive", "C:\\victim.txt", "a.txt" + kNew, "", false},
      {"stream", "a.txt:hidden", "a.txt" + kNew, "", false},
      {"trailing dot", "a.txt.", "a.txt." + kNew, "", false},
      {"not our output", "other", "other" + kNew, "", false},
      {"new file of another target", "a.txt", "b.bin" + kNew, "", false},
      {"new file not of our form", "a.txt", "a.txt.new", "", false},
      {"old file of the wrong kind", "a.txt", "a.txt" + kNew, "a.txt" + kNew, false},
  };
  for (const Case& c : cases) {
    MemoryFileSystem fs = EarlierFolder();
    // victim.txt lies outside f, so any change to it would show that mending reached beyond the
    // folder.
    fs.AddFile("victim.txt", "the victim");
    fs.AddFile("f/a.txt" + kNew, "planted a");
    fs.AddFile("f/c.txt" + kNew, "planted c");
    fs.AddFile("f/" + kRecord, EncodeCommitRecord({{c.target, c.new_file, c.old_file}}));
    std::vector<std::string> left_alone;
    ASSERT_TRUE(MendFolder(fs, "f", kTargets, &left_alone).ok()) << c.name;
    EXPECT_EQ(fs.FileBytes("victim.txt"), "the victim") << c.name;
    EXPECT_EQ(fs.FileBytes("f/other"), "not ours") << c.name;
    // The top level must still hold only f and victim.txt, so nothing was moved out of the folder.
    EXPECT_EQ(fs.Names(""), (std::vector<std::string>{"f", "victim.txt"})) << c.name;
    if (c.ours) {
      EXPECT_TRUE(left_alone.empty()) << c.name;
      EXPECT_FALSE(fs.FileBytes("f/" + kRecord)) << c.name;
    } else {
      EXPECT_EQ(left_alone, std::vector<std::string>{kRecord}) << c.name;
      EXPECT_TRUE(fs.FileBytes("f/" + kRecord)) << c.name;
      // A refused record changes nothing: a.txt keeps its old bytes even though a planted new file
      // stands beside it.
      EXPECT_EQ(fs.FileBytes("f/a.txt"), "old a") << c.name;
    }
  }
}

TEST(CommitRecordTest, OnlyACompleteRecordIsRead) {
  std::vector<CommitEntry> entries = {{"a.txt", "a.txt.1.typetest-new", "a.txt.1.typetest-old"},
                                      {"c.txt", "c.txt.1.typetest-new", ""}};
  std::string bytes = EncodeCommitRecord(entries);
  EXPECT_EQ(DecodeCommitRecord(bytes), entries);
  // Every proper prefix, down to the empty string, must decode to nothing.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    EXPECT_FALSE(DecodeCommitRecord(bytes.substr(0, cut))) << cut;
  }
}

}  // namespace
}  // namespace typetest
