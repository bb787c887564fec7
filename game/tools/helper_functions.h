// Short forms of common work on transforms, components, sounds and scroll views. Positions and rotations are
// the world's unless a name or an argument says local.
#pragma once

#include "platform/math/color.h"
#include "platform/math/rect.h"
#include "platform/scene/transform.h"

namespace platform {
class AudioClip;
class RectTransform;
class ScrollView;
}  // namespace platform

namespace Quenbrask::Tools::HelperFunctions {

using platform::Component;
using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

inline void ResetLocalPos(Transform& transform) { transform.SetLocalPosition({}); }
inline void ResetLocalRot(Transform& transform) { transform.SetLocalRotation({}); }
inline void ResetPos(Transform& transform) { transform.SetPosition({}); }
inline void ResetRot(Transform& transform) { transform.SetRotation({}); }
inline void ResetScale(Transform& transform) { transform.SetLocalScale(Vector3::One()); }
void LocalReset(Transform& transform, bool resetScale = true);
void Reset(Transform& transform, bool resetScale = true);

void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
inline void AddX(Transform& transform, float x) { SetX(transform, transform.Position().x + x); }
inline void AddY(Transform& transform, float y) { SetY(transform, transform.Position().y + y); }
inline void AddZ(Transform& transform, float z) { SetZ(transform, transform.Position().z + z); }

// A point, or where a transform or a scene object is.
struct Target {
  Target(Vector3 point) : position(point) {}
  Target(const Transform& transform) : position(transform.Position()) {}
  Target(const SceneObject& object) : Target(object.GetTransform()) {}
  Vector3 position;
};

Quaternion GetLookAtRotation(const Transform& self, Target target);
Quaternion GetLookAwayFromRotation(const Transform& self, Target target);
void LookAwayFrom(Transform& self, Target target);

void CopyPositionFrom(Transform& trans, const Transform& values, bool isLocal = false);
void CopyRotationFrom(Transform& trans, const Transform& values, bool isLocal = false);
void CopyTransformValuesFrom(Transform& trans, const Transform& values, bool isLocal = false);
float DistanceFrom(const Transform& trans, const Transform& from);

inline bool ContainsMask(platform::LayerMask mask, int layerNumber) { return mask.Contains(layerNumber); }
inline platform::Color WithAlpha(platform::Color color, float alpha) { return color.WithAlpha(alpha); }

template <class T>
T& AddComponent(const Component& component) {
  return component.GetObject().AddComponent<T>();
}
template <class T>
T& GetOrAddComponent(SceneObject& object) {
  const platform::Ref<T> present = object.GetComponent<T>();
  return present ? *present : object.AddComponent<T>();
}
template <class T>
T& GetOrAddComponent(const Component& component) {
  return GetOrAddComponent<T>(component.GetObject());
}
template <class T>
bool HasComponent(const SceneObject& object) {
  return object.GetComponent<T>() != nullptr;
}
template <class T>
bool HasComponent(const Component& component) {
  return HasComponent<T>(component.GetObject());
}

// On an object of its own, which lasts the clip's length whatever the time scale.
void PlayClipAtPoint(platform::AudioClip& audioClip, Vector3 position, float volume = 1, float pitch = 1,
                     float pan = 0);
inline void Play(platform::AudioClip& audioClip) { PlayClipAtPoint(audioClip, Vector3::Zero()); }

// Scrolls up or down no further than needed. The content and the child are anchored and pivoted at their
// tops.
void EnsureVisibility(platform::ScrollView& scrollRect, const platform::RectTransform& child,
                      float padding = 0);
// Brings the child to the view's pivot, as far as the content's edges allow.
void BringChildIntoView(platform::ScrollView& instance, const platform::RectTransform& child);
// The rectangle of `from` in the space of `to`. Empty unless both are rect transforms.
platform::Rect TransformRectFromTo(const Transform& from, const Transform& to);

}  // namespace Quenbrask::Tools::HelperFunctions
