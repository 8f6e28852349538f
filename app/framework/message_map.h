// A message map: a class's table of the messages and commands it handles.
// A window looks for a message in its own class's table first, entry by
// entry in table order, then in its base class's table, and so on.
#pragma once

#include <windows.h>

#include <span>

class CCmdTarget;

// Calls one entry's handler with the message's wParam and lParam and gives
// back the message's result.
using MessageHandlerCall = LRESULT (*)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);

struct MessageMapEntry {
  UINT message;
  UINT code;  // WM_COMMAND only: the notification code
  UINT id;    // WM_COMMAND only: the command or control number
  MessageHandlerCall call;
};

struct MessageMap {
  const MessageMap* (*base)();  // the base class's map; null at the root
  std::span<const MessageMapEntry> entries;
};

// Whether an entry takes the message; a command must match in number and
// notification code.
constexpr bool EntryTakes(const MessageMapEntry& entry, UINT message, WPARAM wParam) {
  if (entry.message != message) return false;
  if (message != WM_COMMAND) return true;
  return entry.id == LOWORD(wParam) && entry.code == HIWORD(wParam);
}
