/*
 * Builds tweens for cameras, lights, lines, trails and sprites. Values held in public members go
 * through Field and those behind a getter and setter through Accessors; either way Build makes one
 * tween tied to one object. Colour builders add an adapter when only the alpha, or everything but
 * the alpha, should move. Where a renderer has a value at each end, the builder without Start or
 * End makes the two single tweens and puts them in a group, so it has no access path of its own.
 */
#include "framework/tween/render_tweens.h"

#include "framework/tween/property.h"

namespace Vandrel::TweenExtension {

using namespace platform;
using namespace detail;

namespace {

using Background = Field<&Camera::backgroundColor>;
using StartColor = Field<&BandRenderer::startColor>;
using EndColor = Field<&BandRenderer::endColor>;
using Tint = Field<&SpriteRenderer::color>;

}  // namespace

TweenPtr TweenAspect(Camera* target, float to, float duration) {
  return Build<Accessors<&Camera::Aspect, &Camera::SetAspect>>(target, to, duration);
}
TweenPtr TweenBackgroundColor(Camera* target, Color to, float duration) {
  return Build<Background>(target, to, duration);
}
TweenPtr TweenBackgroundColorNoAlpha(Camera* target, Color to, float duration) {
  return Build<NoAlpha<Background>>(target, to, duration);
}
// Can run together with the NoAlpha form to fade and recolour at once: each write reads again the
// part it does not own, so neither undoes the other.
TweenPtr TweenBackgroundColorAlpha(Camera* target, float to, float duration) {
  return Build<Alpha<Background>>(target, to, duration);
}
TweenPtr TweenFarClipPlane(Camera* target, float to, float duration) {
  return Build<Field<&Camera::farClipPlane>>(target, to, duration);
}
TweenPtr TweenNearClipPlane(Camera* target, float to, float duration) {
  return Build<Field<&Camera::nearClipPlane>>(target, to, duration);
}
TweenPtr TweenFieldOfView(Camera* target, float to, float duration) {
  return Build<Field<&Camera::fieldOfView>>(target, to, duration);
}
TweenPtr TweenOrthoSize(Camera* target, float to, float duration) {
  return Build<Field<&Camera::orthographicSize>>(target, to, duration);
}
TweenPtr TweenRect(Camera* target, Rect to, float duration) {
  return Build<Field<&Camera::rect>>(target, to, duration);
}
// Uses the getter and setter pair where TweenRect uses the `rect` member, so `to` must be in the
// units that PixelRect returns.
TweenPtr TweenPixelRect(Camera* target, Rect to, float duration) {
  return Build<Accessors<&Camera::PixelRect, &Camera::SetPixelRect>>(target, to, duration);
}

TweenPtr TweenColor(Light* target, Color to, float duration) {
  return Build<Field<&Light::color>>(target, to, duration);
}
TweenPtr TweenIntensity(Light* target, float to, float duration) {
  return Build<Field<&Light::intensity>>(target, to, duration);
}
TweenPtr TweenShadowStrenght(Light* target, float to, float duration) {
  return Build<Field<&Light::shadowStrength>>(target, to, duration);
}

TweenPtr TweenStartColor(BandRenderer* target, Color to, float duration) {
  return Build<StartColor>(target, to, duration);
}
TweenPtr TweenEndColor(BandRenderer* target, Color to, float duration) {
  return Build<EndColor>(target, to, duration);
}
// Two tweens are needed because a property reads and writes a single value; the group lets the
// caller handle them as one.
TweenPtr TweenColor(BandRenderer* target, Color to, float duration) {
  return Both(TweenStartColor(target, to, duration), TweenEndColor(target, to, duration));
}
TweenPtr TweenStartWidth(BandRenderer* target, float to, float duration) {
  return Build<Field<&BandRenderer::startWidth>>(target, to, duration);
}
TweenPtr TweenEndWidth(BandRenderer* target, float to, float duration) {
  return Build<Field<&BandRenderer::endWidth>>(target, to, duration);
}
// Each end travels from its own width: with 1 at the start and 3 at the end, a `to` of 2 widens
// one and narrows the other.
TweenPtr TweenWidth(BandRenderer* target, float to, float duration) {
  return Both(TweenStartWidth(target, to, duration), TweenEndWidth(target, to, duration));
}

TweenPtr TweenTime(TrailRenderer* target, float to, float duration) {
  return Build<Field<&TrailRenderer::time>>(target, to, duration);
}
// The member pointer in StartColor belongs to BandRenderer, yet Build deduces TrailRenderer as the
// target. That compiles because a base class's member pointer applies to a derived object, so
// TrailRenderer must stay derived from BandRenderer.
TweenPtr TweenStartColorNoAlpha(TrailRenderer* target, Color to, float duration) {
  return Build<NoAlpha<StartColor>>(target, to, duration);
}
TweenPtr TweenStartColorAlpha(TrailRenderer* target, float to, float duration) {
  return Build<Alpha<StartColor>>(target, to, duration);
}
TweenPtr TweenEndColorNoAlpha(TrailRenderer* target, Color to, float duration) {
  return Build<NoAlpha<EndColor>>(target, to, duration);
}
TweenPtr TweenEndColorAlpha(TrailRenderer* target, float to, float duration) {
  return Build<Alpha<EndColor>>(target, to, duration);
}
TweenPtr TweenColorNoAlpha(TrailRenderer* target, Color to, float duration) {
  return Both(TweenStartColorNoAlpha(target, to, duration), TweenEndColorNoAlpha(target, to, duration));
}
// Each end keeps its own red, green and blue, so a trail running from red to blue keeps both hues
// while the two alphas meet at `to`.
TweenPtr TweenColorAlpha(TrailRenderer* target, float to, float duration) {
  return Both(TweenStartColorAlpha(target, to, duration), TweenEndColorAlpha(target, to, duration));
}

TweenPtr TweenColor(SpriteRenderer* target, Color to, float duration) {
  return Build<Tint>(target, to, duration);
}
TweenPtr TweenColorNoAlpha(SpriteRenderer* target, Color to, float duration) {
  return Build<NoAlpha<Tint>>(target, to, duration);
}
TweenPtr TweenColorAlpha(SpriteRenderer* target, float to, float duration) {
  return Build<Alpha<Tint>>(target, to, duration);
}

}  // namespace Vandrel::TweenExtension
