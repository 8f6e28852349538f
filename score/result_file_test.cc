/*
 * Checks on a real scratch folder that a result replaces an earlier, longer one byte for byte.
 */
#include "score/result_file.h"

#include <gtest/gtest.h>

#include "testing/scratch_folder.h"

namespace typetest {
namespace {

using testing::ScratchFolder;

TEST(ResultFileTest, BytesGoToDiskAsTheyAreAndReplaceTheEarlierResult) {
  ScratchFolder folder;
  folder.Write("kavresult.txt", std::string(500, 'o'));
  // LFs, a CR LF and non-ASCII bytes must all reach disk unchanged.
  const std::string text = "\xD2\xE8\xEF:\n\n a\r\nb: 72%";
  EXPECT_TRUE(WriteResultFile(RealFileSystem(), folder.path(), text).ok());
  EXPECT_EQ(folder.Read("kavresult.txt"), text);
  EXPECT_EQ(folder.Listing(), "kavresult.txt ");
}

}  // namespace
}  // namespace typetest
