// Rays and planes. Their constructors normalise the direction, so distances are in world units.
#pragma once

#include <optional>

#include "platform/math/vector.h"

namespace platform {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  constexpr Ray() = default;
  Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.Normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The points p with Dot(normal, p) + distance == 0.
struct Plane {
  Vector3 normal = Vector3::Up();
  float distance = 0;

  constexpr Plane() = default;
  Plane(Vector3 facing, Vector3 point) : normal(facing.Normalized()), distance(-Dot(normal, point)) {}

  // Positive on the side the normal points to.
  constexpr float SignedDistance(Vector3 point) const { return Dot(normal, point) + distance; }
  constexpr Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }

  // How far along the ray the plane is met, from either side; nothing if it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const {
    const float along = -SignedDistance(ray.origin) / Dot(normal, ray.direction);
    return along >= 0 && std::isfinite(along) ? std::optional(along) : std::nullopt;
  }
};

}  // namespace platform
