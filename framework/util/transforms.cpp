/*
 * Changes some axes of a transform by reading the whole vector, replacing the axes given and
 * writing the vector back. Most setters only pick the getter and setter for one shared template;
 * world scale has no such pair here and is worked out from the local scale.
 */
#include "framework/util/transforms.h"

namespace Vandrel::C {

using namespace platform;

namespace {

// The accessors are template arguments, so each pair is fixed at compile time and must agree on
// its vector type.
template <auto Get, auto Set>
Transform* SetAxes(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  // Checked before any member is called, so a null transform raises the error with nothing
  // changed.
  Transform& target = Deref(transform);
  (target.*Set)(Change((target.*Get)(), x, y, z));
  return transform;
}

}  // namespace

Transform* SetPosition(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  return SetAxes<&Transform::Position, &Transform::SetPosition>(transform, x, y, z);
}

Transform* SetLocalPosition(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  return SetAxes<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, x, y, z);
}

Transform* SetLocalScale(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  return SetAxes<&Transform::LocalScale, &Transform::SetLocalScale>(transform, x, y, z);
}

Transform* SetEulerAngles(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  return SetAxes<&Transform::EulerAngles, &Transform::SetEulerAngles>(transform, x, y, z);
}

Transform* SetLocalEulerAngles(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  return SetAxes<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(transform, x, y, z);
}

Transform* SetLossyScale(Transform* transform, NewAxis x, NewAxis y, NewAxis z) {
  // Read first, because the next line alters the world scale and the axes not given must keep
  // their old values.
  const Vector3 wanted = Change(Deref(transform).WorldScale(), x, y, z);
  transform->SetLocalScale(Vector3::One());
  // With a local scale of one, what remains is the parents' share. If that is 2 and the wanted
  // scale is 6, the local scale becomes 6 / 2 = 3.
  const Vector3 inherited = transform->WorldScale();
  transform->SetLocalScale({wanted.x / inherited.x, wanted.y / inherited.y, wanted.z / inherited.z});
  return transform;
}

Transform* Reset(Transform* transform) {
  Deref(transform).SetLocalScale(Vector3::One());
  transform->SetLocalPosition(Vector3::Zero());
  transform->SetLocalEulerAngles(Vector3::Zero());
  return transform;
}

}  // namespace Vandrel::C
