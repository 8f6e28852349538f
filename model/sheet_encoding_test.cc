/*
 * Checks DetectSheetEncoding on a sheet as written and as editors might save it, and that
 * SkipUtf8ByteOrderMark removes only a UTF-8 mark.
 */
#include "model/sheet_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "model/answer_sheet_format.h"
#include "model/cp1251.h"

namespace typetest {
namespace {

TEST(SheetEncodingTest, TellsTheEncodingsEditorsSaveIn) {
  // The header plus a statement line with Cyrillic letters, guillemets and the numero sign, all in
  // Windows-1251.
  const std::string windows_1251 = std::string(AnswerSheetHeader()) +
                                   Cp1251("* Я сначала делаю, потом думаю. «Ёлка» №1\r\n").str();
  struct Case {
    const char* name;
    std::string bytes;
    SheetEncoding expected;
  };
  // The mark-less UTF-16 case has NULs at 6 of 12 odd offsets: 6 × 4 ≥ 12 and 0 × 16 < 12. 4096
  // zeros split 2048 and 2048, and 2048 × 16 is not below 4096, so they count as damaged. Plain
  // ASCII is valid UTF-8 but never goes beyond ASCII, so it stays Windows-1251.
  const Case cases[] = {
      {"the sheet as written", windows_1251, SheetEncoding::kWindows1251},
      {"plain ASCII", "* a\r\n  b\r\n", SheetEncoding::kWindows1251},
      // 0xD0 0xA1 is "РЎ" in Windows-1251 and a whole character in UTF-8.
      {"Windows-1251 with a UTF-8-like pair", Cp1251("РЎ и ещё текст").str(),
       SheetEncoding::kWindows1251},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF;\xD0\x9E\r\n",
       SheetEncoding::kUtf8WithByteOrderMark},
      {"UTF-8 without one", ";\xD0\x9E\xD0\xBF\r\n", SheetEncoding::kUtf8},
      {"UTF-16, little end first", std::string("\xFF\xFE;\0\x1E\x04", 6), SheetEncoding::kUtf16},
      {"UTF-16, big end first", std::string("\xFE\xFF\0;\x04\x1E", 6), SheetEncoding::kUtf16},
      {"UTF-16 without a mark", std::string(";\0*\0 \0a\0\r\0\n\0", 12), SheetEncoding::kUtf16},
      {"all zeros, as a power cut leaves", std::string(4096, '\0'), SheetEncoding::kDamaged},
      {"a sheet with a run of zeros", windows_1251 + std::string(100, '\0'),
       SheetEncoding::kDamaged},
  };
  for (const Case& c : cases) EXPECT_EQ(DetectSheetEncoding(c.bytes), c.expected) << c.name;
}

TEST(SheetEncodingTest, SkipsOnlyAUtf8ByteOrderMark) {
  EXPECT_EQ(SkipUtf8ByteOrderMark("\xEF\xBB\xBF;a"), ";a");
  EXPECT_EQ(SkipUtf8ByteOrderMark(";a"), ";a");
  // A UTF-16 mark is left in place.
  EXPECT_EQ(SkipUtf8ByteOrderMark("\xFF\xFE;"), "\xFF\xFE;");
}

}  // namespace
}  // namespace typetest
