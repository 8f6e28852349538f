// The root of everything that has a message map: windows and the
// application object.
#pragma once

#include <windows.h>

#include <type_traits>

#include "app/framework/message_map.h"

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;

  // Runs the handler of the first entry that takes the command; false when
  // no entry does.
  bool OnCmdMsg(UINT id, UINT code);

 protected:
  static const MessageMap* ClassMessageMap();
  virtual const MessageMap* GetMessageMap() const;

  // The first entry that takes the message, along the chain of maps.
  const MessageMapEntry* FindEntry(UINT message, WPARAM wParam) const;
};

namespace message_map_detail {

template <class Member>
struct MemberOf;
template <class Class, class Result, class... Args>
struct MemberOf<Result (Class::*)(Args...)> {
  using type = Class;
};

// Unpacks wParam and lParam for the handler signatures in use and packs the
// handler's result into the message result.
template <auto Handler>
LRESULT CallHandler(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
  using Class = typename MemberOf<decltype(Handler)>::type;
  using HandlerType = decltype(Handler);
  auto& object = static_cast<Class&>(target);
  if constexpr (std::is_invocable_v<HandlerType, Class&>) {
    using Result = std::invoke_result_t<HandlerType, Class&>;
    if constexpr (std::is_void_v<Result>) {
      (object.*Handler)();
      return 0;
    } else if constexpr (std::is_pointer_v<Result>) {
      return reinterpret_cast<LRESULT>((object.*Handler)());
    } else {
      return static_cast<LRESULT>((object.*Handler)());
    }
  } else if constexpr (std::is_invocable_v<HandlerType, Class&, UINT, LPARAM>) {
    (object.*Handler)(static_cast<UINT>(wParam), lParam);
    return 0;
  } else {
    static_assert(std::is_invocable_v<HandlerType, Class&, HELPINFO*>,
                  "no message map support for this handler signature");
    return (object.*Handler)(reinterpret_cast<HELPINFO*>(lParam));
  }
}

}  // namespace message_map_detail

// An entry for a window message.
template <auto Handler>
constexpr MessageMapEntry MessageEntry(UINT message) {
  return {message, 0, 0, &message_map_detail::CallHandler<Handler>};
}

// An entry for a command: a button click or a command sent with WM_COMMAND
// (both have notification code 0).
template <auto Handler>
constexpr MessageMapEntry CommandEntry(UINT id) {
  return {WM_COMMAND, 0, id, &message_map_detail::CallHandler<Handler>};
}
