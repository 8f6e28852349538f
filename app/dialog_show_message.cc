#include "app/dialog_show_message.h"

#include <string>

#include "model/cp1251.h"

namespace {

std::wstring Cp1251ToWide(std::string_view text) {
  std::u16string utf16 = typetest::Cp1251ToUtf16(text);
  return std::wstring(utf16.begin(), utf16.end());
}

}  // namespace

// Errors and information look alike: the same box, with no icon. The
// caption is passed even when it is empty, so that an empty caption gives an
// empty title bar rather than the application's name.
void DialogShowMessage::operator()(typetest::MessageKind /*kind*/, std::string_view text,
                                   std::string_view caption) {
  m_owner.MessageBox(Cp1251ToWide(text).c_str(), Cp1251ToWide(caption).c_str(), MB_OK);
}
