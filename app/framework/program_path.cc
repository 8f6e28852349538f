/*
 * Reads the running program's path from the system and splits a path into its file name and
 * extension, from which the application name and the help file path are derived.
 */
#include "app/framework/program_path.h"

#include <windows.h>

namespace {

// Where the file name starts and where its extension starts (the end of
// the path when there is none).
struct FileNameBounds {
  std::size_t name;
  std::size_t extension;
};

FileNameBounds BoundsOf(std::wstring_view path) {
  std::size_t separator = path.find_last_of(L"\\/:");
  std::size_t name = separator == std::wstring_view::npos ? 0 : separator + 1;
  std::size_t dot = path.rfind(L'.');
  // A dot before the last separator belongs to a folder, so "C:\Tools.v2\TypeTest" has no
  // extension and its bounds end at the path's size.
  std::size_t extension = dot == std::wstring_view::npos || dot < name ? path.size() : dot;
  return {name, extension};
}

}  // namespace

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // A length equal to the buffer size means the path was cut off, so the buffer doubles and the
    // call repeats.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring ApplicationNameFor(std::wstring_view program_path) {
  FileNameBounds bounds = BoundsOf(program_path);
  return std::wstring(program_path.substr(bounds.name, bounds.extension - bounds.name));
}

std::wstring HelpFilePathFor(std::wstring_view program_path) {
  FileNameBounds bounds = BoundsOf(program_path);
  return std::wstring(program_path.substr(0, bounds.extension)) + L".HLP";
}
