// Both commands on the in-memory file system, failing, stopping dead or
// losing power at every file operation of a whole run in turn. Whatever happens, the folder
// afterwards (and after the next command's mending) holds either the earlier
// files or a complete new set, never a mix and never a side file, and the
// message says which.
#include <gtest/gtest.h>

#include "fs/folder_hold.h"
#include "generate/create_questionnaire.h"
#include "score/determine_type.h"
#include "testing/answer_files.h"
#include "testing/memory_file_system.h"
#include "testing/recording_show_message.h"
#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::RecordingShowMessage;

constexpr char kFolder[] = "work";
// The same value goes into every create run, so each faulty run can be compared with the new_set
// of the clean run.
constexpr std::uint32_t kSeed = 1765763712;
const std::vector<std::string> kQuestionnaire = {"kavopros.bin", "kavopros.txt", "kavopros_h.txt"};

// Absent files come back as empty optionals, so a set with a missing file never equals a full one.
std::vector<std::optional<std::string>> FilesOf(const MemoryFileSystem& fs,
                                                const std::vector<std::string>& names) {
  std::vector<std::optional<std::string>> files;
  for (const std::string& name : names)
    files.push_back(fs.FileBytes(std::string(kFolder) + "/" + name));
  return files;
}

// The next command's first step, the lock and the mending of the folder, on
// each disk it may find: after a crash, also those a power cut at that
// moment may leave.
std::vector<MemoryFileSystem> AfterMending(const MemoryFileSystem& fs) {
  std::vector<MemoryFileSystem> disks = fs.DisksAfterThisRun();
  for (MemoryFileSystem& next : disks) {
    std::unique_ptr<FolderLock> lock;
    // HoldFolder with the output names is the next command's lock-and-mend step; it must succeed
    // on every disk a run may leave.
    EXPECT_TRUE(HoldFolder(next, kFolder, kOutputNames, &lock).ok());
  }
  return disks;
}

// A process that died reported nothing: what it would have said holds only
// for the disk its crash left, the first one.
bool ReportCounts(const MemoryFileSystem& run, const std::vector<MemoryFileSystem>& disks,
                  const MemoryFileSystem& disk) {
  // When the run did not crash, every disk counts.
  return &disk == &disks[0] || !run.crashed();
}

struct CreateRun {
  CreateReport report;
  std::vector<testing::ShownMessage> shown;
};

MemoryFileSystem FolderBeforeCreate() {
  MemoryFileSystem fs;
  // Three pairs, with codes 1 and 2, 37 and 38, 73 and 74, in CRLF lines.
  fs.AddFile("work/kavtest.dat",
             testing::WithCrLf("; three pairs\n1. One\n2. Two\n\n37. Three\n38. Four\n"
                               "73. Five\n74. Six\n"));
  // Earlier files with content of their own make old_set differ from anything create writes.
  fs.AddFile("work/kavopros.txt", "earlier sheet\r\n");
  fs.AddFile("work/kavopros.bin", "earlier codes");
  fs.AddFile("work/kavopros_h.txt", "earlier printable\r\n");
  return fs;
}

CreateRun RunCreate(MemoryFileSystem& fs) {
  RecordingShowMessage shown;
  CreateReport report = CreateQuestionnaire({kFolder, kSeed, &fs}, shown);
  return {report, shown.shown};
}

TEST(CommandsUnderFaultsTest, CreateLeavesTheOldSetOrTheNewOne) {
  MemoryFileSystem clean = FolderBeforeCreate();
  const auto old_set = FilesOf(clean, kQuestionnaire);
  ASSERT_EQ(RunCreate(clean).report.outcome, CreateOutcome::kDone);
  const auto new_set = FilesOf(clean, kQuestionnaire);
  const std::vector<std::string> names = clean.Names(kFolder);
  // The clean run's count of file operations sets how far the loop goes, so a fault lands on each
  // operation of a whole run in turn.
  const int operations = clean.operations();

  for (int n = 1; n <= operations; ++n) {
    for (bool crash : {false, true}) {
      std::string what = (crash ? "crash after operation " : "fail operation ") + std::to_string(n);
      MemoryFileSystem fs = FolderBeforeCreate();
      // FailOperation makes only operation n fail, and the run goes on; CrashAfterOperation stops
      // the run dead once operation n is done.
      crash ? fs.CrashAfterOperation(n) : fs.FailOperation(n);
      CreateRun run = RunCreate(fs);
      std::vector<MemoryFileSystem> disks = AfterMending(fs);
      for (const MemoryFileSystem& next : disks) {
        auto set = FilesOf(next, kQuestionnaire);
        EXPECT_TRUE(set == old_set || set == new_set) << what;
        // The same names as after the clean run, so mending left neither a side file nor a missing
        // file.
        EXPECT_EQ(next.Names(kFolder), names) << what;
        if (run.report.outcome == CreateOutcome::kDone && ReportCounts(fs, disks, next)) {
          EXPECT_EQ(set, new_set) << what;
        }
      }
      // Every run, done or not, shows exactly one message.
      ASSERT_EQ(run.shown.size(), 1u) << what;
      if (run.report.outcome == CreateOutcome::kDone) {
        EXPECT_EQ(run.shown[0].kind, MessageKind::kInformation) << what;
        EXPECT_EQ(run.shown[0].caption, "") << what;
        continue;
      }
      if (!crash) {
        // After a plain failure, create has already put the earlier set back before returning,
        // without waiting for the next command's mending.
        EXPECT_EQ(FilesOf(fs, kQuestionnaire), old_set) << what;
      }
      // Which outcome is expected depends on the file the status names: kavtest.dat means a source
      // error; any other file means an output error.
      bool source_failed = run.report.status.path().filename() == kStatementSourceName;
      EXPECT_EQ(run.report.outcome,
                source_failed ? CreateOutcome::kSourceError : CreateOutcome::kOutputError)
          << what;
    }
  }
}

