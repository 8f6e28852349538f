/*
 * Exercises OutputFile on an in-memory file system. It checks line-end conversion, commit through
 * CommitOutputs, removal of an abandoned side file, and a failed append surfacing at Finish.
 */
#include "model/output_file.h"

#include <gtest/gtest.h>

#include "model/commit.h"
#include "model/memory_file_system.h"

namespace typetest {
namespace {

TEST(OutputFileTest, TextModeWritesCrLfAndBinaryWritesAsIs) {
  MemoryFileSystem fs;
  fs.AddFolder("f");
  OutputFile text(fs, "f", "a.txt", OutputFile::Mode::kText);
  OutputFile binary(fs, "f", "b.bin", OutputFile::Mode::kBinary);
  ASSERT_TRUE(text.Create().ok());
  ASSERT_TRUE(binary.Create().ok());
  text.Write("x\ny\r\n");
  binary.Write("x\n");
  binary.WriteInt32LittleEndian(-2);
  OutputFile* const both[] = {&text, &binary};
  ASSERT_TRUE(CommitOutputs(fs, "f", both).ok());
  // "x\ny\r\n" becomes "x\r\ny\r\r\n", because the existing CR is kept and another is added before
  // the LF.
  EXPECT_EQ(fs.FileBytes("f/a.txt"), "x\r\ny\r\r\n");
  // The raw "x\n" is followed by -2 as four little-endian bytes.
  EXPECT_EQ(fs.FileBytes("f/b.bin"), std::string("x\n\xFE\xFF\xFF\xFF", 6));
  // After the commit only the two targets remain; no side names are left.
  EXPECT_EQ(fs.Names("f"), (std::vector<std::string>{"a.txt", "b.bin"}));
}

TEST(OutputFileTest, AbandonedOutputLeavesNothingBehind) {
  MemoryFileSystem fs;
  {
    OutputFile a(fs, "", "a.txt", OutputFile::Mode::kText);
    ASSERT_TRUE(a.Create().ok());
    a.Write(std::string(200000, 'x'));
    // 200000 bytes fill the block more than once, so the side file exists while the output lives.
    EXPECT_EQ(fs.Names("").size(), 1u);
  }
  // The destructor removed the side file, since it was never handed over.
  EXPECT_TRUE(fs.Names("").empty());
}

TEST(OutputFileTest, FailedWriteIsRememberedUntilFinish) {
  MemoryFileSystem fs;
  OutputFile a(fs, "", "a.txt", OutputFile::Mode::kBinary);
  ASSERT_TRUE(a.Create().ok());
  fs.FailOperation(fs.operations() + 1);
  // A write larger than the block fills it and reaches the file system within this call.
  a.Write(std::string(100000, 'x'));  // large enough to go to the file at once
  // After the failure the flush is skipped, and Finish still returns the first error.
  a.Write("more");
  EXPECT_EQ(a.Finish().error(), FileError::kNoSpace);
}

}  // namespace
}  // namespace typetest
