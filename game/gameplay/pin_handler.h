// A pin's link to the touch kit: selection, dragging, the boundary and the input switches.
#pragma once

#include "platform/kits/touch/dragging.h"

namespace game {

class Level;

enum class PinType { Movable, Static };

class PinHandler : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<PinHandler>& type);

  // These switch input for the whole board.
  void TouchState(bool state);
  void EnableTouch() { TouchState(true); }
  void DisableTouch() { TouchState(false); }
  void LevelStart(Level*) { EnableTouch(); }
  void LevelReload(Level*) { EnableTouch(); }

  // Whether this pin takes part in play. A static one can never be picked.
  void PinState(bool state);
  void SetBoundary();
  void SetDragPlanePos(platform::Vector3 position);
  float DragDamping() const { return dragTranslateAlong->damping; }
  void SetDragDamping(float damping) { dragTranslateAlong->damping = damping; }

  PinType pinType = PinType::Movable;
  platform::Ref<platform::SceneObject> movable, locked;  // The look of either type.
  platform::Ref<platform::SceneObject>
      colSlotTrigger;  // Rises with the held pin, which frees the slots beneath.

  platform::Ref<platform::touch::TouchManager> touchInput;
  platform::Ref<platform::touch::DragPlane> dragPlane;
  platform::Ref<platform::touch::DragTranslateAlong> dragTranslateAlong;
  platform::Ref<platform::touch::SelectableByFinger> selectableByFinger;
  platform::Ref<platform::touch::ConstrainToCollider> constrainToCollider;

 protected:
  void OnEdited() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { SetBoundary(); }
  void OnDisable() override;

 private:
  platform::Ref<platform::Collider> _collider, _boundaryCol;
};

}  // namespace game