MemoryFileSystem FolderBeforeDetermine() {
  testing::AnswerFileBytes files = testing::MakeAnswerFiles(testing::kSampleSheetChoices);
  MemoryFileSystem fs;
  fs.AddFile("work/kavopros.txt", files.sheet);
  fs.AddFile("work/kavopros.bin", files.codes);
  fs.AddFile("work/kavresult.txt", "earlier result");
  return fs;
}

TEST(CommandsUnderFaultsTest, DetermineLeavesTheOldResultOrTheNewOne) {
  const std::string new_result = testing::kSampleSheetResult.str();
  MemoryFileSystem clean = FolderBeforeDetermine();
  RecordingShowMessage clean_shown;
  // The clean run must write a result, or the operation count would not cover a full write.
  ASSERT_TRUE(DetermineType({kFolder, &clean}, clean_shown).result_written());
  const std::vector<std::string> names = clean.Names(kFolder);
  const int operations = clean.operations();

  for (int n = 1; n <= operations; ++n) {
    for (bool crash : {false, true}) {
      std::string what = (crash ? "crash after operation " : "fail operation ") + std::to_string(n);
      MemoryFileSystem fs = FolderBeforeDetermine();
      crash ? fs.CrashAfterOperation(n) : fs.FailOperation(n);
      RecordingShowMessage shown;
      DetermineTypeReport report = DetermineType({kFolder, &fs}, shown);
      std::vector<MemoryFileSystem> disks = AfterMending(fs);
      for (const MemoryFileSystem& next : disks) {
        auto result = next.FileBytes("work/kavresult.txt");
        EXPECT_TRUE(result == "earlier result" || result == new_result) << what;
        EXPECT_EQ(next.Names(kFolder), names) << what;
        // A reported write must show up on every disk the run can leave; a run that never got as
        // far as scoring must leave the earlier result.
        if (report.result_written() && ReportCounts(fs, disks, next)) {
          EXPECT_EQ(result, new_result) << what;
        } else if (!report.scored()) {
          EXPECT_EQ(result, "earlier result") << what;
        }
      }
      if (report.result_written()) {
        ASSERT_EQ(shown.shown.size(), 1u) << what;
      } else if (report.scored()) {
        if (!crash) {
          EXPECT_EQ(fs.FileBytes("work/kavresult.txt"), "earlier result") << what;
        }
        ASSERT_EQ(shown.shown.size(), 2u) << what;
        EXPECT_EQ(shown.shown[1].text, new_result) << what;
      } else {
        EXPECT_EQ(report.outcome, DetermineOutcome::kBadAnswerFiles) << what;
        ASSERT_EQ(shown.shown.size(), 1u) << what;
      }
    }
  }
}

TEST(CommandsUnderFaultsTest, FolderHeldByAnotherRunChangesNothing) {
  MemoryFileSystem create = FolderBeforeCreate();
  // With the lock held elsewhere, both commands must fail as busy before touching any file.
  create.HoldLocksElsewhere(true);
  CreateRun run = RunCreate(create);
  EXPECT_EQ(run.report.outcome, CreateOutcome::kOutputError);
  EXPECT_EQ(run.report.status.error(), FileError::kBusy);
  EXPECT_EQ(FilesOf(create, kQuestionnaire), FilesOf(FolderBeforeCreate(), kQuestionnaire));

  MemoryFileSystem determine = FolderBeforeDetermine();
  determine.HoldLocksElsewhere(true);
  RecordingShowMessage shown;
  DetermineTypeReport report = DetermineType({kFolder, &determine}, shown);
  EXPECT_EQ(report.outcome, DetermineOutcome::kBadAnswerFiles);
  EXPECT_EQ(report.status.error(), FileError::kBusy);
  EXPECT_EQ(determine.FileBytes("work/kavresult.txt"), "earlier result");
}

}  // namespace
}  // namespace typetest
