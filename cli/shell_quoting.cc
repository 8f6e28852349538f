#include "cli/shell_quoting.h"

#include <cstdio>

namespace typetest {
namespace {

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// U+0080..U+009F, which a terminal may take as commands: C2 80..C2 9F.
bool IsC1Control(std::string_view utf8, std::size_t i) {
  return static_cast<unsigned char>(utf8[i]) == 0xC2 && i + 1 < utf8.size() &&
         static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
}

std::string Hex(unsigned char byte) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", byte);
  return text;
}

// Bytes with no meaning to a shell; UTF-8 letters among them.
bool IsPlain(unsigned char byte) {
  if (byte >= 0x80) return true;
  if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
    return true;
#ifdef _WIN32
  // The path separator, and nothing special to cmd.exe.
  if (byte == '\\') return true;
#endif
  return std::string_view("_-./:,+@%=").find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::string Printable(std::string_view utf8) {
  std::string shown;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    if (IsControl(byte)) {
      shown += Hex(byte);
    } else if (IsC1Control(utf8, i)) {
      shown += Hex(static_cast<unsigned char>(utf8[++i]));
    } else {
      shown += utf8[i];
    }
  }
  return shown;
}

std::string QuotedForShell(std::string_view utf8) {
  bool plain = !utf8.empty();
  bool control = false;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    plain = plain && IsPlain(byte) && !IsC1Control(utf8, i);
    control = control || IsControl(byte) || IsC1Control(utf8, i);
  }
  if (plain) return std::string(utf8);
#ifdef _WIN32
  // No Windows name holds a double quote; a control character cannot be
  // typed at cmd.exe at all, so it is shown escaped.
  return "\"" + Printable(utf8) + "\"";
#else
  if (control) {
    std::string quoted = "$'";
    for (std::size_t i = 0; i < utf8.size(); ++i) {
      auto byte = static_cast<unsigned char>(utf8[i]);
      if (IsControl(byte) || byte == '\'' || byte == '\\') {
        quoted += Hex(byte);
      } else if (IsC1Control(utf8, i)) {
        quoted += Hex(byte) + Hex(static_cast<unsigned char>(utf8[++i]));
      } else {
        quoted += utf8[i];
      }
    }
    return quoted + "'";
  }
  std::string quoted = "'";
  for (char c : utf8) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
#endif
}

}  // namespace typetest
