/*
 * Gives the root class an empty map with no base, which ends every chain of maps. Commands are
 * found and run by walking from the object's own map through its base maps.
 */
#include "app/framework/cmd_target.h"

const MessageMap* CCmdTarget::ClassMessageMap() {
  static constexpr MessageMap kMap{nullptr, {}};
  return &kMap;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return ClassMessageMap(); }

const MessageMapEntry* CCmdTarget::FindEntry(UINT message, WPARAM wParam) const {
  for (const MessageMap* map = GetMessageMap(); map != nullptr;
       map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry& entry : map->entries) {
      if (EntryTakes(entry, message, wParam)) return &entry;
    }
  }
  return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const MessageMapEntry* entry = FindEntry(WM_COMMAND, MAKEWPARAM(id, code));
  if (entry == nullptr) return false;
  // The handler gets the rebuilt wParam and a zero lParam, and its result is dropped.
  entry->call(*this, MAKEWPARAM(id, code), 0);
  return true;
}
