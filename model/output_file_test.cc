#include "model/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;

TEST(OutputFileTest, TextModeWritesCrLfAndBinaryWritesAsIs) {
  ScratchFolder folder;
  OutputFile text(folder / "a.txt", OutputFile::Mode::kText);
  OutputFile binary(folder / "b.bin", OutputFile::Mode::kBinary);
  ASSERT_TRUE(text.Create());
  ASSERT_TRUE(binary.Create());
  text.Write("x\ny\r\n");
  binary.Write("x\n");
  binary.WriteInt32LittleEndian(-2);
  ASSERT_TRUE(text.Finish());
  ASSERT_TRUE(binary.Finish());
  ASSERT_TRUE(ReplaceTargets({&text, &binary}));
  EXPECT_EQ(folder.Read("a.txt"), "x\r\ny\r\r\n");
  EXPECT_EQ(folder.Read("b.bin"), std::string("x\n\xFE\xFF\xFF\xFF", 6));
  EXPECT_EQ(folder.Listing(), "a.txt b.bin ");
}

TEST(OutputFileTest, NothingIsReplacedWhenOneTargetCannotBe) {
  ScratchFolder folder;
  folder.Write("a.txt", "old a");
  std::filesystem::create_directory(folder / "b.bin");
  OutputFile a(folder / "a.txt", OutputFile::Mode::kText);
  OutputFile b(folder / "b.bin", OutputFile::Mode::kBinary);
  ASSERT_TRUE(a.Create());
  ASSERT_TRUE(b.Create());
  a.Write("new a");
  ASSERT_TRUE(a.Finish());
  ASSERT_TRUE(b.Finish());
  EXPECT_FALSE(ReplaceTargets({&a, &b}));
  EXPECT_EQ(folder.Read("a.txt"), "old a");
  EXPECT_EQ(folder.Listing(), "a.txt b.bin ");
}

TEST(OutputFileTest, AbandonedOutputLeavesNoTemporaryFile) {
  ScratchFolder folder;
  folder.Write("a.txt", "old");
  {
    OutputFile a(folder / "a.txt", OutputFile::Mode::kText);
    ASSERT_TRUE(a.Create());
    a.Write("partial");
  }
  EXPECT_EQ(folder.Read("a.txt"), "old");
  EXPECT_EQ(folder.Listing(), "a.txt ");
}

TEST(OutputFileTest, WhatBlocksTheTemporaryNameIsLeftAlone) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder / "a.txt.tmp");
  {
    OutputFile a(folder / "a.txt", OutputFile::Mode::kText);
    EXPECT_FALSE(a.Create());
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a.txt.tmp"));
}

TEST(OutputFileTest, UnfinishedOutputIsNeverMovedIntoPlace) {
  ScratchFolder folder;
  folder.Write("a.txt", "old");
  OutputFile a(folder / "a.txt", OutputFile::Mode::kText);
  ASSERT_TRUE(a.Create());
  a.Write("new");
  EXPECT_FALSE(ReplaceTargets({&a}));
  EXPECT_EQ(folder.Read("a.txt"), "old");
}

TEST(OutputFileTest, WriteThatFailsPartWayIsReported) {
  ScratchFolder folder;
  OutputFile a(folder / "a.txt", OutputFile::Mode::kText);
  ASSERT_TRUE(a.Create());
  a.Write(std::string(100, 'x'));
  LimitOutputBytesForTesting(10);
  EXPECT_FALSE(a.Finish());
  LimitOutputBytesForTesting(std::nullopt);
  EXPECT_FALSE(ReplaceTargets({&a}));
  EXPECT_EQ(folder.Listing(), "");
}

}  // namespace
}  // namespace typetest
