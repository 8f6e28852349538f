/*
 * Checks CentredOrigin against a table of cases on an 800 by 600 work area, and each case names
 * itself in failure messages. For example, over (100, 100, 500, 300) a 200 by 100 window goes to x
 * = 100 + (400 - 200) / 2 = 200 and y = 100 + (200 - 100) / 2 = 150.
 */
#include "app/framework/centring.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  RECT over;
  SIZE size;
  POINT expected;
};

TEST(CentringTest, CentresAndStaysInsideTheWorkArea) {
  constexpr RECT kWorkArea{0, 0, 800, 600};
  const Case cases[] = {
      {"on the screen", kWorkArea, {378, 185}, {211, 207}},
      {"over an owner", {100, 100, 500, 300}, {200, 100}, {200, 150}},
      {"an odd difference rounds toward zero", {0, 0, 101, 101}, {50, 50}, {25, 25}},
      {"owner near the left and top edges", {-50, -40, 50, 60}, {200, 200}, {0, 0}},
      {"owner near the right and bottom edges", {700, 500, 800, 600}, {200, 200}, {600, 400}},
      {"larger than the work area shows its top left corner", kWorkArea, {900, 700}, {0, 0}},
  };
  for (const Case& c : cases) {
    POINT origin = CentredOrigin(c.over, c.size, kWorkArea);
    EXPECT_EQ(origin.x, c.expected.x) << c.name;
    EXPECT_EQ(origin.y, c.expected.y) << c.name;
  }
}

}  // namespace
