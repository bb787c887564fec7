/*
 * Picks the object under a finger and moves it along a plane while the finger travels. A selection
 * begins with Select, which lets the drag component note where finger and object stand; each later
 * Drag works from those notes, and Deselect ends it. The plane turns screen points into world
 * points, and an optional constraint has the last word on where the object is to go.
 */
#include "platform/kits/touch/dragging.h"

#include <limits>

#include "platform/render/camera.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/scene.h"

namespace platform::touch {

void SelectableByFinger::Describe(TypeBuilder<SelectableByFinger>& type) {
  type.Field("onSelected", &SelectableByFinger::onSelected)
      .Field("onDeselected", &SelectableByFinger::onDeselected);
}

// A held object is skipped and doesn't block the ray, so a second finger can pick what lies behind
// it. Of two at the same distance the first in the list wins.
SelectableByFinger* SelectableByFinger::At(Vector2 screen) {
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(screen);
  SelectableByFinger* nearest = nullptr;
  float least = std::numeric_limits<float>::infinity();
  for (SelectableByFinger* each : EnabledList<SelectableByFinger>::All()) {
    const Ref<Collider> collider = each->GetComponent<Collider>();
    if (each->selected_ || !collider || !collider->IsEnabled()) continue;
    if (const auto distance = collider->Cast(ray); distance && *distance < least) {
      least = *distance;
      nearest = each;
    }
  }
  return nearest;
}

// The listeners run before Grab, so an object that they move is grabbed where they left it. Grab
// doesn't ask whether the drag component is enabled, so one enabled during the drag already has
// its offset.
void SelectableByFinger::Select(const TouchFinger& finger) {
  selected_ = true;
  onSelected();
  if (const auto drag = GetComponent<DragTranslateAlong>()) drag->Grab(finger);
}

void SelectableByFinger::Drag(const TouchFinger& finger, bool lifting) {
  if (const auto drag = GetComponent<DragTranslateAlong>(); drag && drag->IsEnabled())
    drag->Follow(finger, lifting);
}

// The flag is cleared before the event, so a listener that deselects again, or a later call,
// raises nothing.
void SelectableByFinger::Deselect() {
  if (std::exchange(selected_, false)) onDeselected();
}

void SelectableByFinger::OnEnable() { EnabledList<SelectableByFinger>::Add(this); }

void SelectableByFinger::OnDisable() {
  EnabledList<SelectableByFinger>::Remove(this);
  // An object that is leaving the scene has no use for the news.
  if (GetObject().IsActiveInHierarchy()) Deselect();
  selected_ = false;
}

std::optional<Vector3> DragPlane::PointUnder(Vector2 screen) const {
  const Ray ray = Deref(Camera::Main()).ScreenPointToRay(screen);
  const auto distance = Plane(GetTransform().Up(), GetTransform().Position()).Raycast(ray);
  return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

void DragTranslateAlong::Describe(TypeBuilder<DragTranslateAlong>& type) {
  type.Field("plane", &DragTranslateAlong::plane).Field("damping", &DragTranslateAlong::damping);
}

// Without a plane, or when the ray misses it, the object's own position stands in for the finger's
// point and the offset is zero.
void DragTranslateAlong::Grab(const TouchFinger& finger) {
  const Vector3 position = GetTransform().Position();
  fingerPoint_ = plane ? plane->PointUnder(finger.screenPosition).value_or(position) : position;
  offset_ = position - fingerPoint_;
}

void DragTranslateAlong::Follow(const TouchFinger& finger, bool lifting) {
  constexpr float kOffsetLostPerUnit = 0.6f;
  const auto point = plane ? plane->PointUnder(finger.screenPosition) : std::nullopt;
  if (!point) return;
  // An offset of 0.3 shrinks to 0.18 once the finger has travelled 0.2, and is gone after 0.5 in
  // all.
  offset_ = MoveTowards(offset_, Vector3::Zero(), kOffsetLostPerUnit * Distance(*point, fingerPoint_));
  fingerPoint_ = *point;
  Vector3 target = fingerPoint_ + offset_;
  // Only the target is constrained. The finger's point and the offset stay free, so an object held
  // back at the edge moves again as soon as the finger's own target comes back inside.
  if (const auto limit = GetComponent<ConstrainToCollider>()) target = limit->Constrain(target);
  // The exponential makes the pace independent of the frame rate: at a damping of 10, a frame of
  // 0.1 s covers about 63% of the way, as two of 0.05 s do together. A damping of 0 leaves the
  // object in place until the finger lifts.
  const float share = lifting || damping < 0 ? 1 : 1 - std::exp(-damping * Time::UnscaledDelta());
  GetTransform().SetPosition(Lerp(GetTransform().Position(), target, share));
}

void ConstrainToCollider::Describe(TypeBuilder<ConstrainToCollider>& type) {
  type.Field("collider", &ConstrainToCollider::collider);
}

Vector3 ConstrainToCollider::Constrain(Vector3 position) const {
  return IsEnabled() && collider ? collider->ClosestPoint(position) : position;
}

}  // namespace platform::touch
