#include "app/framework/cstring.h"

#include "app/framework/win_app.h"

BOOL CString::LoadString(UINT id) {
  // With a zero buffer size the call gives a pointer to the string in the
  // resource itself, which is not NUL-terminated.
  const wchar_t* text = nullptr;
  int length = ::LoadStringW(ResourceInstance(), id, reinterpret_cast<LPWSTR>(&text), 0);
  m_text.assign(text != nullptr ? text : L"", length > 0 ? length : 0);
  return length > 0;
}
