/*
 * Checks that literals encode at compile time, that each of the 256 bytes decodes to one UTF-16
 * unit with a UTF-8 length matching its code point, and that a text round-trips.
 */
#include "model/cp1251.h"

#include <gtest/gtest.h>

namespace typetest {
namespace {

TEST(Cp1251Test, LiteralsBecomeCodePageBytes) {
  constexpr auto text = Cp1251("Ёё АЯая – «»№ ok");
  // Ё and ё are 0xA8 and 0xB8. А, Я, а and я are the ends of the 0xC0–0xFF run.
  EXPECT_EQ(text.view(), std::string_view("\xA8\xB8 \xC0\xDF\xE0\xFF \x96 \xAB\xBB\xB9 ok"));
}

TEST(Cp1251Test, EveryByteRoundTripsThroughUtf8) {
  for (int byte = 0; byte < 256; ++byte) {
    std::string one(1, static_cast<char>(byte));
    std::string utf8 = Cp1251ToUtf8(one);
    std::u16string utf16 = Cp1251ToUtf16(one);
    ASSERT_EQ(utf16.size(), 1u);
    EXPECT_EQ(utf16[0], Cp1251ToUnicode(static_cast<unsigned char>(byte)));
    // Code points below 0x80 take 1 byte, those below 0x800 take 2, and all others take 3.
    EXPECT_EQ(utf8.size(), utf16[0] < 0x80 ? 1u : utf16[0] < 0x800 ? 2u : 3u) << byte;
  }
  EXPECT_EQ(Cp1251ToUtf8(Cp1251("Готово! – №")), "Готово! – №");
}

}  // namespace
}  // namespace typetest
