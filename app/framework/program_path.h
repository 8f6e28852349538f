// Names the framework derives from the program's own path.
#pragma once

#include <string>
#include <string_view>

// The program's path, e.g. "C:\Tools\TypeTest.exe".
std::wstring ProgramPath();

// The file name without its extension: "TypeTest".
std::wstring ApplicationNameFor(std::wstring_view program_path);

// The same path with the extension replaced by ".HLP": "C:\Tools\TypeTest.HLP".
std::wstring HelpFilePathFor(std::wstring_view program_path);
