/*
 * Parses a dialog resource (type 5, dialogs) from a module into a DialogTemplate, so tests can
 * compare layouts field by field and print them readably in failures. TemplateReader walks the raw
 * bytes and measures alignment from the start of the resource. ReadDialogTemplate reads the header
 * and, when DS_SETFONT is set, the font, then the controls one at a time through ReadControl. The
 * classic and extended layouts differ in field order and field sizes, and each reader branches on
 * extended.
 */
#include "app/test/dialog_template.h"

#include <cstring>

namespace typetest::testing {
namespace {

// Walks the words of a template, keeping the alignment rules.
class TemplateReader {
 public:
  // Alignment is counted from start, so the resource data itself is taken as DWORD-aligned.
  explicit TemplateReader(const BYTE* start) : start_(start), at_(start) {}

  template <class T>
  T Read() {
    // memcpy reads values that may not be aligned for T.
    T value;
    std::memcpy(&value, at_, sizeof value);
    at_ += sizeof value;
    return value;
  }

  std::wstring ReadString() {
    std::wstring text;
    // Strings are UTF-16 and end at the first zero unit, which is consumed.
    for (wchar_t c = Read<wchar_t>(); c != L'\0'; c = Read<wchar_t>()) text += c;
    return text;
  }

  // A leading 0 means no name (empty), and 0xFFFF means a number follows; for example, FFFF 0080
  // reads "#128". Any other word is the first character of a string, so the reader steps back
  // before reading it.
  NameOrNumber ReadNameOrNumber() {
    WORD first = Read<WORD>();
    if (first == 0) return L"";
    if (first == 0xFFFF) return L"#" + std::to_wstring(Read<WORD>());
    at_ -= sizeof(WORD);
    return ReadString();
  }

  // Each control entry starts on a DWORD boundary.
  void AlignToDword() {
    while ((at_ - start_) % 4 != 0) ++at_;
  }

  void Skip(std::size_t bytes) { at_ += bytes; }

 private:
  const BYTE* start_;
  const BYTE* at_;
};

// The four shorts fill left, top, right and bottom, but they hold x, y, width and height, not
// corner coordinates.
RECT ReadUnits(TemplateReader& reader) {
  auto x = reader.Read<short>();
  auto y = reader.Read<short>();
  auto width = reader.Read<short>();
  auto height = reader.Read<short>();
  return {x, y, width, height};
}

TemplateControl ReadControl(TemplateReader& reader, bool extended) {
  reader.AlignToDword();
  TemplateControl control{};
  if (extended) {
    // In the extended layout the help identifier comes before the styles, and exStyle comes before
    // style, the reverse of the classic order.
    reader.Read<DWORD>();  // help identifier
    control.ex_style = reader.Read<DWORD>();
    control.style = reader.Read<DWORD>();
  } else {
    control.style = reader.Read<DWORD>();
    control.ex_style = reader.Read<DWORD>();
  }
  control.units = ReadUnits(reader);
  // The classic layout stores the id as a WORD; reading it as short turns 0xFFFF into -1.
  control.id = extended ? static_cast<int>(reader.Read<DWORD>()) : reader.Read<short>();
  control.window_class = reader.ReadNameOrNumber();
  control.text = reader.ReadNameOrNumber();
  // The word gives the length in bytes of the creation data that follows, and those bytes are
  // skipped.
  reader.Skip(reader.Read<WORD>());
  return control;
}

std::string Utf8(const std::wstring& text) {
  // The size includes the terminating zero, which pop_back then removes; empty text gives size 1
  // and an empty string.
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes.data(), size, nullptr, nullptr);
  bytes.pop_back();
  return bytes;
}

void PrintUnits(const RECT& units, std::ostream* out) {
  *out << units.left << ", " << units.top << ", " << units.right << " x " << units.bottom;
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR found) {
  // The vector arrives through the callback's LONG_PTR argument; returning TRUE continues the
  // enumeration.
  reinterpret_cast<std::vector<LANGID>*>(found)->push_back(language);
  return TRUE;
}

}  // namespace

