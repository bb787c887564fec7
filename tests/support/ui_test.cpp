/*
 * Finds UI elements by name path and drives them with queued finger events. Each event is followed
 * by a Step, so the world handles it in a frame of its own, and a tap takes two frames. The last
 * finger position is kept so that Lift releases where the finger was.
 */
#include "tests/support/ui_test.h"

#include "platform/input/input.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/rect_transform.h"

using namespace platform;

namespace test {
namespace {

// Whether the names of the path stand among the object's ancestors in that order, ending with its own.
bool Matches(const SceneObject& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string name(path.substr(slash + 1));
  if (object.Name() != name && object.Name() != name + " (copy)") return false;
  if (slash == path.npos) return true;
  // Levels may be skipped: "Panel/Close" matches a Close inside a Row inside a Panel, since each
  // ancestor is tried against "Panel".
  for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
    if (Matches(*above, path.substr(0, slash))) return true;
  }
  return false;
}

}  // namespace

SceneObject& UiTest::Control(std::string_view path) {
  for (const RectTransform* element : FindObjectsOfType<RectTransform>()) {
    if (Matches(element->GetObject(), path)) return element->GetObject();
  }
  throw KeyNotFoundError("No active UI element is named " + std::string(path));
}

Vector2 UiTest::PlaceOf(const SceneObject& element) {
  // The element must have a RectTransform; Control only returns objects that do.
  const RectTransform& rect = *element.GetComponent<RectTransform>();
  return PlaneOf(rect).Apply(rect.GetRect().Center());
}

void UiTest::Press(Vector2 screen) {
  Input::QueueFingerDown(kMouseContact, finger_ = screen);
  Step();
}

void UiTest::MoveTo(Vector2 screen) {
  Input::QueueFingerMove(kMouseContact, finger_ = screen);
  Step();
}

void UiTest::Lift() {
  Input::QueueFingerUp(kMouseContact, finger_);
  Step();
}

void UiTest::Tap(Vector2 screen) {
  Press(screen);
  Lift();
}

}  // namespace test
