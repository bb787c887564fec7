/*
 * Builds tweens for the layout values of a rect transform. Each builder names a property type as
 * the first template argument of Build; the types of target and value are deduced, and the
 * property object, which holds no state, is made by default. The X and Y builders wrap the same
 * property in an axis adapter, which reads the whole vector, replaces one component and writes the
 * vector back.
 */
#include "framework/tween/rect_transform_tweens.h"

#include "framework/tween/property.h"
#include "platform/ui/rect_transform.h"

namespace Vandrel::TweenExtension {

using namespace platform;
using namespace detail;

namespace {

using AnchorMax = Accessors<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>;
using AnchorMin = Accessors<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>;
using AnchoredPosition = Accessors<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>;
using SizeDelta = Accessors<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>;
using OffsetMax = Accessors<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>;

// Needs a type of its own because reading takes two calls, GetRect and then Size, which the single
// getter pointer of Accessors cannot express. Get and Set must deal in the same quantity, since
// the axis forms hand the side they do not change straight from one to the other.
struct Size {
  Vector2 Get(const RectTransform& target) const { return target.GetRect().Size(); }
  void Set(RectTransform& target, Vector2 size) const { target.SetSize(size); }
};

}  // namespace

TweenPtr TweenAnchorMax(RectTransform* target, Vector2 to, float duration) {
  return Build<AnchorMax>(target, to, duration);
}
// With the maximum anchor at (0.5, 1), writing 0.8 stores (0.8, 1); the 1 is whatever the
// transform holds at that moment.
TweenPtr TweenAnchorMaxX(RectTransform* target, float to, float duration) {
  return Build<X<AnchorMax>>(target, to, duration);
}
TweenPtr TweenAnchorMaxY(RectTransform* target, float to, float duration) {
  return Build<Y<AnchorMax>>(target, to, duration);
}
TweenPtr TweenAnchorMin(RectTransform* target, Vector2 to, float duration) {
  return Build<AnchorMin>(target, to, duration);
}
TweenPtr TweenAnchorMinX(RectTransform* target, float to, float duration) {
  return Build<X<AnchorMin>>(target, to, duration);
}
TweenPtr TweenAnchorMinY(RectTransform* target, float to, float duration) {
  return Build<Y<AnchorMin>>(target, to, duration);
}

TweenPtr TweenAnchoredPosition(RectTransform* target, Vector2 to, float duration) {
  return Build<AnchoredPosition>(target, to, duration);
}
TweenPtr TweenAnchoredPositionX(RectTransform* target, float to, float duration) {
  return Build<X<AnchoredPosition>>(target, to, duration);
}
TweenPtr TweenAnchoredPositionY(RectTransform* target, float to, float duration) {
  return Build<Y<AnchoredPosition>>(target, to, duration);
}
// The one builder here that reaches z. It writes x and y as well, so to move in depth alone `to`
// must repeat their present values.
TweenPtr TweenAnchoredPosition3D(RectTransform* target, Vector3 to, float duration) {
  return Build<Accessors<&RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>>(
      target, to, duration);
}
TweenPtr TweenPivot(RectTransform* target, Vector2 to, float duration) {
  return Build<Accessors<&RectTransform::Pivot, &RectTransform::SetPivot>>(target, to, duration);
}

TweenPtr TweenSizeDelta(RectTransform* target, Vector2 to, float duration) {
  return Build<SizeDelta>(target, to, duration);
}
TweenPtr TweenSizeDeltaX(RectTransform* target, float to, float duration) {
  return Build<X<SizeDelta>>(target, to, duration);
}
TweenPtr TweenSizeDeltaY(RectTransform* target, float to, float duration) {
  return Build<Y<SizeDelta>>(target, to, duration);
}
TweenPtr TweenOffsetMax(RectTransform* target, Vector2 to, float duration) {
  return Build<OffsetMax>(target, to, duration);
}
TweenPtr TweenOffsetMaxX(RectTransform* target, float to, float duration) {
  return Build<X<OffsetMax>>(target, to, duration);
}
TweenPtr TweenOffsetMaxY(RectTransform* target, float to, float duration) {
  return Build<Y<OffsetMax>>(target, to, duration);
}

TweenPtr TweenSizeWithCurrentAnchors(RectTransform* target, Vector2 to, float duration) {
  return Build<Size>(target, to, duration);
}
// The new width goes to SetSize along with the measured height: for a rectangle of 200 by 50,
// writing 120 passes (120, 50).
TweenPtr TweenSizeXWithCurrentAnchors(RectTransform* target, float to, float duration) {
  return Build<X<Size>>(target, to, duration);
}
TweenPtr TweenSizeYWithCurrentAnchors(RectTransform* target, float to, float duration) {
  return Build<Y<Size>>(target, to, duration);
}

}  // namespace Vandrel::TweenExtension
