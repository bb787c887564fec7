// Tween builders for cameras, lights and renderers. See tween_extension.h for what all builders share.
#pragma once

#include "framework/tween/interpolators.h"
#include "framework/tween/itween.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/sprite_renderer.h"

namespace Vandrel::TweenExtension {

TweenPtr TweenAspect(platform::Camera* target, float to, float duration);
TweenPtr TweenBackgroundColor(platform::Camera* target, platform::Color to, float duration);
// The alpha in `to` has no effect; each write puts the camera's current alpha in its place.
TweenPtr TweenBackgroundColorNoAlpha(platform::Camera* target, platform::Color to, float duration);
TweenPtr TweenBackgroundColorAlpha(platform::Camera* target, float to, float duration);
TweenPtr TweenFarClipPlane(platform::Camera* target, float to, float duration);
// Independent of the far plane's tween: when both run, the builders do not keep the near plane
// below the far one, so the caller's values must.
TweenPtr TweenNearClipPlane(platform::Camera* target, float to, float duration);
TweenPtr TweenFieldOfView(platform::Camera* target, float to, float duration);
TweenPtr TweenOrthoSize(platform::Camera* target, float to, float duration);
TweenPtr TweenRect(platform::Camera* target, platform::Rect to, float duration);
TweenPtr TweenPixelRect(platform::Camera* target, platform::Rect to, float duration);

// TweenColor is overloaded on the target's pointer type, so a bare nullptr as target is ambiguous
// and needs a cast.
TweenPtr TweenColor(platform::Light* target, platform::Color to, float duration);
TweenPtr TweenIntensity(platform::Light* target, float to, float duration);
TweenPtr TweenShadowStrenght(platform::Light* target, float to, float duration);

// Lines and trails. A name without Start or End gives a group that drives both ends.
TweenPtr TweenStartColor(platform::BandRenderer* target, platform::Color to, float duration);
TweenPtr TweenEndColor(platform::BandRenderer* target, platform::Color to, float duration);
// Accepts trails too, since a TrailRenderer pointer converts to its base class.
TweenPtr TweenColor(platform::BandRenderer* target, platform::Color to, float duration);
TweenPtr TweenStartWidth(platform::BandRenderer* target, float to, float duration);
TweenPtr TweenEndWidth(platform::BandRenderer* target, float to, float duration);
// Being a group, it is placed by a fraction from 0 to 1 when a sequence jumps to a position, where
// the single-end forms are placed by time.
TweenPtr TweenWidth(platform::BandRenderer* target, float to, float duration);

TweenPtr TweenTime(platform::TrailRenderer* target, float to, float duration);
// The forms that split colour from alpha take a TrailRenderer; a BandRenderer pointer does not
// convert down to one.
TweenPtr TweenStartColorNoAlpha(platform::TrailRenderer* target, platform::Color to, float duration);
TweenPtr TweenStartColorAlpha(platform::TrailRenderer* target, float to, float duration);
TweenPtr TweenEndColorNoAlpha(platform::TrailRenderer* target, platform::Color to, float duration);
TweenPtr TweenEndColorAlpha(platform::TrailRenderer* target, float to, float duration);
TweenPtr TweenColorNoAlpha(platform::TrailRenderer* target, platform::Color to, float duration);
TweenPtr TweenColorAlpha(platform::TrailRenderer* target, float to, float duration);

TweenPtr TweenColor(platform::SpriteRenderer* target, platform::Color to, float duration);
// A sprite is tinted by one colour, so this and the alpha form return a single tween, where the
// trail forms of the same names return a group.
TweenPtr TweenColorNoAlpha(platform::SpriteRenderer* target, platform::Color to, float duration);
TweenPtr TweenColorAlpha(platform::SpriteRenderer* target, float to, float duration);

}  // namespace Vandrel::TweenExtension
