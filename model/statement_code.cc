/*
 * Maps a statement code to its dichotomy and pole by arithmetic alone. Codes 1..144 fall into four
 * blocks of 36, one block per dichotomy, and within a block odd codes speak for the first pole and
 * even codes for the second. Pole 2d is the first pole of dichotomy d, and kPoleNames is indexed
 * in that order.
 */
#include "model/statement_code.h"

#include "model/cp1251.h"

namespace typetest {
namespace {

constexpr auto kRationality = Cp1251("Рациональность");
constexpr auto kIrrationality = Cp1251("Иррациональность");
constexpr auto kLogic = Cp1251("Логика");
constexpr auto kEthics = Cp1251("Этика");
constexpr auto kSensing = Cp1251("Сенсорика");
constexpr auto kIntuition = Cp1251("Интуиция");
constexpr auto kExtraversion = Cp1251("Экстраверсия");
constexpr auto kIntroversion = Cp1251("Интроверсия");

constexpr std::string_view kPoleNames[kPoleCount] = {
    kRationality, kIrrationality, kLogic,        kEthics,
    kSensing,     kIntuition,     kExtraversion, kIntroversion,
};

}  // namespace

int DichotomyOfCode(StatementCode code) {
  if (code < 1 || code > kLastValidCode) return kNoPole;
  // Subtracting 1 first keeps each block whole: code 36 gives 35 / 36 = 0, the last of block 0,
  // and code 37 gives 36 / 36 = 1, the first of block 1.
  return (code - 1) / kCodesPerDichotomy;
}

int PoleOfCode(StatementCode code) {
  int dichotomy = DichotomyOfCode(code);
  if (dichotomy == kNoPole) return kNoPole;
  // Code 72 lies in dichotomy 71 / 36 = 1 and is even, so its pole is 2 * 1 + 1 = 3.
  return 2 * dichotomy + (code % 2 != 0 ? 0 : 1);
}

bool IsFirstPole(StatementCode code) { return DichotomyOfCode(code) != kNoPole && code % 2 != 0; }

std::string_view PoleName(int pole) { return kPoleNames[pole]; }

}  // namespace typetest
