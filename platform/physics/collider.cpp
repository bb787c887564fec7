/*
 * Turns colliders into world-space shapes and answers bounds, closest-point and cast queries on
 * them. Each 3D collider supplies only GetShape, a core box with a radius, and the Collider
 * methods work from that alone. Shapes are computed from the transform on every call, so nothing
 * needs refreshing after a move. Enabled colliders also enter a list that the contact step walks.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <limits>

#include "platform/scene/enabled_list.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

Vector3 Absolute(Vector3 v) { return Max(v, -v); }

Bounds WorldBox(const Transform& transform, Vector3 center, Vector3 size) {
  const Matrix4x4 matrix = transform.LocalToWorld();
  Vector3 worldSize;
  // Each local axis adds its extent along the world axes, with signs dropped so that nothing
  // cancels. A box of size (2, 1, 1) turned 45 degrees about z becomes about 2.12 by 2.12 by 1.
  for (int axis = 0; axis < 3; ++axis) worldSize += Absolute(Vector3(matrix.columns[axis]) * size[axis]);
  return {matrix.MultiplyPoint3x4(center), worldSize};
}

std::optional<float> CastAtBall(const Ray& ray, Vector3 center, float radius) {
  const float nearest = Dot(center - ray.origin, ray.direction);
  // Pythagoras, which needs a direction of unit length. With radius 5 and a centre 10 ahead and 3
  // aside, half the chord is 4 and the hit is at 6.
  const float halfChordSquared = radius * radius - (ray.GetPoint(nearest) - center).SqrMagnitude();
  if (halfChordSquared < 0) return std::nullopt;
  return nearest - std::sqrt(halfChordSquared);
}

std::optional<float> CastAtBox(const Ray& ray, const Bounds& box) {
  float leave = std::numeric_limits<float>::infinity(), enter = -leave;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = box.Min()[axis] - ray.origin[axis], high = box.Max()[axis] - ray.origin[axis];
    const float speed = ray.direction[axis];
    // A ray parallel to these two faces never crosses them, so it must already lie between them.
    // Dividing could give 0 / 0 on a face.
    if (speed == 0) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    // The ray is inside the box while it is between all three pairs of faces. Spans of 5 to 10 and
    // 7 to 15 give a hit at 7.
    enter = std::max(enter, std::min(low / speed, high / speed));
    leave = std::min(leave, std::max(low / speed, high / speed));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Grown(const Bounds& box, float by) { return {box.center, box.Size() + Vector3::One() * (2 * by)}; }

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Bounds Collider::GetBounds() const {
  const Shape shape = GetShape();
  return Grown(shape.core, shape.radius);
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  const Shape shape = GetShape();
  // Steps from the core towards the point by at most the radius, so a point inside the shape is
  // its own answer.
  return MoveTowards(shape.core.ClosestPoint(point), point, shape.radius);
}

std::optional<float> Collider::Cast(const Ray& ray, float radius) const {
  const Shape shape = GetShape();
  const float reach = shape.radius + radius;
  const auto distance = shape.core.extents == Vector3::Zero() ? CastAtBall(ray, shape.core.center, reach)
                                                              : CastAtBox(ray, Grown(shape.core, reach));
  // False for an empty distance as well as for a negative one, which means a start inside the
  // shape or a shape behind the ray.
  return distance >= 0.0f ? distance : std::nullopt;
}

void Collider::OnEnable() { EnabledList<Collider>::Add(this); }
void Collider::OnDisable() { EnabledList<Collider>::Remove(this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

Collider::Shape BoxCollider::GetShape() const { return {WorldBox(GetTransform(), center, size)}; }

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Collider::Shape SphereCollider::GetShape() const {
  const Vector3 scale = Absolute(GetTransform().WorldScale());
  // The largest scale applies all round, so the shape stays a ball: radius 0.5 under scale (1, -3,
  // 2) gives 1.5.
  return {{GetTransform().TransformPoint(center), Vector3::Zero()},
          radius * std::max({scale.x, scale.y, scale.z})};
}

void Collider2D::OnEnable() { EnabledList<Collider2D>::Add(this); }
void Collider2D::OnDisable() { EnabledList<Collider2D>::Remove(this); }

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
  type.Base<Collider2D>().Field("center", &BoxCollider2D::center).Field("size", &BoxCollider2D::size);
}

Bounds BoxCollider2D::GetBounds() const {
  Bounds bounds = WorldBox(GetTransform(), Vector3(center), Vector3(size));
  // Flattened so that depth never keeps two 2D colliders apart in the overlap test, which compares
  // all three axes.
  bounds.center.z = bounds.extents.z = 0;
  return bounds;
}

}  // namespace platform
