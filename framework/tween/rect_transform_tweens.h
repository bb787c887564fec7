// Tween builders for rect transforms. See tween_extension.h for what all builders share.
#pragma once

#include "framework/tween/interpolators.h"
#include "framework/tween/itween.h"

namespace platform {
// Declaring the class is enough here, as the builders take only pointers to it. The source file
// includes the full definition because it names the class's members.
class RectTransform;
}  // namespace platform

namespace Vandrel::TweenExtension {

// `to` is not clamped or compared with the minimum anchor by the builder, so the caller picks
// values that fit together.
TweenPtr TweenAnchorMax(platform::RectTransform* target, platform::Vector2 to, float duration);
TweenPtr TweenAnchorMaxX(platform::RectTransform* target, float to, float duration);
TweenPtr TweenAnchorMaxY(platform::RectTransform* target, float to, float duration);
TweenPtr TweenAnchorMin(platform::RectTransform* target, platform::Vector2 to, float duration);
TweenPtr TweenAnchorMinX(platform::RectTransform* target, float to, float duration);
TweenPtr TweenAnchorMinY(platform::RectTransform* target, float to, float duration);

TweenPtr TweenAnchoredPosition(platform::RectTransform* target, platform::Vector2 to, float duration);
// Can run beside the Y form on one target, because each keeps the component it does not own. The
// whole-vector form writes both and would overrule either.
TweenPtr TweenAnchoredPositionX(platform::RectTransform* target, float to, float duration);
TweenPtr TweenAnchoredPositionY(platform::RectTransform* target, float to, float duration);
TweenPtr TweenAnchoredPosition3D(platform::RectTransform* target, platform::Vector3 to, float duration);
TweenPtr TweenPivot(platform::RectTransform* target, platform::Vector2 to, float duration);

// Drives the size delta, while the forms ending in WithCurrentAnchors drive the measured
// rectangle; `to` must be given in the matching quantity.
TweenPtr TweenSizeDelta(platform::RectTransform* target, platform::Vector2 to, float duration);
TweenPtr TweenSizeDeltaX(platform::RectTransform* target, float to, float duration);
TweenPtr TweenSizeDeltaY(platform::RectTransform* target, float to, float duration);
TweenPtr TweenOffsetMax(platform::RectTransform* target, platform::Vector2 to, float duration);
TweenPtr TweenOffsetMaxX(platform::RectTransform* target, float to, float duration);
TweenPtr TweenOffsetMaxY(platform::RectTransform* target, float to, float duration);

// The actual width and height, whatever the anchors.
TweenPtr TweenSizeWithCurrentAnchors(platform::RectTransform* target, platform::Vector2 to, float duration);
// The height is measured again at each write, so one changed elsewhere in the meantime is kept.
TweenPtr TweenSizeXWithCurrentAnchors(platform::RectTransform* target, float to, float duration);
TweenPtr TweenSizeYWithCurrentAnchors(platform::RectTransform* target, float to, float duration);

}  // namespace Vandrel::TweenExtension
