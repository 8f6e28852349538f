// The system's texts are Windows-1251 bytes. Sources are UTF-8, so literals
// are converted at compile time; decoding happens only to show text on a
// screen (a console or a Windows dialog).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace typetest {

// Unicode code point of each byte from 0x80 to 0xBF; 0xC0..0xFF are
// U+0410..U+044F in order. 0x98 is unassigned and shown as U+0098.
inline constexpr char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

constexpr char16_t Cp1251ToUnicode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return static_cast<char16_t>(0x0410 + (byte - 0xC0));
  return kCp1251High[byte - 0x80];
}

// A Windows-1251 text made from a UTF-8 literal by Cp1251() below.
template <std::size_t N>
struct Cp1251Text {
  char bytes[N]{};
  std::size_t size = 0;

  constexpr std::string_view view() const { return {bytes, size}; }
  constexpr operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
};

namespace cp1251_detail {

consteval char EncodeCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (int i = 0; i < 64; ++i) {
    if (kCp1251High[i] == cp) return static_cast<char>(0x80 + i);
  }
  throw "character has no Windows-1251 byte";
}

}  // namespace cp1251_detail

// Converts a UTF-8 string literal to Windows-1251 at compile time; a
// character outside the code page stops the build.
template <std::size_t N>
consteval Cp1251Text<N> Cp1251(const char (&utf8)[N]) {
  Cp1251Text<N> out;
  std::size_t i = 0;
  while (i + 1 < N) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    int continuation = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      cp = lead & 0x1F;
      continuation = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      cp = lead & 0x0F;
      continuation = 2;
    } else {
      throw "unsupported UTF-8 sequence";
    }
    for (int k = 1; k <= continuation; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    out.bytes[out.size++] = cp1251_detail::EncodeCodePoint(cp);
    i += 1 + continuation;
  }
  return out;
}

// For showing text on a screen only.
std::string Cp1251ToUtf8(std::string_view text);
std::u16string Cp1251ToUtf16(std::string_view text);

}  // namespace typetest
