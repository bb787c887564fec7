// Animates a screen element when it is enabled or asked: a pop-in, a shake or a slide.
#pragma once

#include "platform/kits/tween/tween.h"
#include "platform/ui/rect_transform.h"

namespace game {

enum class AnimType { OutBack, Shake, Move };
enum class MoveType { Vector3, Direction };
enum class DirectionType { Up, Down, Left, Right };

class UIEffect : public platform::Component {
 public:
  static void Describe(platform::TypeBuilder<UIEffect>& type);

  bool IsShowAttributeFromPosition() const {
    return animType == AnimType::Move && _moveType == MoveType::Vector3;
  }
  bool IsShowAttributesMoveDirection() const {
    return animType == AnimType::Move && _moveType == MoveType::Direction;
  }

  void PlayAnim();
  // Back to the place and scale it was created with.
  void Reset();

  AnimType animType = AnimType::OutBack;
  bool playOnAwake = true;
  float animTime = 0.5f;
  float delayAnimTime = 0;
  platform::Vector3 fromScale;
  float strength = 3;  // Degrees of a shake.
  MoveType _moveType = MoveType::Vector3;
  platform::Vector3 fromPosition;
  DirectionType directionType = DirectionType::Up;
  float offset = 0;  // Local units of a slide.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PopIn();
  void Move();
  platform::tween::Sequence Play(const platform::tween::Tween& step);

  platform::Vector3 saveLocalScale;
  platform::Vector3 _saveAnchorPosition;
  platform::Ref<platform::RectTransform> _rectTransform;
  platform::tween::Sequence _sequence;
};

}  // namespace game
