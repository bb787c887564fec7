/*
 * Works out a UI rectangle from its parent's whenever it is asked for, so a change to the parent
 * shows in its children without an update pass. The base transform stores the anchored position,
 * and LocalPosition adds the pivot's point in the anchor box to it.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/registry.h"

namespace platform {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  type.Base<Transform>()
      .Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("sizeDelta", &RectTransform::sizeDelta_)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax);
}

Rect RectTransform::AnchorBox() const {
  const auto* parent = dynamic_cast<const RectTransform*>(Parent());
  // Under a plain transform the box is empty, which leaves sizeDelta_ as the whole size.
  if (!parent) return {};
  const Rect around = parent->GetRect();
  return Rect::FromMinMax(around.PointAt(anchorMin_), around.PointAt(anchorMax_));
}

Rect RectTransform::GetRect() const {
  // Equal anchors enclose nothing, so the walk up the parents is skipped. With anchors 0 and 1 in
  // a parent 400 wide, a delta of -20 gives 380.
  const Vector2 size = anchorMin_ == anchorMax_ ? sizeDelta_ : AnchorBox().Size() + sizeDelta_;
  return {-Scale(size, pivot_), size};
}

// In an anchor box 400 wide, a size of 100 is stored as -300.
void RectTransform::SetSize(Vector2 size) { sizeDelta_ = size - AnchorBox().Size(); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // Set first, as the position depends on it: offsets 10 and 50 with pivot 0.5 give size 40 and
  // position 30.
  sizeDelta_ = max - min;
  SetAnchoredPosition(min + Scale(sizeDelta_, pivot_));
}

Vector3 RectTransform::LocalPosition() const {
  return AnchoredPosition3D() + Vector3(AnchorBox().PointAt(pivot_));
}

void RectTransform::SetLocalPosition(Vector3 position) {
  // Undoes what LocalPosition adds, so that a position set is the position read back.
  SetAnchoredPosition3D(position - Vector3(AnchorBox().PointAt(pivot_)));
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Rect r = GetRect();
  return {{{r.x, r.y, 0}, {r.x, r.YMax(), 0}, {r.XMax(), r.YMax(), 0}, {r.XMax(), r.y, 0}}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  std::array<Vector3, 4> corners = LocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

RectTransform& RectTransformOf(const Component& component) {
  return Deref(dynamic_cast<RectTransform*>(&component.GetTransform()));
}

}  // namespace platform
