// What a ray or a moving ball meets first among the enabled colliders, triggers included.
#pragma once

#include <limits>
#include <optional>

#include "platform/physics/collider.h"

namespace platform {

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point;
  float distance = 0;
};

namespace Physics {

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length,
                                     LayerMask layers = LayerMask::All());

inline std::optional<RaycastHit> Raycast(const Ray& ray,
                                         float length = std::numeric_limits<float>::infinity(),
                                         LayerMask layers = LayerMask::All()) {
  return SphereCast(ray, 0, length, layers);
}

}  // namespace Physics

}  // namespace platform
