/*
 * Stores each placement relative to the parent and works out world values through the ancestors at
 * each call, so nothing has to be updated when a parent moves. World setters turn their value into
 * a local one first. Changes of parent or sibling order go through the SceneGraph.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/scene/scene_graph.h"

namespace platform {
namespace {

// Undoes Scale axis by axis. An axis scaled to 0 has lost its value, so it gives 0 instead of
// dividing by zero.
Vector3 Unscale(Vector3 v, Vector3 scale) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Field("localRotation", &Transform::localRotation_)
      .Field("localScale", &Transform::localScale_);
}

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = Parent();
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::WorldScale() const {
  const Transform* parent = Parent();
  return parent ? Scale(parent->WorldScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::LocalToWorld() const {
  const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
  const Transform* parent = Parent();
  return parent ? parent->LocalToWorld() * local : local;
}

// Scales, turns, then moves, from this level up to the root. With scale 2, no turn and a local
// position of x = 1, a point at x = 1 comes out at x = 3 in the parent.
Vector3 Transform::TransformPoint(Vector3 point) const {
  for (const Transform* each = this; each; each = each->Parent()) {
    point = each->LocalPosition() + each->localRotation_ * Scale(each->localScale_, point);
  }
  return point;
}

// The ancestors' steps are undone first, from the root down, then this level's in reverse: move,
// turn, scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = Parent();
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return Unscale(Inverse(localRotation_) * (inParent - LocalPosition()), localScale_);
}

// With Space::Self the offset is turned but not scaled, so its length is in world units.
void Transform::Translate(Vector3 offset, Space space) {
  SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

// The side of the product decides the axis: on the right the turn is about the object's own axis,
// on the left about a world axis.
void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self) return SetLocalRotation(localRotation_ * turn);
  SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 worldAxis, float degrees) {
  SetPosition(point + Quaternion::AngleAxis(degrees, worldAxis) * (Position() - point));
  Rotate(worldAxis, degrees, Space::World);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  if (point != Position()) SetRotation(Quaternion::LookRotation(point - Position(), up));
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
  if (parent == Parent()) return;
  // Taken before the move, because these values are worked out through the present parent.
  const Pose pose{Position(), Rotation()};
  const Vector3 scale = WorldScale();
  SceneGraph::Get().Place(GetObject(), parent ? &parent->GetObject() : nullptr,
                          SceneGraph::SceneOf(GetObject()));
  if (!keepWorldPlacement) return;
  SetPosition(pose.position);
  SetRotation(pose.rotation);
  // A world scale of 2 under a parent of 4 becomes 0.5.
  localScale_ = parent ? Unscale(scale, parent->WorldScale()) : scale;
}

Transform& Transform::GetChild(int index) const {
  const auto children = GetObject().Children();
  return At(children, index)->GetTransform();
}

int Transform::SiblingIndex() const {
  const auto& siblings = SceneGraph::Get().SiblingsOf(GetObject());
  return static_cast<int>(std::ranges::find(siblings, &GetObject()) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = SceneGraph::Get().SiblingsOf(GetObject());
  if (std::erase(siblings, &GetObject()) == 0) return;
  // Clamped against the list without this object: of three siblings, index 5 becomes 2, the last
  // place.
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                  &GetObject());
}

}  // namespace platform
