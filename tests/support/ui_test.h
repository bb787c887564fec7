// A world fixture that works the UI as a player does: through finger events, at the controls' places.
#pragma once

#include "platform/scene/screen.h"
#include "tests/support/world_test.h"

namespace test {

class UiTest : public WorldTest {
 protected:
  // The first active UI element of that name; "Panel/Close" finds the one under a Panel. Throws when there is
  // none.
  static platform::SceneObject& Control(std::string_view path);
  // The middle of its rectangle, in screen pixels.
  static platform::Vector2 PlaceOf(const platform::SceneObject& element);

  // Each takes a frame.
  void Press(platform::Vector2 screen);
  void MoveTo(platform::Vector2 screen);
  void Lift();

  // A press and a lift where the control is. Whatever covers it gets the click instead.
  void Click(std::string_view path) { Tap(PlaceOf(Control(path))); }
  void Tap(platform::Vector2 screen);

 private:
  platform::Vector2 finger_;
};

}  // namespace test
