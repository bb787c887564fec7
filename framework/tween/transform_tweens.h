// Tween builders for transforms and rigid bodies. See tween_extension.h for what all builders share.
#pragma once

#include "framework/tween/interpolators.h"
#include "framework/tween/itween.h"

namespace platform {
class Rigidbody;
class Rigidbody2D;
class Transform;
}  // namespace platform

namespace Vandrel::TweenExtension {

TweenPtr TweenPosition(platform::Transform* target, platform::Vector3 to, float duration);
TweenPtr TweenPositionX(platform::Transform* target, float to, float duration);
TweenPtr TweenPositionY(platform::Transform* target, float to, float duration);
TweenPtr TweenPositionZ(platform::Transform* target, float to, float duration);

TweenPtr TweenLocalPosition(platform::Transform* target, platform::Vector3 to, float duration);
TweenPtr TweenLocalPositionX(platform::Transform* target, float to, float duration);
TweenPtr TweenLocalPositionY(platform::Transform* target, float to, float duration);
TweenPtr TweenLocalPositionZ(platform::Transform* target, float to, float duration);

TweenPtr TweenLocalScale(platform::Transform* target, platform::Vector3 to, float duration);
TweenPtr TweenLocalScaleX(platform::Transform* target, float to, float duration);
TweenPtr TweenLocalScaleY(platform::Transform* target, float to, float duration);
TweenPtr TweenLocalScaleZ(platform::Transform* target, float to, float duration);

// Euler angles in degrees. With Fast, the shorter way is chosen at the first start.
TweenPtr TweenRotation(platform::Transform* target, platform::Vector3 to, float duration, RotationMode mode);
TweenPtr TweenRotationX(platform::Transform* target, float to, float duration, RotationMode mode);
TweenPtr TweenRotationY(platform::Transform* target, float to, float duration, RotationMode mode);
TweenPtr TweenRotationZ(platform::Transform* target, float to, float duration, RotationMode mode);
TweenPtr TweenLocalRotation(platform::Transform* target, platform::Vector3 to, float duration,
                            RotationMode mode);
TweenPtr TweenLocalRotationX(platform::Transform* target, float to, float duration, RotationMode mode);
TweenPtr TweenLocalRotationY(platform::Transform* target, float to, float duration, RotationMode mode);
TweenPtr TweenLocalRotationZ(platform::Transform* target, float to, float duration, RotationMode mode);

// The position builders throw the argument error for a missing body. Two angles leave the z angle at 0.
TweenPtr TweenPosition(platform::Rigidbody* target, platform::Vector3 to, float duration);
TweenPtr TweenRotation(platform::Rigidbody* target, platform::Vector3 to, float duration);
TweenPtr TweenRotation(platform::Rigidbody* target, platform::Vector2 to, float duration);

TweenPtr TweenPosition(platform::Rigidbody2D* target, platform::Vector2 to, float duration);

}  // namespace Vandrel::TweenExtension