bool TemplateControl::operator==(const TemplateControl& other) const {
  return style == other.style && ex_style == other.ex_style && EqualRect(&units, &other.units) &&
         id == other.id && window_class == other.window_class && text == other.text;
}

bool DialogTemplate::operator==(const DialogTemplate& other) const {
  return extended == other.extended && help_id == other.help_id && style == other.style &&
         ex_style == other.ex_style && EqualRect(&units, &other.units) && menu == other.menu &&
         window_class == other.window_class && caption == other.caption &&
         point_size == other.point_size && weight == other.weight && italic == other.italic &&
         charset == other.charset && font == other.font && controls == other.controls;
}

void PrintTo(const TemplateControl& control, std::ostream* out) {
  *out << "\n  control " << control.id << " \"" << Utf8(control.text) << "\" class "
       << Utf8(control.window_class) << std::hex << " style 0x" << control.style << " ex 0x"
       << control.ex_style << std::dec << " at ";
  PrintUnits(control.units, out);
}

void PrintTo(const DialogTemplate& dialog, std::ostream* out) {
  *out << (dialog.extended ? "DIALOGEX " : "DIALOG ");
  PrintUnits(dialog.units, out);
  *out << std::hex << " style 0x" << dialog.style << " ex 0x" << dialog.ex_style << std::dec
       << " help " << dialog.help_id << " menu \"" << Utf8(dialog.menu) << "\" class \""
       << Utf8(dialog.window_class) << "\" caption \"" << Utf8(dialog.caption) << "\" font "
       << dialog.point_size << " \"" << Utf8(dialog.font) << "\" weight " << dialog.weight
       << " italic " << int{dialog.italic} << " charset " << int{dialog.charset};
  for (const TemplateControl& control : dialog.controls) PrintTo(control, out);
}

DialogTemplate ReadDialogTemplate(HMODULE module, WORD id) {
  // Type 5 is the dialog resource type; when the resource is not found, the result is a zeroed
  // template with no controls.
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(5));
  if (found == nullptr) return {};
  auto data = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  TemplateReader reader(data);

  DialogTemplate dialog{};
  // An extended template starts with version 1 and the signature 0xFFFF.
  dialog.extended = data[2] == 0xFF && data[3] == 0xFF;
  if (dialog.extended) {
    // Skips the version word and the signature word.
    reader.Skip(2 * sizeof(WORD));
    dialog.help_id = reader.Read<DWORD>();
    dialog.ex_style = reader.Read<DWORD>();
    dialog.style = reader.Read<DWORD>();
  } else {
    dialog.style = reader.Read<DWORD>();
    dialog.ex_style = reader.Read<DWORD>();
  }
  // The control count comes before the dialog's position and size.
  WORD count = reader.Read<WORD>();
  dialog.units = ReadUnits(reader);
  dialog.menu = reader.ReadNameOrNumber();
  dialog.window_class = reader.ReadNameOrNumber();
  dialog.caption = reader.ReadString();
  // Font data exists only with DS_SETFONT; weight, italic and charset exist only in the extended
  // layout.
  if (dialog.style & DS_SETFONT) {
    dialog.point_size = reader.Read<WORD>();
    if (dialog.extended) {
      dialog.weight = reader.Read<WORD>();
      dialog.italic = reader.Read<BYTE>();
      dialog.charset = reader.Read<BYTE>();
    }
    dialog.font = reader.ReadString();
  }
  for (WORD i = 0; i < count; ++i) dialog.controls.push_back(ReadControl(reader, dialog.extended));
  return dialog;
}

// Empty when the module files no such resource.
std::vector<LANGID> ResourceLanguages(HMODULE module, LPCWSTR type, WORD id) {
  std::vector<LANGID> found;
  EnumResourceLanguagesW(module, type, MAKEINTRESOURCEW(id), &CollectLanguage,
                         reinterpret_cast<LONG_PTR>(&found));
  return found;
}

}  // namespace typetest::testing
