/*
 * Turns, moves and scrolls things a little in each step, and sets limb goals when the animator
 * calls back. The components that turn or move an object scale their speed by the time since the
 * last step, so the frame rate does not change their pace. The texture scroller works from the
 * total time instead and adds nothing up.
 */
#include "game/tools/movers.h"

#include <cmath>

#include "platform/scene/scene.h"

using namespace platform;

namespace Quenbrask::Tools {

void RotateCameraAround::Describe(TypeBuilder<RotateCameraAround>& type) {
  type.Field("objectLookAt", &RotateCameraAround::objectLookAt).Field("speed", &RotateCameraAround::speed);
}

void RotateCameraAround::OnStart() {
  // OnStep uses the target without a test, so one has to be in place before the first step.
  if (!objectLookAt) objectLookAt = GetTransform();
}

void RotateCameraAround::OnStep() {
  Transform& transform = GetTransform();
  const Vector3 target = objectLookAt->Position();
  // Looking at its own position would give no direction, which is the case when the object is its
  // own target.
  if (target != transform.Position()) transform.LookAt(target);
  // Circling after LookAt keeps the target in view, because the object's rotation turns by the
  // same angle as its position.
  transform.RotateAround(target, Vector3::Up(), speed * Time::Delta());
}

void RotateObject::Describe(TypeBuilder<RotateObject>& type) {
  type.Field("rotationSpeed", &RotateObject::rotationSpeed);
}

void RotateObject::OnStep() {
  Transform& transform = GetTransform();
  // The step's turn is multiplied on the right, which makes it act about the object's own axes; on
  // the left it would act about the parent's.
  transform.SetLocalRotation(transform.LocalRotation() * Quaternion::Euler(rotationSpeed * Time::Delta()));
}

void TranslateObject::Describe(TypeBuilder<TranslateObject>& type) {
  type.Field("speed", &TranslateObject::speed);
}

void TranslateObject::OnStep() { GetTransform().Translate(Vector3::Forward() * (speed * Time::Delta())); }

void UVScroller::Describe(TypeBuilder<UVScroller>& type) {
  type.Field("scrollSpeed", &UVScroller::scrollSpeed).Field("u", &UVScroller::u).Field("v", &UVScroller::v);
}

void UVScroller::OnStep() {
  // The ids are looked up once and shared by all scrollers. MainTex holds the emission map's id,
  // not the base map's.
  static const int MainTex = Material::PropertyId("_EmissionMap");
  static const int Albedo = Material::PropertyId("_BaseMap");
  static const int NormalMap = Material::PropertyId("_BumpMap");
  if (!u && !v) return;
  // Keeps only the fraction, as a repeating texture looks the same after a whole turn and a small
  // offset stays precise: 250 seconds at 0.01 give 2.5, hence 0.5.
  const auto offset = static_cast<float>(std::fmod(Time::Now() * scrollSpeed, 1.0));
  for (const int map : {MainTex, Albedo, NormalMap}) {
    // An axis that is off is written as 0, which replaces any offset the material had there.
    _rend->OwnMaterial().SetTextureOffset(map, {u ? offset : 0, v ? offset : 0});
  }
}

void IKControl::IKPoint::Describe(TypeBuilder<IKPoint>& type) {
  type.Field("weightPos", &IKPoint::weightPos)
      .Field("weightRot", &IKPoint::weightRot)
      .Field("target", &IKPoint::target);
}

void IKControl::Describe(TypeBuilder<IKControl>& type) {
  type.Field("enableIK", &IKControl::enableIK)
      .Field("rightHand", &IKControl::rightHand)
      .Field("leftHand", &IKControl::leftHand)
      .Field("rightFoot", &IKControl::rightFoot)
      .Field("leftFoot", &IKControl::leftFoot)
      .Method("SetIkState", &IKControl::SetIkState);
}

void IKControl::OnAnimatorIK(int) {
  // Switching IK off stops the writing of goals but does not set their weights to zero.
  if (!_animator || !enableIK) return;
  Drive(Limb::RightHand, rightHand);
  Drive(Limb::LeftHand, leftHand);
  Drive(Limb::RightFoot, rightFoot);
  Drive(Limb::LeftFoot, leftFoot);
}

void IKControl::Drive(Limb limb, const IKPoint& point) {
  if (!point.target) return;
  // The target's world position and rotation are read afresh on each call, so a moving target is
  // followed.
  _animator->Goal(limb) = {
      point.weightPos, point.weightRot, {point.target->Position(), point.target->Rotation()}};
}

}  // namespace Quenbrask::Tools
