/*
 * Builds a two-level class hierarchy whose handlers append their names to one string, then sends
 * commands through OnCmdMsg to see which entry runs. Derived lists command 2 twice and also
 * shadows the base's entry for it. The tests therefore show that table order decides inside a map,
 * that the derived map is searched before the base map, and that exactly one handler runs for each
 * command taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/framework/cmd_target.h"

namespace {

// Each handler notes its name, so a test sees which entry took a command.
class Base : public CCmdTarget {
 public:
  std::string handled;

 protected:
  static const MessageMap* ClassMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        CommandEntry<&Base::First>(1),
        CommandEntry<&Base::Second>(2),
    };
    // Chains to the root map, whose null base ends the search.
    static constexpr MessageMap kMap{&CCmdTarget::ClassMessageMap, kEntries};
    return &kMap;
  }
  const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }

  void First() { handled += "Base::First "; }
  void Second() { handled += "Base::Second "; }
};

class Derived : public Base {
 protected:
  static const MessageMap* ClassMessageMap() {
    static constexpr MessageMapEntry kEntries[] = {
        CommandEntry<&Derived::Earlier>(2),
        CommandEntry<&Derived::Later>(2),
        CommandEntry<&Derived::Later>(3),
    };
    static constexpr MessageMap kMap{&Base::ClassMessageMap, kEntries};
    return &kMap;
  }
  const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }

  void Earlier() { handled += "Derived::Earlier "; }
  void Later() { handled += "Derived::Later "; }
};

struct Case {
  UINT id;
  UINT code;
  bool taken;
  std::string handled;
};

TEST(MessageMapTest, OwnEntriesInTableOrderThenTheBaseMap) {
  const Case cases[] = {
      {2, 0, true, "Derived::Earlier "},  // the first of two entries, before the base's
      {3, 0, true, "Derived::Later "},
      {1, 0, true, "Base::First "},  // only the base has it
      {4, 0, false, ""},
      {1, 1, false, ""},  // another notification code
  };
  for (const Case& c : cases) {
    // A fresh object for each case, so handled holds only that case's names.
    Derived target;
    EXPECT_EQ(target.OnCmdMsg(c.id, c.code), c.taken) << c.id << ", " << c.code;
    EXPECT_EQ(target.handled, c.handled) << c.id << ", " << c.code;
  }
}

TEST(MessageMapTest, BaseObjectsUseOnlyTheBaseMap) {
  Base target;
  EXPECT_TRUE(target.OnCmdMsg(2, 0));
  // A Base object's GetMessageMap returns Base's map, so Derived's entry for command 3 is never
  // searched.
  EXPECT_FALSE(target.OnCmdMsg(3, 0));
  EXPECT_EQ(target.handled, "Base::Second ");
}

}  // namespace
