/*
 * Checks that SideName builds the expected name and that IsSideName accepts only names of that
 * exact shape and kind.
 */
#include "fs/side_name.h"

#include <gtest/gtest.h>

namespace typetest {
namespace {

TEST(SideNameTest, OnlyOurOwnNamesAreRecognised) {
  std::string new_name = SideName("kavopros.txt", 0x1234abcdULL, SideKind::kNew);
  EXPECT_EQ(new_name, "kavopros.txt.000000001234abcd.typetest-new");
  EXPECT_TRUE(IsSideName(new_name, SideKind::kNew));
  EXPECT_FALSE(IsSideName(new_name, SideKind::kOld));
  EXPECT_TRUE(IsSideName(SideName("commit", NewSideId(), SideKind::kRecord), SideKind::kRecord));
  // Refused in turn: no ending, a foreign ending, no id, uppercase digits, 15 digits, an
  // underscore for the dot, an empty target.
  for (const char* name : {"kavopros.txt", "kavopros.txt.tmp", "x.typetest-new",
                           "a.000000001234ABCD.typetest-new", "a.00000001234abcd.typetest-new",
                           "a_000000001234abcd.typetest-new", ".000000001234abcd.typetest-new"}) {
    EXPECT_FALSE(IsSideName(name, SideKind::kNew)) << name;
  }
  // Two draws in a row differ.
  EXPECT_NE(NewSideId(), NewSideId());
}

}  // namespace
}  // namespace typetest
