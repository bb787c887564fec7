/*
 * Tries the enabled colliders one by one and keeps the nearest hit; at equal distances the first
 * in the list wins.
 */
#include "platform/physics/queries.h"

#include "platform/scene/enabled_list.h"

namespace platform {

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float length, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : EnabledList<Collider>::All()) {
    if (!layers.Contains(collider->GetObject().layer)) continue;
    const std::optional<float> distance = collider->Cast(ray, radius);
    // A hit at exactly `length` still counts, and an infinite length rules nothing out.
    if (!distance || *distance > length || (nearest && *distance >= nearest->distance)) continue;
    nearest = {collider, collider->ClosestPoint(ray.GetPoint(*distance)), *distance};
  }
  return nearest;
}

}  // namespace platform
