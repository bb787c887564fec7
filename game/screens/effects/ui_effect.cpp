/*
 * Plays one of three animations on the object's RectTransform. OnCreate saves the resting place
 * and scale, PlayAnim chooses the animation by animType, and OnDisable restores both values. The
 * pop-in, the shake and the directional slide go through Play, which keeps their delayed sequence
 * so that OnDisable can kill it.
 */
#include "game/screens/effects/ui_effect.h"

#include "platform/core/registry.h"
#include "platform/scene/application.h"

namespace game {

using namespace platform;

void UIEffect::Describe(TypeBuilder<UIEffect>& type) {
  type.Field("animType", &UIEffect::animType)
      .Field("playOnAwake", &UIEffect::playOnAwake)
      .Field("animTime", &UIEffect::animTime)
      .Field("delayAnimTime", &UIEffect::delayAnimTime)
      .Field("fromScale", &UIEffect::fromScale)
      .Field("strength", &UIEffect::strength)
      .Field("_moveType", &UIEffect::_moveType)
      .Field("fromPosition", &UIEffect::fromPosition)
      .Field("directionType", &UIEffect::directionType)
      .Field("offset", &UIEffect::offset)
      .Method("PlayAnim", &UIEffect::PlayAnim);
}

void UIEffect::OnCreate() {
  _rectTransform = GetComponent<RectTransform>();
  // This must be saved before the first animation, since Reset and Move treat it as the resting
  // place.
  _saveAnchorPosition = Vector3(_rectTransform->AnchoredPosition());
  saveLocalScale = _rectTransform->LocalScale();
}

void UIEffect::OnEnable() {
  if (playOnAwake) PlayAnim();
}

void UIEffect::OnDisable() {
  Reset();
  _sequence.Kill();
}

void UIEffect::Reset() {
  // Outside play the saved values are not written to the element.
  if (!Application::IsPlaying()) return;
  _rectTransform = GetComponent<RectTransform>();
  _rectTransform->SetAnchoredPosition(Vector2(_saveAnchorPosition));
  _rectTransform->SetLocalScale(saveLocalScale);
}

void UIEffect::PlayAnim() {
  if (animType == AnimType::OutBack) PopIn();
  if (animType == AnimType::Shake) Play(tween::ShakeRotation(_rectTransform, animTime, strength));
  if (animType == AnimType::Move) Move();
}

tween::Sequence UIEffect::Play(const tween::Tween& step) {
  // The sequence is returned as well as kept, so a caller can add to it, as PopIn does with its
  // start callback.
  return _sequence = tween::NewSequence().SetOwner(this).SetDelay(delayAnimTime).Append(step);
}

void UIEffect::PopIn() {
  // The growth aims at scale 1, whatever the element's own scale is. An element created at 0.8
  // grows to 1 and gets its 0.8 back when the tween is killed.
  const auto growth =
      tween::Scale(_rectTransform, Vector3::One(), animTime).SetEase(tween::Ease::OutBack).OnKill([this] {
        _rectTransform->SetLocalScale(saveLocalScale);
      });
  // The small scale is applied when the sequence starts, not when it is built.
  Play(growth).OnStart([this] { _rectTransform->SetLocalScale(fromScale); });
}

void UIEffect::Move() {
  // The directional slide is relative, so without this a repeated call would carry the element
  // further each time.
  _rectTransform->SetAnchoredPosition(Vector2(_saveAnchorPosition));
  if (_moveType == MoveType::Vector3) {
    tween::LocalMove(_rectTransform, _saveAnchorPosition, animTime)
        .SetDelay(delayAnimTime)
        .SetEase(tween::Ease::Linear);
  } else if (_moveType == MoveType::Direction) {
    // Up and Down use the Y axis, the others X; Up and Right are positive. Down with an offset of
    // 50 moves by -50 on Y.
    const bool vertical = directionType == DirectionType::Up || directionType == DirectionType::Down;
    const bool forward = directionType == DirectionType::Up || directionType == DirectionType::Right;
    Play(tween::LocalMove(_rectTransform, vertical ? tween::Axis::Y : tween::Axis::X,
                          forward ? offset : -offset, animTime)
             .SetRelative()
             .SetEase(tween::Ease::InBack));
  }
}

}  // namespace game
