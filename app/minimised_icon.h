// Where the minimised main dialog draws its icon: centred in the client
// area, each coordinate (extent - icon size + 1) / 2 with the division
// truncating toward zero, so a client area 30 wide under a 32-wide icon
// gives 0, not -1.
#pragma once

#include <windows.h>

constexpr POINT MinimisedIconOrigin(const RECT& client, SIZE icon) {
  LONG width = client.right - client.left;
  LONG height = client.bottom - client.top;
  return {(width - icon.cx + 1) / 2, (height - icon.cy + 1) / 2};
}
