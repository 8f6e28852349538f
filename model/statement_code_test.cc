/*
 * Checks the code arithmetic at every block edge and on both parities, checks that codes outside
 * 1..144 give kNoPole, and checks pole names by index.
 */
#include "model/statement_code.h"

#include <gtest/gtest.h>

#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(StatementCodeTest, PoleOfCodeAtEveryBoundary) {
  struct Case {
    StatementCode code;
    int pole;
  };
  const Case cases[] = {
      {1, 0},        {2, 1},        {35, 0},        {36, 1},         {37, 2},  {72, 3},
      {73, 4},       {108, 5},      {109, 6},       {143, 6},        {144, 7}, {0, kNoPole},
      {-1, kNoPole}, {-2, kNoPole}, {145, kNoPole}, {1000, kNoPole},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PoleOfCode(c.code), c.pole) << "code " << c.code;
    // The expected dichotomy and first-pole flag come from the expected pole, so one table checks
    // all three functions against each other.
    int dichotomy = c.pole == kNoPole ? kNoPole : c.pole / 2;
    EXPECT_EQ(DichotomyOfCode(c.code), dichotomy) << "code " << c.code;
    EXPECT_EQ(IsFirstPole(c.code), c.pole != kNoPole && c.pole % 2 == 0) << "code " << c.code;
  }
}

TEST(StatementCodeTest, EveryPoleOwnsEighteenCodes) {
  int owned[kPoleCount] = {};
  // There are 144 codes over eight poles, so each pole gets 18 only when the blocks and the parity
  // split evenly.
  for (StatementCode code = 1; code <= kLastValidCode; ++code) ++owned[PoleOfCode(code)];
  for (int count : owned) EXPECT_EQ(count, 18);
}

TEST(StatementCodeTest, PoleNamesInPoleOrder) {
  EXPECT_EQ(PoleName(0), Cp1251("Рациональность").view());
  EXPECT_EQ(PoleName(3), Cp1251("Этика").view());
  EXPECT_EQ(PoleName(7), Cp1251("Интроверсия").view());
}

}  // namespace
}  // namespace typetest
