// The platform's file system, as the commands rely on it: what may be read,
// what a new file never goes through, what may be replaced, the folder lock.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "fs/file_system.h"
#include "testing/scratch_folder.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace typetest {
namespace {

using testing::ScratchFolder;

TEST(RealFileSystemTest, OnlyRegularFilesAreRead) {
  ScratchFolder folder;
  FileSystem& fs = RealFileSystem();
  std::filesystem::create_directory(folder / "folder.txt");
  folder.Write("small.txt", "abc");
  folder.Write("large.txt", std::string(300000, 'x') + "end");
  std::unique_ptr<ReadableFile> file;
  EXPECT_EQ(fs.OpenForReading(folder / "absent.txt", &file).error(), FileError::kNotFound);
  EXPECT_EQ(fs.OpenForReading(folder / "folder.txt", &file).error(), FileError::kNotARegularFile);
#ifndef _WIN32
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(fs.OpenForReading(folder / "pipe", &file).error(), FileError::kNotARegularFile);
  EXPECT_EQ(fs.OpenForReading("/dev/null", &file).error(), FileError::kNotARegularFile);
#endif
  ASSERT_TRUE(fs.OpenForReading(folder / "small.txt", &file).ok());
  EXPECT_EQ(file->bytes(), "abc");
  ASSERT_TRUE(fs.OpenForReading(folder / "large.txt", &file).ok());
  EXPECT_EQ(file->bytes().size(), 300003u);
  EXPECT_TRUE(file->bytes().ends_with("xend"));
  EXPECT_TRUE(file->CheckIntact().ok());
}

TEST(RealFileSystemTest, NewFilesAreNeverMadeThroughWhatStandsThere) {
  ScratchFolder folder;
  FileSystem& fs = RealFileSystem();
  folder.Write("taken", "someone's");
  std::filesystem::create_directory(folder / "folder");
  std::unique_ptr<WritableFile> file;
  EXPECT_FALSE(fs.CreateExclusive(folder / "taken", &file).ok());
  EXPECT_FALSE(fs.CreateExclusive(folder / "folder", &file).ok());
#ifndef _WIN32
  folder.Write("elsewhere", "keep");
  std::filesystem::create_symlink(folder / "elsewhere", folder / "link");
  std::filesystem::create_symlink(folder / "missing", folder / "dangling");
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  EXPECT_FALSE(fs.CreateExclusive(folder / "link", &file).ok());
  EXPECT_FALSE(fs.CreateExclusive(folder / "dangling", &file).ok());
  EXPECT_FALSE(fs.CreateExclusive(folder / "pipe", &file).ok());  // and does not hang
  EXPECT_FALSE(folder.Exists("missing"));
  EXPECT_EQ(folder.Read("elsewhere"), "keep");
  bool exists = false;
  EXPECT_EQ(fs.CheckReplaceable(folder / "link", &exists).error(), FileError::kNotARegularFile);
  EXPECT_EQ(fs.CheckReplaceable(folder / "pipe", &exists).error(), FileError::kNotARegularFile);
#endif
  EXPECT_EQ(folder.Read("taken"), "someone's");
  ASSERT_TRUE(fs.CreateExclusive(folder / "new", &file).ok());
  EXPECT_TRUE(file->Append("bytes").ok());
  EXPECT_TRUE(file->Sync().ok());
  EXPECT_TRUE(file->Close().ok());
  EXPECT_EQ(folder.Read("new"), "bytes");
}

#ifndef _WIN32
TEST(RealFileSystemTest, NewFileTakesItsPredecessorsPermissionBits) {
  ScratchFolder folder;
  folder.Write("old", "x");
  std::filesystem::permissions(
      folder / "old", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::unique_ptr<WritableFile> file;
  ASSERT_TRUE(RealFileSystem().CreateExclusive(folder / "new", &file).ok());
  ASSERT_TRUE(file->AdoptPermissionsOf(folder / "old").ok());
  ASSERT_TRUE(file->AdoptPermissionsOf(folder / "absent").ok());
  struct stat status;
  ASSERT_EQ(stat((folder / "new").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// A file that shrinks while it is mapped: the bytes past its new end read as
// zeros and the file reports itself damaged; the program goes on.
TEST(RealFileSystemTest, MappedFileThatShrinksIsReportedNotFatal) {
  ScratchFolder folder;
  folder.Write("large", std::string(1 << 20, 'x'));
  std::unique_ptr<ReadableFile> file;
  ASSERT_TRUE(RealFileSystem().OpenForReading(folder / "large", &file).ok());
  std::filesystem::resize_file(folder / "large", 4096);
  std::string_view bytes = file->bytes();
  EXPECT_EQ(bytes[100], 'x');
  EXPECT_EQ(bytes[bytes.size() - 1], '\0');
  EXPECT_EQ(file->CheckIntact().error(), FileError::kDamaged);
}
#endif

TEST(RealFileSystemTest, FolderLockKeepsOutASecondHolderUntilReleased) {
  ScratchFolder folder;
  FileSystem& fs = RealFileSystem();
  std::unique_ptr<FolderLock> first;
  ASSERT_TRUE(fs.LockFolder(folder.path(), std::chrono::milliseconds(0), &first).ok());
  // Another thread stands for another process: the lock is not per thread.
  std::thread([&] {
    std::unique_ptr<FolderLock> second;
    Status busy = fs.LockFolder(folder.path(), std::chrono::milliseconds(100), &second);
    EXPECT_EQ(busy.error(), FileError::kBusy);
  }).join();
  std::thread waiting([&] {
    std::unique_ptr<FolderLock> second;
    EXPECT_TRUE(fs.LockFolder(folder.path(), std::chrono::seconds(10), &second).ok());
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  first.reset();  // by its holder: a Windows mutex is let go only by its owner
  waiting.join();
  EXPECT_EQ(folder.Listing(), "");  // the lock leaves nothing in the folder
}

}  // namespace
}  // namespace typetest
