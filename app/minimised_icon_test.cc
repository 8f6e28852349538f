/*
 * Checks MinimisedIconOrigin with a 32 by 32 icon. A 0 by 20 client area gives (0 - 32 + 1) / 2 =
 * -15 and (20 - 32 + 1) / 2 = -5, which shows that negative results are kept rather than clamped.
 */
#include "app/minimised_icon.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  RECT client;
  POINT expected;
};

TEST(MinimisedIconTest, CentresTheIconWithDivisionTruncatingTowardZero) {
  constexpr SIZE kIcon{32, 32};
  const Case cases[] = {
      {{0, 0, 36, 36}, {2, 2}},   {{0, 0, 30, 30}, {0, 0}},  // (30 - 32 + 1) / 2 is 0, not -1
      {{0, 0, 35, 37}, {2, 3}},   {{0, 0, 32, 31}, {0, 0}}, {{0, 0, 0, 20}, {-15, -5}},
      {{10, 20, 46, 56}, {2, 2}},  // only the size of the client area counts
  };
  for (const Case& c : cases) {
    POINT origin = MinimisedIconOrigin(c.client, kIcon);
    EXPECT_EQ(origin.x, c.expected.x) << c.client.right << " x " << c.client.bottom;
    EXPECT_EQ(origin.y, c.expected.y) << c.client.right << " x " << c.client.bottom;
  }
}

}  // namespace
