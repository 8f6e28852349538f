#include "model/sheet_encoding.h"

#include <algorithm>
#include <cstddef>

#include "model/utf8.h"

namespace typetest {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Windows-1251 text has no NUL bytes; UTF-16 Russian or ASCII text has one
// in every other byte, or nearly, and hardly any in the bytes between.
struct Nuls {
  std::size_t even = 0;
  std::size_t odd = 0;
};

Nuls CountNuls(std::string_view bytes) {
  Nuls nuls;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\0') ++(i % 2 == 0 ? nuls.even : nuls.odd);
  }
  return nuls;
}

bool LooksLikeUtf16WithoutMark(const Nuls& nuls, std::size_t size) {
  return size >= 2 && std::max(nuls.even, nuls.odd) * 4 >= size &&
         std::min(nuls.even, nuls.odd) * 16 < size;
}

// The length of the UTF-8 sequence that starts with `lead`, 0 for a byte
// that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Valid UTF-8 with at least one character beyond ASCII. Russian in
// Windows-1251 fails at once: its small letters are bytes from 0xE0 up,
// and a space or another letter follows them, never a continuation byte.
bool IsUtf8BeyondAscii(std::string_view bytes) {
  bool beyond_ascii = false;
  for (std::size_t i = 0; i < bytes.size();) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[i]));
    if (length == 0 || i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if (!IsUtf8Continuation(bytes[i + k])) return false;
    }
    beyond_ascii = beyond_ascii || length > 1;
    i += length;
  }
  return beyond_ascii;
}

}  // namespace

SheetEncoding DetectSheetEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) return SheetEncoding::kUtf8WithByteOrderMark;
  Nuls nuls = CountNuls(bytes);
  if (bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark) ||
      LooksLikeUtf16WithoutMark(nuls, bytes.size())) {
    return SheetEncoding::kUtf16;
  }
  if (nuls.even + nuls.odd > 0) return SheetEncoding::kDamaged;
  if (IsUtf8BeyondAscii(bytes)) return SheetEncoding::kUtf8;
  return SheetEncoding::kWindows1251;
}

std::string_view SkipUtf8ByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  return bytes;
}

}  // namespace typetest
