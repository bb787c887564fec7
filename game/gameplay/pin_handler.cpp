/*
 * Switches a pin's touch, drag and collision parts on and off, and ties the pin to the drag plane
 * and the board's boundary. OnCreate caches the parts that the later methods use without a check,
 * so it has to run before them. The pin's type decides whether it can ever be dragged.
 */
#include "game/gameplay/pin_handler.h"

#include "game/gameplay/constant.h"
#include "game/gameplay/observer.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace game {

void PinHandler::Describe(TypeBuilder<PinHandler>& type) {
  type.Field("pinType", &PinHandler::pinType)
      .Field("movable", &PinHandler::movable)
      .Field("locked", &PinHandler::locked)
      .Field("colSlotTrigger", &PinHandler::colSlotTrigger);
}

void PinHandler::OnEdited() {
  const bool isMovable = pinType == PinType::Movable;
  // Looked up afresh, because the cached fields are filled only in OnCreate.
  GetComponent<touch::SelectableByFinger>()->SetEnabled(isMovable);
  GetComponent<touch::DragTranslateAlong>()->SetEnabled(isMovable);
  movable->SetActive(isMovable);
  locked->SetActive(!isMovable);
}

void PinHandler::OnCreate() {
  // Searched for from the parent, so the plane may sit beside the pin and not beneath it.
  dragPlane = Deref(GetObject().Parent()).GetComponentInChildren<touch::DragPlane>(true);
  dragTranslateAlong = GetComponent<touch::DragTranslateAlong>();
  selectableByFinger = GetComponent<touch::SelectableByFinger>();
  constrainToCollider = GetComponent<touch::ConstrainToCollider>();
  _collider = GetComponent<Collider>();
  touchInput = FindObjectOfType<touch::TouchManager>();
}

void PinHandler::OnEnable() {
  Observer::OnTaskComplete += {this, &PinHandler::DisableTouch};
  Observer::OnTaskFail += {this, &PinHandler::DisableTouch};
  Observer::OnLevelStart += {this, &PinHandler::LevelStart};
  Observer::OnLevelReload += {this, &PinHandler::LevelReload};
  Observer::OnAddMoreMoves += {this, &PinHandler::EnableTouch};
  Observer::OnAddMoreTime += {this, &PinHandler::EnableTouch};
}

// Mirrors OnEnable line by line; a subscription added there needs its removal here.
void PinHandler::OnDisable() {
  Observer::OnTaskComplete -= {this, &PinHandler::DisableTouch};
  Observer::OnTaskFail -= {this, &PinHandler::DisableTouch};
  Observer::OnLevelStart -= {this, &PinHandler::LevelStart};
  Observer::OnLevelReload -= {this, &PinHandler::LevelReload};
  Observer::OnAddMoreMoves -= {this, &PinHandler::EnableTouch};
  Observer::OnAddMoreTime -= {this, &PinHandler::EnableTouch};
}

// Finds the boundary by tag, so the board must be in the scene before this is called.
void PinHandler::SetBoundary() {
  _boundaryCol = FindObjectWithTag(Tags::TAG_BOUNDARY)->GetComponent<Collider>();
  constrainToCollider->collider = _boundaryCol;
}

void PinHandler::TouchState(bool state) {
  // The manager is found scene-wide, so this switches input for every pin that shares it, not just
  // this one.
  touchInput->useTouch = touchInput->useMouse = touchInput->useSimulatedFingers = state;
}

void PinHandler::SetDragPlanePos(Vector3 position) {
  // The plane is placed before the drag component gets it, so a drag does not begin on its old
  // position.
  dragPlane->GetTransform().SetPosition(position);
  dragTranslateAlong->plane = dragPlane;
  if (!dragPlane->IsActiveAndEnabled()) dragPlane->GetObject().SetActive(true);
}

void PinHandler::PinState(bool state) {
  // A pin that is not Movable, given true, gets its collider, constraint and slot trigger but
  // stays undraggable. Given false, all five parts go off for either kind.
  const bool draggable = state && pinType == PinType::Movable;
  selectableByFinger->SetEnabled(draggable);
  dragTranslateAlong->SetEnabled(draggable);
  constrainToCollider->SetEnabled(state);
  _collider->SetEnabled(state);
  colSlotTrigger->SetActive(state);
}

}  // namespace game
