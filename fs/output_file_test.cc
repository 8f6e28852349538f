/*
 * Checks OutputFile against an in-memory file system: text mode writes every line feed as CR LF,
 * binary mode writes bytes unchanged, CommitOutputs puts the files under their final names, an
 * output dropped before its commit leaves nothing behind, and a failed write is kept until Finish.
 * Each test follows the same order: Create, then Write any number of times, then CommitOutputs or
 * Finish.
 */
#include "fs/output_file.h"

#include <gtest/gtest.h>

#include "fs/commit.h"
#include "testing/memory_file_system.h"

namespace typetest {
namespace {

TEST(OutputFileTest, TextModeWritesCrLfAndBinaryWritesAsIs) {
  MemoryFileSystem fs;
  fs.AddFolder("f");
  OutputFile text(fs, "f", "a.txt", OutputFile::Mode::kText);
  OutputFile binary(fs, "f", "b.bin", OutputFile::Mode::kBinary);
  ASSERT_TRUE(text.Create().ok());
  ASSERT_TRUE(binary.Create().ok());
  // A CR already present is kept and a CR is still put before the LF, so "y\r\n" becomes
  // "y\r\r\n".
  text.Write("x\ny\r\n");
  binary.Write("x\n");
  // Bytes above 0x7F must pass through binary mode untouched.
  binary.Write(std::string("\xFE\xFF\xFF\xFF", 4));
  OutputFile* const both[] = {&text, &binary};
  ASSERT_TRUE(CommitOutputs(fs, "f", both).ok());
  EXPECT_EQ(fs.FileBytes("f/a.txt"), "x\r\ny\r\r\n");
  EXPECT_EQ(fs.FileBytes("f/b.bin"), std::string("x\n\xFE\xFF\xFF\xFF", 6));
  // Only the two final names are listed, so the commit left no side file in the folder.
  EXPECT_EQ(fs.Names("f"), (std::vector<std::string>{"a.txt", "b.bin"}));
}

// Text several times the size of the write buffer, with line feeds where a
// CR LF falls across the buffer's end, written in parts of many sizes.
TEST(OutputFileTest, TextModeTranslatesWhateverTheWritesAndTheBufferEdges) {
  std::string text(300000, 'x');
  // Line feeds at the very start and end, and on or next to multiples of 65536, so a CR LF pair
  // can be split wherever the buffer ends.
  for (std::size_t at : {0, 1, 65534, 65535, 65536, 98302, 131069, 131070, 299999}) text[at] = '\n';
  std::string expected;
  for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Parts of one byte, odd sizes, and sizes just under, at and over 65536, up to the whole text in
  // a single write.
  for (std::size_t part : {1, 7, 4096, 65535, 65536, 65537, 300000}) {
    MemoryFileSystem fs;
    OutputFile out(fs, "", "a.txt", OutputFile::Mode::kText);
    ASSERT_TRUE(out.Create().ok());
    for (std::size_t at = 0; at < text.size(); at += part) {
      out.Write(std::string_view(text).substr(at, part));
    }
    OutputFile* const one[] = {&out};
    ASSERT_TRUE(CommitOutputs(fs, "", one).ok());
    EXPECT_EQ(fs.FileBytes("a.txt"), expected) << "parts of " << part;
  }
}

TEST(OutputFileTest, AbandonedOutputLeavesNothingBehind) {
  MemoryFileSystem fs;
  {
    OutputFile a(fs, "", "a.txt", OutputFile::Mode::kText);
    ASSERT_TRUE(a.Create().ok());
    a.Write(std::string(200000, 'x'));
    // While the output is open its bytes live in one side file in the folder.
    EXPECT_EQ(fs.Names("").size(), 1u);
  }
  // Destroying the OutputFile without a commit removed its side file.
  EXPECT_TRUE(fs.Names("").empty());
}

TEST(OutputFileTest, FailedWriteIsRememberedUntilFinish) {
  MemoryFileSystem fs;
  OutputFile a(fs, "", "a.txt", OutputFile::Mode::kBinary);
  ASSERT_TRUE(a.Create().ok());
  // Makes the next file-system operation fail, which is the write of the large part.
  fs.FailOperation(fs.operations() + 1);
  a.Write(std::string(100000, 'x'));  // large enough to go to the file at once
  a.Write("more");
  // The later write does not clear the error; Finish reports the first failure.
  EXPECT_EQ(a.Finish().error(), FileError::kNoSpace);
}

}  // namespace
}  // namespace typetest
