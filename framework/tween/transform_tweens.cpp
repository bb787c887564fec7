/*
 * Gives the tween templates accessor types through which they read and write transforms and rigid
 * bodies, and makes each builder a short call on one of them. Positions and scales go to Build,
 * while transform rotations go through Turn, which works out the destination from a rotation mode.
 * Rotations are held as quaternions, so Euler stands between them and the angles being tweened.
 * Bodies are written through their Move methods. The X, Y and Z wrappers narrow an accessor to one
 * float.
 */
#include "framework/tween/transform_tweens.h"

#include "framework/tween/property.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"

namespace Vandrel::TweenExtension {

using namespace platform;
using namespace detail;

namespace {

using Position = Accessors<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Accessors<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = Accessors<&Transform::LocalScale, &Transform::SetLocalScale>;

// A rotation seen as Euler angles. With Vector2 as `Angles`, writing sets the z angle to 0.
template <class Rotation, class Angles = Vector3>
struct Euler {
  Angles Get(auto& target) const { return Angles(Rotation().Get(target).EulerAngles()); }
  // The rotation keeps no count of full turns: 370 degrees written here is the same turn as 10,
  // and reads back alike.
  void Set(auto& target, Angles angles) const { Rotation().Set(target, Quaternion::Euler(Vector3(angles))); }
};

using WorldAngles = Euler<Accessors<&Transform::Rotation, &Transform::SetRotation>>;
using LocalAngles = Euler<Accessors<&Transform::LocalRotation, &Transform::SetLocalRotation>>;
using BodyRotation = Accessors<&Rigidbody::Rotation, &Rigidbody::MoveRotation>;

// The destination is worked out from the angles that the target has at the first start.
template <class Property, class T, bool kBlendsAngles>
struct TurnAccess : BoundAccess<Transform, Property, T> {
  // False only when the tween brings its own angle-blending interpolator; it must agree with the
  // arguments that Turn passes to the constructor.
  static constexpr bool kSharedInterpolator = !kBlendsAngles;

  // Reads the target's angles at the time of the call, so this must not be worked out early in
  // Turn: the target may still move before the tween plays.
  T Final() const { return AngleUtils::GetDestinationAngle(this->bound(), this->to, mode); }

  RotationMode mode;
};

// Passing the mode again as `blendMode` picks the interpolator that blends angles.
template <class Property, class To>
TweenPtr Turn(Transform* target, To to, float duration, RotationMode mode, auto... blendMode) {
  // The decltype below takes the value type from a call that is not evaluated, so it reads no
  // angle from the target.
  const Bound<Transform, Property> angles{target};
  using T = std::decay_t<decltype(angles())>;
  using Access = TurnAccess<Property, T, sizeof...(blendMode) != 0>;
  const T destination = to;
  // The inner braces fill the BoundAccess base. An empty blendMode pack expands to no third
  // argument, which leaves the interpolator to the constructor.
  return std::make_shared<SoloInterpolationTween<BoundTweener<T, Access>>>(
      Access{{angles, destination}, mode}, duration, AngleInterpolator(blendMode)...);
}

template <class Body, class T>
TweenPtr MoveBody(Body* body, T to, float duration) {
  // Fails in the builder call itself, before a tween exists, rather than at a later beat.
  if (!body) throw ArgumentError("A position tween needs a body to move.", "target");
  return Build<Accessors<&Body::Position, &Body::MovePosition>>(body, to, duration);
}

}  // namespace

TweenPtr TweenPosition(Transform* target, Vector3 to, float duration) {
  return Build<Position>(target, to, duration);
}
TweenPtr TweenPositionX(Transform* target, float to, float duration) {
  return Build<X<Position>>(target, to, duration);
}
TweenPtr TweenPositionY(Transform* target, float to, float duration) {
  return Build<Y<Position>>(target, to, duration);
}
TweenPtr TweenPositionZ(Transform* target, float to, float duration) {
  return Build<Z<Position>>(target, to, duration);
}

TweenPtr TweenLocalPosition(Transform* target, Vector3 to, float duration) {
  return Build<LocalPosition>(target, to, duration);
}
TweenPtr TweenLocalPositionX(Transform* target, float to, float duration) {
  return Build<X<LocalPosition>>(target, to, duration);
}
TweenPtr TweenLocalPositionY(Transform* target, float to, float duration) {
  return Build<Y<LocalPosition>>(target, to, duration);
}
TweenPtr TweenLocalPositionZ(Transform* target, float to, float duration) {
  return Build<Z<LocalPosition>>(target, to, duration);
}

TweenPtr TweenLocalScale(Transform* target, Vector3 to, float duration) {
  return Build<LocalScale>(target, to, duration);
}
TweenPtr TweenLocalScaleX(Transform* target, float to, float duration) {
  return Build<X<LocalScale>>(target, to, duration);
}
TweenPtr TweenLocalScaleY(Transform* target, float to, float duration) {
  return Build<Y<LocalScale>>(target, to, duration);
}
TweenPtr TweenLocalScaleZ(Transform* target, float to, float duration) {
  return Build<Z<LocalScale>>(target, to, duration);
}

TweenPtr TweenRotation(Transform* target, Vector3 to, float duration, RotationMode mode) {
  return Turn<WorldAngles>(target, to, duration, mode);
}
TweenPtr TweenRotationX(Transform* target, float to, float duration, RotationMode mode) {
  return Turn<X<WorldAngles>>(target, to, duration, mode);
}
TweenPtr TweenRotationY(Transform* target, float to, float duration, RotationMode mode) {
  return Turn<Y<WorldAngles>>(target, to, duration, mode);
}
TweenPtr TweenRotationZ(Transform* target, float to, float duration, RotationMode mode) {
  return Turn<Z<WorldAngles>>(target, to, duration, mode);
}
TweenPtr TweenLocalRotation(Transform* target, Vector3 to, float duration, RotationMode mode) {
  // The second mode fills Turn's pack, so this is the one builder here whose tween blends by
  // angle; the others pass the mode only for the destination.
  return Turn<LocalAngles>(target, to, duration, mode, mode);
}
TweenPtr TweenLocalRotationX(Transform* target, float to, float duration, RotationMode mode) {
  return Turn<X<LocalAngles>>(target, to, duration, mode);
}
TweenPtr TweenLocalRotationY(Transform* target, float to, float duration, RotationMode mode) {
  return Turn<Y<LocalAngles>>(target, to, duration, mode);
}
TweenPtr TweenLocalRotationZ(Transform* target, float to, float duration, RotationMode mode) {
  return Turn<Z<LocalAngles>>(target, to, duration, mode);
}

TweenPtr TweenPosition(Rigidbody* target, Vector3 to, float duration) {
  return MoveBody(target, to, duration);
}
TweenPtr TweenRotation(Rigidbody* target, Vector3 to, float duration) {
  // No rotation mode takes part: the angles go to Build as they are, and each write goes through
  // the body's MoveRotation.
  return Build<Euler<BodyRotation>>(target, to, duration);
}
TweenPtr TweenRotation(Rigidbody* target, Vector2 to, float duration) {
  return Build<Euler<BodyRotation, Vector2>>(target, to, duration);
}

TweenPtr TweenPosition(Rigidbody2D* target, Vector2 to, float duration) {
  return MoveBody(target, to, duration);
}

}  // namespace Vandrel::TweenExtension
