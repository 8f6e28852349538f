// Statement codes: the number behind every statement, which alone says which
// dichotomy it measures and which pole it speaks for.
#pragma once

#include <cstdint>
#include <string_view>

namespace typetest {

using StatementCode = std::int32_t;

inline constexpr int kNoPole = -1;
inline constexpr int kDichotomyCount = 4;
inline constexpr int kPoleCount = 8;
inline constexpr int kCodesPerDichotomy = 36;
inline constexpr int kPairsPerDichotomy = kCodesPerDichotomy / 2;
inline constexpr StatementCode kLastValidCode = kDichotomyCount * kCodesPerDichotomy;
inline constexpr int kStatementCount = kLastValidCode;

// 0..3 by the code's block of 36, or kNoPole outside 1..144.
int DichotomyOfCode(StatementCode code);

// 2 * dichotomy, plus 1 for an even code; kNoPole outside 1..144.
int PoleOfCode(StatementCode code);

// True for an odd code in 1..144.
bool IsFirstPole(StatementCode code);

// "Рациональность", "Иррациональность", ... in pole order, as Windows-1251.
// REQUIRES: 0 <= pole < kPoleCount; kNoPole has no name.
std::string_view PoleName(int pole);

}  // namespace typetest
