// Components that let a finger pick an object and drag it along a plane.
#pragma once

#include "platform/kits/touch/touch_manager.h"
#include "platform/physics/collider.h"

namespace platform::touch {

// Picked by a finger that lands on the object's collider. Disabling it lets go.
class SelectableByFinger : public Component {
 public:
  static void Describe(TypeBuilder<SelectableByFinger>& type);
  // The nearest one under a screen point that no finger holds.
  static SelectableByFinger* At(Vector2 screen);

  bool IsSelected() const { return selected_; }
  void Select(const TouchFinger& finger);
  void Drag(const TouchFinger& finger, bool lifting);
  void Deselect();

  Event<> onSelected;
  Event<> onDeselected;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool selected_ = false;
};

// The plane through its transform, facing the transform's up.
class DragPlane : public Component {
 public:
  std::optional<Vector3> PointUnder(Vector2 screen) const;
};

// Moves a selected object under its finger.
class DragTranslateAlong : public Component {
 public:
  static void Describe(TypeBuilder<DragTranslateAlong>& type);

  void Grab(const TouchFinger& finger);
  // A lifting finger is caught up with at once.
  void Follow(const TouchFinger& finger, bool lifting);

  Ref<DragPlane> plane;
  float damping = -1;  // 1/s: how quickly it closes in on the finger. Negative follows at once.

 private:
  Vector3 fingerPoint_;
  // From the finger to the object. It melts away as the finger travels, so that a tap beside the object
  // doesn't move it, yet a dragged object ends up right under the finger.
  Vector3 offset_;
};

// Keeps a dragged object inside a collider.
class ConstrainToCollider : public Component {
 public:
  static void Describe(TypeBuilder<ConstrainToCollider>& type);
  Vector3 Constrain(Vector3 position) const;

  Ref<Collider> collider;
};

}  // namespace platform::touch
