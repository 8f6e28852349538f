// A text, in UTF-16 like every text the framework hands to the system.
#pragma once

#include <windows.h>

#include <string>

class CString {
 public:
  // Loads a string from the program's string table; FALSE when there is
  // none with that number.
  BOOL LoadString(UINT id);
  bool IsEmpty() const { return m_text.empty(); }
  operator LPCWSTR() const { return m_text.c_str(); }

 private:
  std::wstring m_text;
};
