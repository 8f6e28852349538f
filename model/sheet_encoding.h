// Which encoding an answer sheet's bytes are in. The system reads and writes
// Windows-1251 only; an editor that saves the sheet as UTF-16, or as UTF-8
// with a byte-order mark, turns the mark into a statement line (every pair
// shifts by one) or its line ends into blank lines.
#pragma once

#include <string_view>

namespace typetest {

enum class SheetEncoding {
  kWindows1251,
  // No byte-order mark: asterisks and line ends are where the reader looks
  // for them, so the sheet reads right; only its texts are in another code.
  kUtf8,
  kUtf8WithByteOrderMark,
  kUtf16,
  // NUL bytes that no UTF-16 text would hold, all in a row or everywhere:
  // what a power cut or a failing disk leaves, no encoding at all.
  kDamaged,
};

SheetEncoding DetectSheetEncoding(std::string_view bytes);

// The bytes after a UTF-8 byte-order mark, or all of them when there is none.
std::string_view SkipUtf8ByteOrderMark(std::string_view bytes);

}  // namespace typetest
