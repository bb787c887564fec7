// Laying out UI elements, and where they are. A missing element is the null-reference error.
#pragma once

#include <array>

#include "framework/math/common.h"
#include "framework/util/change.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Vandrel::C {

using platform::Deref;
using platform::RectTransform;

// Null when the transform is a plain one.
RectTransform* rectTransform(const platform::Component* component);
RectTransform* rectTransform(const platform::SceneObject* gameObject);

// These return the element.
RectTransform* SetAnchoredPosition(RectTransform* source, NewAxis x = {}, NewAxis y = {});
RectTransform* SetSizeDelta(RectTransform* source, NewAxis x = {}, NewAxis y = {});
RectTransform* SetAnchorMin(RectTransform* source, NewAxis x = {}, NewAxis y = {});
RectTransform* SetAnchorMax(RectTransform* source, NewAxis x = {}, NewAxis y = {});

inline void AnchorMinToValue(RectTransform* source, Vector2 value) { Deref(source).SetAnchorMin(value); }
inline void AnchorMinToZero(RectTransform* source) { AnchorMinToValue(source, {0, 0}); }
inline void AnchorMinToCenter(RectTransform* source) { AnchorMinToValue(source, {0.5f, 0.5f}); }
inline void AnchorMinToOne(RectTransform* source) { AnchorMinToValue(source, {1, 1}); }
inline void AnchorMaxToValue(RectTransform* source, Vector2 value) { Deref(source).SetAnchorMax(value); }
inline void AnchorMaxToZero(RectTransform* source) { AnchorMaxToValue(source, {0, 0}); }
inline void AnchorMaxToCenter(RectTransform* source) { AnchorMaxToValue(source, {0.5f, 0.5f}); }
inline void AnchorMaxToOne(RectTransform* source) { AnchorMaxToValue(source, {1, 1}); }

// The pivot stays where it is, so the rectangle shifts.
inline void CenterPivot(RectTransform* source) { Deref(source).SetPivot({0.5f, 0.5f}); }
inline void LeftPivot(RectTransform* source) { Deref(source).SetPivot({0, 0.5f}); }
inline void RightPivot(RectTransform* source) { Deref(source).SetPivot({1, 0.5f}); }
// TopPivot takes (0.5, 0), the lower edge, and BottomPivot (0.5, 1), the upper one: callers rely on these.
inline void TopPivot(RectTransform* source) { Deref(source).SetPivot({0.5f, 0}); }
inline void BottomPivot(RectTransform* source) { Deref(source).SetPivot({0.5f, 1}); }
// The rectangle stays where it is, unless it is turned or scaled. A missing element is ignored.
void SetPivot(RectTransform* source, Vector2 pivot);

inline void LocalScaleToOne(RectTransform* source) { Deref(source).SetLocalScale(Vector3::One()); }
inline void LocalPositionToZero(RectTransform* source) { Deref(source).SetLocalPosition({}); }
inline void AnchoredPosition3DToZero(RectTransform* source) { Deref(source).SetAnchoredPosition3D({}); }
inline void SizeDeltaToZero(RectTransform* source) { Deref(source).SetSizeDelta({}); }

inline void OffsetMin(RectTransform* source, Vector2 value) { Deref(source).SetOffsetMin(value); }
inline void OffsetMax(RectTransform* source, Vector2 value) { Deref(source).SetOffsetMax(value); }
inline void OffsetMinZero(RectTransform* source) { OffsetMin(source, {}); }
inline void OffsetMaxZero(RectTransform* source) { OffsetMax(source, {}); }
// How far an edge lies inside its anchor.
inline void SetLeft(RectTransform* source, float left) {
  OffsetMin(source, {left, Deref(source).OffsetMin().y});
}
inline void SetRight(RectTransform* source, float right) {
  OffsetMax(source, {-right, Deref(source).OffsetMax().y});
}
inline void SetTop(RectTransform* source, float top) {
  OffsetMax(source, {Deref(source).OffsetMax().x, -top});
}
inline void SetBottom(RectTransform* source, float bottom) {
  OffsetMin(source, {Deref(source).OffsetMin().x, bottom});
}

// The size of its parent, at the parent's pivot.
void FullScreen(RectTransform* source, bool resetScaleToOne = true);
// Anchored to the middle of its parent, with no size.
void Center(RectTransform* source, bool resetScaleToOne);
void Copy(RectTransform* source, const RectTransform* from);
// Moves the anchors to the corners, so that it keeps its place and from now on stretches with its parent.
void SelfFilling(RectTransform* source);

// In the world: lower left, upper left, upper right, lower right.
inline std::array<Vector3, 4> GetCorners(const RectTransform* source) { return Deref(source).WorldCorners(); }
inline float MinCornerX(const RectTransform* source) { return GetCorners(source)[0].x; }
inline float MaxCornerX(const RectTransform* source) { return GetCorners(source)[2].x; }
inline float MinCornerY(const RectTransform* source) { return GetCorners(source)[0].y; }
inline float MaxCornerY(const RectTransform* source) { return GetCorners(source)[1].y; }

// From the size delta, centred on the position: true only of an unstretched element with a centred pivot.
Rect WorldRect(const RectTransform* source);
// From the actual rectangle.
Rect GetWorldRect(const RectTransform* source);
// By WorldRect; touching edges don't count. `allowInverse` lets mirrored elements overlap as well.
bool Overlaps(const RectTransform* a, const RectTransform* b, bool allowInverse = false);
// In pixels, from the top of the screen unless `startAtBottom`.
Rect ToScreenRect(const RectTransform* self, bool startAtBottom = false,
                  const platform::Canvas* canvas = nullptr, bool localTransform = false);

}  // namespace Vandrel::C
