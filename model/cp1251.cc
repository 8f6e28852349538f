/*
 * Decodes Windows-1251 bytes for display. Each byte maps through Cp1251ToUnicode to one code
 * point, which is written either as one to three UTF-8 bytes or as a single UTF-16 unit.
 */
#include "model/cp1251.h"

namespace typetest {

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out;
  // Cyrillic letters take two UTF-8 bytes each. Characters from U+0800 up, such as U+2116, take
  // three, which may still grow the string.
  out.reserve(text.size() * 2);
  for (char c : text) {
    char16_t cp = Cp1251ToUnicode(static_cast<unsigned char>(c));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::u16string Cp1251ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Every code point of the code page is below 0x10000, so it fits one char16_t.
  for (char c : text) out += Cp1251ToUnicode(static_cast<unsigned char>(c));
  return out;
}

}  // namespace typetest
