// Reads a dialog template from the program's resources, classic (DIALOG)
// or extended (DIALOGEX), so a test can compare it number by number.
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

namespace typetest::testing {

// A name or number field of a template: a number reads "#<number>".
using NameOrNumber = std::wstring;

struct TemplateControl {
  DWORD style;
  DWORD ex_style;
  RECT units;  // x, y, width, height
  int id;
  NameOrNumber window_class;
  NameOrNumber text;
  bool operator==(const TemplateControl&) const;
};

struct DialogTemplate {
  bool extended;
  DWORD help_id;
  DWORD style;
  DWORD ex_style;
  RECT units;  // x, y, width, height
  NameOrNumber menu;
  NameOrNumber window_class;
  std::wstring caption;
  WORD point_size;
  WORD weight;
  BYTE italic;
  BYTE charset;
  std::wstring font;
  std::vector<TemplateControl> controls;
  bool operator==(const DialogTemplate&) const;
};

void PrintTo(const TemplateControl& control, std::ostream* out);
void PrintTo(const DialogTemplate& dialog, std::ostream* out);

DialogTemplate ReadDialogTemplate(HMODULE module, WORD id);

// The languages under which a resource is filed.
std::vector<LANGID> ResourceLanguages(HMODULE module, LPCWSTR type, WORD id);

}  // namespace typetest::testing
