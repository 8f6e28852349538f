// UTF-8 text for the terminal: paths as the user typed them, and the one test
// the wrapping and the screen make on bytes.
#pragma once

#include <filesystem>
#include <string>

namespace typetest {

// A path as UTF-8 bytes, whatever the platform's own path encoding.
inline std::string Utf8(const std::filesystem::path& path) {
  std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A byte that continues a UTF-8 character rather than starting one.
inline bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace typetest
