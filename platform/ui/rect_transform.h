// The transform of a UI element: a rectangle held to its parent's by anchors, and placed by its pivot.
#pragma once

#include <array>

#include "platform/math/rect.h"
#include "platform/scene/transform.h"

namespace platform {

class RectTransform : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  // Fractions of the parent's rectangle. Changing them keeps the anchored position and the size delta.
  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }

  // A fraction of its own rectangle: the point that is its position, and about which it turns and scales.
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }

  // From the point that lies between the anchors as the pivot lies in the rectangle, to the pivot.
  Vector2 AnchoredPosition() const { return Vector2(AnchoredPosition3D()); }
  void SetAnchoredPosition(Vector2 position) {
    SetAnchoredPosition3D(Vector3(position, AnchoredPosition3D().z));
  }
  Vector3 AnchoredPosition3D() const { return Transform::LocalPosition(); }
  void SetAnchoredPosition3D(Vector3 position) { Transform::SetLocalPosition(position); }

  // How much larger it is than the box between its anchors.
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }
  void SetSize(Vector2 size);

  // From each anchor to its corner. Setting one leaves the other corner where it is.
  Vector2 OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta_, pivot_); }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

  // In its own space, whose origin is the pivot.
  Rect GetRect() const;
  // Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  Vector3 LocalPosition() const override;
  void SetLocalPosition(Vector3 position) override;

 private:
  Rect AnchorBox() const;  // in the parent's space
  void SetOffsets(Vector2 min, Vector2 max);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

// The null-reference error when the component's scene object has a plain transform.
RectTransform& RectTransformOf(const Component& component);

}  // namespace platform
